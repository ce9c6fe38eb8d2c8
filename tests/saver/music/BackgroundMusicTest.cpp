// Playlist rules of BackgroundMusic with fake players: the order of tracks, which
// player takes a file, and how failures end the music.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <stdexcept>

#include "saver/music/BackgroundMusic.h"
#include "saver/music/PumpedEventLoop.h"
#include "support/TempFolder.h"

namespace vexil {
namespace {

namespace fs = std::filesystem;

// Factory whose players record plays and stops instead of making sound, and can be made to throw
// for one kind of player or for chosen file names.
struct FakePlayers : MusicPlayerFactory {
    struct Player : MusicPlayer {
        Player(FakePlayers& owner, std::string kind, std::function<void()> onEnd)
            : owner(owner), kind(std::move(kind)), onEnd(std::move(onEnd)) {}
        // Counts the attempt before the failure checks, so attempts includes refused files as well
        // as played ones.
        void play(const std::string& file) override {
            ++owner.attempts;
            if (owner.failing == kind || owner.failingFiles.count(fs::path(file).filename()))
                throw std::runtime_error("cannot play");
            owner.plays.push_back(kind + ":" + fs::path(file).filename().string());
            isPlaying = true;
        }
        bool playing() override { return isPlaying; }
        std::chrono::milliseconds position() override { return std::chrono::milliseconds(played); }
        // Logs the stop even when it then throws, so a test can see that a stop was tried on a
        // failing player.
        void stopAndClose() override {
            owner.stops.push_back(kind);
            if (owner.failing == kind) throw std::runtime_error("cannot stop");
            isPlaying = false;
        }
        // Takes the place of the real end notification: the track stops and the callback given at
        // creation runs, which lets BackgroundMusic move on.
        void end() {
            isPlaying = false;
            onEnd();
        }
        FakePlayers& owner;
        std::string kind;
        std::function<void()> onEnd;
        bool isPlaying = false;
        int played = 0;  // ms; a test moves it to show sound coming
    };

    // Keeps the folder it was given so a test can check that the option reached the factory; mp3
    // and media are plain pointers to the newest players, while the unique_ptr goes to the caller.
    std::unique_ptr<MusicPlayer> createMp3Player(const fs::path& folder,
                                                 std::function<void()> onEnd) override {
        libraryFolder = folder;
        auto player = std::make_unique<Player>(*this, "mp3", std::move(onEnd));
        mp3 = player.get();
        return player;
    }
    std::unique_ptr<MusicPlayer> createMediaPlayer(std::function<void()> onEnd) override {
        auto player = std::make_unique<Player>(*this, "media", std::move(onEnd));
        media = player.get();
        return player;
    }
    // Ends the track that plays now, as the player's end notification would.
    bool endCurrent() {
        // Checks mp3 before media and ends at most one track per call, so each call advances the
        // playlist by one step.
        for (Player* p : {mp3, media}) {
            if (p && p->isPlaying) {
                p->end();
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> plays;
    std::vector<std::string> stops;
    std::string failing;  // kind of player that throws
    // File names, without folders, that make play throw whichever player gets them.
    std::set<std::string> failingFiles;
    int attempts = 0;
    fs::path libraryFolder;
    Player* mp3 = nullptr;
    Player* media = nullptr;
};

class BackgroundMusicTest : public test::TempFolderTest {
  protected:
    // Writes one byte so that the path exists as a regular file when the music code looks at it.
    std::string track(const std::string& name) {
        const fs::path path = dir() / name;
        std::ofstream(path) << "x";
        return path.string();
    }
    std::vector<std::string> tracks(std::initializer_list<const char*> names) {
        std::vector<std::string> list;
        for (const char* name : names) list.push_back(track(name));
        return list;
    }
    // Plays the list and lets every track end, as long as one plays (at most `limit`).
    std::vector<std::string> playThrough(const std::vector<std::string>& list, bool loop,
                                         size_t limit = 20) {
        MusicOptions options;
        options.LoopMusic = loop;
        music_.StartMusic(options, list);
        // Stops once limit tracks have played or none is playing; without the limit, a looped list
        // would never let the loop end.
        while (players_.plays.size() < limit && players_.endCurrent()) {
        }
        return players_.plays;
    }

    // Moves the loop's clock by whole ticks.
    void ticks(int count) {
        for (int i = 0; i < count; ++i) {
            // The loop's clock reads now_, so time moves only here, in steps of kTick, and each
            // step is pumped once.
            now_ += BackgroundMusic::kTick;
            loop_.pump();
        }
    }

    PumpedEventLoop::Clock::time_point now_{};
    PumpedEventLoop loop_{[this] { return now_; }};
    FakePlayers players_;
    // Declared after loop_ and players_, so it is built after them and destroyed before them.
    BackgroundMusic music_{players_, loop_};
};

using Plays = std::vector<std::string>;

TEST_F(BackgroundMusicTest, InOrderPlaysEachTrackOnceThenStops) {
    EXPECT_EQ(playThrough(tracks({"1.wav", "2.wav", "3.wav"}), false),
              (Plays{"media:1.wav", "media:2.wav", "media:3.wav"}));
    // After the last track, the set returns to its idle values: no file, index -1, play count -1.
    EXPECT_EQ(music_.MusicSet().CurrentFile, "");
    EXPECT_EQ(music_.MusicSet().CurrentIndex, -1);
    EXPECT_EQ(music_.MusicSet().PlayCount, -1);
}

TEST_F(BackgroundMusicTest, InOrderWithLoopStartsAgain) {
    // The limit of 5 ends the looped list partway through its second round.
    EXPECT_EQ(playThrough(tracks({"1.wav", "2.wav", "3.wav"}), true, 5),
              (Plays{"media:1.wav", "media:2.wav", "media:3.wav", "media:1.wav", "media:2.wav"}));
}

TEST_F(BackgroundMusicTest, SelectNextInOrderTable) {
    struct Case {
        bool loop;
        std::vector<int> indexes;
    };
    // Without loop, the step after index 2 gives -1 and the next one starts over at 0; with loop,
    // 2 goes straight back to 0.
    for (const Case& c : {Case{false, {0, 1, 2, -1, 0}}, Case{true, {0, 1, 2, 0, 1}}}) {
        const auto list = std::vector<std::string>{"a", "b", "c"};
        music_.SetPlaylist(list, false, c.loop);
        for (int expected : c.indexes) {
            music_.SelectNext();
            const TMyMusicSet& set = music_.MusicSet();
            EXPECT_EQ(set.CurrentIndex, expected) << "loop " << c.loop;
            EXPECT_EQ(set.CurrentFile, expected < 0 ? "" : list[size_t(expected)]);
        }
    }
}

TEST_F(BackgroundMusicTest, ShuffleWithoutLoopDrawsOncePerTrackThenEnds) {
    for (int round = 0; round < 20; ++round) {
        music_.SetPlaylist({"a", "b", "c"}, true, false);
        for (int draw = 0; draw < 3; ++draw) {
            music_.SelectNext();
            EXPECT_GE(music_.MusicSet().CurrentIndex, 0);
            EXPECT_LT(music_.MusicSet().CurrentIndex, 3);
            // PlayCount counts the draws made so far in this list, starting at 0 for the first
            // draw.
            EXPECT_EQ(music_.MusicSet().PlayCount, draw);
        }
        // A fourth draw on a three-track list without loop ends the shuffle and clears the set.
        music_.SelectNext();
        EXPECT_EQ(music_.MusicSet().CurrentIndex, -1);
        EXPECT_EQ(music_.MusicSet().CurrentFile, "");
        EXPECT_EQ(music_.MusicSet().PlayCount, -1);
    }
}

TEST_F(BackgroundMusicTest, ShuffleWithLoopNeverEndsAndReachesEveryTrack) {
    music_.SetPlaylist({"a", "b", "c"}, true, true);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        music_.SelectNext();
        const int index = music_.MusicSet().CurrentIndex;
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 3);
        // The playlist names are single letters, so index i must go with the file 'a' + i.
        EXPECT_EQ(music_.MusicSet().CurrentFile, std::string(1, char('a' + index)));
        seen.insert(index);
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(BackgroundMusicTest, ShuffledTracksPlayThroughThePlayers) {
    MusicOptions options;
    options.RandomMusic = true;
    options.LoopMusic = false;
    music_.StartMusic(options, tracks({"1.wav", "2.wav", "3.wav"}));
    while (players_.endCurrent()) {
    }
    EXPECT_EQ(players_.plays.size(), 3u);
}

TEST_F(BackgroundMusicTest, EmptyPlaylistSelectsNothing) {
    // Both the in-order and the shuffle path must cope with no tracks, even with loop on.
    for (bool shuffle : {false, true}) {
        music_.SetPlaylist({}, shuffle, true);
        music_.SelectNext();
        EXPECT_EQ(music_.MusicSet().CurrentIndex, -1);
        EXPECT_EQ(music_.MusicSet().CurrentFile, "");
    }
}

TEST_F(BackgroundMusicTest, SilentWhenMusicIsOffOrTheListEmpty) {
    MusicOptions off;
    off.PlayMusic = false;
    music_.StartMusic(off, tracks({"1.wav"}));
    music_.StartMusic(MusicOptions{}, {});
    EXPECT_TRUE(players_.plays.empty());
    // Neither player is created when the music is off or the list is empty.
    EXPECT_EQ(players_.media, nullptr);
    EXPECT_EQ(players_.mp3, nullptr);
}

TEST_F(BackgroundMusicTest, ExtensionAndOptionChooseThePlayer) {
    struct Case {
        const char* file;
        bool mediaPlayerMp3;
        const char* player;
    };
    // The extension is matched without regard to case, and only the last extension counts; a bare
    // "mp3" name goes to the media player, and MediaPlayerMp3 sends MP3 files there too.
    const Case cases[] = {
        {"a.mp3", false, "mp3"},       {"b.Mp3", false, "mp3"},   {"c.MP3", false, "mp3"},
        {"d.mp3", true, "media"},      {"e.wav", false, "media"}, {"f.mid", false, "media"},
        {"g.mp3.wav", false, "media"}, {"mp3", false, "media"},
    };
    for (const Case& c : cases) {
        players_.plays.clear();
        music_.SetUseMediaPlayerForMp3(c.mediaPlayerMp3);
        music_.PlayFile(track(c.file));
        EXPECT_EQ(players_.plays, Plays{std::string(c.player) + ":" + c.file});
    }
}

TEST_F(BackgroundMusicTest, StartMusicPassesTheLibraryFolderAndPlayerChoice) {
    MusicOptions options;
    options.mpegLibraryFolder = "/opt/plugins";
    music_.StartMusic(options, tracks({"1.mp3"}));
    EXPECT_EQ(players_.libraryFolder, fs::path("/opt/plugins"));
    options.MediaPlayerMp3 = true;
    music_.StartMusic(options, tracks({"2.mp3"}));
    // The second start, with MediaPlayerMp3 set, plays its MP3 through the media player.
    EXPECT_EQ(players_.plays, (Plays{"mp3:1.mp3", "media:2.mp3"}));
}

TEST_F(BackgroundMusicTest, SingleFileIsFollowedByNothing) {
    music_.SetPlaylist(tracks({"1.wav", "2.wav"}), false, true);
    music_.PlayFile(track("solo.wav"));
    // PlayFile drops the playlist that was set, so nothing follows the single file.
    EXPECT_TRUE(music_.MusicSet().Playlist.empty());
    while (players_.endCurrent()) {
    }
    EXPECT_EQ(players_.plays, Plays{"media:solo.wav"});
}

// A track that is missing, a folder, or refused by its player counts as ended: the next
// one plays at once.
TEST_F(BackgroundMusicTest, TrackThatCannotPlayIsSkipped) {
    for (const char* fault : {"missing", "folder", "refused"}) {
        SCOPED_TRACE(fault);
        players_.plays.clear();
        const auto list = tracks({"1.wav", "2.mp3", "3.wav"});
        // For "missing" and "folder", the file is removed; for "folder", an empty directory then
        // takes its path.
        if (fault != std::string("refused")) fs::remove(list[1]);
        if (fault == std::string("folder")) fs::create_directory(list[1]);
        // For "refused", the file exists, but the MP3 player throws when asked to play it.
        players_.failing = fault == std::string("refused") ? "mp3" : "";
        EXPECT_EQ(playThrough(list, false), (Plays{"media:1.wav", "media:3.wav"}));
        EXPECT_EQ(music_.MusicSet().CurrentIndex, -1);
        // Clears the path so that track() can write it as a file again in the next round.
        fs::remove(list[1]);
    }
}

// Every track failing on a looped list: one round per tick, never a busy loop; the
// music comes back once a track plays again.
TEST_F(BackgroundMusicTest, ListThatFailsEntirelyIsTriedOneRoundPerTick) {
    for (const bool shuffle : {false, true}) {
        SCOPED_TRACE(shuffle ? "shuffle" : "in order");
        players_.plays.clear();
        players_.attempts = 0;
        players_.failingFiles = {"1.wav", "2.wav", "3.wav"};
        MusicOptions options;
        options.RandomMusic = shuffle;
        options.LoopMusic = true;
        music_.StartMusic(options, tracks({"1.wav", "2.wav", "3.wav"}));
        // The start tries every track once: 3 attempts and no play.
        EXPECT_EQ(players_.attempts, 3);
        loop_.pump();
        // Pumping without moving the clock must not start a new round, or a list that always fails
        // would spin the loop.
        EXPECT_EQ(players_.attempts, 3) << "nothing more before the tick";
        ticks(5);
        // One round at the start plus one for each of the 5 ticks: 3 × 6 = 18 attempts.
        EXPECT_EQ(players_.attempts, 3 * 6) << "one round at the start and at each tick";
        EXPECT_TRUE(players_.plays.empty());
        players_.failingFiles.clear();
        // Once the files play again, a single tick is enough for the music to come back.
        ticks(1);
        EXPECT_EQ(players_.plays.size(), 1u);
        music_.StopMusic();
        // After StopMusic, further ticks must not retry or play anything.
        ticks(2);
        EXPECT_EQ(players_.plays.size(), 1u);
    }
}

// A track whose played time stands still is ended after kStallTicks ticks; one whose
// time moves is left alone however long it plays.
TEST_F(BackgroundMusicTest, TrackThatPlaysNoSoundIsEnded) {
    MusicOptions once;
    once.LoopMusic = false;
    music_.StartMusic(once, tracks({"1.wav", "2.wav"}));
    ASSERT_EQ(players_.plays, Plays{"media:1.wav"});
    // The position moves by 1000 ms on each tick, so even after 3 × kStallTicks ticks the track is
    // not judged stalled.
    for (int i = 0; i < 3 * BackgroundMusic::kStallTicks; ++i) {
        players_.media->played += 1000;
        ticks(1);
    }
    EXPECT_EQ(players_.plays, Plays{"media:1.wav"});
    // With the position standing still for kStallTicks ticks, track 1 is stopped through
    // stopAndClose and track 2 follows.
    ticks(BackgroundMusic::kStallTicks);
    EXPECT_EQ(players_.plays, (Plays{"media:1.wav", "media:2.wav"}));
    EXPECT_EQ(players_.stops, Plays{"media"});
    // Track 2 stands still too, and with loop off, ending it ends the list.
    ticks(BackgroundMusic::kStallTicks + 1);
    EXPECT_EQ(players_.plays.size(), 2u);
    EXPECT_EQ(music_.MusicSet().CurrentFile, "") << "the last track stalled too: the end";
}

TEST_F(BackgroundMusicTest, StopMusicStopsOnlyPlayingPlayersAndSwallowsFailures) {
    music_.PlayFile(track("1.mp3"));
    music_.PlayFile(track("2.wav"));
    // Marks the MP3 player as not playing, so StopMusic must skip it and stop only the media
    // player.
    players_.mp3->isPlaying = false;
    music_.StopMusic();
    EXPECT_EQ(players_.stops, Plays{"media"});
    EXPECT_EQ(music_.MusicSet().CurrentFile, "");

    music_.PlayFile(track("3.wav"));
    // The media player now throws from stopAndClose; StopMusic must swallow that and still clear
    // the current file.
    players_.failing = "media";
    EXPECT_NO_THROW(music_.StopMusic());
    EXPECT_EQ(music_.MusicSet().CurrentFile, "");
}

TEST_F(BackgroundMusicTest, ResetPlaylistForgetsEverything) {
    music_.SetPlaylist({"a", "b"}, false, true);
    music_.SelectNext();
    music_.ResetPlaylist();
    const TMyMusicSet& set = music_.MusicSet();
    EXPECT_TRUE(set.Playlist.empty());
    EXPECT_EQ(set.CurrentFile, "");
    EXPECT_EQ(set.CurrentIndex, -1);
    EXPECT_EQ(set.PlayCount, -1);
}

}  // namespace
}  // namespace vexil
