/*
 * Adapts the two concrete players to the MusicPlayer interface: MP3 tracks go through TMPEGPlayer,
 * the rest through MediaPlayerControl, and each player's own end event is forwarded to the onEnd
 * handler the factory was given. Both adapters pass the loop on to their player, and both close
 * the previous file before opening the next.
 */
#include "saver/music/RealMusicPlayers.h"

#include "saver/music/MediaPlayerControl.h"
#include "saver/music/TMPEGPlayer.h"

namespace vexil {

namespace {

class Mp3MusicPlayer : public MusicPlayer {
  public:
    Mp3MusicPlayer(EventLoop& loop, const std::filesystem::path& libraryFolder,
                   std::function<void()> onEnd)
        : player_(loop) {
        // Fixed settings: the whole file (StartPos and EndPos both 0), device 0, no stream input,
        // and a position timer every 1000 ms, which is also how often the end of a track is
        // noticed.
        player_.Seekable = false;
        player_.FromStream = false;
        player_.PlayerPriority = TPlayerPriority::Normal;
        player_.UseTimer = true;
        player_.SetTimerFreq(1000);
        // AutoPlay stays off because play() calls Play() itself after Open().
        player_.AutoPlay = false;
        player_.OutputDevice = 0;
        player_.StartPos = 0;
        player_.EndPos = 0;
        player_.PathToDLL = libraryFolder;
        // The sender is ignored; onEnd is moved into the lambda, so the player holds the only
        // copy.
        player_.OnPlayEnd = [onEnd = std::move(onEnd)](TMPEGPlayer&) { onEnd(); };
    }

    // A missing library is looked for again at the next MP3 track.
    void play(const std::string& file) override {
        // LoadLibrary throws TMPEGError when no library is found, which reaches the caller as the
        // std::exception that play() may throw.
        if (!player_.LibraryLoaded()) player_.LoadLibrary();
        player_.SetStreamName(file);
        player_.Open();
        player_.Play();
    }
    bool playing() override {
        // The library check comes first because PlayerMode throws when no library is loaded;
        // without one, nothing is ever reported as playing.
        return player_.LibraryLoaded() && player_.PlayerMode() == TMPEGPlayer::kModePlaying;
    }
    std::chrono::milliseconds position() override {
        // TMPEGPlayer's position is the value last read by Play or by its position timer, so it
        // advances in steps of the timer interval.
        return std::chrono::milliseconds(player_.Position());
    }
    void stopAndClose() override {
        player_.Stop();
        player_.Close();
    }

  private:
    TMPEGPlayer player_;
};

class MediaMusicPlayer : public MusicPlayer {
  public:
    MediaMusicPlayer(EventLoop& loop, std::function<void()> onEnd) : control_(loop) {
        control_.OnNotify = [onEnd = std::move(onEnd)](MediaPlayerControl&) { onEnd(); };
    }

    void play(const std::string& file) override {
        control_.Close();
        control_.SetFileName(file);
        control_.Open();
        control_.Play();
    }
    bool playing() override { return control_.Mode() == MediaPlayerControl::TMPModes::Playing; }
    std::chrono::milliseconds position() override { return control_.Position(); }
    void stopAndClose() override {
        control_.Stop();
        control_.Close();
    }

  private:
    MediaPlayerControl control_;
};

}  // namespace

std::unique_ptr<MusicPlayer> RealMusicPlayers::createMp3Player(
    const std::filesystem::path& libraryFolder, std::function<void()> onEnd) {
    return std::make_unique<Mp3MusicPlayer>(loop_, libraryFolder, std::move(onEnd));
}

std::unique_ptr<MusicPlayer> RealMusicPlayers::createMediaPlayer(std::function<void()> onEnd) {
    return std::make_unique<MediaMusicPlayer>(loop_, std::move(onEnd));
}

}  // namespace vexil
