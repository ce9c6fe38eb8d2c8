// vexil-idle as a session starts it: on an X server of the test's own without XScreenSaver
// (idle time from MIT-SCREEN-SAVER), with a session bus of its own where it serves
// org.freedesktop.ScreenSaver. Input comes from xdotool; inhibitors from the test's own
// bus connections, as a browser takes them.
#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "FakeSessionServices.h"
#include "support/Process.h"
#include "support/TempFolder.h"
#include "support/XScreenSaverDaemon.h"
#include "support/XServer.h"

// Last: Xlib's macros would clash with the test framework's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace vexil {
namespace {

using namespace std::chrono_literals;

// Passed as --after to every agent that startAgent starts; tests sleep kIdleSeconds + 1 = 3 s to
// get past one idle period, and the GNOME test expects 2000 ms.
constexpr int kIdleSeconds = 2;
// The colour the image test paints its picture with ('#2060C0'), against which NearPicture
// compares screen pixels.
constexpr unsigned long kPictureRgb = 0x2060C0;

// Polls `done` until it holds or `timeout` passed; the test's own D-Bus services answer
// meanwhile.
template <typename F>
bool WaitFor(F&& done, std::chrono::milliseconds timeout) {
    // The deadline is fixed once, so the whole wait is bounded however long done() takes;
    // processEvents lets the test's own D-Bus objects (fake monitor, power manager, logind) answer
    // the agent between polls.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        // done() is tried before the deadline, so a condition already true passes even with a zero
        // timeout.
        if (std::chrono::steady_clock::now() >= deadline) return false;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

// The picture's colour, give or take what JPEG made of it.
bool NearPicture(unsigned long rgb) {
    // Each 8-bit channel (blue at shift 0, green 8, red 16) must lie within 20 of the picture's:
    // red 0x20 = 32 allows 12 to 52, and the 0 returned for an unread pixel fails on blue (0
    // against 192).
    for (int shift : {0, 8, 16})
        if (std::abs(int((rgb >> shift) & 0xFF) - int((kPictureRgb >> shift) & 0xFF)) > 20)
            return false;
    return true;
}

size_t Count(const std::string& text, const std::string& word) {
    size_t n = 0;
    // The search restarts one past each hit, so overlapping occurrences are each counted.
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
}

class IdleAgentProgramTest : public test::TempFolderTest {
  protected:
    // D-Bus connections and processEvents need a QCoreApplication; argc and argv are static
    // because the application keeps referring to them, and one made earlier in the process is
    // reused.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "vexil_idle_program_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    }

    void SetUp() override {
        TempFolderTest::SetUp();
        // A 640x480 screen, so the image test's centre pixel is (320, 240); an empty display name
        // means Xvfb did not start, and its log is shown.
        display_ = x_.start("Xvfb", {"-screen", "0", "640x480x24", "-nolisten", "tcp"}, {},
                            file("xvfb.log"));
        ASSERT_FALSE(display_.empty()) << readFile(dir() / "xvfb.log");
        // An ASSERT inside startBus only returns from startBus, so SetUp must check for a fatal
        // failure itself.
        ASSERT_NO_FATAL_FAILURE(startBus("bus", bus_, busAddress_));
        // A saver that ignores input, as the agent's input may not reach a saver at all
        // (a compositor keeps some for itself): it notes its start and its SIGTERM.
        writeFile(dir() / "saver.sh", "#!/bin/sh\necho \"start $*\" >>'" + file("saver.log") +
                                          "'\ntrap 'echo term >>\"" + file("saver.log") +
                                          "\"; exit 0' TERM\nwhile :; do sleep 0.1; done\n");
        // The execute bit lets the agent run the script.
        std::filesystem::permissions(dir() / "saver.sh", std::filesystem::perms::owner_all);
    }

    void TearDown() override {
        // Named connections stay open until disconnected by name, so each is closed here; the
        // agent is stopped before bus_ and systemBus_ are reset, while its buses still run.
        for (const std::string& name : connections_)
            QDBusConnection::disconnectFromBus(QString::fromStdString(name));
        // Ended as the session ends it, so that it ends its saver.
        if (agent_) agent_->stopBy(SIGTERM);
        agent_.reset();
        bus_.reset();
        systemBus_.reset();
        TempFolderTest::TearDown();
    }

    // A bus of the test's own, its address in `address`.
    void startBus(const std::string& name, std::unique_ptr<test::Process>& bus,
                  std::string& address) {
        // With --print-address, dbus-daemon writes its address as one line to the output file
        // dir()/name.
        bus = std::make_unique<test::Process>(
            "dbus-daemon", std::vector<std::string>{"--session", "--nofork", "--print-address"},
            test::Process::Env{}, dir() / (name + ".log"), dir() / name);
        // Waits for the whole line, as the file can be read while still partly written.
        ASSERT_TRUE(
            WaitFor([&] { return readFile(dir() / name).find('\n') != std::string::npos; }, 10s))
            << readFile(dir() / (name + ".log"));
        address = readFile(dir() / name);
        // The newline is cut off so the address can serve as an environment value and for
        // connectToBus.
        address.erase(address.find('\n'));
    }

    // The agent's environment, with `changes` over the test's own session.
    test::Process::Env env(const test::Process::Env& changes = {}) const {
        // The Wayland display and session id are given no value, so the agent takes the X11 source
        // and asks logind nothing unless a test sets them; XDG_CONFIG_HOME points the stored
        // choice at config/vexil/idle.ini in the temp folder.
        test::Process::Env env = {{"DISPLAY", display_},
                                  {"WAYLAND_DISPLAY", std::nullopt},
                                  {"DBUS_SESSION_BUS_ADDRESS", busAddress_},
                                  {"XDG_CONFIG_HOME", file("config")},
                                  {"XDG_SESSION_ID", std::nullopt}};
        // A change replaces the value of a variable already listed, in place, or is appended;
        // {"DISPLAY", nullopt} replaces the Xvfb display.
        for (const auto& change : changes) {
            auto same = std::find_if(env.begin(), env.end(),
                                     [&](const auto& var) { return var.first == change.first; });
            same != env.end() ? void(same->second = change.second) : env.push_back(change);
        }
        return env;
    }
    void startAgent(const std::filesystem::path& saver, const test::Process::Env& changes = {}) {
        // The agent's log goes to agent.log, which agentLog and waitForAgentLine read.
        agent_ = std::make_unique<test::Process>(
            IDLE_AGENT,
            std::vector<std::string>{"--saver", saver.string(), "--after",
                                     std::to_string(kIdleSeconds)},
            env(changes), dir() / "agent.log", dir() / "agent.out");
        ASSERT_TRUE(agent_->started());
    }
    std::string agentLog() const { return readFile(dir() / "agent.log"); }
    std::string saverLog() const { return readFile(dir() / "saver.log"); }
    bool waitForAgentLine(const std::string& text, std::chrono::milliseconds timeout = 10s) {
        return WaitFor([&] { return agentLog().find(text) != std::string::npos; }, timeout);
    }
    bool waitForSaverStarts(size_t count, std::chrono::milliseconds timeout = 10s) {
        // saver.sh logs "start" with its arguments, so this counts starts whose arguments begin
        // with "/s"; Count(saverLog(), "start") elsewhere counts any start.
        return WaitFor([&] { return Count(saverLog(), "start /s") >= count; }, timeout);
    }
    void input() {
        // A relative move, so each call is new pointer input even at the same position.
        const std::string command = "DISPLAY=" + display_ + " xdotool mousemove_relative 5 5";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    // A connection of the test's own to the agent's bus, as a browser has.
    QDBusConnection connect(const std::string& name) {
        // The name is recorded so that TearDown closes the connection.
        connections_.push_back(name);
        return QDBusConnection::connectToBus(QString::fromStdString(busAddress_),
                                             QString::fromStdString(name));
    }
    static QDBusMessage screenSaverCall(const char* path, const char* method) {
        return QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.ScreenSaver"), QString::fromLatin1(path),
            QStringLiteral("org.freedesktop.ScreenSaver"), QString::fromLatin1(method));
    }
    // Inhibit takes an application name and a reason; a failed call reports the D-Bus error and
    // returns 0, which callers reject with ASSERT_NE.
    static uint inhibit(QDBusConnection bus, const char* path) {
        QDBusMessage call = screenSaverCall(path, "Inhibit");
        call << QStringLiteral("film player") << QStringLiteral("Playing a film");
        const QDBusReply<uint> cookie = bus.call(call);
        EXPECT_TRUE(cookie.isValid()) << cookie.error().message().toStdString();
        return cookie.isValid() ? cookie.value() : 0;
    }
    // An invalid reply fails the test and counts as not active.
    static bool active(QDBusConnection bus) {
        const QDBusReply<bool> reply =
            bus.call(screenSaverCall("/org/freedesktop/ScreenSaver", "GetActive"));
        EXPECT_TRUE(reply.isValid());
        return reply.isValid() && reply.value();
    }

    test::XServer x_;
    std::string display_, busAddress_;
    std::unique_ptr<test::Process> bus_, systemBus_, agent_;
    std::vector<std::string> connections_;
};

TEST_F(IdleAgentProgramTest, TheImageSaverComesWhenIdleAndGoesOnInput) {
    // The real image saver, reached through a .scr link in the temp folder, with a settings file
    // of the same stem beside it that lists the one blue picture.
    std::filesystem::create_symlink(IMAGE_SAVER, dir() / "CreatedImageSaver.scr");
    // A 64x48 JPEG of the colour kPictureRgb.
    ASSERT_EQ(std::system(("convert -size 64x48 xc:'#2060C0' " + file("blue.jpg")).c_str()), 0);
    writeFile(dir() / "CreatedImageSaver.002",
              "[set]\nuseeffects=\nImageInterval=60\nImageSize=2\n[Pictures]\n" + file("blue.jpg") +
                  "=1\n");
    startAgent(dir() / "CreatedImageSaver.scr");
    // No GNOME monitor answers on the test's bus, so the agent must fall back to X11's extension.
    ASSERT_TRUE(waitForAgentLine("vexil-idle: idle source: MIT-SCREEN-SAVER (X11)\n"))
        << agentLog();

    Display* display = XOpenDisplay(display_.c_str());
    ASSERT_NE(display, nullptr);
    auto centre = [display] {
        // One pixel at the screen's centre, masked to 24 bits of RGB; a failed read gives 0, which
        // NearPicture never accepts.
        XImage* image =
            XGetImage(display, DefaultRootWindow(display), 320, 240, 1, 1, AllPlanes, ZPixmap);
        const unsigned long rgb = image ? XGetPixel(image, 0, 0) & 0xFFFFFF : 0;
        if (image) XDestroyImage(image);
        return rgb;
    };
    // 20 s covers the 2 s idle time plus the saver's start and first picture.
    EXPECT_TRUE(WaitFor([&] { return NearPicture(centre()); }, 20s)) << std::hex << centre() << "\n"
                                                                     << agentLog();
    input();
    // After input the centre must no longer show the picture.
    EXPECT_TRUE(WaitFor([&] { return !NearPicture(centre()); }, 10s)) << agentLog();
    XCloseDisplay(display);
    // Whether the saver saw the input first or the agent ended it: the agent goes on.
    EXPECT_TRUE(WaitFor(
        [&] {
            const std::string log = agentLog();
            return log.find("input: ending the saver") != std::string::npos ||
                   log.find("the saver ended by itself") != std::string::npos;
        },
        10s))
        << agentLog();
    // Ending the saver must not end the agent.
    EXPECT_TRUE(agent_->running());
}

TEST_F(IdleAgentProgramTest, InputEndsASaverThatIgnoresIt) {
    startAgent(dir() / "saver.sh");
    // saver.sh ignores input, so a "term" in its log can only come from the agent.
    ASSERT_TRUE(waitForSaverStarts(1)) << agentLog();
    // The idle time had to pass first.
    EXPECT_NE(agentLog().find("idle for 2 s: started the saver " + file("saver.sh")),
              std::string::npos)
        << agentLog();
    // The input must make the agent end the saver, since saver.sh does not react to it.
    input();
    EXPECT_TRUE(WaitFor([&] { return saverLog().find("term") != std::string::npos; }, 5s))
        << agentLog();
    EXPECT_NE(agentLog().find("input: ending the saver"), std::string::npos);
    // The next idle period brings it back.
    EXPECT_TRUE(waitForSaverStarts(2)) << agentLog();
    // The agent ends it when it goes itself.
    EXPECT_TRUE(agent_->stopBy(SIGTERM, 10s) || agent_->waitExit(0ms) == 0) << agentLog();
    EXPECT_EQ(Count(saverLog(), "term"), 2u) << saverLog();
}

TEST_F(IdleAgentProgramTest, ASaverEndedByItselfWaitsForANewIdlePeriod) {
    // once.sh logs its start and exits at once, so the agent sees its saver end by itself.
    writeFile(dir() / "once.sh", "#!/bin/sh\necho \"start $*\" >>'" + file("saver.log") + "'\n");
    std::filesystem::permissions(dir() / "once.sh", std::filesystem::perms::owner_all);
    startAgent(dir() / "once.sh");
    ASSERT_TRUE(waitForSaverStarts(1)) << agentLog();
    ASSERT_TRUE(waitForAgentLine("the saver ended by itself")) << agentLog();
    // Two idle periods (4 s) with no input: a saver that ended by itself must not be started again
    // within the same idle period.
    std::this_thread::sleep_for(std::chrono::seconds(2 * kIdleSeconds));
    EXPECT_EQ(Count(saverLog(), "start"), 1u) << "started again while still idle";
    // Input ends that idle period, so the next one starts the saver again.
    input();
    EXPECT_TRUE(waitForSaverStarts(2)) << agentLog();
}

TEST_F(IdleAgentProgramTest, AnInhibitorKeepsTheSaverAwayUntilItGoes) {
    QDBusConnection film = connect("film");
    ASSERT_TRUE(film.isConnected());
    startAgent(dir() / "saver.sh");
    // Inhibit can only be answered once the agent owns org.freedesktop.ScreenSaver on the bus.
    ASSERT_TRUE(waitForAgentLine("serving org.freedesktop.ScreenSaver inhibitors")) << agentLog();
    const uint cookie = inhibit(film, "/org/freedesktop/ScreenSaver");
    ASSERT_NE(cookie, 0u);
    ASSERT_TRUE(waitForAgentLine("an inhibitor holds the screen awake")) << agentLog();
    // 3 s is past the 2 s idle time, yet no start is logged and GetActive stays false.
    std::this_thread::sleep_for(std::chrono::seconds(kIdleSeconds + 1));
    EXPECT_EQ(saverLog(), "") << agentLog();
    EXPECT_FALSE(active(film));

    QDBusMessage release = screenSaverCall("/org/freedesktop/ScreenSaver", "UnInhibit");
    release << cookie;
    // Releasing with the same cookie must get a plain reply; within 5 s the saver starts and
    // GetActive turns true.
    ASSERT_EQ(film.call(release).type(), QDBusMessage::ReplyMessage);
    ASSERT_TRUE(waitForSaverStarts(1, 5s)) << agentLog();
    EXPECT_TRUE(active(film));
}

TEST_F(IdleAgentProgramTest, AnInhibitorGoesWithTheProgramThatTookIt) {
    {
        // The QDBusConnection object leaves scope at the brace, but the named connection stays
        // open until disconnectFromBus, so its inhibitors still hold until then.
        QDBusConnection browser = connect("browser");
        ASSERT_TRUE(browser.isConnected());
        startAgent(dir() / "saver.sh");
        ASSERT_TRUE(waitForAgentLine("serving org.freedesktop.ScreenSaver")) << agentLog();
        // Two inhibitors of one program, on the other path callers use.
        ASSERT_NE(inhibit(browser, "/ScreenSaver"), 0u);
        ASSERT_NE(inhibit(browser, "/ScreenSaver"), 0u);
        ASSERT_TRUE(waitForAgentLine("an inhibitor holds the screen awake")) << agentLog();
        EXPECT_EQ(saverLog(), "");
    }
    // No UnInhibit is sent: the saver may start only because the connection closed.
    QDBusConnection::disconnectFromBus(QStringLiteral("browser"));  // the browser quits
    EXPECT_TRUE(waitForSaverStarts(1, 5s)) << agentLog();
}

// GNOME's monitor comes first where it answers (on a GNOME session beside X11's extension),
// and a power manager's inhibitor keeps the saver away as our own service's would.
TEST_F(IdleAgentProgramTest, GnomesIdleMonitorDrivesTheSaver) {
    // Both fakes live on one connection to the agent's session bus; owning
    // org.gnome.Mutter.IdleMonitor is what makes the agent choose it over MIT-SCREEN-SAVER.
    QDBusConnection shell = connect("shell");
    test::FakeIdleMonitor monitor;
    test::FakePowerManagement power;
    ASSERT_TRUE(shell.registerObject(QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"), &monitor,
                                     QDBusConnection::ExportAllContents));
    ASSERT_TRUE(shell.registerService(QStringLiteral("org.gnome.Mutter.IdleMonitor")));
    // The power manager only needs its method, while the monitor also exports its WatchFired
    // signal.
    ASSERT_TRUE(shell.registerObject(QStringLiteral("/org/freedesktop/PowerManagement/Inhibit"),
                                     &power, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(shell.registerService(QStringLiteral("org.freedesktop.PowerManagement")));

    startAgent(dir() / "saver.sh");
    ASSERT_TRUE(waitForAgentLine("vexil-idle: idle source: Mutter IdleMonitor (GNOME)\n"))
        << agentLog();
    // AddIdleWatch got the idle time in milliseconds: 1000 × 2 = 2000.
    EXPECT_EQ(monitor.idleInterval, 1000u * kIdleSeconds);
    // Only the monitor says when the session is idle: X11's own idle time is not looked at.
    std::this_thread::sleep_for(std::chrono::seconds(kIdleSeconds + 1));
    EXPECT_EQ(saverLog(), "");

    // With the power manager reporting an inhibitor, firing the idle watch must not start the
    // saver.
    power.inhibited = true;
    emit monitor.WatchFired(monitor.idleWatch);
    ASSERT_TRUE(waitForAgentLine("an inhibitor holds the screen awake")) << agentLog();
    EXPECT_EQ(saverLog(), "");
    // No further watch is fired: the saver must start within 5 s once HasInhibit answers false, so
    // the agent asks again by itself while idle.
    power.inhibited = false;
    ASSERT_TRUE(waitForSaverStarts(1, 5s)) << agentLog();

    // Watch ids start at 1, so a nonzero id shows the agent added a user-active watch; firing it
    // stands for input and must end the saver.
    ASSERT_NE(monitor.activeWatch, 0u);
    emit monitor.WatchFired(monitor.activeWatch);
    EXPECT_TRUE(WaitFor([&] { return saverLog().find("term") != std::string::npos; }, 5s))
        << agentLog();
}

TEST_F(IdleAgentProgramTest, TheStoredChoiceRunsOneAgentPerUser) {
    // Starts an agent with the default environment; each Process lives as long as its returned
    // pointer.
    const auto run = [&](std::vector<std::string> args, const std::string& log) {
        return std::make_unique<test::Process>(IDLE_AGENT, std::move(args), env(), dir() / log,
                                               dir() / (log + ".out"));
    };
    // No arguments and no idle.ini: the agent exits with 1 and says no saver is chosen.
    EXPECT_EQ(run({}, "none.log")->waitExit(10s), 1);
    EXPECT_NE(readFile(dir() / "none.log").find("no saver chosen"), std::string::npos)
        << readFile(dir() / "none.log");

    // The stored choice under XDG_CONFIG_HOME names saver.sh and a 2 s idle time.
    writeFile(dir() / "config/vexil/idle.ini", "[Idle]\nSaver=" + file("saver.sh") + "\nAfter=2\n");
    auto first = run({}, "first.log");
    ASSERT_TRUE(WaitFor(
        [&] { return readFile(dir() / "first.log").find("waiting for 2 s") != std::string::npos; },
        10s))
        << readFile(dir() / "first.log");
    // The second agent is a temporary, so waitExit runs before its Process goes; while the first
    // runs, it must exit 0 and log nothing.
    EXPECT_EQ(run({}, "second.log")->waitExit(10s), 0);
    EXPECT_EQ(readFile(dir() / "second.log"), "");
    // The first agent still does the work.
    EXPECT_TRUE(waitForSaverStarts(1)) << readFile(dir() / "first.log");
    EXPECT_TRUE(first->running());
    // The session ends: the agent takes its saver along.
    EXPECT_TRUE(first->stopBy(SIGTERM) || first->waitExit(0ms) == 0);
    EXPECT_TRUE(WaitFor([&] { return saverLog().find("term") != std::string::npos; }, 5s));
}

// The desktop's lock comes first: no saver over a locked session, and "loginctl
// lock-session" ends a running one so that the locker shows.
TEST_F(IdleAgentProgramTest, ALockedSessionGetsNoSaverAndALockEndsOne) {
    // A second dbus-daemon stands for the system bus; the agent learns its address from
    // DBUS_SYSTEM_BUS_ADDRESS.
    std::string systemAddress;
    ASSERT_NO_FATAL_FAILURE(startBus("system-bus", systemBus_, systemAddress));
    // Recorded so that TearDown closes the logind connection.
    connections_.push_back("logind");
    QDBusConnection logind = QDBusConnection::connectToBus(QString::fromStdString(systemAddress),
                                                           QStringLiteral("logind"));
    test::FakeLoginManager manager;
    test::FakeLoginSession session(logind);
    ASSERT_TRUE(logind.registerObject(QStringLiteral("/org/freedesktop/login1"), &manager,
                                      QDBusConnection::ExportAllSlots));
    // Properties and signals are exported so the agent can read LockedHint and receive Lock.
    ASSERT_TRUE(logind.registerObject(
        QString::fromLatin1(test::FakeLoginSession::kPath), &session,
        QDBusConnection::ExportAllProperties | QDBusConnection::ExportAllSignals));
    ASSERT_TRUE(logind.registerService(QStringLiteral("org.freedesktop.login1")));
    // Locked before the agent starts, so its first idle period already finds the lock.
    session.setLocked(true);

    startAgent(dir() / "saver.sh",
               {{"DBUS_SYSTEM_BUS_ADDRESS", systemAddress}, {"XDG_SESSION_ID", "7"}});
    ASSERT_TRUE(waitForAgentLine("idle, but the session is locked: no saver")) << agentLog();
    // The agent asked the manager for the session named by XDG_SESSION_ID.
    EXPECT_EQ(manager.askedFor, "7");
    std::this_thread::sleep_for(std::chrono::seconds(kIdleSeconds + 1));
    EXPECT_EQ(saverLog(), "");

    // setLocked sends PropertiesChanged; with no new input the saver must start within 5 s.
    session.setLocked(false);  // unlocked, still idle
    ASSERT_TRUE(waitForSaverStarts(1, 5s)) << agentLog();

    // The hint is set before Lock is emitted, so the agent sees a locked session when it handles
    // the lock.
    session.setLocked(true);
    emit session.Lock();
    EXPECT_TRUE(WaitFor([&] { return saverLog().find("term") != std::string::npos; }, 5s))
        << agentLog();
}

// "Set as Desktop Screensaver" or a setup changes the choice while the agent runs; an
// uninstall removes it.
TEST_F(IdleAgentProgramTest, TheAgentFollowsTheStoredChoice) {
    // Rewrites the stored choice while the agent runs.
    const auto choose = [&](const std::string& after) {
        writeFile(dir() / "config/vexil/idle.ini",
                  "[Idle]\nSaver=" + file("saver.sh") + "\nAfter=" + after + "\n");
    };
    const auto logged = [&](const std::string& text) {
        return WaitFor([&] { return agentLog().find(text) != std::string::npos; }, 10s);
    };
    choose("20");
    // An agent without arguments, so it runs from the stored choice alone; it is local, not
    // agent_, so TearDown does not stop it.
    test::Process agent(IDLE_AGENT, {}, env(), dir() / "agent.log");
    ASSERT_TRUE(logged("waiting for 20 s")) << agentLog();
    // With 20 s no saver would start within waitForSaverStarts' 10 s; with 2 s it must.
    choose("2");
    EXPECT_TRUE(logged("the saver choice changed")) << agentLog();
    EXPECT_TRUE(logged("waiting for 2 s")) << agentLog();
    EXPECT_TRUE(waitForSaverStarts(1)) << agentLog();
    // Removing the choice must end the saver and make the agent exit with 0.
    std::filesystem::remove(dir() / "config/vexil/idle.ini");
    EXPECT_EQ(agent.waitExit(10s), 0) << agentLog();
    EXPECT_NE(agentLog().find("the saver choice was removed"), std::string::npos) << agentLog();
    EXPECT_TRUE(WaitFor([&] { return saverLog().find("term") != std::string::npos; }, 5s));
}

TEST_F(IdleAgentProgramTest, WithoutAnIdleSourceItSaysSoAndFails) {
    struct Case {
        test::Process::Env env;
        const char* says;
    };
    // Without DISPLAY there is no source at all; with a WAYLAND_DISPLAY set, the X11 display still
    // present is not used.
    const Case cases[] = {
        {{{"DISPLAY", std::nullopt}}, "no idle source: no GNOME idle monitor, no Wayland"},
        // A Wayland session: XWayland's idle time would miss the Wayland windows' input.
        {{{"WAYLAND_DISPLAY", "vexil-no-such-compositor"}}, "no idle source: no GNOME idle"},
    };
    for (const Case& c : cases) {
        test::Process agent(IDLE_AGENT, {"--saver", file("saver.sh"), "--after", "1"}, env(c.env),
                            dir() / "agent.log");
        // Each case must exit with 1 and log why.
        EXPECT_EQ(agent.waitExit(10s), 1);
        EXPECT_NE(agentLog().find(c.says), std::string::npos) << agentLog();
    }
}

TEST_F(IdleAgentProgramTest, WhereXScreenSaverRunsItLeavesTheJobToIt) {
    // Skipped where no XScreenSaver daemon can be run.
    if (auto missing = test::XScreenSaverDaemon::Missing()) GTEST_SKIP() << *missing;
    test::XScreenSaverDaemon::HandOver(dir());
    test::XScreenSaverDaemon daemon;
    if (auto failed = daemon.start({{"HOME", dir().string()}}, dir())) FAIL() << *failed;
    // The daemon must answer a command before the agent starts, so the agent can find it running.
    ASSERT_TRUE(daemon.command("time")) << daemon.log();
    test::Process agent(IDLE_AGENT, {"--saver", file("saver.sh"), "--after", "1"},
                        env({{"DISPLAY", daemon.display()}}), dir() / "agent.log");
    // The agent exits 0 and leaves idle handling to the daemon.
    EXPECT_EQ(agent.waitExit(10s), 0);
    EXPECT_NE(agentLog().find("an XScreenSaver daemon runs on this display"), std::string::npos)
        << agentLog();
}

}  // namespace
}  // namespace vexil
