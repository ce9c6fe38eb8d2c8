// vexil-idle: starts the chosen screensaver after the session has been idle for the chosen
// time and ends it on input, on desktops where no XScreenSaver daemon does that (GNOME,
// KDE Plasma and sway on Wayland, X11 sessions without XScreenSaver). Started with the
// session from its autostart entry, or from a terminal with --saver and --after.
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AgentOptions.h"
#include "AgentSession.h"
#include "MutterIdleSource.h"
#include "ScreenSaverService.h"
#include "WaylandIdleSource.h"
#include "X11IdleSource.h"
#include "platform/IdleAgentSettings.h"
#include "platform/NamedMutex.h"

using namespace vexil;
using namespace vexil::idle;

namespace {

constexpr int kChoiceCheckMs = 2000;

void say(const std::string& text) {
    std::fprintf(stderr, "vexil-idle: %s\n", text.c_str());
    std::fflush(stderr);
}

int g_signalPipe[2] = {-1, -1};

void onSignal(int) {
    char byte = 1;
    [[maybe_unused]] ssize_t n = write(g_signalPipe[1], &byte, 1);
}

// SIGTERM, SIGINT and SIGHUP (the session ending) leave the event loop, so that the saver
// is ended with the agent.
void quitOnSignals() {
    if (pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] { QCoreApplication::quit(); });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

// The first idle source that answers, in the order of the desktops' own: GNOME's monitor,
// the Wayland protocols, X11's extension. Null after saying why there is none; `exitCode`
// is then what the program ends with.
std::unique_ptr<IdleSource> openIdleSource(int idleMs, int& exitCode) {
    if (auto mutter = MutterIdleSource::open(idleMs)) return mutter;
    if (auto wayland = WaylandIdleSource::open(idleMs)) return wayland;
    exitCode = 1;
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) {
        // X11's idle time under XWayland counts only the input that X11 windows get.
        say("no idle source: no GNOME idle monitor on the session bus, and the Wayland "
            "compositor offers neither ext-idle-notify-v1 nor org_kde_kwin_idle");
        return nullptr;
    }
    X11IdleSource::Refusal refusal = X11IdleSource::Refusal::NotRefused;
    if (auto x11 = X11IdleSource::open(idleMs, refusal)) return x11;
    switch (refusal) {
        case X11IdleSource::Refusal::DaemonRuns:
            say("an XScreenSaver daemon runs on this display and starts the screensaver "
                "itself: nothing to do");
            exitCode = 0;
            break;
        case X11IdleSource::Refusal::NoExtension:
            say("no idle source: no GNOME idle monitor, no Wayland compositor, and the X "
                "server lacks the MIT-SCREEN-SAVER extension");
            break;
        default:
            say("no idle source: no GNOME idle monitor, no Wayland compositor, and no X "
                "display");
            break;
    }
    return nullptr;
}

bool isProgram(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const std::optional<AgentOptions> options = ParseAgentOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "vexil-idle: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (options->help) {
        std::fputs(kUsage, stdout);
        return 0;
    }

    IdleAgentChoice choice;
    std::unique_ptr<NamedMutex> onlyAgent;
    if (options->saver) {
        choice = {*options->saver, *options->afterSeconds};
    } else {
        // Started with the session: one agent per user, however often it is started.
        bool another = false;
        onlyAgent = NamedMutex::create("vexil-idle", another);
        if (another) return 0;
        const std::optional<IdleAgentChoice> stored = ReadIdleAgentChoice();
        if (!stored) {
            say("no saver chosen: " + IdleAgentSettingsFile().string() +
                " names none (\"Set as Desktop Screensaver\" in the builder chooses one)");
            return 1;
        }
        choice = *stored;
    }
    if (!isProgram(choice.saver)) {
        say("the saver " + choice.saver.string() + " is not a program that can be run");
        return 1;
    }

    int sourceExitCode = 1;
    std::unique_ptr<IdleSource> source = openIdleSource(choice.afterSeconds * 1000, sourceExitCode);
    if (!source) return sourceExitCode;
    say("idle source: " + source->name().toStdString());

    // On X11 the browsers' and players' inhibitors go to org.freedesktop.ScreenSaver; with
    // nobody there, they would reach no one.
    if (!QDBusConnection::sessionBus().isConnected())
        say("no session bus: inhibitors cannot be asked");
    std::unique_ptr<ScreenSaverService> service;
    if (!qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) {
        service = std::make_unique<ScreenSaverService>(QDBusConnection::sessionBus());
        if (service->claim())
            say("serving org.freedesktop.ScreenSaver inhibitors");
        else
            service.reset();
    }

    // Started with the session, the agent follows the stored choice: "Set as Desktop
    // Screensaver" or a setup may change it while the agent runs, an uninstall remove it.
    // A changed choice starts the agent afresh, its idle source set to the new time.
    bool startAgain = false;
    QTimer choiceWatch;
    if (!options->saver) {
        QObject::connect(&choiceWatch, &QTimer::timeout, &app, [&] {
            const std::optional<IdleAgentChoice> now = ReadIdleAgentChoice();
            if (now && now->saver == choice.saver && now->afterSeconds == choice.afterSeconds)
                return;
            say(now ? "the saver choice changed: starting again with it"
                    : "the saver choice was removed: ending");
            startAgain = now.has_value();
            QCoreApplication::exit(0);
        });
        choiceWatch.start(kChoiceCheckMs);
    }

    int exitCode = 0;
    {
        AgentSession session(std::move(source), std::move(service), choice.saver,
                             choice.afterSeconds);
        QObject::connect(&session, &AgentSession::failed, &app, [] { QCoreApplication::exit(1); });
        quitOnSignals();
        say("waiting for " + std::to_string(choice.afterSeconds) + " s without input to start " +
            choice.saver.string());
        exitCode = app.exec();
    }  // a running saver ends with its session
    if (!startAgain) return exitCode;
    onlyAgent.reset();
    ::execv("/proc/self/exe", argv);
    say(std::string("cannot start again: ") + std::strerror(errno));
    return 1;
}
