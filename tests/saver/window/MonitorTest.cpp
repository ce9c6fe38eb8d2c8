// The image saver program on a display with real monitors side by side. Each test starts
// its own X server: Xephyr (one screen, its monitors set through RandR, which Qt reports
// as one screen each) nested in a private Xvfb, so nothing depends on the display the
// suite itself runs under. The checks look at the server's root window pixel by pixel.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <thread>

#include "support/Process.h"
#include "support/TempFolder.h"

// Last: Xlib's macros would clash with the test framework's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>

namespace vexil {
namespace {

using namespace std::chrono_literals;

struct Rect {
    int x, y, width, height;
    auto operator<=>(const Rect&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << r.width << "x" << r.height << "+" << r.x << "+" << r.y;
}

// The picture: mostly blue, a red band on the right eighth, a green band on the bottom
// eighth (over the red one in the corner). Where the bands land shows how it is scaled.
constexpr unsigned long kBlue = 0x2060C0, kRed = 0xC02020, kGreen = 0x20C040;

bool near(unsigned long rgb, unsigned long expected) {
    for (int shift : {0, 8, 16})
        if (std::abs(int((rgb >> shift) & 0xFF) - int((expected >> shift) & 0xFF)) > 24)
            return false;
    return true;
}

std::string hex(unsigned long rgb) {
    std::ostringstream out;
    out << std::hex << rgb;
    return out.str();
}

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
    // The display name (":n"), or empty when the server did not come up (see `log`).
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
        if (server_) server_->stopBy(SIGTERM, 3s);  // killed after that
    }

  private:
    std::unique_ptr<test::Process> server_;
};

class MonitorTest : public test::TempFolderTest {
  protected:
    void SetUp() override {
        for (const char* server : {"Xvfb", "Xephyr"})
            if (!onPath(server)) GTEST_SKIP() << server << " is not installed";
        TempFolderTest::SetUp();
        std::filesystem::create_symlink(IMAGE_SAVER, dir() / "CreatedImageSaver.scr");
        ASSERT_EQ(std::system(("convert -size 64x48 xc:'#2060C0' -fill '#C02020' -draw "
                               "'rectangle 56,0 63,47' -fill '#20C040' -draw "
                               "'rectangle 0,42 63,47' BMP3:" +
                               file("bands.bmp"))
                                  .c_str()),
                  0);
    }
    void TearDown() override {
        saver_.reset();
        if (display_) XCloseDisplay(display_);
        nested_.reset();
        host_.reset();
        TempFolderTest::TearDown();
    }

    // A display whose root spans the monitors' bounding box, with these monitors.
    void startDisplay(const std::vector<Rect>& monitors, size_t primary = 0) {
        Rect box{0, 0, 0, 0};
        for (const Rect& m : monitors) {
            box.width = std::max(box.width, m.x + m.width);
            box.height = std::max(box.height, m.y + m.height);
        }
        rootSize_ = box;
        const std::string size = std::to_string(box.width) + "x" + std::to_string(box.height);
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
        if (monitors.size() > 1) setMonitors(monitors, primary);
    }
    // Replaces the server's one automatic monitor by the given ones.
    void setMonitors(const std::vector<Rect>& monitors, size_t primary) {
        Window root = DefaultRootWindow(display_);
        int count = 0;
        XRRMonitorInfo* current = XRRGetMonitors(display_, root, False, &count);
        ASSERT_TRUE(current && count == 1);
        const RROutput output = current[0].noutput ? current[0].outputs[0] : None;
        XRRFreeMonitors(current);
        for (size_t i = 0; i < monitors.size(); ++i) {
            const bool first = i == 0;
            XRRMonitorInfo* info = XRRAllocateMonitor(display_, first && output ? 1 : 0);
            const std::string name = "MONITOR" + std::to_string(i);
            info->name = XInternAtom(display_, name.c_str(), False);
            info->primary = i == primary;
            info->x = monitors[i].x;
            info->y = monitors[i].y;
            info->width = monitors[i].width;
            info->height = monitors[i].height;
            info->mwidth = monitors[i].width / 4;
            info->mheight = monitors[i].height / 4;
            if (first && output) info->outputs[0] = output;  // takes the automatic one's place
            XRRSetMonitor(display_, root, info);
            XRRFreeMonitors(info);
        }
        XSync(display_, False);
        XRRMonitorInfo* now = XRRGetMonitors(display_, root, True, &count);
        XRRFreeMonitors(now);
        ASSERT_EQ(size_t(count), monitors.size()) << "the server took no monitors";
    }

    void startSaver(bool sameMonitor) {
        writeFile(file("CreatedImageSaver.002"),
                  "[set]\nuseeffects=\nImageInterval=60\nImageSize=2\nImageSameMonitor=" +
                      std::string(sameMonitor ? "1" : "0") + "\n[Pictures]\n" + file("bands.bmp") +
                      "=1\n");
        saver_ = std::make_unique<test::Process>(
            file("CreatedImageSaver.scr"), std::vector<std::string>{"/s"},
            test::Process::Env{{"DISPLAY", displayName_},
                               {"QT_QPA_PLATFORM", "xcb"},
                               {"XSCREENSAVER_WINDOW", std::nullopt},
                               {"WAYLAND_DISPLAY", std::nullopt},
                               {"XAUTHORITY", std::nullopt}});
        ASSERT_TRUE(saver_->started());
    }

    // The mapped top-level windows, sorted by place.
    std::vector<Rect> windows() {
        std::vector<Rect> result;
        Window rootReturn, parentReturn, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display_, DefaultRootWindow(display_), &rootReturn, &parentReturn,
                        &children, &count))
            return result;
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes a;
            if (XGetWindowAttributes(display_, children[i], &a) && a.map_state == IsViewable)
                result.push_back({a.x, a.y, a.width, a.height});
        }
        if (children) XFree(children);
        std::sort(result.begin(), result.end());
        return result;
    }

    // What the picture shows at these fractions of the area it is scaled to.
    struct Sample {
        double fx, fy;
        unsigned long rgb;
    };
    static constexpr Sample kSamples[] = {
        {0.4, 0.4, kBlue},     // the middle
        {0.01, 0.01, kBlue},   // the top-left corner
        {0.95, 0.4, kRed},     // the right band
        {0.4, 0.96, kGreen},   // the bottom band
        {0.99, 0.99, kGreen},  // the bottom-right corner
    };

    // Empty when the whole picture shows scaled to each area; else what differs.
    std::string pictureMismatch(const std::vector<Rect>& areas, const std::vector<Rect>& blank) {
        XImage* image = XGetImage(display_, DefaultRootWindow(display_), 0, 0, rootSize_.width,
                                  rootSize_.height, AllPlanes, ZPixmap);
        if (!image) return "no image";
        std::string mismatch;
        for (const Rect& area : areas)
            for (const Sample& s : kSamples) {
                const int x = area.x + int(s.fx * area.width), y = area.y + int(s.fy * area.height);
                const unsigned long rgb = XGetPixel(image, x, y) & 0xFFFFFF;
                if (!near(rgb, s.rgb))
                    mismatch += " " + hex(rgb) + " at " + std::to_string(x) + "," +
                                std::to_string(y) + " (want " + hex(s.rgb) + ")";
            }
        for (const Rect& area : blank) {
            const int x = area.x + area.width / 2, y = area.y + area.height / 2;
            const unsigned long rgb = XGetPixel(image, x, y) & 0xFFFFFF;
            for (unsigned long colour : {kBlue, kRed, kGreen})
                if (near(rgb, colour))
                    mismatch += " " + hex(rgb) + " at " + std::to_string(x) + "," +
                                std::to_string(y) + " (want no picture)";
        }
        XDestroyImage(image);
        return mismatch;
    }
    // Waits for the picture to show as pictureMismatch describes; the last mismatch.
    std::string waitForPicture(const std::vector<Rect>& areas,
                               const std::vector<Rect>& blank = {}) {
        std::string mismatch;
        for (int i = 0; i < 500; ++i, std::this_thread::sleep_for(20ms))
            if ((mismatch = pictureMismatch(areas, blank)).empty()) break;
        return mismatch;
    }

    std::optional<XServer> host_, nested_;
    std::string displayName_;
    Display* display_ = nullptr;
    Rect rootSize_{};
    std::unique_ptr<test::Process> saver_;
};

// Two monitors of different size and shape; the area below the second is on no monitor.
const Rect kFirst{0, 0, 800, 600}, kSecond{800, 0, 640, 400};

TEST_F(MonitorTest, SecondMonitorMirrorsThePictureScaledToIt) {
    startDisplay({kFirst, kSecond});
    startSaver(true);
    const std::string mismatch = waitForPicture({kFirst, kSecond}, {{800, 400, 640, 200}});
    EXPECT_EQ(mismatch, "");
    EXPECT_EQ(windows(), (std::vector<Rect>{kFirst, kSecond}));
}

TEST_F(MonitorTest, ThePrimaryMonitorShowsThePictureAndTheOtherMirrorsIt) {
    const Rect left{0, 0, 640, 400}, right{640, 0, 800, 600};
    startDisplay({left, right}, 1);
    startSaver(true);
    EXPECT_EQ(waitForPicture({right, left}, {{0, 400, 640, 200}}), "");
    EXPECT_EQ(windows(), (std::vector<Rect>{left, right}));
}

TEST_F(MonitorTest, WithoutSameMonitorOneWindowSpansBothMonitors) {
    startDisplay({kFirst, kSecond});
    startSaver(false);
    // 1440x600 wide and as high as the primary monitor; the picture keeps its shape, centred.
    EXPECT_EQ(waitForPicture({{320, 0, 800, 600}}, {{0, 0, 320, 600}, {1120, 0, 320, 600}}), "");
    EXPECT_EQ(windows(), (std::vector<Rect>{{0, 0, 1440, 600}}));
}

TEST_F(MonitorTest, OneMonitorHasNoMirror) {
    startDisplay({kFirst});
    startSaver(true);
    EXPECT_EQ(waitForPicture({kFirst}), "");
    EXPECT_EQ(windows(), (std::vector<Rect>{kFirst}));
}

}  // namespace
}  // namespace vexil
