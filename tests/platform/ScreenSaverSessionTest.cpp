/*
 * Checks how the session is judged and which host shows the saver. ChooseSaverHost picks
 * XScreenSaver or the idle agent from SessionFacts, CurrentSession fills SessionFacts from the
 * environment and the display, and XScreenSaverDaemonRuns looks on a display for the daemon's
 * version property. The display tests start a private Xvfb server or a real daemon, and are
 * skipped when these are not installed.
 */
#include "platform/ScreenSaverSession.h"

#include <gtest/gtest.h>
// After gtest: Xlib defines names such as None.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <memory>

#include "support/TempFolder.h"
#include "support/XScreenSaverDaemon.h"
#include "support/XServer.h"

namespace vexil {
namespace {

class ScreenSaverSessionTest : public test::TempFolderTest {};

// SessionFacts reads as {wayland, desktop, xscreensaverRuns}. XScreenSaver is chosen when its
// daemon runs or when the desktop is XFCE or MATE, even on Wayland, and the idle agent in every
// other case.
TEST(ScreenSaverHostTest, XScreenSaverWhereItsDaemonOrXfceOrMateRunsElseTheAgent) {
    const struct {
        SessionFacts session;
        SaverHost host;
        const char* description;
    } cases[] = {
        {{false, "", true}, SaverHost::XScreenSaver, "an X11 session"},
        {{false, "GNOME", true}, SaverHost::XScreenSaver, "GNOME on X11"},
        {{false, "XFCE", false}, SaverHost::XScreenSaver, "XFCE on X11"},
        {{false, "MATE", false}, SaverHost::XScreenSaver, "MATE on X11"},
        {{true, "XFCE", false}, SaverHost::XScreenSaver, "XFCE on Wayland"},
        {{false, "", false}, SaverHost::IdleAgent, "an X11 session"},
        {{false, "X-Cinnamon", false}, SaverHost::IdleAgent, "X-Cinnamon on X11"},
        {{true, "ubuntu:GNOME", false}, SaverHost::IdleAgent, "GNOME on Wayland"},
        {{true, "KDE", false}, SaverHost::IdleAgent, "KDE on Wayland"},
        {{true, "sway", false}, SaverHost::IdleAgent, "sway on Wayland"},
        {{true, "", false}, SaverHost::IdleAgent, "a Wayland session"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(ChooseSaverHost(c.session), c.host);
        // The description names the desktop and the display system, or only the display system
        // when the desktop is empty. "ubuntu:GNOME" is described by its last part.
        EXPECT_EQ(SessionDescription(c.session).english(), c.description);
    }
}

// A window of the display's with XScreenSaver's version property, as its daemon keeps one.
void PretendDaemon(Display* x) {
    // The window's size is irrelevant, since only its property is checked for.
    const Window window = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 1, 1, 0, 0, 0);
    const char version[] = "6.06";
    XChangeProperty(x, window, XInternAtom(x, "_SCREENSAVER_VERSION", False), XA_STRING, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(version),
                    sizeof version - 1);
    // XSync makes the server apply the property before another connection looks for it.
    XSync(x, False);
}

// The session read from the environment: the daemon counts on X11 only, and a display
// that cannot be opened has none.
TEST_F(ScreenSaverSessionTest, TheEnvironmentAndTheDisplayTellTheSession) {
    if (!test::OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    test::XServer server;
    const std::string display =
        server.start("Xvfb", {"-screen", "0", "320x240x24", "-nolisten", "tcp"}, {},
                     (dir() / "xvfb.log").string());
    ASSERT_FALSE(display.empty()) << readFile(dir() / "xvfb.log");
    // The connection is closed with XCloseDisplay when the pointer goes out of scope.
    const std::unique_ptr<Display, int (*)(Display*)> x(XOpenDisplay(display.c_str()),
                                                        XCloseDisplay);
    ASSERT_NE(x, nullptr);
    EXPECT_FALSE(XScreenSaverDaemonRuns(display));
    PretendDaemon(x.get());
    EXPECT_TRUE(XScreenSaverDaemonRuns(display));
    // A display that cannot be opened reports no daemon.
    EXPECT_FALSE(XScreenSaverDaemonRuns(":4711"));

    // A WAYLAND_DISPLAY or an XDG_SESSION_TYPE of wayland marks Wayland, and then the daemon is
    // not counted. With no DISPLAY, or one that cannot be opened, no daemon is found.
    const struct {
        const char *display, *wayland, *type, *desktop;
        SessionFacts expected;
    } cases[] = {
        {display.c_str(), nullptr, "x11", "GNOME", {false, "GNOME", true}},
        {display.c_str(), "wayland-0", nullptr, "GNOME", {true, "GNOME", false}},
        {display.c_str(), nullptr, "wayland", "KDE", {true, "KDE", false}},
        {":4711", nullptr, nullptr, nullptr, {false, "", false}},
        {nullptr, nullptr, nullptr, "sway", {false, "sway", false}},
    };
    for (const auto& c : cases) {
        // Each variable is set, or unset for nullptr, for this iteration only.
        test::EnvGuard displayVariable("DISPLAY", c.display);
        test::EnvGuard wayland("WAYLAND_DISPLAY", c.wayland);
        test::EnvGuard type("XDG_SESSION_TYPE", c.type);
        test::EnvGuard desktop("XDG_CURRENT_DESKTOP", c.desktop);
        const SessionFacts session = CurrentSession();
        EXPECT_EQ(session.wayland, c.expected.wayland) << c.desktop;
        EXPECT_EQ(session.desktop, c.expected.desktop);
        EXPECT_EQ(session.xscreensaverRuns, c.expected.xscreensaverRuns) << c.desktop;
    }
}

// XScreenSaver's own daemon is found on its display.
TEST_F(ScreenSaverSessionTest, TheRealDaemonIsFound) {
    // The test is skipped, with the reason given, when the daemon or something it needs is
    // missing.
    if (auto missing = test::XScreenSaverDaemon::Missing()) GTEST_SKIP() << *missing;
    const auto home = dir() / "home";
    std::filesystem::create_directories(home);
    // Blanking and locking are turned off, so the daemon leaves the test display alone.
    writeFile(home / ".xscreensaver", "mode:\toff\nlock:\tFalse\n");
    test::XScreenSaverDaemon::HandOver(dir());
    test::XScreenSaverDaemon daemon;
    if (auto failed = daemon.start({{"HOME", home.string()}}, dir())) FAIL() << *failed;
    // Asking for the version shows that the daemon is up before the check, and its log is printed
    // if it is not.
    ASSERT_TRUE(daemon.command("version")) << daemon.log();
    EXPECT_TRUE(XScreenSaverDaemonRuns(daemon.display()));
}

}  // namespace
}  // namespace vexil
