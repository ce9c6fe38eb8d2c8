// The video saver program as a user runs it ("/s"), with clips made by ffmpeg at test
// time (solid colours, a few seconds long), looked at through the X server.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <thread>

#include "support/Process.h"
#include "support/TempFolder.h"

// Last: Xlib's macros would clash with the test framework's names.
#include "support/ScreenPixels.h"

namespace vexil {
namespace {

using namespace std::chrono_literals;

constexpr unsigned long kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00FF00, kBlack = 0;

class VideoProgramTest : public test::TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        display_ = XOpenDisplay(nullptr);
        ASSERT_NE(display_, nullptr) << "needs an X server";
        std::filesystem::create_symlink(VIDEO_SAVER, dir() / "CreatedVideoSaver.scr");
    }
    void TearDown() override {
        program_.reset();  // killed if still running
        if (display_) XCloseDisplay(display_);
        TempFolderTest::TearDown();
    }

    // A clip of one colour, 320x240 unless told.
    std::string clip(const std::string& name, const char* colour, int seconds,
                     const char* size = "320x240") {
        const std::string make =
            "ffmpeg -loglevel error -y -f lavfi -i color=c=" + std::string(colour) + ":s=" + size +
            ":d=" + std::to_string(seconds) + " -pix_fmt yuv420p " + file(name);
        EXPECT_EQ(std::system(make.c_str()), 0) << make;
        return file(name);
    }
    // A clip from one lavfi source and ffmpeg's output options.
    std::string make(const std::string& name, const std::string& source,
                     const std::string& options) {
        const std::string command = "ffmpeg -loglevel error -y -f lavfi -i \"" + source + "\" " +
                                    options + " " + file(name);
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return file(name);
    }
    // Red, turning blue `blueFrom` seconds in, until its end.
    std::string endsBlue(const std::string& name, double seconds, double blueFrom,
                         const std::string& options) {
        return make(name,
                    "color=c=red:s=320x240:d=" + std::to_string(seconds) +
                        ",drawbox=c=blue:t=fill:enable='gte(t," + std::to_string(blueFrom) + ")'",
                    options);
    }
    void settings(const std::string& set, const std::vector<std::string>& clips) {
        std::string text = "[set]\n" + set + "[Video]\n";
        for (const auto& c : clips) text += c + "=1\n";
        writeFile(file("CreatedVideoSaver.002"), text);
    }
    // Starts the saver; `extraEnv` holds NAME=value settings.
    void start(const std::vector<std::string>& extraEnv = {},
               const std::vector<std::string>& arguments = {"/s"}) {
        program_.reset();
        test::Process::Env env{{"XSCREENSAVER_WINDOW", std::nullopt}};
        for (const std::string& setting : extraEnv) {
            const size_t equals = setting.find('=');
            env.emplace_back(setting.substr(0, equals), setting.substr(equals + 1));
        }
        program_ = std::make_unique<test::Process>(file("CreatedVideoSaver.scr"), arguments, env);
        ASSERT_TRUE(program_->started());
    }
    int waitForExit(std::chrono::milliseconds timeout) { return program_->waitExit(timeout); }
    pid_t pid() const { return program_->pid(); }
    unsigned long pixel(int x, int y) { return test::RootPixel(display_, x, y); }
    bool waitForColour(int x, int y, unsigned long want, std::chrono::milliseconds timeout = 10s) {
        return test::PollScreen([&] { return test::NearColour(pixel(x, y), want); }, timeout);
    }
    // A local port that nothing listens on now.
    static int freePort() {
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        int port = -1;
        if (bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port = ntohs(address.sin_port);
        close(s);
        return port;
    }
    static bool waitForListener(int port) {
        for (int i = 0; i < 500; ++i, std::this_thread::sleep_for(20ms)) {
            const int s = socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            address.sin_port = htons(uint16_t(port));
            const bool up = connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            close(s);
            if (up) return true;
        }
        return false;
    }
    int width() const { return DisplayWidth(display_, 0); }
    int height() const { return DisplayHeight(display_, 0); }

    Display* display_ = nullptr;
    std::unique_ptr<test::Process> program_;
};

TEST_F(VideoProgramTest, PlaysTheClipsInTurnStartsAgainAndEndsOnAKey) {
    settings("", {clip("red.mp4", "red", 2), clip("blue.mp4", "blue", 2)});
    start();
    const int x = width() / 2, y = height() / 2;
    ASSERT_TRUE(waitForColour(x, y, kRed)) << std::hex << pixel(x, y);
    EXPECT_TRUE(test::NearColour(pixel(10, y), kRed));  // "Fullscreen": as wide as the screen
    EXPECT_TRUE(waitForColour(x, y, kBlue)) << std::hex << pixel(x, y);
    EXPECT_TRUE(waitForColour(x, y, kRed)) << "starts again at the first clip";
    ASSERT_EQ(std::system("xdotool key a"), 0);
    EXPECT_EQ(waitForExit(5s), 0);
}

// A ".gif" plays in the RealPlayer control, a ".mov" in the QuickTime control, others in
// the Media Player control: each control in its own panel, one after another.
TEST_F(VideoProgramTest, EachPlayerKindPlaysInTurn) {
    settings("VideoSize=2\n", {clip("red.gif", "red", 4), clip("blue.mov", "blue", 3),
                               clip("green.mp4", "0x00FF00", 2)});
    start();
    const int x = width() / 2, y = height() / 2;
    ASSERT_TRUE(waitForColour(x, y, kRed)) << std::hex << pixel(x, y);
    // "Double Size" for the RealPlayer: the control at twice the clip, centred.
    EXPECT_TRUE(waitForColour(x - 310, y, kRed, 2s));
    // (The clip size is known only once it plays: the poll tick then sizes the control.)
    EXPECT_TRUE(waitForColour(x - 330, y, kBlack, 2s)) << std::hex << pixel(x - 330, y);
    EXPECT_TRUE(waitForColour(x, y, kBlue)) << std::hex << pixel(x, y);
    EXPECT_TRUE(waitForColour(x, y, kGreen)) << std::hex << pixel(x, y);
    EXPECT_TRUE(waitForColour(x, y, kRed));
    EXPECT_TRUE(program_->stopBy(SIGTERM, 5s));
}

// With "MouseMove", moving over the playing video ends the saver, and cleanly: the exit
// comes while Qt delivers the move to the player's own window.
TEST_F(VideoProgramTest, MouseMovesOverTheVideoEndTheSaverCleanly) {
    settings("MouseMove=1\n", {clip("red.mp4", "red", 30)});
    start();
    ASSERT_TRUE(waitForColour(width() / 2, height() / 2, kRed));
    for (int i = 0; i < 12; ++i) {
        const std::string move = "xdotool mousemove " + std::to_string(300 + 20 * i) + " " +
                                 std::to_string(300 + 15 * i);
        ASSERT_EQ(std::system(move.c_str()), 0);
    }
    EXPECT_EQ(waitForExit(5s), 0);
}

// Hosted by XScreenSaver ("-root" with the daemon's window in XSCREENSAVER_WINDOW), the
// video plays inside that window; the daemon ends the saver with SIGTERM.
TEST_F(VideoProgramTest, HostedRunPlaysInsideTheDaemonsWindow) {
    settings("", {clip("red.mp4", "red", 30)});
    const Window host =
        XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 240, 180, 0, 0, 0);
    XMapWindow(display_, host);
    XSync(display_, False);
    start({"XSCREENSAVER_WINDOW=" + std::to_string(host)}, {"-root"});
    EXPECT_TRUE(waitForColour(120, 90, kRed)) << std::hex << pixel(120, 90);
    EXPECT_TRUE(test::NearColour(pixel(width() / 2, height() / 2), kBlack));  // nothing outside it
    EXPECT_TRUE(program_->stopBy(SIGTERM, 5s));
    XDestroyWindow(display_, host);
}

// The picture of a 320x240 clip on the screen by "VideoSize", with and without the status
// strip: where the picture is, and where it is not.
TEST_F(VideoProgramTest, VideoSizeAndStatusStrip) {
    const std::string red = clip("red.mp4", "red", 30);
    const int cx = width() / 2, cy = height() / 2;
    const struct {
        const char* set;
        std::vector<std::pair<int, int>> picture, black;
    } cases[] = {
        // Scaled to fit (proportions kept: see FullscreenKeepsTheProportionsOfEveryKind).
        {"VideoSize=0\nVideoShowStatus=0\n", {{cx - 170, cy}, {cx, cy + 130}}, {}},
        {"VideoSize=1\nVideoShowStatus=0\n",
         {{cx - 150, cy}, {cx + 150, cy - 110}},
         {{cx - 170, cy}, {cx, cy + 130}}},
        {"VideoSize=2\nVideoShowStatus=0\n",
         {{cx - 310, cy}, {cx + 310, cy + 230}},
         {{cx - 330, cy}, {cx, cy + 250}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        settings(c.set, {red});
        start();
        ASSERT_TRUE(waitForColour(cx, cy, kRed));
        // The picture settles at its size within moments of the first frame.
        for (auto [x, y] : c.picture) EXPECT_TRUE(waitForColour(x, y, kRed, 2s)) << x << "," << y;
        for (auto [x, y] : c.black)
            EXPECT_TRUE(test::NearColour(pixel(x, y), kBlack)) << x << "," << y;
        program_->stopBy(SIGTERM, 5s);
    }
    // The status strip: our own, dark grey, along the bottom; the picture stays above it.
    settings("VideoSize=0\nVideoShowStatus=1\n", {red});
    start();
    ASSERT_TRUE(waitForColour(cx, cy, kRed));
    EXPECT_TRUE(waitForColour(cx, height() - 3, 0x202020, 2s))
        << std::hex << pixel(cx, height() - 3);
    EXPECT_TRUE(waitForColour(cx, cy + 130, kRed, 2s)) << std::hex << pixel(cx, cy + 130);
}

// "Fullscreen" scales every kind of clip to fit the screen and keeps its proportions: a
// 4:3 clip and portrait and rotated phone clips, each with black bars where the screen's
// shape differs from the clip's.
TEST_F(VideoProgramTest, FullscreenKeepsTheProportionsOfEveryKind) {
    const std::string h264 = "-t 30 -c:v libx264 -preset ultrafast -pix_fmt yuv420p";
    const std::string upright = make("upright.mp4", "color=c=red:s=320x240", h264);
    const std::string rotate = "ffmpeg -loglevel error -y -i " + upright +
                               " -c copy -metadata:s:v:0 rotate=90 " + file("rotated.mp4");
    ASSERT_EQ(std::system(rotate.c_str()), 0);
    const struct {
        std::string clip;
        int shownWidth, shownHeight;
    } cases[] = {
        {make("four-three.mp4", "color=c=red:s=320x240", h264), 4, 3},  // Media Player
        {make("four-three.rm", "color=c=red:s=320x240", "-t 30 -c:v rv20 -q:v 5"), 4, 3},
        {make("four-three.mov", "color=c=red:s=320x240", h264), 4, 3},       // QuickTime
        {make("portrait.gif", "color=c=red:s=240x320:r=5", "-t 30"), 3, 4},  // RealPlayer
        {make("portrait.mov", "color=c=red:s=240x320", h264), 3, 4},
        {file("rotated.mp4"), 3, 4},  // filmed upright: turned by the container
    };
    const int w = width(), h = height(), cx = w / 2, cy = h / 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        // Where the picture goes: as large as fits, centred.
        const bool widthBound = w * c.shownHeight <= h * c.shownWidth;
        const int pw = widthBound ? w : h * c.shownWidth / c.shownHeight;
        const int ph = widthBound ? w * c.shownHeight / c.shownWidth : h;
        const int left = (w - pw) / 2, top = (h - ph) / 2;
        settings("VideoSize=0\nVideoShowStatus=0\n", {c.clip});
        start();
        ASSERT_TRUE(waitForColour(cx, cy, kRed)) << std::hex << pixel(cx, cy);
        const std::vector<std::pair<int, int>> edges = {
            {left + 8, cy}, {left + pw - 8, cy}, {cx, top + 8}, {cx, top + ph - 8}};
        for (auto [x, y] : edges)
            EXPECT_TRUE(waitForColour(x, y, kRed, 2s))
                << x << "," << y << " " << std::hex << pixel(x, y);
        std::vector<std::pair<int, int>> bars;
        if (left > 16) bars = {{left - 8, cy}, {w - left + 8, cy}};
        if (top > 16) bars = {{cx, top - 8}, {cx, h - top + 8}};
        ASSERT_FALSE(bars.empty()) << "the screen has the clip's shape";
        for (auto [x, y] : bars)
            EXPECT_TRUE(test::NearColour(pixel(x, y), kBlack))
                << x << "," << y << " " << std::hex << pixel(x, y);
        program_->stopBy(SIGTERM, 5s);
    }
}

// RealMedia and QuickTime clips play to their ends: each turns blue for its last moments,
// and the blue shows before the next clip starts.
TEST_F(VideoProgramTest, RealMediaAndQuickTimeClipsPlayToTheirEnds) {
    settings("", {endsBlue("red-blue.rm", 4, 2.6, "-c:v rv20 -q:v 5"),
                  endsBlue("red-blue.mov", 3, 2.2, "-c:v mjpeg -q:v 5"),
                  clip("green.mp4", "0x00FF00", 30)});
    start();
    const int x = width() / 2, y = height() / 2;
    for (unsigned long colour : {kRed, kBlue, kRed, kBlue, kGreen})
        ASSERT_TRUE(waitForColour(x, y, colour)) << std::hex << colour << " " << pixel(x, y);
    EXPECT_TRUE(program_->stopBy(SIGTERM, 5s));
}

// Entries the player refuses are left at once, not after the download time (20 s): a
// missing, an empty, a non-video, a truncated and a cut-short file of each player kind,
// and an address the players do not open.
TEST_F(VideoProgramTest, RefusedEntriesAreLeftAtOnce) {
    const std::string whole = clip("whole.mp4", "red", 3);
    std::string bytes = readFile(whole);
    writeFile(file("truncated.mp4"), bytes.substr(0, bytes.size() / 3));  // index at the end
    make("whole-start.mp4", "color=c=red:s=320x240:d=3", "-movflags +faststart");
    bytes = readFile(file("whole-start.mp4"));
    writeFile(file("cut.mp4"), bytes.substr(0, bytes.size() / 3));  // index, then half a clip
    writeFile(file("empty.mkv"), "");
    writeFile(file("text.avi"), std::string(4096, '\x5a'));
    writeFile(file("text.rm"), std::string(4096, '\x5a'));
    writeFile(file("empty.mov"), "");
    settings("", {file("missing.mp4"), file("empty.mkv"), file("text.avi"), file("truncated.mp4"),
                  file("cut.mp4"), file("text.rm"), file("empty.mov"), "lavfi://color=c=red",
                  clip("green.mp4", "0x00FF00", 30)});
    start();
    EXPECT_TRUE(waitForColour(width() / 2, height() / 2, kGreen, 15s))
        << std::hex << pixel(width() / 2, height() / 2);
    ASSERT_EQ(std::system("xdotool key a"), 0);
    EXPECT_EQ(waitForExit(5s), 0);
}

// An http address plays through the stream support of libmpv; here from a local server.
TEST_F(VideoProgramTest, PlaysAStreamAddress) {
    clip("blue.mp4", "blue", 30);
    const int port = freePort();
    ASSERT_GT(port, 0);
    const std::string portText = std::to_string(port);
    test::Process server("python3", {"-m", "http.server", portText, "--bind", "127.0.0.1",
                                     "--directory", dir().string()});
    ASSERT_TRUE(server.started());
    ASSERT_TRUE(waitForListener(port));
    settings("", {"http://127.0.0.1:" + portText + "/blue.mp4"});
    start();
    EXPECT_TRUE(waitForColour(width() / 2, height() / 2, kBlue, 20s))
        << std::hex << pixel(width() / 2, height() / 2);
}

// Without a loadable player library the error box comes and waits for its answer; "No"
// ends the saver.
TEST_F(VideoProgramTest, MissingPlayerLibraryShowsTheErrorBoxAndEnds) {
    settings("", {clip("red.mp4", "red", 2)});
    start({"LD_LIBRARY_PATH=" FAKE_MPV_DIR});
    auto boxShown = [] {
        return std::system("xdotool search --onlyvisible --name '^Error$' >/dev/null") == 0;
    };
    bool shown = false;
    for (int i = 0; i < 250 && !shown; ++i, std::this_thread::sleep_for(20ms)) shown = boxShown();
    ASSERT_TRUE(shown);
    // Input for the box is not an exit input, and the poll tick waits for the answer.
    ASSERT_EQ(std::system("xdotool mousemove 5 5 click 1"), 0);  // a click on the saver window
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(boxShown());
    EXPECT_EQ(waitForExit(0ms), -1);
    ASSERT_EQ(std::system("xdotool key Escape"), 0);  // the box's No
    EXPECT_EQ(waitForExit(5s), 0);
}

}  // namespace
}  // namespace vexil
