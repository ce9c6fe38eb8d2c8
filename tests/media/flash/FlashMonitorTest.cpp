// The Flash saver program on a display with two monitors side by side: the movie plays on
// the primary monitor and its mirror on the other one follows it. The test starts its own
// X server: Xephyr (its monitors set through RandR, which Qt reports as one screen each)
// nested in a private Xvfb.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <sstream>

#include "media/flash/SwfWriter.h"
#include "support/Process.h"
#include "support/TempFolder.h"

// Last: Xlib's macros would clash with the test framework's names.
#include "support/NestedDisplay.h"
#include "support/ScreenPixels.h"

namespace vexil {
namespace {

using namespace std::chrono_literals;

constexpr unsigned long kRed = 0xFF0000, kBlue = 0x0000FF;

using Rect = test::MonitorRect;

class FlashMonitorTest : public test::TempFolderTest {
  protected:
    void SetUp() override {
        for (const char* server : {"Xvfb", "Xephyr"})
            if (!test::OnPath(server)) GTEST_SKIP() << server << " is not installed";
        TempFolderTest::SetUp();
        std::filesystem::create_symlink(FLASH_SAVER, dir() / "CreatedFlashSaver.scr");
    }
    void TearDown() override {
        saver_.reset();
        screen_.reset();
        TempFolderTest::TearDown();
    }

    // A display whose root spans both monitors: `primary` at the left, `other` beside it.
    void startDisplay(const Rect& primary, const Rect& other) {
        screen_ = std::make_unique<test::NestedDisplay>();
        const std::optional<std::string> failed = screen_->start({primary, other}, 0, dir());
        ASSERT_FALSE(failed) << *failed;
        display_ = screen_->display();
        displayName_ = screen_->name();
    }

    unsigned long pixel(int x, int y) { return test::RootPixel(display_, x, y); }
    // Both points show `want` at the same time.
    bool waitForColour(int x1, int y1, int x2, int y2, unsigned long want,
                       std::chrono::milliseconds timeout) {
        return test::PollScreen([&] { return pixel(x1, y1) == want && pixel(x2, y2) == want; },
                                timeout);
    }

    std::unique_ptr<test::NestedDisplay> screen_;
    std::string displayName_;
    Display* display_ = nullptr;
    std::unique_ptr<test::Process> saver_;
};

TEST_F(FlashMonitorTest, TheOtherMonitorMirrorsTheMovies) {
    startDisplay({0, 0, 1280, 1024}, {1280, 0, 800, 600});
    test::WriteSwf(dir() / "red.swf", kRed, 10, 10);
    test::WriteSwf(dir() / "blue.swf", kBlue, 10, 10);
    writeFile(file("CreatedFlashSaver.002"), "[set]\nFlashStopTime=1\n[Flash]\n" + file("red.swf") +
                                                 "=1\n" + file("blue.swf") + "=1\n");
    saver_ = std::make_unique<test::Process>(
        file("CreatedFlashSaver.scr"), std::vector<std::string>{"/s"},
        test::Process::Env{{"DISPLAY", displayName_},
                           {"QT_QPA_PLATFORM", "xcb"},
                           {"XSCREENSAVER_WINDOW", std::nullopt},
                           {"WAYLAND_DISPLAY", std::nullopt},
                           {"XAUTHORITY", std::nullopt}},
        file("saver.log"));
    ASSERT_TRUE(saver_->started());
    EXPECT_TRUE(waitForColour(640, 512, 1680, 300, kRed, 40s)) << readFile(file("saver.log"));
    EXPECT_TRUE(waitForColour(640, 512, 1680, 300, kBlue, 20s));
    EXPECT_TRUE(waitForColour(640, 512, 1680, 300, kRed, 20s));
}

}  // namespace
}  // namespace vexil
