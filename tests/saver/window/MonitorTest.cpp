// The image saver program on a display with real monitors side by side. Each test starts
// its own X server: Xephyr (one screen, its monitors set through RandR, which Qt reports
// as one screen each) nested in a private Xvfb, so nothing depends on the display the
// suite itself runs under. The checks look at the server's root window pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "support/Process.h"
#include "support/TempFolder.h"

// Last: Xlib's macros would clash with the test framework's names.
#include "support/NestedDisplay.h"
#include "support/ScreenPixels.h"

#include <X11/Xutil.h>

namespace vexil {
namespace {

using namespace std::chrono_literals;

using Rect = test::MonitorRect;

// The picture: mostly blue, a red band on the right eighth, a green band on the bottom
// eighth (over the red one in the corner). Where the bands land shows how it is scaled.
constexpr unsigned long kBlue = 0x2060C0, kRed = 0xC02020, kGreen = 0x20C040;

class MonitorTest : public test::TempFolderTest {
  protected:
    void SetUp() override {
        for (const char* server : {"Xvfb", "Xephyr"})
            if (!test::OnPath(server)) GTEST_SKIP() << server << " is not installed";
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
        screen_.reset();
        TempFolderTest::TearDown();
    }

    // A display whose root spans the monitors' bounding box, with these monitors.
    void startDisplay(const std::vector<Rect>& monitors, size_t primary = 0) {
        screen_ = std::make_unique<test::NestedDisplay>();
        const std::optional<std::string> failed = screen_->start(monitors, primary, dir());
        ASSERT_FALSE(failed) << *failed;
        display_ = screen_->display();
        displayName_ = screen_->name();
        rootSize_ = screen_->root();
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
                if (!test::NearColour(rgb, s.rgb))
                    mismatch += " " + test::Hex(rgb) + " at " + std::to_string(x) + "," +
                                std::to_string(y) + " (want " + test::Hex(s.rgb) + ")";
            }
        for (const Rect& area : blank) {
            const int x = area.x + area.width / 2, y = area.y + area.height / 2;
            const unsigned long rgb = XGetPixel(image, x, y) & 0xFFFFFF;
            for (unsigned long colour : {kBlue, kRed, kGreen})
                if (test::NearColour(rgb, colour))
                    mismatch += " " + test::Hex(rgb) + " at " + std::to_string(x) + "," +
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

    std::unique_ptr<test::NestedDisplay> screen_;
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
