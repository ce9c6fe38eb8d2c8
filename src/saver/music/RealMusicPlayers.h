#pragma once
// The real players behind BackgroundMusic: MP3 files through TMPEGPlayer and the MP3
// decoder library, everything else through MediaPlayerControl (libmpv).
//
// Threading: main thread only; end-of-track handlers arrive through the EventLoop.
// Ownership: the loop must outlive the factory and every player it creates.

#include "saver/music/EventLoop.h"
#include "saver/music/MusicPlayer.h"

namespace vexil {

class RealMusicPlayers : public MusicPlayerFactory {
  public:
    explicit RealMusicPlayers(EventLoop& loop) : loop_(loop) {}

    std::unique_ptr<MusicPlayer> createMp3Player(const std::filesystem::path& libraryFolder,
                                                 std::function<void()> onEnd) override;
    std::unique_ptr<MusicPlayer> createMediaPlayer(std::function<void()> onEnd) override;

  private:
    EventLoop& loop_;
};

}  // namespace vexil
