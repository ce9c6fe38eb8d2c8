// Starts the real programs and looks at their windows on the X server ($DISPLAY).
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

#include "support/TempFolder.h"

extern char** environ;

namespace vexil {
namespace {

using namespace std::chrono_literals;
using test::TempFolder;

const std::filesystem::path kPrograms = std::filesystem::path(VEXIL_BINARY_DIR) / "src" / "main";

pid_t start(const std::filesystem::path& program, const std::vector<std::string>& args) {
    std::vector<std::string> all{program.string()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

// The exit code, or -1 when the process is still running after `timeout`.
int waitExit(pid_t pid, std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        std::this_thread::sleep_for(20ms);
    }
    return -1;
}

int visibleWindows(pid_t pid) {
    std::string command = "xdotool search --onlyvisible --pid " + std::to_string(pid) + " 2>/dev/null";
    FILE* out = popen(command.c_str(), "r");
    if (!out) return 0;
    int count = 0;
    char line[64];
    while (fgets(line, sizeof line, out)) ++count;
    pclose(out);
    return count;
}

bool waitForWindow(pid_t pid, std::chrono::milliseconds timeout = 15s) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (visibleWindows(pid) > 0) return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

int stop(pid_t pid) {
    kill(pid, SIGTERM);
    int code = waitExit(pid, 10s);
    if (code == -1) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    return code;
}

struct Entry : ::testing::Test {
    TempFolder dir;
    std::vector<pid_t> started;

    void SetUp() override {
        if (!getenv("DISPLAY")) GTEST_SKIP() << "needs an X server (run under xvfb-run)";
        setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
        unsetenv("XSCREENSAVER_WINDOW");
    }
    // No program outlives its test, whatever failed.
    void TearDown() override {
        for (pid_t pid : started) {
            if (waitpid(pid, nullptr, WNOHANG) == 0) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
        }
    }
    pid_t launch(const std::filesystem::path& program, const std::vector<std::string>& args) {
        pid_t pid = start(program, args);
        if (pid > 0) started.push_back(pid);
        return pid;
    }
};

TEST_F(Entry, SecondImageSaverEndsAtOnceWithoutAWindow) {
    pid_t first = launch(kPrograms / "CreatedImageSaver.scr", {"/s"});
    ASSERT_TRUE(waitForWindow(first));
    pid_t second = launch(kPrograms / "CreatedImageSaver.scr", {"/S"});
    EXPECT_EQ(waitExit(second, 5s), 0);
    EXPECT_EQ(visibleWindows(first), 1);
    EXPECT_EQ(stop(first), 0);  // SIGTERM ends the saver cleanly
}

TEST_F(Entry, VideoSaversMayRunTwice) {
    pid_t first = launch(kPrograms / "CreatedVideoSaver.scr", {"/s"});
    pid_t second = launch(kPrograms / "CreatedVideoSaver.scr", {"/s"});
    EXPECT_TRUE(waitForWindow(first));
    EXPECT_TRUE(waitForWindow(second));
    EXPECT_EQ(stop(first), 0);
    EXPECT_EQ(stop(second), 0);
}

TEST_F(Entry, PasswordArgumentWithoutWindowOpensTheBuilder) {
    pid_t builder = launch(kPrograms / "vexilpro", {"/a"});
    EXPECT_TRUE(waitForWindow(builder));
    EXPECT_EQ(stop(builder), 0);
}

TEST_F(Entry, PasswordChangeEndsWithoutAWindow) {
    // A copy away from the password plugin that is built beside the programs: without
    // it the change has nothing to show and the program ends at once.
    auto alone = dir / "vexilpro";
    std::filesystem::copy_file(kPrograms / "vexilpro", alone);
    for (const char* window : {"abc", "1234"}) {
        pid_t change = launch(alone, {"/a", window});
        EXPECT_EQ(waitExit(change, 5s), 0) << window;
    }
}

TEST_F(Entry, RenamedBuilderCopyRunsTheSaverOfItsName) {
    // A Flash saver and an image saver hold the same single-instance lock: the renamed
    // copy, started as a saver, keeps a second (image) saver out.
    auto copy = dir / "Flash Saver(Orvane).scr";
    std::filesystem::copy_file(kPrograms / "vexilpro", copy);
    pid_t flash = launch(copy, {"/s"});
    ASSERT_TRUE(waitForWindow(flash));
    pid_t image = launch(kPrograms / "CreatedImageSaver.scr", {"/s"});
    EXPECT_EQ(waitExit(image, 5s), 0);
    EXPECT_EQ(stop(flash), 0);
}

}  // namespace
}  // namespace vexil
