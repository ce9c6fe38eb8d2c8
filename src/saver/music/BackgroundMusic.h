#pragma once
// BackgroundMusic: the saver's music playlist. It keeps the track list and picks the
// next track in order or at random, once or looped, and starts it when the previous
// one ends. MP3 files go to the MP3 player and every other file (and MP3 too when
// MediaPlayerMp3 is set) to the media player; both are created on first use.
//
// Failures never leave this class: a track that cannot play stays silent, and since
// only a finished track starts the next one, the music stops there.
//
// Threading: everything here, including the players' end-of-track handlers, runs on the
// main thread. Ownership: the object owns its players; the factory must outlive it.

#include <optional>
#include <string>
#include <vector>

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
    explicit BackgroundMusic(MusicPlayerFactory& players);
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
    void playCurrent();
    MusicPlayer& mp3Player();
    MusicPlayer& mediaPlayer();

    MusicPlayerFactory& factory_;
    TMyMusicSet set_;
    bool useMediaPlayerForMp3_ = false;
    std::filesystem::path mpegLibraryFolder_;
    std::unique_ptr<MusicPlayer> mp3_;
    std::unique_ptr<MusicPlayer> media_;
};

}  // namespace vexil
