// The Flash saver program as a user runs it ("/s"), with one-colour movies written at test
// time, looked at through the X server.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <memory>

#include "media/flash/SwfWriter.h"
#include "support/Process.h"
#include "support/TempFolder.h"

// Last: Xlib's macros would clash with the test framework's names.
#include "support/ScreenPixels.h"

namespace vexil {
namespace {

using namespace std::chrono_literals;

constexpr unsigned long kRed = 0xFF0000, kBlue = 0x0000FF;

class FlashProgramTest : public test::TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        display_ = XOpenDisplay(nullptr);
        ASSERT_NE(display_, nullptr) << "needs an X server";
        std::filesystem::create_symlink(FLASH_SAVER, dir() / "CreatedFlashSaver.scr");
    }
    void TearDown() override {
        program_.reset();  // killed if still running
        if (display_) XCloseDisplay(display_);
        TempFolderTest::TearDown();
    }

    void settings(const std::string& set, const std::vector<std::string>& movies) {
        std::string text = "[set]\n" + set + "[Flash]\n";
        for (const auto& m : movies) text += m + "=1\n";
        writeFile(file("CreatedFlashSaver.002"), text);
    }
    // Runs "/s", or hosted by XScreenSaver in `host` ("-root" with $XSCREENSAVER_WINDOW).
    void start(Window host = 0) {
        program_.reset();
        const std::optional<std::string> hostId =
            host ? std::optional<std::string>(std::to_string(host)) : std::nullopt;
        program_ = std::make_unique<test::Process>(
            file("CreatedFlashSaver.scr"), std::vector<std::string>{host ? "-root" : "/s"},
            test::Process::Env{{"XSCREENSAVER_WINDOW", hostId}});
        ASSERT_TRUE(program_->started());
    }
    int waitForExit(std::chrono::milliseconds timeout) { return program_->waitExit(timeout); }
    unsigned long pixel(int x, int y) { return test::RootPixel(display_, x, y); }
    bool waitForColour(int x, int y, unsigned long want, std::chrono::milliseconds timeout) {
        return test::PollScreen([&] { return pixel(x, y) == want; }, timeout);
    }
    int width() const { return DisplayWidth(display_, 0); }
    int height() const { return DisplayHeight(display_, 0); }

    Display* display_ = nullptr;
    std::unique_ptr<test::Process> program_;
};

TEST_F(FlashProgramTest, PlaysTwoLoopingMoviesInTurnStartsAgainAndEndsOnAKey) {
    test::WriteSwf(dir() / "red.swf", kRed, 10, 10);
    test::WriteSwf(dir() / "blue.swf", kBlue, 10, 10);
    // Each movie loops after one second, then gets two more seconds.
    settings("FlashStopTime=2\n", {file("red.swf"), file("blue.swf")});
    start();
    const int x = width() / 2, y = height() / 2;
    ASSERT_TRUE(waitForColour(x, y, kRed, 30s)) << std::hex << pixel(x, y);
    // The whole movie, its proportions kept: 320x240 across the full width.
    EXPECT_EQ(pixel(3, y), kRed);
    EXPECT_EQ(pixel(width() - 3, y), kRed);
    EXPECT_TRUE(waitForColour(x, y, kBlue, 15s)) << std::hex << pixel(x, y);
    EXPECT_TRUE(waitForColour(x, y, kRed, 15s)) << "starts again at the first movie";
    ASSERT_EQ(std::system("xdotool key a"), 0);
    EXPECT_EQ(waitForExit(5s), 0);
}

// XScreenSaver's daemon gives the saver its window: the movies play inside it, nothing
// outside it changes, and the daemon's SIGTERM ends the saver.
TEST_F(FlashProgramTest, HostedByXScreenSaverPlaysInsideTheDaemonsWindow) {
    test::WriteSwf(dir() / "red.swf", kRed, 10, 10);
    test::WriteSwf(dir() / "blue.swf", kBlue, 10, 10);
    settings("FlashStopTime=1\n", {file("red.swf"), file("blue.swf")});
    const Window host = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 100, 100, 400,
                                            300, 0, 0, 0x00FF00);
    XMapWindow(display_, host);
    XSync(display_, False);
    const unsigned long outside = pixel(50, 50);
    start(host);
    ASSERT_TRUE(waitForColour(300, 250, kRed, 30s)) << std::hex << pixel(300, 250);
    EXPECT_TRUE(waitForColour(300, 250, kBlue, 15s)) << std::hex << pixel(300, 250);
    EXPECT_EQ(pixel(50, 50), outside);
    EXPECT_EQ(pixel(520, 420), outside);
    EXPECT_TRUE(program_->stopBy(SIGTERM, 10s));
    XDestroyWindow(display_, host);
    XSync(display_, False);
}

}  // namespace
}  // namespace vexil
