// The image saver program as a user (or XScreenSaver, or the display settings) runs it:
// started with its arguments in a folder with its settings file, looked at through the X
// server, ended by a key or a signal.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <thread>

#include "support/ExifBytes.h"
#include "support/Process.h"
#include "support/TempFolder.h"

// Last: Xlib's macros would clash with the test framework's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace vexil {
namespace {

using namespace std::chrono_literals;

constexpr unsigned long kPictureRgb = 0x2060C0;  // the picture: one colour

class SaverProgramTest : public test::TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        display_ = XOpenDisplay(nullptr);
        ASSERT_NE(display_, nullptr) << "needs an X server";
        std::filesystem::create_symlink(IMAGE_SAVER, dir() / "CreatedImageSaver.scr");
        ASSERT_EQ(std::system(("convert -size 64x48 xc:'#2060C0' " + file("blue.jpg")).c_str()), 0);
        writeFile(file("CreatedImageSaver.002"),
                  "[set]\nuseeffects=\nImageInterval=60\nImageSize=2\n[Pictures]\n" +
                      file("blue.jpg") + "=1\n");
    }
    void TearDown() override {
        program_.reset();  // killed if still running
        if (window_) XDestroyWindow(display_, window_);
        if (display_) XCloseDisplay(display_);
        TempFolderTest::TearDown();
    }

    // Starts the saver; a program started before is killed if it still runs.
    void start(const std::vector<std::string>& args, const char* hostWindow = nullptr) {
        program_.reset();
        const std::optional<std::string> host =
            hostWindow ? std::optional<std::string>(hostWindow) : std::nullopt;
        program_ = std::make_unique<test::Process>(
            file("CreatedImageSaver.scr"), args, test::Process::Env{{"XSCREENSAVER_WINDOW", host}});
        ASSERT_TRUE(program_->started());
    }
    pid_t pid() const { return program_->pid(); }
    // The exit code (128 + the signal for a program ended by one), or -1 while the program
    // still runs after `timeout`.
    int waitForExit(std::chrono::milliseconds timeout) { return program_->waitExit(timeout); }
    // A plain window of the test's own, as XScreenSaver or the display settings make.
    Window makeWindow(int width, int height) {
        window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, width, height, 0,
                                      0, 0);
        XMapWindow(display_, window_);
        XSync(display_, False);
        return window_;
    }
    unsigned long pixel(Window window, int x, int y) {
        XImage* image = XGetImage(display_, window, x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image) return ~0ul;
        unsigned long value = XGetPixel(image, 0, 0) & 0xFFFFFF;
        XDestroyImage(image);
        return value;
    }
    static bool nearPicture(unsigned long rgb) {
        auto channel = [](unsigned long v, int shift) { return int((v >> shift) & 0xFF); };
        for (int shift : {0, 8, 16})
            if (std::abs(channel(rgb, shift) - channel(kPictureRgb, shift)) > 20) return false;
        return true;
    }
    bool waitForPicture(Window window, int x, int y) {
        return waitFor([&] { return nearPicture(pixel(window, x, y)); });
    }
    // The size of the window's first child.
    std::pair<int, int> childSize(Window window) {
        Window rootReturn, parentReturn, *children = nullptr;
        unsigned count = 0;
        std::pair<int, int> size{0, 0};
        if (XQueryTree(display_, window, &rootReturn, &parentReturn, &children, &count) && count) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display_, children[0], &attributes))
                size = {attributes.width, attributes.height};
        }
        if (children) XFree(children);
        return size;
    }
    template <typename F>
    bool waitFor(F&& done) {
        for (int i = 0; i < 250; ++i, std::this_thread::sleep_for(20ms))
            if (done()) return true;
        return false;
    }
    Window root() const { return DefaultRootWindow(display_); }
    std::pair<int, int> rootCentre() const {
        return {DisplayWidth(display_, 0) / 2, DisplayHeight(display_, 0) / 2};
    }

    Window focus() const {
        Window window = None;
        int revert = 0;
        XGetInputFocus(display_, &window, &revert);
        return window;
    }

    Display* display_ = nullptr;
    Window window_ = 0;
    std::unique_ptr<test::Process> program_;
};

TEST_F(SaverProgramTest, ShowsThePictureAndAKeyEndsTheProgram) {
    start({"/s"});
    auto [x, y] = rootCentre();
    ASSERT_TRUE(waitForPicture(root(), x, y)) << std::hex << pixel(root(), x, y);
    ASSERT_EQ(std::system("xdotool key a"), 0);
    EXPECT_EQ(waitForExit(5s), 0);
    EXPECT_FALSE(nearPicture(pixel(root(), x, y)));  // the window is gone
}

// The files the program has open, by name.
std::vector<std::string> openFileNames(pid_t pid) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& fd :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec)) {
        auto target = std::filesystem::read_symlink(fd.path(), ec);
        if (!ec) names.push_back(target.filename().string());
    }
    return names;
}

bool hasOpen(pid_t pid, const std::string& name) {
    auto names = openFileNames(pid);
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST_F(SaverProgramTest, PlaysItsMusicListWhileItRunsAndStopsOnExit) {
    for (const char* name : {"one.wav", "two.wav"}) {
        std::string make =
            "ffmpeg -loglevel error -y -f lavfi -i sine=frequency=440:duration=1 " + file(name);
        ASSERT_EQ(std::system(make.c_str()), 0);
    }
    writeFile(file("CreatedImageSaver.002"),
              "[set]\nuseeffects=\nImageInterval=60\nImageSize=2\nPlayMusic=1\n"
              "RandomMusic=0\nLoopMusic=0\n[Pictures]\n" +
                  file("blue.jpg") + "=1\n[Music]\n" + file("one.wav") + "=1\n" + file("two.wav") +
                  "=1\n");
    start({"/s"});
    auto [x, y] = rootCentre();
    ASSERT_TRUE(waitForPicture(root(), x, y));
    // The player keeps the track it plays open: the first, then the second after it.
    EXPECT_TRUE(waitFor([&] { return hasOpen(pid(), "one.wav"); }));
    EXPECT_TRUE(waitFor([&] { return hasOpen(pid(), "two.wav"); }));
    ASSERT_EQ(std::system("xdotool key a"), 0);
    EXPECT_EQ(waitForExit(5s), 0);
}

// XScreenSaver stops a hack with SIGTERM and expects it to end by that signal. The clean-up
// runs first: the window that had the focus before the saver gets it back.
TEST_F(SaverProgramTest, SignalsEndTheProgramByTheSignalAfterItsCleanUp) {
    Window before = makeWindow(100, 80);
    for (int signal : {SIGTERM, SIGINT}) {
        XSetInputFocus(display_, before, RevertToParent, CurrentTime);
        XSync(display_, False);
        start({"/s"});
        auto [x, y] = rootCentre();
        ASSERT_TRUE(waitForPicture(root(), x, y));
        EXPECT_TRUE(program_->stopBy(signal, 5s)) << signal;
        EXPECT_EQ(focus(), before) << signal;
    }
}

TEST_F(SaverProgramTest, PreviewDrawsInsideTheGivenWindow) {
    Window parent = makeWindow(200, 150);
    start({"/p", std::to_string(parent)});
    EXPECT_TRUE(waitForPicture(parent, 100, 75)) << std::hex << pixel(parent, 100, 75);
    EXPECT_TRUE(waitForPicture(parent, 190, 140));  // covers it all: pictures are padded
    XResizeWindow(display_, parent, 300, 220);      // and follows its size
    XSync(display_, False);
    EXPECT_TRUE(waitFor([&] { return childSize(parent) == std::pair{300, 220}; }));
    EXPECT_TRUE(program_->stopBy(SIGTERM, 5s));
}

// A phone's portrait photo: landscape pixels, the picture's colour left and red right,
// with EXIF orientation 6 (a quarter turn clockwise). Shown upright, the picture's colour
// is its top half and red its bottom half.
TEST_F(SaverProgramTest, APhotoStoredOnItsSideIsShownUpright) {
    const std::string make =
        "convert -size 48x48 xc:'#2060C0' xc:'#C02020' +append " + file("stored.jpg");
    ASSERT_EQ(std::system(make.c_str()), 0);
    const std::string stored = readFile(file("stored.jpg"));
    const std::vector<uint8_t> photo =
        test::JpegWithApp1({stored.begin(), stored.end()}, test::ExifApp1(test::ExifTiff(6)));
    writeFile(file("phone.jpg"), std::string(photo.begin(), photo.end()));
    writeFile(file("CreatedImageSaver.002"),
              "[set]\nuseeffects=\nImageInterval=60\nImageSize=2\n[Pictures]\n" +
                  file("phone.jpg") + "=1\n");
    Window parent = makeWindow(200, 150);
    start({"/p", std::to_string(parent)});
    // The picture fills the window's height, 75 pixels wide in its middle. Lying on its
    // side it would fill the width instead, the picture's colour left and red right.
    EXPECT_TRUE(waitForPicture(parent, 115, 35)) << std::hex << pixel(parent, 115, 35);
    auto red = [](unsigned long rgb) {
        return (rgb >> 16 & 0xFF) > 0x90 && (rgb >> 8 & 0xFF) < 0x60 && (rgb & 0xFF) < 0x60;
    };
    EXPECT_TRUE(waitFor([&] { return red(pixel(parent, 85, 115)); }))
        << std::hex << pixel(parent, 85, 115);
    EXPECT_TRUE(program_->stopBy(SIGTERM, 5s));
}

TEST_F(SaverProgramTest, HostedRunDrawsIntoTheDaemonsWindowAndLeavesInputToIt) {
    Window host = makeWindow(240, 180);
    const std::string id = std::to_string(host);
    start({"-root"}, id.c_str());
    ASSERT_TRUE(waitForPicture(host, 120, 90)) << std::hex << pixel(host, 120, 90);
    XWarpPointer(display_, 0, host, 0, 0, 0, 0, 120, 90);
    XSync(display_, False);
    ASSERT_EQ(std::system("xdotool key a click 1"), 0);
    EXPECT_EQ(waitForExit(1s), -1);  // the daemon, not the saver, decides
    EXPECT_TRUE(program_->stopBy(SIGTERM, 5s));
}

// A preview, or a run hosted by XScreenSaver, lives in a window of its host: when the host
// destroys that window (the display settings close, the daemon is done with the saver) the
// program ends on its own.
TEST_F(SaverProgramTest, EndsWhenTheHostDestroysItsWindow) {
    const struct {
        const char* what;
        std::vector<std::string> args;  // "ID" stands for the host window
        bool inEnvironment;             // the id in XSCREENSAVER_WINDOW
    } cases[] = {
        {"/p", {"/p", "ID"}, false},
        {"--root --window-id", {"--root", "--window-id", "ID"}, false},
        {"-root hosted", {"-root"}, true},
    };
    for (const auto& c : cases) {
        const Window host = makeWindow(200, 150);
        const std::string id = std::to_string(host);
        std::vector<std::string> args = c.args;
        std::replace(args.begin(), args.end(), std::string("ID"), id);
        start(args, c.inEnvironment ? id.c_str() : nullptr);
        ASSERT_TRUE(waitForPicture(host, 100, 75)) << c.what;

        XDestroyWindow(display_, host);
        window_ = 0;
        XSync(display_, False);
        const auto destroyed = std::chrono::steady_clock::now();
        const int status = waitForExit(10s);
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - destroyed);
        EXPECT_EQ(status, 0) << c.what;
        if (status == -1) continue;  // killed by the next start
        std::cout << "[ ended    ] " << c.what << ": " << ms.count()
                  << " ms after its window was destroyed" << std::endl;
    }
}

// A settings dialog may close its preview before the saver comes up: the saver then ends
// without showing anything, instead of opening a window nobody will close.
TEST_F(SaverProgramTest, EndsAtOnceWhenItsHostIsAlreadyGone) {
    const Window gone = makeWindow(200, 150);
    XDestroyWindow(display_, gone);
    window_ = 0;
    XSync(display_, False);
    const std::string id = std::to_string(gone);
    const std::vector<std::string> forms[] = {{"/p", id}, {"--root", "--window-id", id}};
    for (const auto& args : forms) {
        start(args);
        EXPECT_EQ(waitForExit(10s), 0) << args[0];
    }
}

}  // namespace
}  // namespace vexil
