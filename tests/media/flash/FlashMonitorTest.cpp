// The Flash saver program on a display with two monitors side by side: the movie plays on
// the primary monitor and its mirror on the other one follows it. The test starts its own
// X server: Xephyr (its monitors set through RandR, which Qt reports as one screen each)
// nested in a private Xvfb.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <thread>

#include "media/flash/SwfWriter.h"
#include "support/Process.h"
#include "support/TempFolder.h"

// Last: Xlib's macros would clash with the test framework's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>

namespace vexil {
namespace {

using namespace std::chrono_literals;

constexpr unsigned long kRed = 0xFF0000, kBlue = 0x0000FF;

struct Rect {
    int x, y, width, height;
};

bool onPath(const char* program) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

// An X server started with -displayfd on a free display number; stopped with the object.
class XServer {
  public:
    // The display name (":n"), or empty when the server did not come up.
    std::string start(const std::string& program, std::vector<std::string> args,
                      const test::Process::Env& env, const std::string& log) {
        int fds[2];
        if (pipe(fds) != 0) return {};
        fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        args.insert(args.begin(), {"-displayfd", std::to_string(fds[1])});
        server_ = std::make_unique<test::Process>(program, args, env, log);
        close(fds[1]);
        std::string number;
        pollfd ready{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&ready, 1, 10000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        return c == '\n' && !number.empty() ? ":" + number : std::string();
    }
    ~XServer() {
        if (server_) server_->stopBy(SIGTERM, 3s);
    }

  private:
    std::unique_ptr<test::Process> server_;
};

class FlashMonitorTest : public test::TempFolderTest {
  protected:
    void SetUp() override {
        for (const char* server : {"Xvfb", "Xephyr"})
            if (!onPath(server)) GTEST_SKIP() << server << " is not installed";
        TempFolderTest::SetUp();
        std::filesystem::create_symlink(FLASH_SAVER, dir() / "CreatedFlashSaver.scr");
    }
    void TearDown() override {
        saver_.reset();
        if (display_) XCloseDisplay(display_);
        nested_.reset();
        host_.reset();
        TempFolderTest::TearDown();
    }

    // A display whose root spans both monitors: `primary` at the left, `other` beside it.
    void startDisplay(const Rect& primary, const Rect& other) {
        const std::string size = std::to_string(other.x + other.width) + "x" +
                                 std::to_string(std::max(primary.height, other.height));
        host_.emplace();
        const std::string host = host_->start(
            "Xvfb", {"-screen", "0", size + "x24", "-nolisten", "tcp"}, {}, file("xvfb.log"));
        ASSERT_FALSE(host.empty()) << readFile(file("xvfb.log"));
        nested_.emplace();
        displayName_ = nested_->start("Xephyr", {"-screen", size, "-nolisten", "tcp"},
                                      {{"DISPLAY", host}}, file("xephyr.log"));
        ASSERT_FALSE(displayName_.empty()) << readFile(file("xephyr.log"));
        display_ = XOpenDisplay(displayName_.c_str());
        ASSERT_NE(display_, nullptr);
        Window root = DefaultRootWindow(display_);
        int count = 0;
        XRRMonitorInfo* current = XRRGetMonitors(display_, root, False, &count);
        ASSERT_TRUE(current && count == 1);
        const RROutput output = current[0].noutput ? current[0].outputs[0] : None;
        XRRFreeMonitors(current);
        const Rect monitors[] = {primary, other};
        for (int i = 0; i < 2; ++i) {
            XRRMonitorInfo* info = XRRAllocateMonitor(display_, i == 0 && output ? 1 : 0);
            info->name = XInternAtom(display_, i == 0 ? "MONITOR0" : "MONITOR1", False);
            info->primary = i == 0;
            info->x = monitors[i].x;
            info->y = monitors[i].y;
            info->width = monitors[i].width;
            info->height = monitors[i].height;
            info->mwidth = monitors[i].width / 4;
            info->mheight = monitors[i].height / 4;
            if (i == 0 && output) info->outputs[0] = output;
            XRRSetMonitor(display_, root, info);
            XRRFreeMonitors(info);
        }
        XSync(display_, False);
        XRRFreeMonitors(XRRGetMonitors(display_, root, True, &count));
        ASSERT_EQ(count, 2) << "the server took no monitors";
    }

    unsigned long pixel(int x, int y) {
        XImage* image =
            XGetImage(display_, DefaultRootWindow(display_), x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image) return ~0ul;
        const unsigned long value = XGetPixel(image, 0, 0) & 0xFFFFFF;
        XDestroyImage(image);
        return value;
    }
    // Both points show `want` at the same time.
    bool waitForColour(int x1, int y1, int x2, int y2, unsigned long want,
                       std::chrono::milliseconds timeout) {
        for (auto end = std::chrono::steady_clock::now() + timeout;
             std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(20ms))
            if (pixel(x1, y1) == want && pixel(x2, y2) == want) return true;
        return false;
    }

    std::optional<XServer> host_, nested_;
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
