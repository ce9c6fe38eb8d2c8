// The video saver's rules without a window: which player plays an entry, the poll tick's
// decisions over a fake player, the next entry, the double-size placement.
#include <gtest/gtest.h>

#include <vector>

#include "app/ContentLists.h"
#include "media/video/VideoRules.h"
#include "platform/IniFile.h"
#include "support/TempFolder.h"

namespace vexil {
namespace {

TEST(PlayerKindOf, ByExtensionInLowerCase) {
    const struct {
        const char* entry;
        PlayerKind kind;
    } cases[] = {
        {"/clips/a.RM", PlayerKind::RealPlayer},
        {"/clips/a.swf", PlayerKind::RealPlayer},
        {"/clips/a.gif", PlayerKind::RealPlayer},
        {"/clips/a.smil", PlayerKind::RealPlayer},
        {"/clips/a.wrl", PlayerKind::QuickTime},
        {"/clips/a.Mov", PlayerKind::QuickTime},
        {"/clips/a.mpg", PlayerKind::MediaPlayer},
        {"/clips/a.mp4", PlayerKind::MediaPlayer},
        {"/clips/noextension", PlayerKind::MediaPlayer},
        {"/clips.rm/clip", PlayerKind::MediaPlayer},  // a dot in a folder is no extension
        {"C:\\clips\\a.qt", PlayerKind::QuickTime},
    };
    for (const auto& c : cases) EXPECT_EQ(PlayerKindOf(c.entry, nullptr), c.kind) << c.entry;
}

TEST(PlayerKindOf, AddressesByTheirChannelMarks) {
    test::TempFolder folder;
    IniFile ini(folder.path() / "saver.002");
    ini.writeBool("RealVideo", "rtsp://host/live?id**7", true);
    ini.writeBool("QuickVideo", "http://host/q?a**1&b**2", true);
    ini.writeBool("QuickVideo", "rtsp://host/live?id**7", true);  // RealVideo is asked first
    ini.writeBool("RealVideo", "http://host/off.rm", false);
    EXPECT_EQ(PlayerKindOf("rtsp://host/live?id=7", &ini), PlayerKind::RealPlayer);
    EXPECT_EQ(PlayerKindOf("http://host/q?a=1&b=2", &ini), PlayerKind::QuickTime);
    EXPECT_EQ(PlayerKindOf("HTTP://host/unmarked.mov", &ini), PlayerKind::MediaPlayer);
    EXPECT_EQ(PlayerKindOf("http://host/off.rm", &ini), PlayerKind::MediaPlayer);
}

// A player whose readings the test sets.
struct FakePlayer : PolledPlayer {
    double position = 0, length = 0;
    int playState = 0, status = 1, clipWidth = 0;
    std::optional<double> currentTime;
    double startTime = 0, endTime = 0;
    double Position() override { return position; }
    double Length() override { return length; }
    int PlayState() override { return playState; }
    int Status() override { return status; }
    int ClipWidth() override { return clipWidth; }
    std::optional<double> CurrentTime() override { return currentTime; }
    double StartTime() override { return startTime; }
    double EndTime() override { return endTime; }
};

class PollTickTest : public ::testing::Test {
  protected:
    PollResult tick(PlayerKind kind, PolledPlayer* player) {
        return PollTick(state, kind, player, options, [this] { ++fits; });
    }
    // Ticks until the rule asks for the next clip; the number of ticks, or -1.
    int ticksUntilNext(PlayerKind kind, PolledPlayer* player, int most = 1000) {
        for (int i = 1; i <= most; ++i)
            if (tick(kind, player).nextClip) return i;
        return -1;
    }
    VideoPollState state{.CurrentClip = "/clips/a.mpg"};
    PollOptions options;
    int fits = 0;
};

TEST_F(PollTickTest, MediaPlayerClipEndsAtItsDurationLessASecondOnceStopped) {
    FakePlayer p;
    p.length = 10;
    p.playState = 2;
    for (double t : {0.5, 4.0, 9.0}) {
        p.position = t;
        EXPECT_FALSE(tick(PlayerKind::MediaPlayer, &p).nextClip) << t;  // still playing
    }
    p.playState = 0;
    EXPECT_TRUE(tick(PlayerKind::MediaPlayer, &p).nextClip);
    // Stopped early is no end: the stall limit decides.
    state = {};
    p.position = 5;
    EXPECT_FALSE(tick(PlayerKind::MediaPlayer, &p).nextClip);
    // Status 0 counts like the stopped state.
    p.playState = 2;
    p.status = 0;
    p.position = 9.2;
    EXPECT_TRUE(tick(PlayerKind::MediaPlayer, &p).nextClip);
}

TEST_F(PollTickTest, NoProgressIsSkippedAfterTheDownloadTime) {
    FakePlayer p;  // nothing loaded: no duration, no position
    options.downloadTime = 2;
    EXPECT_EQ(ticksUntilNext(PlayerKind::MediaPlayer, &p), 21);
    EXPECT_TRUE(state.WaitingForLoad);
    state = {};
    EXPECT_EQ(ticksUntilNext(PlayerKind::MediaPlayer, nullptr), 21);  // no control at all
    state = {};
    p.currentTime.reset();  // QuickTime time unreadable: -1, loading
    EXPECT_EQ(ticksUntilNext(PlayerKind::QuickTime, &p), 21);
}

TEST_F(PollTickTest, AStalledClipIsReplacedAfterTheLimitAndTheCountStartsAfterLoading) {
    FakePlayer p;
    options.downloadTime = 1;
    p.length = 60;
    p.playState = 2;
    p.position = 3;
    // The first tick with progress after loading does not count as a stall.
    state.WaitingForLoad = true;
    EXPECT_FALSE(tick(PlayerKind::MediaPlayer, &p).nextClip);
    EXPECT_EQ(state.StallTicks, 0);
    EXPECT_EQ(ticksUntilNext(PlayerKind::MediaPlayer, &p), 11);
    EXPECT_EQ(state.StallTicks, 0);
    // New positions keep the count at zero.
    for (int i = 0; i < 50; ++i) {
        p.position += 0.1;
        ASSERT_FALSE(tick(PlayerKind::MediaPlayer, &p).nextClip);
    }
    EXPECT_DOUBLE_EQ(state.HighestPosition, p.position);
}

TEST_F(PollTickTest, RealPlayerLiveStreamEndsOnceAnyPositionIsSeen) {
    FakePlayer p;
    p.playState = 1;  // contacting: no progress
    EXPECT_FALSE(tick(PlayerKind::RealPlayer, &p).nextClip);
    p.playState = 3;  // playing, length 0, position 0: progress, nothing seen yet
    EXPECT_FALSE(tick(PlayerKind::RealPlayer, &p).nextClip);
    p.position = 0.2;
    EXPECT_TRUE(tick(PlayerKind::RealPlayer, &p).nextClip);
}

// RealPlayer and QuickTime clips play to their ends: they end within a few milliseconds
// of their length (the RealPlayer's 2 ms, one of QuickTime's 1/600 s time units).
TEST_F(PollTickTest, RealPlayerAndQuickTimeClipsPlayToTheirEnds) {
    const struct {
        PlayerKind kind;
        double length, position;
        bool finished;
    } cases[] = {
        {PlayerKind::RealPlayer, 10, 8.5, false},  {PlayerKind::RealPlayer, 10, 9.9, false},
        {PlayerKind::RealPlayer, 10, 9.999, true}, {PlayerKind::RealPlayer, 10, 10, true},
        {PlayerKind::QuickTime, 5, 4.5, false},    {PlayerKind::QuickTime, 5, 4.99, false},
        {PlayerKind::QuickTime, 5, 4.999, true},   {PlayerKind::QuickTime, 5, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.kind) << " " << c.length << " " << c.position);
        state = {};
        FakePlayer p;
        p.playState = 3;
        p.length = p.endTime = c.length;
        p.currentTime = p.position = c.position;
        EXPECT_EQ(tick(c.kind, &p).nextClip, c.finished);
    }
}

TEST_F(PollTickTest, RealPlayerIsFittedBeforeItIsReadForDoubleSize) {
    FakePlayer p;
    p.playState = 3;
    p.length = 10;
    p.position = 2;
    tick(PlayerKind::RealPlayer, &p);
    EXPECT_EQ(fits, 0);  // only for "Double Size"
    options.videoSize = 2;
    tick(PlayerKind::RealPlayer, &p);
    EXPECT_EQ(fits, 1);
}

TEST_F(PollTickTest, QuickTimeHidesTheBarOnProgress) {
    FakePlayer p;
    p.endTime = 5;
    p.currentTime = 2;
    EXPECT_FALSE(tick(PlayerKind::QuickTime, &p).enableQuickTimer);  // status shown
    options.showStatus = false;
    PollResult r = tick(PlayerKind::QuickTime, &p);
    EXPECT_TRUE(r.enableQuickTimer);
    EXPECT_FALSE(r.diagnostic);
    EXPECT_FALSE(r.nextClip);
}

// A clip the player has given up on is left on the next tick, whatever the download time.
TEST_F(PollTickTest, ARefusedClipIsLeftAtOnce) {
    struct RefusingPlayer : FakePlayer {
        bool Refused() override { return true; }
    } p;
    for (PlayerKind kind :
         {PlayerKind::MediaPlayer, PlayerKind::RealPlayer, PlayerKind::QuickTime}) {
        state = {};
        EXPECT_TRUE(tick(kind, &p).nextClip) << int(kind);
    }
}

TEST_F(PollTickTest, DiagnosticLineShowsTheReadingsBeforeTheTick) {
    FakePlayer p;
    p.length = 12.5;
    p.position = 3.25;
    p.playState = 2;
    state.CurrentClip = "/c/a.mpg";
    state.StallTicks = 4;
    state.HighestPosition = 3;
    EXPECT_EQ(*tick(PlayerKind::MediaPlayer, &p).diagnostic,
              "*\"/c/a.mpg\" state:2 ellapse:4 currentframe:3 frame:3.2512.5");
    p.clipWidth = 320;
    p.playState = 3;
    state.CurrentClip = "/c/a.rm";
    EXPECT_EQ(*tick(PlayerKind::RealPlayer, &p).diagnostic,
              "\"/c/a.rm\" state:3 ellapse:0 currentframe:3.25 frame:3.25 clipwidth:320/12.5");
}

TEST(NextItemIndex, InOrderFindsTheCurrentEntryIgnoringCase) {
    const std::vector<std::string> list{"X.avi", "Y.avi", "x.avi"};
    auto never = [](int) -> int { throw std::logic_error("no draw in order"); };
    std::string current;
    std::vector<std::string> played;
    for (int i = 0; i < 5; ++i) {
        current = list[NextItemIndex(list, current, 0, never)];
        played.push_back(current);
    }
    EXPECT_EQ(played, (std::vector<std::string>{"X.avi", "Y.avi", "x.avi", "Y.avi", "x.avi"}));
    EXPECT_EQ(NextItemIndex(list, "gone.avi", 2, never), 0u);
}

TEST(NextItemIndex, ShuffleNeverRepeatsTheCurrentEntryAndAlwaysEnds) {
    int draws = 0;
    auto stuck = [&](int) { return ++draws > 3 ? 1 : 0; };  // draws entry 0 three times
    const std::vector<std::string> two{"a.avi", "b.avi"};
    EXPECT_EQ(NextItemIndex(two, "a.avi", 1, stuck), 1u);
    const std::vector<std::string> same{"a.avi", "a.avi"};
    draws = 0;
    EXPECT_EQ(NextItemIndex(same, "a.avi", 1, [](int) { return 1; }), 1u);  // ends
    EXPECT_EQ(NextItemIndex({"a.avi"}, "a.avi", 1, [](int) { return 0; }), 0u);
}

TEST(DoubleSizePlacement, CentredAtTwiceTheClipOnceItsSizeIsKnown) {
    EXPECT_EQ(DoubleSizePlacement(1024, 768, 320, 240, 0.5, 10, 1024),
              (ControlRect{192, 144, 640, 480}));
    EXPECT_FALSE(DoubleSizePlacement(1024, 768, 320, 240, 0.5, 10, 640));  // already so
    EXPECT_FALSE(DoubleSizePlacement(1024, 768, 10, 8, 0.5, 10, 1024));    // size unknown
    EXPECT_FALSE(DoubleSizePlacement(1024, 768, 320, 240, 0, 10, 1024));   // not started
    EXPECT_FALSE(DoubleSizePlacement(1024, 768, 320, 240, 0.5, 0, 1024));  // live stream
    // Larger than the window: centred, overhanging on both sides (toward zero).
    EXPECT_EQ(DoubleSizePlacement(1001, 700, 640, 360, 1, 10, 0),
              (ControlRect{-139, -10, 1280, 720}));
}

TEST(IsPlayableAddress, LocalPathsAndStreamsOnly) {
    for (const char* ok : {"/clips/a.mp4", "relative/a.mp4", "http://h/a", "HTTPS://h/a",
                           "rtsp://h/a", "rtmp://h/a", "mms://h/a", "file:///clips/a.mp4"})
        EXPECT_TRUE(IsPlayableAddress(ok)) << ok;
    for (const char* refused : {"", "lavfi://color", "fd://3", "ftp://h/a", "edl://a;b",
                                "memory://x", "av://v4l2:/dev/video0"})
        EXPECT_FALSE(IsPlayableAddress(refused)) << refused;
}

}  // namespace
}  // namespace vexil
