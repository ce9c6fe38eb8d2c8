// TMPEGPlayer against a fake decoder library that records its calls: loading, the
// call sequence of open and play, errors, and end detection by the position timer.

#include <gtest/gtest.h>

#include "platform/Folders.h"
#include "platform/Library.h"
#include "saver/music/PumpedEventLoop.h"
#include "saver/music/TMPEGPlayer.h"
#include "support/TempFolder.h"

namespace vexil {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The fixture loads the fake library itself, so it can read the log of the calls the player makes
// and script failures. Time passes only through now_.
class TMPEGPlayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fake_ = Library::load(fs::path(FAKE_MPEGDLL_DIR) / "libmpegdll.so");
        ASSERT_TRUE(fake_);
        // Resets the fake's log and state. Passing 0 instead makes the library's init fail with
        // error 1, as LoadFailures shows.
        fake_->function<void (*)(int)>("fake_reset")(1);
        player_.PathToDLL = FAKE_MPEGDLL_DIR;
    }
    std::string log() const { return fake_->function<const char* (*)()>("fake_log")(); }
    void failNext(int code) { fake_->function<void (*)(int)>("fake_fail_next")(code); }
    void endTrack() { fake_->function<void (*)()>("fake_end_track")(); }
    // Returns the TMPEGError code thrown by the call, or -100 when nothing is thrown, so a missing
    // exception fails any comparison with a real code.
    int errorOf(const std::function<void()>& call) {
        try {
            call();
        } catch (const TMPEGError& e) {
            return e.code();
        }
        return -100;
    }
    // Moves the injected clock and pumps once, so the player's timers fire only inside advance.
    void advance(std::chrono::milliseconds by) {
        now_ += by;
        loop_.pump();
    }

    std::unique_ptr<Library> fake_;
    PumpedEventLoop::Clock::time_point now_{};
    // Member order matters here: now_ is built before the clock lambda that reads it, and loop_ is
    // built before player_, which takes a reference to it.
    PumpedEventLoop loop_{[this] { return now_; }};
    TMPEGPlayer player_{loop_};
};

TEST_F(TMPEGPlayerTest, PlaysThroughTheLibraryInItsOrder) {
    player_.LoadLibrary();
    player_.PlayerPriority = TPlayerPriority::Highest;
    player_.OutFilename = "out.wav";
    player_.StartPos = 100;
    player_.SetStreamName("/music/a.mp3");
    player_.Play();
    // Highest maps to 2, as PriorityValues checks. OutFilename goes to SetOutputDevice and
    // StartPos to Play, all after Open and in this order.
    EXPECT_EQ(log(),
              "init;Open(/music/a.mp3,0,null);SetPriority(2);SetOutputDevice(0,out.wav);"
              "Play(100,0);");
    EXPECT_EQ(player_.Length(), 1500);
    EXPECT_EQ(player_.PlayerMode(), TMPEGPlayer::kModePlaying);

    // A second play of the open stream restarts it.
    player_.Stop();
    // Playing the still-open stream again sends Stop then Restart to the library, with no new
    // Open.
    player_.Play();
    EXPECT_EQ(player_.PlayedXTimes(), 3);
    EXPECT_TRUE(log().ends_with("Stop;Restart;"));

    // A new stream name closes the open one.
    player_.SetStreamName("/music/b.mp3");
    EXPECT_FALSE(player_.Opened());
    // Close follows the last Restart directly, so changing the name shuts the stream at once
    // rather than at the next Open.
    EXPECT_TRUE(log().ends_with("Restart;Close;"));
}

TEST_F(TMPEGPlayerTest, PriorityValues) {
    const std::pair<TPlayerPriority, int> table[] = {
        {TPlayerPriority::Idle, -15},       {TPlayerPriority::Lowest, -2},
        {TPlayerPriority::BelowNormal, -1}, {TPlayerPriority::Normal, 0},
        {TPlayerPriority::AboveNormal, 1},  {TPlayerPriority::Highest, 2},
        {TPlayerPriority::TimeCritical, 15}};
    for (auto [priority, value] : table) EXPECT_EQ(TMPEGPlayer::PriorityValue(priority), value);
}

// Play polls the position once at once, then a 1000ms timer polls it. The end set by endTrack is
// seen only at the next poll, at 1000ms and not 999ms. After that no timer runs: 5000ms more adds
// neither an end nor a position.
TEST_F(TMPEGPlayerTest, EndIsSeenAtTheNextPollAndCallsTheHandlerOnce) {
    int ends = 0;
    std::vector<int> positions;
    player_.OnPlayEnd = [&](TMPEGPlayer&) { ++ends; };
    player_.OnPosUpdate = [&](TMPEGPlayer&, int position) { positions.push_back(position); };
    player_.LoadLibrary();
    player_.SetStreamName("a.mp3");
    player_.Play();
    EXPECT_EQ(positions.size(), 1u);  // polled once at once

    endTrack();
    advance(999ms);
    EXPECT_EQ(ends, 0);
    advance(1ms);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player_.Playing());
    advance(5000ms);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(positions.size(), 2u);
}

TEST_F(TMPEGPlayerTest, StoppedTrackReportsNoEnd) {
    int ends = 0;
    player_.OnPlayEnd = [&](TMPEGPlayer&) { ++ends; };
    player_.LoadLibrary();
    player_.SetStreamName("a.mp3");
    player_.Play();
    // After Stop no poll reports the end, however much time passes.
    player_.Stop();
    endTrack();
    advance(3000ms);
    EXPECT_EQ(ends, 0);
}

TEST_F(TMPEGPlayerTest, LibraryErrorsBecomeExceptions) {
    // Before LoadLibrary, Open throws code 0, and so does a failed partial load below.
    EXPECT_EQ(errorOf([&] { player_.Open(); }), 0);  // not loaded yet
    player_.LoadLibrary();
    EXPECT_EQ(errorOf([&] { player_.Open(); }), TMPEGPlayer::kErrorNoStream);

    player_.SetStreamName("bad.mp3");
    failNext(3);
    EXPECT_EQ(errorOf([&] { player_.Open(); }), 3);
    EXPECT_FALSE(player_.Opened());

    // Too long a name is refused before the library sees it, never cut short.
    player_.SetStreamName(std::string(TMPEGPlayer::kMaxStreamName, 'a'));
    EXPECT_NO_THROW(player_.Open());
    player_.SetStreamName(std::string(TMPEGPlayer::kMaxStreamName + 1, 'a'));
    const std::string before = log();
    // The name one character over kMaxStreamName throws code 3 and leaves the log unchanged, so
    // the library is never called.
    EXPECT_EQ(errorOf([&] { player_.Open(); }), 3);
    EXPECT_EQ(log(), before);

    EXPECT_EQ(TMPEGPlayer::ErrorText(5), "Output device failure");
    EXPECT_EQ(TMPEGPlayer::ErrorText(254), "Can't play non-specified stream");
}

// Covers three failures. A missing folder throws with a message, a partial library throws code 0,
// and a failing init throws code 1. Neither of the last two leaves the library marked loaded.
TEST_F(TMPEGPlayerTest, LoadFailures) {
    TMPEGPlayer missing(loop_);
    missing.PathToDLL = fs::path(FAKE_MPEGDLL_DIR) / "no-such-folder";
    try {
        missing.LoadLibrary();
        FAIL() << "loaded a library from a missing folder";
    } catch (const TMPEGError& e) {
        EXPECT_STREQ(e.what(), "Can't load MPEG library");
    }

    TMPEGPlayer partial(loop_);
    partial.PathToDLL = FAKE_MPEGDLL_PARTIAL_DIR;
    EXPECT_EQ(errorOf([&] { partial.LoadLibrary(); }), 0);
    EXPECT_FALSE(partial.LibraryLoaded());

    fake_->function<void (*)(int)>("fake_reset")(0);  // init fails with error 1
    EXPECT_EQ(errorOf([&] { player_.LoadLibrary(); }), 1);
    EXPECT_FALSE(player_.LibraryLoaded());
}

// Without a folder of its own the player looks where a setup installs the library before
// the library search path (where CTest puts the real one).
TEST_F(TMPEGPlayerTest, LibraryInTheSystemFolderComesFirst) {
    test::TempFolder root;
    fs::create_symlink(fs::path(FAKE_MPEGDLL_DIR) / "libmpegdll.so",
                       Folders::system() / "libmpegdll.so");
    TMPEGPlayer installed(loop_);
    installed.LoadLibrary();
    // The log holds only init, so the installed player reached the fake through the symlink in the
    // system folder.
    EXPECT_EQ(log(), "init;");
}

}  // namespace
}  // namespace vexil
