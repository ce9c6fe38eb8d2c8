/*
 * Connects an idle source, the logind session state and an optional screensaver service to an
 * IdleAgent, and runs one saver process for it. Each event goes through step, which runs the
 * agent's handler. Step then reports changes of state on stderr and keeps the recheck timer
 * running only while the agent is Held. The last four methods answer with the session's lock and
 * inhibit state and start or stop the saver.
 */
#include "AgentSession.h"

#include <cstdio>

namespace vexil::idle {

namespace {
// Period of the recheck timer, which runs only while the agent is Held.
constexpr int kRecheckMs = 2000;

void say(const QString& text) {
    std::fprintf(stderr, "vexil-idle: %s\n", qPrintable(text));
    std::fflush(stderr);
}
}  // namespace

// session_ is given service_ after the move and saver_ copies saver before saverPath_ moves it.
// Both rely on the members being declared in this order.
AgentSession::AgentSession(std::unique_ptr<IdleSource> source,
                           std::unique_ptr<ScreenSaverService> service, std::filesystem::path saver,
                           int afterSeconds)
    : source_(std::move(source)),
      service_(std::move(service)),
      session_(service_.get()),
      saver_(saver),
      saverPath_(std::move(saver)),
      afterSeconds_(afterSeconds) {
    // Without a session path the lock state cannot be read, so locking never holds the saver back.
    if (session_.sessionPath().isEmpty())
        say(QStringLiteral("no logind session: a locked screen cannot be seen"));
    recheck_.setInterval(kRecheckMs);
    connect(&recheck_, &QTimer::timeout, this, [this] { step([this] { agent_.recheck(); }); });
    connect(source_.get(), &IdleSource::becameIdle, this,
            [this] { step([this] { agent_.idle(); }); });
    connect(source_.get(), &IdleSource::becameActive, this,
            [this] { step([this] { agent_.active(); }); });
    // Losing the source bypasses step: any saver is stopped and failed is emitted without telling
    // the agent.
    connect(source_.get(), &IdleSource::lost, this, [this](const QString& why) {
        say(QStringLiteral("idle source lost: ") + why);
        saver_.stop();
        emit failed();
    });
    // Only a saver that ends by itself while the agent still counts it Running is reported; step
    // runs in every case.
    connect(&saver_, &SaverProcess::exited, this, [this](bool byItself) {
        if (byItself && agent_.state() == IdleAgent::State::Running)
            say(
                QStringLiteral("the saver ended by itself; waiting for input and a new idle "
                               "period"));
        step([this] { agent_.saverExited(); });
    });
    connect(&session_, &SessionState::lockedNow, this,
            [this] { step([this] { agent_.sessionLocked(); }); });
    connect(&session_, &SessionState::unlockedNow, this,
            [this] { step([this] { agent_.recheck(); }); });
    // The service may be null; then nothing is told the saver state and no release triggers a
    // recheck.
    if (service_) {
        service_->setSaverActive([this] { return saverRunning(); });
        connect(service_.get(), &ScreenSaverService::released, this,
                [this] { step([this] { agent_.recheck(); }); });
    }
}

AgentSession::~AgentSession() = default;

template <typename Event>
void AgentSession::step(Event&& event) {
    // Snapshot so the changes the event makes can be reported.
    const IdleAgent::State before = agent_.state();
    const IdleAgent::Hold heldBefore = agent_.hold();
    event();
    const IdleAgent::State after = agent_.state();
    // Reported on entering Held or when the reason changes. Held because of a lock, then held by
    // an inhibitor, prints the inhibitor line once; staying held for the same reason prints
    // nothing.
    if (after == IdleAgent::State::Held && agent_.hold() != heldBefore)
        say(agent_.hold() == IdleAgent::Hold::Locked
                ? QStringLiteral("idle, but the session is locked: no saver")
                : QStringLiteral("idle, but an inhibitor holds the screen awake: no saver"));
    if (before == IdleAgent::State::Running && after == IdleAgent::State::Waiting)
        say(QStringLiteral("input: ending the saver"));
    // start restarts a running timer, so each event while Held puts the next recheck 2 s after it.
    if (after == IdleAgent::State::Held)
        recheck_.start();
    else
        recheck_.stop();
}

bool AgentSession::sessionLocked() {
    return session_.locked();
}

bool AgentSession::screenInhibited() {
    return session_.inhibited();
}

bool AgentSession::startSaver() {
    const QString path = QString::fromStdString(saverPath_.string());
    QString error;
    // On failure start fills error, and false tells the caller no saver runs.
    if (!saver_.start(error)) {
        say(QStringLiteral("cannot start the saver %1: %2").arg(path, error));
        return false;
    }
    say(QStringLiteral("idle for %1 s: started the saver %2").arg(afterSeconds_).arg(path));
    return true;
}

void AgentSession::stopSaver() {
    saver_.stop();
}

}  // namespace vexil::idle
