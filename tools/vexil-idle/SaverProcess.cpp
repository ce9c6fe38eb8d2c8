#include "SaverProcess.h"

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QProcessEnvironment>

namespace vexil::idle {

namespace {
constexpr int kGraceMs = 3000;
}

SaverProcess::SaverProcess(std::filesystem::path program) : program_(std::move(program)) {
    killTimer_.setSingleShot(true);
    killTimer_.setInterval(kGraceMs);
    connect(&killTimer_, &QTimer::timeout, this, &SaverProcess::killNow);
}

SaverProcess::~SaverProcess() {
    if (!running()) return;
    process_->disconnect(this);
    stop();
    if (!process_->waitForFinished(kGraceMs)) killNow();
}

bool SaverProcess::running() const {
    return process_ && process_->state() != QProcess::NotRunning;
}

bool SaverProcess::start(QString& error) {
    // One saver at a time: one still ending from the last idle period goes now.
    if (running()) {
        process_->disconnect(this);
        killNow();
    }
    killTimer_.stop();
    stopping_ = false;
    process_ = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (environment.contains(QStringLiteral("WAYLAND_DISPLAY")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process_->setProcessEnvironment(environment);
    process_->setProcessChannelMode(QProcess::ForwardedChannels);
    process_->setProgram(QString::fromStdString(program_.string()));
    process_->setArguments({QStringLiteral("/s")});
    // A saver left behind by an agent that died would cover the screen with nobody to end
    // it where it cannot see input itself: it goes with the agent.
    const pid_t agent = ::getpid();
    process_->setChildProcessModifier([agent] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != agent) ::_exit(1);
    });
    connect(process_.get(), &QProcess::finished, this, &SaverProcess::finished);
    process_->start();
    if (!process_->waitForStarted()) {
        error = process_->errorString();
        process_.reset();
        return false;
    }
    return true;
}

void SaverProcess::stop() {
    if (!running() || stopping_) return;
    stopping_ = true;
    ::kill(pid_t(process_->processId()), SIGTERM);
    killTimer_.start();
}

void SaverProcess::killNow() {
    if (!running()) return;
    process_->kill();
    process_->waitForFinished(kGraceMs);
}

void SaverProcess::finished() {
    killTimer_.stop();
    const bool byItself = !stopping_;
    stopping_ = false;
    emit exited(byItself);
}

}  // namespace vexil::idle
