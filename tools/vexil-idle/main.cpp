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
#include <optional>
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

// The saver and idle time: from the command line, or, started with the session, the
// stored choice, held by one agent per user however often it is started (`onlyAgent`).
// Nothing after saying why; `exitCode` is then what the program ends with.
std::optional<IdleAgentChoice> chooseSaver(const AgentOptions& options,
                                           std::unique_ptr<NamedMutex>& onlyAgent, int& exitCode) {
    IdleAgentChoice choice;
    exitCode = 1;
    if (options.saver) {
        choice = {*options.saver, *options.afterSeconds};
    } else {
        bool another = false;
        onlyAgent = NamedMutex::create("vexil-idle", another);
        if (another) {
            exitCode = 0;
            return std::nullopt;
        }
        const std::optional<IdleAgentChoice> stored = ReadIdleAgentChoice();
        if (!stored) {
            say("no saver chosen: " + IdleAgentSettingsFile().string() +
                " names none (\"Set as Desktop Screensaver\" in the builder chooses one)");
            return std::nullopt;
        }
        choice = *stored;
    }
    if (!isProgram(choice.saver)) {
        say("the saver " + choice.saver.string() + " is not a program that can be run");
        return std::nullopt;
    }
    return choice;
}

// On X11 the browsers' and players' inhibitors go to org.freedesktop.ScreenSaver; with
// nobody there, they would reach no one. Null where nobody needs it or it is taken.
std::unique_ptr<ScreenSaverService> serveInhibitors() {
    if (!QDBusConnection::sessionBus().isConnected())
        say("no session bus: inhibitors cannot be asked");
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) return nullptr;
    auto service = std::make_unique<ScreenSaverService>(QDBusConnection::sessionBus());
    if (!service->claim()) return nullptr;
    say("serving org.freedesktop.ScreenSaver inhibitors");
    return service;
}

// Started with the session, the agent follows the stored choice: "Set as Desktop
// Screensaver" or a setup may change it while the agent runs, an uninstall remove it.
// A changed choice leaves the event loop with `startAgain` set, so that the agent starts
// afresh, its idle source set to the new time.
void watchChoice(QTimer& timer, const IdleAgentChoice& choice, bool& startAgain) {
    QObject::connect(&timer, &QTimer::timeout, qApp, [choice, &startAgain] {
        const std::optional<IdleAgentChoice> now = ReadIdleAgentChoice();
        if (now && now->saver == choice.saver && now->afterSeconds == choice.afterSeconds) return;
        say(now ? "the saver choice changed: starting again with it"
                : "the saver choice was removed: ending");
        startAgain = now.has_value();
        QCoreApplication::exit(0);
    });
    timer.start(kChoiceCheckMs);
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

    std::unique_ptr<NamedMutex> onlyAgent;
    int exitCode = 1;
    const std::optional<IdleAgentChoice> choice = chooseSaver(*options, onlyAgent, exitCode);
    if (!choice) return exitCode;
    std::unique_ptr<IdleSource> source = openIdleSource(choice->afterSeconds * 1000, exitCode);
    if (!source) return exitCode;
    say("idle source: " + source->name().toStdString());
    std::unique_ptr<ScreenSaverService> service = serveInhibitors();

    bool startAgain = false;
    QTimer choiceWatch;
    if (!options->saver) watchChoice(choiceWatch, *choice, startAgain);
    {
        AgentSession session(std::move(source), std::move(service), choice->saver,
                             choice->afterSeconds);
        QObject::connect(&session, &AgentSession::failed, &app, [] { QCoreApplication::exit(1); });
        quitOnSignals();
        say("waiting for " + std::to_string(choice->afterSeconds) + " s without input to start " +
            choice->saver.string());
        exitCode = app.exec();
    }  // a running saver ends with its session
    if (!startAgain) return exitCode;
    onlyAgent.reset();
    ::execv("/proc/self/exe", argv);
    say(std::string("cannot start again: ") + std::strerror(errno));
    return 1;
}
