// The Flash saver's rules against a fake player whose frame number the test moves on.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "app/ContentLists.h"
#include "media/flash/FlashRules.h"

namespace vexil {
namespace {

// A player showing a movie of `total` frames; `next` is what FrameNum reports on the
// following reads (the last value stays).
class FakePlayer : public FlashPlayerControl {
  public:
    int FrameNum() override {
        const int f = frames.empty() ? -1 : frames.front();
        if (frames.size() > 1) frames.pop_front();
        return f;
    }
    int TotalFrames() override { return total; }
    std::string Movie() const override { return movie; }
    void SetMovie(const std::string& m) override {
        movie = m;
        loads.push_back(m);
    }
    void Play() override { ++plays; }
    void Rewind() override { ++rewinds; }
    bool LoadFailed() override { return failed; }

    std::deque<int> frames;
    bool failed = false;
    int total = 100;
    std::string movie;
    std::vector<std::string> loads;
    int plays = 0, rewinds = 0;
};

// Ticks until the rules ask for the next movie; -1 if they do not within `limit` ticks.
int ticksUntilNext(FlashPollState& state, FakePlayer& player, FlashPollOptions options,
                   int limit = 100000) {
    for (int tick = 1; tick <= limit; ++tick)
        if (PollTick(state, player, options)) return tick;
    return -1;
}

// A looping movie of `total` frames advancing one frame per tick, `rounds` times over.
std::deque<int> looping(int total, int rounds) {
    std::deque<int> frames;
    for (int r = 0; r < rounds; ++r)
        for (int f = 0; f < total; ++f) frames.push_back(f);
    return frames;
}

TEST(FlashPollTick, FailedLoadsAreLeftAtOnceUntilTheWholeListHasFailed) {
    FlashPollState state;
    FakePlayer player;
    const FlashPollOptions threeMovies{3, 5, 3};
    player.failed = true;
    EXPECT_EQ(ticksUntilNext(state, player, threeMovies), 1);
    EXPECT_EQ(ticksUntilNext(state, player, threeMovies), 1);
    // The third failure in a row: the wait of a movie that never loads, then again at once.
    EXPECT_EQ(ticksUntilNext(state, player, threeMovies), 51);
    EXPECT_EQ(ticksUntilNext(state, player, threeMovies), 1);
    // A movie that shows a frame ends the run of failures.
    player.failed = false;
    player.frames = {0, 1, 2};
    EXPECT_EQ(ticksUntilNext(state, player, threeMovies, 3), -1);
    EXPECT_EQ(state.FailedInARow, 0);
    // A list of one broken movie waits each time; one that is only slow is not failed.
    FlashPollState single;
    player.failed = true;
    player.frames = {-1};
    EXPECT_EQ(ticksUntilNext(single, player, {3, 5, 1}), 51);
    player.failed = false;
    EXPECT_EQ(ticksUntilNext(state, player, threeMovies), 51);
}

TEST(FlashPollTick, TimeLimits) {
    struct Case {
        const char* what;
        std::string movie;
        std::deque<int> frames;
        int expected;  // ticks until the next movie
    };
    const FlashPollOptions options{3, 5};  // stop 3 s, download 5 s
    const Case cases[] = {
        // 20 new frames, then frames already seen: the stop limit counts from the first
        // frame not higher than the highest; more than 30 such ticks.
        {"looping movie", "C:/a.swf", looping(20, 100), 20 + 31},
        {"looping movie on the web", "http://host/a.swf", looping(20, 100), 20 + 51},
        {"movie stopped on its last frame", "a.swf", {0, 1, 2, 3}, 4 + 31},
        {"movie that never loads", "a.swf", {-1}, 51},
        {"web movie that never loads", "https://host/a.swf", {-1}, 51},
        // A slow load resets nothing but the count: the first valid frame starts afresh.
        {"slow load, then plays on", "a.swf", {-1, -1, -1, 0, 1, 2, 2}, 6 + 31},
    };
    for (const Case& c : cases) {
        FlashPollState state;
        state.CurrentMovie = c.movie;
        FakePlayer player;
        player.frames = c.frames;
        EXPECT_EQ(ticksUntilNext(state, player, options), c.expected) << c.what;
    }
}

TEST(FlashPollTick, FrameBeyondTheMovieEndsItAtOnce) {
    FlashPollState state;
    FakePlayer player;
    player.total = 5;
    player.frames = {3, 4, 5};
    EXPECT_EQ(ticksUntilNext(state, player, {10, 20}), 3);
    EXPECT_EQ(state.HighestFrame, 5);
}

TEST(FlashPollTick, StallCountStartsAgainAfterAStallSwitch) {
    FlashPollState state;
    FakePlayer player;
    player.frames = {0, 1, 1};
    EXPECT_EQ(ticksUntilNext(state, player, {1, 20}), 2 + 11);
    EXPECT_EQ(state.StallTicks, 0);
    EXPECT_FALSE(state.WaitingForLoad);
}

TEST(FlashNextMovie, OneMovieIsRewoundAndPlayedNotReloaded) {
    FlashPollState state;
    FakePlayer player;
    const std::vector<std::string> list{"/m/only.swf"};
    NextMovie(state, player, list, 0, [](int) { return 0; });
    EXPECT_EQ(player.loads, std::vector<std::string>{"/m/only.swf"});
    state.HighestFrame = 40;
    state.StallTicks = 7;
    NextMovie(state, player, list, 0, [](int) { return 0; });
    EXPECT_EQ(player.loads.size(), 1u);
    EXPECT_EQ(player.rewinds, 1);
    EXPECT_EQ(player.plays, 1);
    EXPECT_EQ(state.HighestFrame, 0);
    EXPECT_EQ(state.StallTicks, 0);
}

TEST(FlashNextMovie, InOrderFindsTheFirstEntryIgnoringCase) {
    FlashPollState state;
    FakePlayer player;
    const std::vector<std::string> list{"X.swf", "Y.swf", "x.swf"};
    std::vector<std::string> played;
    for (int i = 0; i < 7; ++i) {
        NextMovie(state, player, list, 0, [](int) { return 0; });
        played.push_back(state.CurrentMovie);
    }
    EXPECT_EQ(played, (std::vector<std::string>{"X.swf", "Y.swf", "x.swf", "Y.swf", "x.swf",
                                                "Y.swf", "x.swf"}));
}

TEST(FlashNextMovie, ShuffleNeverRepeatsAndEndsWhenAllEntriesAreTheSame) {
    int draws = 0;
    auto random = [&](int n) { return draws++ % n; };
    // Two different movies alternate strictly, whatever the draws.
    const std::vector<std::string> two{"a.swf", "b.swf"};
    std::string current = "a.swf";
    for (int i = 0; i < 6; ++i) {
        const size_t n = NextItemIndex(two, current, 1, random);
        EXPECT_NE(two[n], current);
        current = two[n];
    }
    // Case matters for Shuffle: "A.swf" differs from "a.swf".
    EXPECT_EQ(NextItemIndex({"a.swf", "A.swf"}, "a.swf", 1, [](int) { return 1; }), 1u);
    // Every entry equals the current one: the first draw stands.
    EXPECT_EQ(NextItemIndex({"a.swf", "a.swf"}, "a.swf", 1, [](int) { return 1; }), 1u);
}

TEST(FlashNextMovie, ExternalEntriesAreNeverPlayed) {
    EXPECT_EQ(PlayableMovies({"(External) /m/a.swf", "/m/b.swf", "(external) c.swf"}),
              std::vector<std::string>{"/m/b.swf"});
    FlashPollState state;
    FakePlayer player;
    NextMovie(state, player, PlayableMovies({"(External) /m/a.swf"}), 0, [](int) { return 0; });
    EXPECT_TRUE(player.loads.empty());
    EXPECT_TRUE(state.CurrentMovie.empty());
}

TEST(FlashPlayerSettings, ColourScaleAndFrameClock) {
    EXPECT_EQ(FlashBackgroundColor(0x0000FF), 0xFF0000u);  // Windows red
    EXPECT_EQ(FlashBackgroundColor(0x123456), 0x563412u);
    EXPECT_EQ(FlashScaleMode(0), 0);
    EXPECT_EQ(FlashScaleMode(1), 2);
    EXPECT_EQ(FlashScaleMode(2), 3);
    EXPECT_EQ(FlashScaleMode(3), std::nullopt);
    EXPECT_EQ(FlashScaleMode(-1), std::nullopt);

    struct Case {
        double ms, rate;
        int frames, expected;
    };
    const Case cases[] = {
        {0, 10, 20, 0},
        {99, 10, 20, 0},
        {100, 10, 20, 1},
        {1999, 10, 20, 19},
        {2000, 10, 20, 0},
        {2500, 10, 20, 5},
        {1000, 24, 1, 0},
        {-50, 10, 20, 0},
        {1000, 0, 20, 0},   // a movie at 0 fps stays on its first frame
        {100, -44, 20, 1},  // 212 fps read as signed
        {1000, NAN, 20, -1},
        {1000, 10, 0, -1},
        {1e12, 30, 7, int(std::fmod(3e10, 7.0))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameFromPlayTime(c.ms, c.rate, c.frames), c.expected)
            << c.ms << " ms at " << c.rate << " fps, " << c.frames << " frames";
}

}  // namespace
}  // namespace vexil
