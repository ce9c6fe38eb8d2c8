// Starts the real programs and looks at their windows on the X server ($DISPLAY).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "support/Process.h"
#include "support/TempFolder.h"

// Last: Xlib's macros would clash with the test framework's names.
#include <X11/Xlib.h>

namespace vexil {
namespace {

using namespace std::chrono_literals;
using test::Process;
using test::TempFolder;

const std::filesystem::path kPrograms = std::filesystem::path(VEXIL_BINARY_DIR) / "src" / "main";

int visibleWindows(pid_t pid) {
    std::string command =
        "xdotool search --onlyvisible --pid " + std::to_string(pid) + " 2>/dev/null";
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

// A plain window of the test's own, as XScreenSaver makes for a saver or for its settings
// preview; it goes with the object's connection.
class HostWindow {
  public:
    HostWindow() : display_(XOpenDisplay(nullptr)) {
        if (!display_) return;
        window_ =
            XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 240, 180, 0, 0, 0);
        XMapWindow(display_, window_);
        XSync(display_, False);
    }
    ~HostWindow() {
        if (display_) XCloseDisplay(display_);
    }
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    std::string id() const { return std::to_string(window_); }

  private:
    Display* display_;
    Window window_ = 0;
};

struct Entry : ::testing::Test {
    TempFolder dir;

    void SetUp() override {
        if (!getenv("DISPLAY")) GTEST_SKIP() << "needs an X server (run under xvfb-run)";
        setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
        unsetenv("XSCREENSAVER_WINDOW");
    }
};

TEST_F(Entry, SecondImageSaverEndsAtOnceWithoutAWindow) {
    Process first(kPrograms / "CreatedImageSaver.scr", {"/s"});
    ASSERT_TRUE(waitForWindow(first.pid()));
    Process second(kPrograms / "CreatedImageSaver.scr", {"/S"});
    EXPECT_EQ(second.waitExit(5s), 0);
    EXPECT_EQ(visibleWindows(first.pid()), 1);
    EXPECT_TRUE(first.stopBy(SIGTERM));
}

TEST_F(Entry, VideoSaversMayRunTwice) {
    Process first(kPrograms / "CreatedVideoSaver.scr", {"/s"});
    Process second(kPrograms / "CreatedVideoSaver.scr", {"/s"});
    EXPECT_TRUE(waitForWindow(first.pid()));
    EXPECT_TRUE(waitForWindow(second.pid()));
    EXPECT_TRUE(first.stopBy(SIGTERM));
    EXPECT_TRUE(second.stopBy(SIGTERM));
}

TEST_F(Entry, PasswordArgumentWithoutWindowOpensTheBuilder) {
    Process builder(kPrograms / "vexilpro", {"/a"});
    EXPECT_TRUE(waitForWindow(builder.pid()));
    EXPECT_TRUE(builder.stopBy(SIGTERM));
}

TEST_F(Entry, PasswordChangeEndsWithoutAWindow) {
    // A copy away from the password plugin that is built beside the programs: without
    // it the change has nothing to show and the program ends at once.
    auto alone = dir / "vexilpro";
    std::filesystem::copy_file(kPrograms / "vexilpro", alone);
    for (const char* window : {"abc", "1234"}) {
        Process change(alone, {"/a", window});
        EXPECT_EQ(change.waitExit(5s), 0) << window;
    }
}

TEST_F(Entry, RenamedBuilderCopyRunsTheSaverOfItsName) {
    // A Flash saver and an image saver hold the same single-instance lock: the renamed
    // copy, started as a saver, keeps a second (image) saver out.
    auto copy = dir / "Flash Saver(Orvane).scr";
    std::filesystem::copy_file(kPrograms / "vexilpro", copy);
    Process flash(copy, {"/s"});
    ASSERT_TRUE(waitForWindow(flash.pid()));
    Process image(kPrograms / "CreatedImageSaver.scr", {"/s"});
    EXPECT_EQ(image.waitExit(5s), 0);
    EXPECT_TRUE(flash.stopBy(SIGTERM));
}

// XScreenSaver runs one saver per screen itself and its settings preview beside it: a saver
// it hosts neither takes nor obeys the single-instance lock, which keeps its meaning for /s.
TEST_F(Entry, HostedSaversNeitherTakeNorObeyTheSingleInstanceLock) {
    const auto image = kPrograms / "CreatedImageSaver.scr";
    HostWindow preview, screen, later;
    Process settings(image, {"--root", "--window-id", preview.id()});
    ASSERT_TRUE(waitForWindow(settings.pid()));
    Process hosted(image, {"-root"}, {{"XSCREENSAVER_WINDOW", screen.id()}});
    ASSERT_TRUE(waitForWindow(hosted.pid()));

    Process own(image, {"/s"});
    ASSERT_TRUE(waitForWindow(own.pid())) << "a hosted saver holds the lock";
    Process second(image, {"/s"});
    EXPECT_EQ(second.waitExit(5s), 0) << "the lock no longer keeps a second saver out";
    Process hostedLater(image, {"-root"}, {{"XSCREENSAVER_WINDOW", later.id()}});
    EXPECT_TRUE(waitForWindow(hostedLater.pid())) << "a hosted saver obeys the lock";

    for (Process* p : {&hostedLater, &own, &hosted, &settings}) EXPECT_TRUE(p->stopBy(SIGTERM));
}

TEST_F(Entry, WithoutADisplayEveryProgramSaysSoInOneLine) {
    const std::pair<const char*, std::optional<std::string>> displays[] = {{"unset", std::nullopt},
                                                                           {":987", ":987"}};
    for (const char* program : {"vexilpro", "CreatedImageSaver.scr"}) {
        for (const auto& [label, display] : displays) {
            const auto errors = dir / "stderr.txt";
            Process run(kPrograms / program, {"/s"},
                        {{"DISPLAY", display}, {"QT_QPA_PLATFORM", std::nullopt}}, errors);
            EXPECT_EQ(run.waitExit(10s), 1) << program << " " << label;
            const std::string text = test::ReadFile(errors);
            EXPECT_NE(text.find("cannot open display"), std::string::npos) << text;
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        }
    }
}

TEST_F(Entry, StartsQuietlyWithoutARuntimeFolderOfItsOwn) {
    // Qt would warn and make a runtime folder under the temporary folder.
    const auto tmp = dir / "tmp";
    std::filesystem::create_directories(tmp);
    const auto errors = dir / "stderr.txt";
    for (const char* program : {"vexilpro", "CreatedImageSaver.scr"}) {
        Process run(kPrograms / program, {"/s"},
                    {{"XDG_RUNTIME_DIR", std::nullopt}, {"TMPDIR", tmp.string()}}, errors);
        ASSERT_TRUE(waitForWindow(run.pid())) << program;
        EXPECT_TRUE(run.stopBy(SIGTERM)) << program;
        const std::string text = test::ReadFile(errors);
        EXPECT_EQ(text.find("XDG_RUNTIME_DIR"), std::string::npos) << text;
        EXPECT_TRUE(std::filesystem::is_empty(tmp)) << program;
    }
}

}  // namespace
}  // namespace vexil
