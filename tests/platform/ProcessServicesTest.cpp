// Folders, NamedMutex, Library and Shell: the services that wrap the process and the
// file system layout.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <thread>

#include "platform/Folders.h"
#include "platform/Library.h"
#include "platform/NamedMutex.h"
#include "platform/Shell.h"
#include "support/TempFolder.h"

namespace vexil {
namespace {

using test::EnvGuard;
using test::TempFolderTest;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Polls every 10 ms for up to 10 seconds, then checks once more after the deadline, so a condition
// that turns true at the last moment still counts.
bool waitFor(const std::function<bool()>& done) {
    for (auto until = std::chrono::steady_clock::now() + 10s;
         std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(10ms))
        if (done()) return true;
    return done();
}

// Keeps only the permission and set-id bits. A failed stat leaves st zeroed, which gives 0.
mode_t modeOf(const fs::path& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

using FoldersTest = TempFolderTest;

// With the fixture's folder as the root, every folder lies beneath it. After the accessors are
// called, each subfolder exists, and the runtime folder is private to the user (0700).
TEST_F(FoldersTest, EverythingLivesUnderVexilRoot) {
    EXPECT_EQ(Folders::root(), dir());
    EXPECT_EQ(Folders::windows(), dir() / "windows");
    EXPECT_EQ(Folders::system(), dir() / "windows" / "system32");
    EXPECT_EQ(Folders::programFiles(), dir() / "Program Files");
    EXPECT_EQ(Folders::favorites(), dir() / "Favorites");
    EXPECT_EQ(Folders::registry(), dir() / "registry");
    EXPECT_EQ(Folders::desktop(), dir() / "Desktop");
    EXPECT_EQ(Folders::runtime(), dir() / "run");
    for (const char* sub :
         {"windows/system32", "Program Files", "Favorites", "registry", "Desktop", "run"})
        EXPECT_TRUE(fs::is_directory(dir() / sub)) << sub;
    EXPECT_EQ(modeOf(dir() / "run"), 0700u);
}

TEST_F(FoldersTest, WithoutVexilRootTheXdgFoldersAreUsed) {
    EnvGuard root("VEXIL_ROOT", nullptr);
    {
        EnvGuard data("XDG_DATA_HOME", (dir() / "data").c_str());
        EnvGuard runtime("XDG_RUNTIME_DIR", (dir() / "rt").c_str());
        EXPECT_EQ(Folders::root(), dir() / "data" / "vexil");
        EXPECT_EQ(Folders::favorites(), dir() / "data" / "vexil" / "Favorites");
        EXPECT_TRUE(fs::is_directory(dir() / "data" / "vexil" / "Favorites"));
        EXPECT_EQ(Folders::runtime(), dir() / "rt");
    }
    // A relative XDG_DATA_HOME is ignored and HOME/.local/share is used instead. With no
    // XDG_RUNTIME_DIR, the runtime folder becomes a per-user folder in /tmp, made 0700.
    EnvGuard data("XDG_DATA_HOME", "relative/ignored");
    EnvGuard home("HOME", (dir() / "home").c_str());
    EnvGuard runtime("XDG_RUNTIME_DIR", nullptr);
    EXPECT_EQ(Folders::root(), dir() / "home" / ".local" / "share" / "vexil");
    // For example, /tmp/vexil-1000 for uid 1000.
    fs::path tmp = "/tmp/vexil-" + std::to_string(::getuid());
    EXPECT_EQ(Folders::runtime(), tmp);
    EXPECT_EQ(modeOf(tmp), 0700u);
}

TEST(FoldersExecutable, IsTheRunningProgram) {
    fs::path exe = Folders::executablePath();
    EXPECT_TRUE(exe.is_absolute());
    EXPECT_EQ(exe.filename(), "platform_tests");
    EXPECT_TRUE(fs::is_regular_file(exe));
}

using NamedMutexTest = TempFolderTest;

// The holder keeps a lock file in the runtime folder, and existed reports whether the name was
// already held.
TEST_F(NamedMutexTest, HeldUntilDestroyedAndSeenByOtherProcesses) {
    bool existed = true;
    auto first = NamedMutex::create("quendrelscreensaverp", existed);
    ASSERT_TRUE(first);
    EXPECT_FALSE(existed);
    EXPECT_TRUE(fs::exists(Folders::runtime() / "quendrelscreensaverp.lock"));

    // flock belongs to the open file description: a second create in this process conflicts.
    EXPECT_FALSE(NamedMutex::create("quendrelscreensaverp", existed));
    EXPECT_TRUE(existed);
    // A different name is independent of the one already held.
    EXPECT_TRUE(NamedMutex::create("other", existed));
    EXPECT_FALSE(existed);

    // The child returns 0 only when its create fails and reports the name as held, which shows
    // that the lock is seen across processes.
    EXPECT_TRUE(test::inChild([] {
        bool childExisted = false;
        auto m = NamedMutex::create("quendrelscreensaverp", childExisted);
        return !m && childExisted ? 0 : 1;
    }));

    // Destroying the holder releases the lock, so the name can be taken again as a fresh one.
    first.reset();
    EXPECT_TRUE(NamedMutex::create("quendrelscreensaverp", existed));
    EXPECT_FALSE(existed);
}

// The child takes the lock, writes to the pipe whether it got it, then sleeps in pause until it is
// killed. SIGKILL gives it no chance to release the lock, so only the process ending frees it.
TEST_F(NamedMutexTest, AKilledHolderReleasesTheLock) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t pid = fork();
    if (pid == 0) {
        bool existed = false;
        auto m = NamedMutex::create("saver", existed);
        char c = m ? '1' : '0';
        (void)!write(ready[1], &c, 1);
        pause();
        _exit(0);
    }
    char c = 0;
    // Blocks until the child has tried the lock, so the parent's attempt cannot run ahead of it.
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, '1');
    bool existed = false;
    EXPECT_FALSE(NamedMutex::create("saver", existed));
    EXPECT_TRUE(existed);
    kill(pid, SIGKILL);
    // Reaping the child ensures it has exited and its descriptors are closed before the lock is
    // tried again.
    waitpid(pid, nullptr, 0);
    EXPECT_TRUE(NamedMutex::create("saver", existed));
    EXPECT_FALSE(existed);
    close(ready[0]);
    close(ready[1]);
}

TEST_F(NamedMutexTest, NamesStayInsideTheRuntimeFolderAndFailuresAreNotConflicts) {
    bool existed = true;
    // A slash in the name is replaced, so "../escape" becomes ".._escape.lock" and the file stays
    // inside the runtime folder.
    auto m = NamedMutex::create("../escape", existed);
    ASSERT_TRUE(m);
    EXPECT_TRUE(fs::exists(Folders::runtime() / ".._escape.lock"));
    EXPECT_FALSE(fs::exists(dir() / "escape.lock"));

    // The runtime folder cannot be made: no lock, and no claim that another holds it.
    fs::remove_all(dir() / "run");
    writeFile(dir() / "run", "not a folder");
    EXPECT_FALSE(NamedMutex::create("x", existed));
    // existed stays false: a failure to create the lock is not reported as the name being held.
    EXPECT_FALSE(existed);
}

using LibraryTest = TempFolderTest;

TEST_F(LibraryTest, LoadsAndLooksUpSymbols) {
    // TEST_PLUGIN is the path of the small library built for these tests, whose vexil_test_answer
    // doubles its argument.
    auto lib = Library::load(TEST_PLUGIN);
    ASSERT_TRUE(lib);
    auto answer = lib->function<int (*)(int)>("vexil_test_answer");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer(21), 42);
    // An absent symbol gives nullptr without affecting the loaded library.
    EXPECT_EQ(lib->symbol("VerifyScreenSavePwd"), nullptr);

    writeFile(dir() / "PASSWORD.CPL", "not a library");
    // Loading fails for a file that is not a library, for a path that does not exist and for a
    // folder.
    EXPECT_FALSE(Library::load(dir() / "PASSWORD.CPL"));
    EXPECT_FALSE(Library::load(dir() / "MPR.DLL"));
    EXPECT_FALSE(Library::load(dir()));
    EXPECT_FALSE(Library::load("libm.so.6"));  // a bare name is a file here, not a search
}

// Each test gets a recording xdg-open as the only program folder on PATH, so ShellOpen's calls can
// be inspected without opening anything.
class ShellTest : public TempFolderTest {
  protected:
    // A stand-in xdg-open that records its arguments, one per line.
    void SetUp() override {
        TempFolderTest::SetUp();
        fs::create_directory(dir() / "bin");
        // The script writes to a file named after itself plus .args, and printf with '%s\n' puts
        // each argument on its own line.
        writeFile(dir() / "bin" / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n");
        fs::permissions(dir() / "bin" / "xdg-open", fs::perms::owner_all);
        // PATH is set to this folder alone for the test's life, and TearDown resets the guard
        // before the fixture removes the folder.
        path_.emplace("PATH", (dir() / "bin").c_str());
    }
    void TearDown() override {
        path_.reset();
        TempFolderTest::TearDown();
    }
    std::string recordedArguments() {
        fs::path args = dir() / "bin" / "xdg-open.args";
        // Waits until the file exists and ends in a newline, then deletes it so the next call
        // starts from nothing. The wait's result is ignored, so a timeout shows up as a wrong
        // text.
        waitFor([&] { return fs::exists(args) && readFile(args).ends_with('\n'); });
        std::string text = readFile(args);
        fs::remove(args);
        return text;
    }
    // Counts the processes in /proc whose parent is this process and whose state is Z, that is,
    // exited but not reaped. Entries without a status file read as empty and do not count.
    static int zombieChildren() {
        int count = 0;
        for (const auto& entry : fs::directory_iterator("/proc")) {
            std::string status = readFile(entry.path() / "status");
            if (status.find("\nPPid:\t" + std::to_string(getpid()) + "\n") != std::string::npos &&
                status.find("State:\tZ") != std::string::npos)
                ++count;
        }
        return count;
    }

  private:
    std::optional<EnvGuard> path_;
};

TEST_F(ShellTest, OpenPassesTheTargetAsOneArgumentWithoutAShell) {
    // Shell metacharacters in the target must reach xdg-open literally, as a single argument.
    const std::string url = "http://example.com/?a=1&b=$(touch pwned);touch pwned2";
    ASSERT_TRUE(ShellOpen(url));
    EXPECT_EQ(recordedArguments(), url + "\n");
    ASSERT_TRUE(ShellOpen("-h --manual"));
    // A target that starts with '-' gets a "./" prefix, so the opener cannot take it as an option.
    EXPECT_EQ(recordedArguments(), "./-h --manual\n");
    EXPECT_FALSE(fs::exists("pwned"));
    // ShellOpen must reap its children and leave no zombies behind.
    EXPECT_TRUE(waitFor([] { return zombieChildren() == 0; }));

    // An empty target is refused, and so is any target when PATH holds no xdg-open.
    EXPECT_FALSE(ShellOpen(""));
    EnvGuard noPath("PATH", (dir() / "Favorites").c_str());
    EXPECT_FALSE(ShellOpen("http://example.com/"));
}

TEST_F(ShellTest, TellsWhetherTheOpenerSucceeded) {
    // The second round replaces the opener with one that exits with 3, so the callback must
    // receive false.
    for (bool succeeds : {true, false}) {
        if (!succeeds) writeFile(dir() / "bin" / "xdg-open", "#!/bin/sh\nexit 3\n");
        std::promise<bool> ended;
        ASSERT_TRUE(ShellOpen("http://example.com/", [&](bool ok) { ended.set_value(ok); }));
        std::future<bool> result = ended.get_future();
        // A callback that never fires fails the test after 30 seconds instead of hanging it.
        ASSERT_EQ(result.wait_for(std::chrono::seconds(30)), std::future_status::ready);
        EXPECT_EQ(result.get(), succeeds);
    }
}

TEST(ShellDisplayName, IsTheFileName) {
    EXPECT_EQ(ShellDisplayName("/opt/savers/My Pictures Saver.scr"), "My Pictures Saver.scr");
    // A trailing slash is dropped, so the name of the last folder comes back.
    EXPECT_EQ(ShellDisplayName("/opt/savers/"), "savers");
    EXPECT_EQ(ShellDisplayName("name.scr"), "name.scr");
}

}  // namespace
}  // namespace vexil
