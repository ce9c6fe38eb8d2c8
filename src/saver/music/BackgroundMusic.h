#pragma once
// BackgroundMusic: the saver's music playlist. It keeps the track list and picks the
// next track in order or at random, once or looped, and starts it when the previous
// one ends. MP3 files go to the MP3 player and every other file (and MP3 too when
// MediaPlayerMp3 is set) to the media player; both are created on first use.
//
// Failures never leave this class. A track that cannot play counts as ended and the next
// one starts at once; when a whole round of the playlist fails, the next try waits one
// tick (a second), so a list of bad files never spins. A track whose played time stands
// still for kStallTicks ticks (a file that opens but yields no sound, a player that
// never reports the end) is ended too.
//
// Threading: everything here, including the players' end-of-track handlers and the tick,
// runs on the main thread. Ownership: the object owns its players; the factory and the
// loop must outlive it.

#include <optional>
#include <string>
#include <vector>

#include "saver/music/EventLoop.h"
#include "saver/music/MusicOptions.h"
#include "saver/music/MusicPlayer.h"

namespace vexil {

struct TMyMusicSet {
    std::vector<std::string> Playlist;
    bool Shuffle = false;
    bool Loop = false;
    std::string CurrentFile;  // empty when none
    int CurrentIndex = -1;    // -1 before the first track and after the last
    int PlayCount = -1;       // tracks started since the playlist was set, minus one
};

class BackgroundMusic {
  public:
    static constexpr std::chrono::milliseconds kTick{1000};
    static constexpr int kStallTicks = 10;

    BackgroundMusic(MusicPlayerFactory& players, EventLoop& loop);
    ~BackgroundMusic();
    BackgroundMusic(const BackgroundMusic&) = delete;
    BackgroundMusic& operator=(const BackgroundMusic&) = delete;

    // Plays `musicList` with the options' order and repetition; silent when PlayMusic
    // is off or the list is empty.
    void StartMusic(const MusicOptions& options, const std::vector<std::string>& musicList);
    void SetPlaylist(const std::vector<std::string>& list, bool shuffle, bool loop);
    void ResetPlaylist();
    // With a file: plays exactly that file and empties the playlist, so nothing follows.
    // Without: plays the next track of the playlist.
    void PlayFile(const std::optional<std::string>& file = std::nullopt);
    void SelectNext();
    void StopMusic();

    void SetUseMediaPlayerForMp3(bool use) { useMediaPlayerForMp3_ = use; }
    void SetMpegLibraryFolder(const std::filesystem::path& folder) { mpegLibraryFolder_ = folder; }
    const TMyMusicSet& MusicSet() const { return set_; }

  private:
    bool playCurrent();
    void onTick();
    void watch(MusicPlayer* player);
    void trackEnded(const std::unique_ptr<MusicPlayer>& player);
    MusicPlayer& mp3Player();
    MusicPlayer& mediaPlayer();

    MusicPlayerFactory& factory_;
    TMyMusicSet set_;
    bool useMediaPlayerForMp3_ = false;
    std::filesystem::path mpegLibraryFolder_;
    std::unique_ptr<MusicPlayer> mp3_;
    std::unique_ptr<MusicPlayer> media_;
    std::unique_ptr<Timer> tick_;
    MusicPlayer* current_ = nullptr;  // the player of the track now playing
    std::chrono::milliseconds lastPosition_{-1};
    int stillTicks_ = 0;
    bool retry_ = false;  // a whole round failed: the next try waits for the tick
};

}  // namespace vexil
