// The web saver program as a user runs it ("/s"): a local page and pages of a loopback web
// server shown in turn, looked at through the X server, ended by a key.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "media/web/PageServer.h"
#include "support/Process.h"
#include "support/TempFolder.h"

// Last: Xlib's macros would clash with the test framework's names.
#include "support/ScreenPixels.h"

namespace vexil {
namespace {

using namespace std::chrono_literals;

constexpr unsigned long kRed = 0xC03030, kBlue = 0x3030C0, kGreen = 0x30C030;

std::string colourPage(const char* colour) {
    return std::string("<html><body style='margin:0;background:") + colour + "'></body></html>";
}

class WebProgramTest : public test::TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        display_ = XOpenDisplay(nullptr);
        ASSERT_NE(display_, nullptr) << "needs an X server";
        std::filesystem::create_symlink(WEB_SAVER, dir() / "CreatedWebSaver.scr");
        std::filesystem::create_directories(dir() / "site");
        std::filesystem::create_directories(dir() / "server");
        server_.emplace(dir() / "site", dir() / "server");
        ASSERT_GT(server_->port(), 0) << "the page server did not start";
    }
    void TearDown() override {
        program_.reset();  // killed if still running
        server_.reset();
        if (display_) XCloseDisplay(display_);
        TempFolderTest::TearDown();
    }
    unsigned long pixel(int x, int y) { return test::RootPixel(display_, x, y); }
    bool waitForColour(unsigned long want, std::chrono::milliseconds timeout) {
        const int x = DisplayWidth(display_, 0) / 2, y = DisplayHeight(display_, 0) / 2;
        return test::PollScreen([&] { return pixel(x, y) == want; }, timeout);
    }

    Display* display_ = nullptr;
    std::optional<test::PageServer> server_;
    std::unique_ptr<test::Process> program_;
};

// Each change between a file and the network, and between two sites, moves the page to a
// new renderer process; the saver goes on through every one of them.
TEST_F(WebProgramTest, ShowsLocalAndServedPagesInTurnAndEndsOnAKey) {
    writeFile(dir() / "local.html", colourPage("#c03030"));
    writeFile(dir() / "site/blue.html", colourPage("#3030c0"));
    writeFile(dir() / "site/green.html", colourPage("#30c030"));
    const std::string port = std::to_string(server_->port());
    writeFile(file("CreatedWebSaver.002"), "[set]\nWebInterval=1\nWebMaxInterval=10\n[Web]\n" +
                                               file("local.html") + "=1\nhttp://127.0.0.1:" + port +
                                               "/blue.html=1\nhttp://localhost:" + port +
                                               "/green.html=1\n");
    program_ = std::make_unique<test::Process>(file("CreatedWebSaver.scr"),
                                               std::vector<std::string>{"/s"});
    ASSERT_TRUE(program_->started());
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(waitForColour(kRed, 30s)) << "round " << round;
        ASSERT_TRUE(waitForColour(kBlue, 15s)) << "round " << round;
        ASSERT_TRUE(waitForColour(kGreen, 15s)) << "round " << round;
    }
    ASSERT_EQ(std::system("xdotool key a"), 0);
    EXPECT_EQ(program_->waitExit(10s), 0);
}

}  // namespace
}  // namespace vexil
