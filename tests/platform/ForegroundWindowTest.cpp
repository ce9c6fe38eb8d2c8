/*
 * Tests CurrentForegroundWindow and SetForegroundWindow against no display, an unreachable display
 * and a private Xvfb server. XvfbServer starts Xvfb with -displayfd, reads the display number it
 * writes to a pipe, and stops the server when destroyed. If Xvfb cannot start, the display stays
 * empty and the focus test is skipped. Bad windows must make the calls return false or 0.
 */
#include "platform/ForegroundWindow.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TempFolder.h"

// Last: Xlib defines macros (None, Status) that clash with names in the headers above.
#include <X11/Xlib.h>

// posix_spawnp needs the current environment passed explicitly.
extern char** environ;

namespace vexil {
namespace {

using test::EnvGuard;

// A missing DISPLAY and a display that nobody serves both give no window and a refused focus
// change.
TEST(ForegroundWindow, WithoutADisplayThereIsNone) {
    EnvGuard display("DISPLAY", nullptr);
    EXPECT_EQ(CurrentForegroundWindow(), 0u);
    EXPECT_FALSE(SetForegroundWindow(0x1234));
    EnvGuard unreachable("DISPLAY", ":987654");
    EXPECT_EQ(CurrentForegroundWindow(), 0u);
    EXPECT_FALSE(SetForegroundWindow(0x1234));
}

// A private Xvfb server for the test's life, when Xvfb is installed.
class XvfbServer {
  public:
    XvfbServer() {
        int fds[2];
        // If the pipe cannot be made, pid_ stays 0 and display_ stays empty, so the test skips.
        if (pipe(fds) != 0) return;
        std::string fd = std::to_string(fds[1]);
        const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // If the spawn fails, pid_ is reset to 0 so the destructor does not signal or wait on a
        // process.
        if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ))
            pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        // The parent closes its copy of the write end, so the read sees end of file if Xvfb exits
        // without writing a number.
        close(fds[1]);
        char buffer[32] = {};
        // The read blocks until Xvfb writes its display number; atoi reads it, so "1\n" gives
        // ":1".
        if (pid_ && read(fds[0], buffer, sizeof buffer - 1) > 0)
            display_ = std::string(":").append(std::to_string(std::atoi(buffer)));
        close(fds[0]);
    }
    // Terminates and reaps the server, so no zombie process is left behind.
    ~XvfbServer() {
        if (!pid_) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    const std::string& display() const { return display_; }

  private:
    pid_t pid_ = 0;
    std::string display_;
};

TEST(ForegroundWindow, FollowsTheFocusAndSurvivesWindowsThatHaveGone) {
    XvfbServer server;
    if (server.display().empty()) GTEST_SKIP() << "Xvfb is not available";
    EnvGuard display("DISPLAY", server.display().c_str());
    Display* x = XOpenDisplay(nullptr);
    ASSERT_TRUE(x);
    Window window = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 50, 50, 0, 0, 0);
    Window unmapped = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 50, 50, 0, 0, 0);
    XMapWindow(x, window);
    XSync(x, False);

    EXPECT_TRUE(SetForegroundWindow(window));
    EXPECT_EQ(CurrentForegroundWindow(), window);
    // An unmapped window cannot take the focus; the X error must give false rather than end the
    // process.
    EXPECT_FALSE(SetForegroundWindow(unmapped));  // refuses the focus: an error, no abort
    EXPECT_EQ(CurrentForegroundWindow(), window);

    XDestroyWindow(x, window);
    XSync(x, False);
    // A destroyed window and an id that names no window are both refused without aborting.
    EXPECT_FALSE(SetForegroundWindow(window));
    EXPECT_FALSE(SetForegroundWindow(0x7ffffff));
    XCloseDisplay(x);
}

}  // namespace
}  // namespace vexil
