#pragma once
// The two players of the music module, as the module sees them: start a file from its
// beginning, tell whether it is playing, stop and close, and report the end of a track.
// The real ones wrap TMPEGPlayer and MediaPlayerControl (RealMusicPlayers.h); tests use
// fakes.
//
// Threading: every call, and the end handler, happens on the main thread.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace vexil {

class MusicPlayer {
  public:
    virtual ~MusicPlayer() = default;
    // Plays `file` from start to end. Throws (any std::exception) when it cannot.
    virtual void play(const std::string& file) = 0;
    virtual bool playing() = 0;
    // Time of the current track played so far: it stands still while no sound comes.
    virtual std::chrono::milliseconds position() = 0;
    // Stops and closes the current file. Throws on a player failure.
    virtual void stopAndClose() = 0;
};

// Creates the players on first use. `onEnd` is the player's end-of-track handler; it
// is called only for a track that played to its end.
class MusicPlayerFactory {
  public:
    virtual ~MusicPlayerFactory() = default;
    // The MP3 player loads its library from `libraryFolder` (empty: the default places).
    virtual std::unique_ptr<MusicPlayer> createMp3Player(const std::filesystem::path& libraryFolder,
                                                         std::function<void()> onEnd) = 0;
    virtual std::unique_ptr<MusicPlayer> createMediaPlayer(std::function<void()> onEnd) = 0;
};

}  // namespace vexil
