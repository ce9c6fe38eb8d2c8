// The music for real: the MP3 decoder library, libmpv and FluidSynth playing short clips
// that ffmpeg (or the test, for MIDI) makes for each test. With no sound device the
// players keep real time on their null outputs, so each track lasts its length and the
// next starts after its end. The gap between a track's end and the next start is
// printed, not asserted; only a track cut to less than half its length fails.
//
// The decoder library is found as an installed program finds it; CTest puts the build's
// copy on the library search path.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "MidiBytes.h"
#include "mpegdll.h"
#include "platform/Library.h"
#include "saver/music/BackgroundMusic.h"
#include "saver/music/MediaPlayerControl.h"
#include "saver/music/PumpedEventLoop.h"
#include "saver/music/RealMusicPlayers.h"
#include "saver/music/TMPEGPlayer.h"
#include "support/TempFolder.h"

namespace vexil {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kTrackMs = 600;

// Records each track that starts, passing everything else to the real players.
class RecordingPlayers : public MusicPlayerFactory {
  public:
    struct Start {
        std::string name;
        Clock::time_point at;
    };

    explicit RecordingPlayers(EventLoop& loop) : real_(loop) {}

    std::unique_ptr<MusicPlayer> createMp3Player(const fs::path& folder,
                                                 std::function<void()> onEnd) override {
        return std::make_unique<Recorded>(*this, real_.createMp3Player(folder, std::move(onEnd)));
    }
    std::unique_ptr<MusicPlayer> createMediaPlayer(std::function<void()> onEnd) override {
        return std::make_unique<Recorded>(*this, real_.createMediaPlayer(std::move(onEnd)));
    }

    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const Start& s : starts) result.push_back(s.name);
        return result;
    }
    bool anyPlaying() const {
        for (Recorded* p : players_) {
            if (p->inner->playing()) return true;
        }
        return false;
    }
    // Milliseconds from each track's end (start + length) to the next track's start.
    std::vector<long> gapsMs() const {
        std::vector<long> gaps;
        for (size_t i = 1; i < starts.size(); ++i) {
            const auto end = starts[i - 1].at + std::chrono::milliseconds(kTrackMs);
            gaps.push_back(long(
                std::chrono::duration_cast<std::chrono::milliseconds>(starts[i].at - end).count()));
        }
        return gaps;
    }

    std::vector<Start> starts;

  private:
    struct Recorded : MusicPlayer {
        Recorded(RecordingPlayers& owner, std::unique_ptr<MusicPlayer> inner)
            : owner(owner), inner(std::move(inner)) {
            owner.players_.push_back(this);
        }
        ~Recorded() override { std::erase(owner.players_, this); }
        void play(const std::string& file) override {
            inner->play(file);  // returns once the track plays
            owner.starts.push_back({fs::path(file).filename().string(), Clock::now()});
        }
        bool playing() override { return inner->playing(); }
        std::chrono::milliseconds position() override { return inner->position(); }
        void stopAndClose() override { inner->stopAndClose(); }
        RecordingPlayers& owner;
        std::unique_ptr<MusicPlayer> inner;
    };

    RealMusicPlayers real_;
    std::vector<Recorded*> players_;
};

class MusicPlaybackTest : public test::TempFolderTest {
  protected:
    void TearDown() override {
        music_.reset();
        TempFolderTest::TearDown();
    }

    // A sine clip of kTrackMs (or `ms`); the extension picks the format. A ".mid" clip
    // is three notes.
    std::string clip(const std::string& name, int frequency = 440, int ms = kTrackMs) {
        const fs::path path = dir() / name;
        if (path.extension() == ".mid") {
            writeFile(path, test::MidiNotes(3, ms / 3));
            return path.string();
        }
        const std::string command =
            "ffmpeg -nostdin -loglevel error -y -f lavfi -i sine=frequency=" +
            std::to_string(frequency) +
            ":sample_rate=22050:duration=" + std::to_string(ms / 1000.0) + " -ac 1 '" +
            path.string() + "'";
        if (std::system(command.c_str()) != 0 || !fs::exists(path)) {
            ADD_FAILURE() << "ffmpeg could not make " << path;
        }
        return path.string();
    }
    // An audio book that declares 47 hours and holds nothing decodable: a short AAC clip
    // whose durations are stretched and whose sample data is zeroed.
    std::string emptyAudioBook(const std::string& name) {
        std::string bytes = readFile(clip("book-source.m4a"));
        const auto put32 = [&bytes](size_t at, uint32_t value) {
            for (int i = 0; i < 4; ++i) bytes[at + size_t(i)] = char(value >> (24 - 8 * i));
        };
        const auto get32 = [&bytes](size_t at) {
            uint32_t value = 0;
            for (int i = 0; i < 4; ++i) value = value << 8 | uint8_t(bytes[at + size_t(i)]);
            return value;
        };
        constexpr uint32_t kSeconds = 47 * 3600;
        const size_t mvhd = bytes.find("mvhd"), tkhd = bytes.find("tkhd");
        const size_t mdhd = bytes.find("mdhd"), stts = bytes.find("stts");
        const size_t mdat = bytes.find("mdat");
        if (mvhd == std::string::npos || tkhd == std::string::npos || mdhd == std::string::npos ||
            stts == std::string::npos || mdat == std::string::npos) {
            ADD_FAILURE() << "unexpected MP4 layout";
            return {};
        }
        const uint32_t movieScale = get32(mvhd + 16);
        put32(mvhd + 20, kSeconds * movieScale);
        put32(tkhd + 24, kSeconds * movieScale);
        put32(mdhd + 16, 100);  // track time in 1/100 s
        put32(mdhd + 20, kSeconds * 100);
        const uint32_t samples = get32(stts + 12);
        put32(stts + 16, kSeconds * 100 / samples);
        const size_t dataEnd = mdat - 4 + get32(mdat - 4);
        std::fill(bytes.begin() + long(mdat + 4), bytes.begin() + long(dataEnd), '\0');
        writeFile(dir() / name, bytes);
        return (dir() / name).string();
    }
    std::vector<std::string> clips(std::initializer_list<const char*> names) {
        std::vector<std::string> list;
        int frequency = 330;
        for (const char* name : names) list.push_back(clip(name, frequency += 110));
        return list;
    }
    void start(const std::vector<std::string>& list, bool loop, fs::path libraryFolder = {}) {
        MusicOptions options;
        options.LoopMusic = loop;
        options.mpegLibraryFolder = libraryFolder;
        options.MediaPlayerMp3 = mediaPlayerMp3_;
        music_->StartMusic(options, list);
    }
    // Runs the loop until `starts` tracks have started and none plays, or the timeout.
    bool playUntilSilent(size_t starts, Clock::duration timeout) {
        return loop_.runUntil(
            [&] { return players_.starts.size() >= starts && !players_.anyPlaying(); }, timeout);
    }
    // Lets the loop run for a while with nothing to wait for.
    void idle(Clock::duration time) {
        loop_.runUntil([] { return false; }, time);
    }
    fs::path folderWithoutLibrary() {
        const fs::path folder = dir() / "no-plugin";
        fs::create_directories(folder);
        return folder;
    }
    void printGaps(const char* what) {
        std::cout << "[ gaps     ] " << what << " end-to-next-start ms:";
        for (long gap : players_.gapsMs()) std::cout << ' ' << gap;
        std::cout << std::endl;
    }

    using Names = std::vector<std::string>;
    bool mediaPlayerMp3_ = false;
    PumpedEventLoop loop_;
    RecordingPlayers players_{loop_};
    std::unique_ptr<BackgroundMusic> music_ = std::make_unique<BackgroundMusic>(players_, loop_);
};

TEST_F(MusicPlaybackTest, Mp3TracksPlayInOrderThenTheMusicStops) {
    start(clips({"1.mp3", "2.mp3", "3.mp3"}), false);
    ASSERT_TRUE(playUntilSilent(3, 15s));
    idle(1500ms);
    EXPECT_EQ(players_.names(), (Names{"1.mp3", "2.mp3", "3.mp3"}));
    EXPECT_EQ(music_->MusicSet().CurrentFile, "");
    for (long gap : players_.gapsMs()) EXPECT_GT(gap, -kTrackMs / 2) << "a track was cut short";
    printGaps("mp3 (1000 ms poll)");
}

TEST_F(MusicPlaybackTest, WavTracksLoopUntilStopped) {
    start(clips({"1.wav", "2.wav", "3.wav"}), true);
    ASSERT_TRUE(loop_.runUntil([&] { return players_.starts.size() >= 5; }, 15s));
    music_->StopMusic();
    EXPECT_FALSE(players_.anyPlaying());
    idle(1500ms);
    EXPECT_EQ(players_.names(), (Names{"1.wav", "2.wav", "3.wav", "1.wav", "2.wav"}));
    for (long gap : players_.gapsMs()) EXPECT_GT(gap, -kTrackMs / 2) << "a track was cut short";
    printGaps("media player");
}

// The second track cannot play (deleted, or no MP3 library): the third follows the first.
TEST_F(MusicPlaybackTest, TrackThatCannotPlayIsSkipped) {
    for (bool deleted : {true, false}) {
        players_.starts.clear();
        const auto list = clips({"1.wav", "2.mp3", "3.wav"});
        start(list, false, deleted ? fs::path() : folderWithoutLibrary());
        if (deleted) fs::remove(list[1]);
        ASSERT_TRUE(playUntilSilent(2, 10s));
        idle(1500ms);
        EXPECT_EQ(players_.names(), (Names{"1.wav", "3.wav"}))
            << (deleted ? "deleted" : "no library");
    }
}

// Bad files between good ones, each through the player its name picks: the good ones play
// in turn and the music reaches the end of the list.
TEST_F(MusicPlaybackTest, BadFilesBetweenGoodOnesAreSkipped) {
    std::string noise;
    for (int i = 0; i < 20000; ++i) noise += char((i * 7919) >> 3);
    const std::string mp3 = readFile(clip("whole.mp3"));
    const std::string png = "\x89PNG\r\n\x1a\n" + noise.substr(0, 2000);
    const struct {
        const char* name;
        std::string bytes;
    } bad[] = {
        {"empty.mp3", ""},
        {"cut.mp3", mp3.substr(0, 300)},
        {"junk.flac", "fLaC" + noise},
        {"junk.wma", std::string("\x30\x26\xb2\x75\x8e\x66\xcf\x11", 8) + noise},
        {"picture.mp3", png},
        {"picture.wav", png},
    };
    std::vector<std::string> list = {clip("good1.wav", 440)};
    for (const auto& b : bad) {
        writeFile(dir() / b.name, b.bytes);
        list.push_back((dir() / b.name).string());
        if (list.size() == 4) list.push_back(clip("good2.mp3", 550));
    }
    list.push_back(emptyAudioBook("47 hours.m4b"));
    list.push_back(clip("good3.flac", 660));
    start(list, false);
    ASSERT_TRUE(loop_.runUntil(
        [&] { return music_->MusicSet().CurrentIndex == -1 && !players_.anyPlaying(); }, 60s));
    Names good;
    for (const std::string& name : players_.names())
        if (name.starts_with("good")) good.push_back(name);
    EXPECT_EQ(good, (Names{"good1.wav", "good2.mp3", "good3.flac"}));
    std::cout << "[ played   ]";
    for (const std::string& name : players_.names()) std::cout << ' ' << name;
    std::cout << std::endl;
}

TEST_F(MusicPlaybackTest, MediaPlayerMp3PlaysMp3WithoutTheLibrary) {
    mediaPlayerMp3_ = true;
    start(clips({"1.mp3", "2.mp3"}), false, folderWithoutLibrary());
    ASSERT_TRUE(playUntilSilent(2, 10s));
    EXPECT_EQ(players_.names(), (Names{"1.mp3", "2.mp3"}));
}

TEST_F(MusicPlaybackTest, CorruptFilesAreRefusedByEveryPlayer) {
    std::string noise;
    for (int i = 0; i < 20000; ++i) noise += char((i * 7919) >> 3);
    const std::string midi = test::MidiNotes(3, 200);
    const struct {
        const char* name;
        std::string bytes;
        bool mediaPlayerMp3;
    } cases[] = {
        {"noise.mp3", noise, false},
        {"noise.mp3", noise, true},
        {"noise.mid", noise, false},
        {"cut.mid", midi.substr(0, midi.size() - 5), false},
        {"header.mid", midi.substr(0, 14) + noise, false},
    };
    const std::string after = clip("after.wav");
    for (const auto& c : cases) {
        players_.starts.clear();
        writeFile(dir() / c.name, c.bytes);
        mediaPlayerMp3_ = c.mediaPlayerMp3;
        start({(dir() / c.name).string(), after}, false);
        idle(1000ms);
        EXPECT_EQ(players_.names(), Names{"after.wav"})
            << c.name << (c.mediaPlayerMp3 ? " (media)" : "");
    }
}

TEST_F(MusicPlaybackTest, MidiTracksPlayInTurnWithOtherTracks) {
    start(clips({"1.mid", "2.wav", "3.mid"}), false);
    ASSERT_TRUE(playUntilSilent(3, 15s));
    idle(1000ms);
    EXPECT_EQ(players_.names(), (Names{"1.mid", "2.wav", "3.mid"}));
    EXPECT_EQ(music_->MusicSet().CurrentFile, "");
    for (long gap : players_.gapsMs()) EXPECT_GT(gap, -kTrackMs / 2) << "a track was cut short";
    printGaps("midi and wav");
}

// The MIDI player behind the media control: its position is audio played, so it ends
// with the last note whatever the machine's load; stopped, it holds its place.
TEST_F(MusicPlaybackTest, MediaPlayerPlaysMidiToItsEndAndHoldsItWhenStopped) {
    using Mode = MediaPlayerControl::TMPModes;
    MediaPlayerControl control(loop_);
    int ends = 0;
    control.OnNotify = [&](MediaPlayerControl&) { ++ends; };
    control.SetVolume(50);
    control.SetFileName(clip("short.mid"));
    control.Open();
    EXPECT_EQ(control.Mode(), Mode::Paused);
    control.Play();
    EXPECT_EQ(control.Mode(), Mode::Playing);
    ASSERT_TRUE(loop_.runUntil([&] { return control.Position() > 0ms; }, 5s));
    ASSERT_TRUE(loop_.runUntil([&] { return ends == 1; }, 10s));
    EXPECT_EQ(control.Mode(), Mode::Stopped);
    EXPECT_NEAR(double(control.Position().count()), kTrackMs, 100);

    // A minute long: stopped well before its end, whatever the load.
    control.SetFileName(clip("long.mid", 0, 60000));
    control.Open();
    control.Play();
    ASSERT_TRUE(loop_.runUntil([&] { return control.Position() > 100ms; }, 5s));
    control.Stop();
    EXPECT_EQ(control.Mode(), Mode::Paused);
    const auto held = control.Position();
    idle(500ms);
    EXPECT_EQ(control.Position(), held);
    control.Play();
    ASSERT_TRUE(loop_.runUntil([&] { return control.Position() > held + 100ms; }, 5s));
    control.Close();
    EXPECT_EQ(control.Mode(), Mode::NotReady);
    idle(300ms);
    EXPECT_EQ(ends, 1);
}

// The plugin itself, through TMPEGPlayer: length, position, end flag, stop.
TEST_F(MusicPlaybackTest, Mp3PlayerReportsLengthPositionAndEnd) {
    TMPEGPlayer player(loop_);
    player.SetTimerFreq(100);
    int ends = 0;
    int lastPosition = 0;
    player.OnPlayEnd = [&](TMPEGPlayer&) { ++ends; };
    player.OnPosUpdate = [&](TMPEGPlayer&, int position) { lastPosition = position; };
    player.LoadLibrary();
    player.SetStreamName(clip("a.mp3"));
    player.Open();
    EXPECT_NEAR(player.Length(), kTrackMs, 60);

    const auto started = Clock::now();
    player.Play();
    EXPECT_EQ(player.PlayerMode(), TMPEGPlayer::kModePlaying);
    ASSERT_TRUE(loop_.runUntil([&] { return ends == 1; }, 5s));
    EXPECT_GE(Clock::now() - started, std::chrono::milliseconds(kTrackMs - 50));
    EXPECT_NEAR(lastPosition, kTrackMs, 60);
    EXPECT_NE(player.PlayerMode(), TMPEGPlayer::kModePlaying);

    // A track half a minute long, stopped well before its end whatever the load: no end
    // is reported.
    player.SetStreamName(clip("long.mp3", 440, 30000));
    player.Play();
    idle(200ms);
    player.Stop();
    EXPECT_NE(player.PlayerMode(), TMPEGPlayer::kModePlaying);
    idle(1000ms);
    EXPECT_EQ(ends, 1);
    player.Close();
    EXPECT_EQ(player.PlayerMode(), 0);
}

// With no sound server the MP3 library plays through ALSA, as the media player does.
// ALSA's default device is a file here, so what was played can be read back. The library
// picks its output at the first MP3 of the process: CTest runs each test on its own.
TEST_F(MusicPlaybackTest, Mp3PlaysThroughAlsaWithoutASoundServer) {
    const fs::path heard = dir() / "heard.raw";
    writeFile(dir() / "asound.conf",
              "pcm.!default {\n  type file\n  slave.pcm { type null }\n"
              "  file \"" +
                  heard.string() + "\"\n  format \"raw\"\n}\n");
    const std::string noServer = "unix:" + (dir() / "no-server").string();
    test::EnvGuard pulse("PULSE_SERVER", noServer.c_str());
    test::EnvGuard alsa("ALSA_CONFIG_PATH", (dir() / "asound.conf").c_str());

    TMPEGPlayer player(loop_);
    player.SetTimerFreq(100);
    int ends = 0;
    player.OnPlayEnd = [&](TMPEGPlayer&) { ++ends; };
    player.LoadLibrary();
    player.SetStreamName(clip("a.mp3"));
    player.Play();
    ASSERT_TRUE(loop_.runUntil([&] { return ends == 1; }, 10s));

    const auto library = Library::loadFromSearchPath("libmpegdll.so");
    ASSERT_TRUE(library);
    const auto outputDriver = library->function<MpegOutputDriverFn>("OutputDriver");
    ASSERT_TRUE(outputDriver);
    EXPECT_STREQ(outputDriver(), "alsa");
    const std::string samples = readFile(heard);
    EXPECT_GT(samples.size(), 10000u) << "the track reached ALSA";
    EXPECT_NE(samples.find_first_not_of('\0'), std::string::npos) << "and was not silence";
}

}  // namespace
}  // namespace vexil
