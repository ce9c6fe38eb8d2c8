#include "saver/music/BackgroundMusic.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "platform/Random.h"
#include "platform/Text.h"

namespace vexil {

namespace {

bool isMp3(const std::string& file) {
    return IEquals(std::filesystem::path(file).extension().string(), ".mp3");
}

bool isExistingFile(const std::string& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

}  // namespace

BackgroundMusic::BackgroundMusic(MusicPlayerFactory& players, EventLoop& loop)
    : factory_(players), tick_(loop.createTimer([this] { onTick(); })) {
    tick_->setInterval(kTick);
}

BackgroundMusic::~BackgroundMusic() = default;

void BackgroundMusic::StartMusic(const MusicOptions& options,
                                 const std::vector<std::string>& musicList) {
    useMediaPlayerForMp3_ = options.MediaPlayerMp3;
    mpegLibraryFolder_ = options.mpegLibraryFolder;
    if (!options.PlayMusic || musicList.empty()) return;
    StopMusic();
    SetPlaylist(musicList, options.RandomMusic, options.LoopMusic);
    PlayFile();
}

void BackgroundMusic::SetPlaylist(const std::vector<std::string>& list, bool shuffle, bool loop) {
    set_.Playlist = list;
    set_.Shuffle = shuffle;
    set_.Loop = loop;
    RandomizeFromClock();
    set_.CurrentFile.clear();
    set_.CurrentIndex = -1;
    set_.PlayCount = -1;
}

void BackgroundMusic::ResetPlaylist() {
    set_.Playlist.clear();
    set_.CurrentFile.clear();
    set_.CurrentIndex = -1;
    set_.PlayCount = -1;
}

void BackgroundMusic::SelectNext() {
    const int n = int(set_.Playlist.size());
    if (n == 0) {
        set_.CurrentIndex = -1;
    } else if (set_.Shuffle) {
        set_.PlayCount += 1;
        set_.CurrentIndex = (set_.Loop || set_.PlayCount < n) ? Random(n) : -1;
    } else if (set_.CurrentIndex + 1 < n) {
        set_.CurrentIndex += 1;
    } else {
        set_.CurrentIndex = set_.Loop ? 0 : -1;
    }

    if (set_.CurrentIndex == -1) {
        set_.CurrentFile.clear();
        set_.PlayCount = -1;
    } else {
        set_.CurrentFile = set_.Playlist[size_t(set_.CurrentIndex)];
    }
}

void BackgroundMusic::PlayFile(const std::optional<std::string>& file) {
    watch(nullptr);
    retry_ = false;
    if (file) {
        set_.CurrentFile = *file;
        set_.Playlist.clear();
        playCurrent();
        return;
    }
    // A failed track counts as ended: the next one is tried, for one round of the list.
    const size_t round = std::max<size_t>(1, set_.Playlist.size());
    for (size_t tries = 0; tries < round; ++tries) {
        SelectNext();
        if (set_.CurrentFile.empty() || playCurrent()) return;
    }
    retry_ = true;
    tick_->setEnabled(true);
}

bool BackgroundMusic::playCurrent() {
    const std::string file = set_.CurrentFile;
    if (file.empty() || !isExistingFile(file)) return false;
    try {
        MusicPlayer& player = (!isMp3(file) || useMediaPlayerForMp3_) ? mediaPlayer() : mp3Player();
        player.play(file);
        watch(&player);
        return true;
    } catch (const std::exception&) {
        return false;  // the track stays silent; it counts as ended
    }
}

void BackgroundMusic::watch(MusicPlayer* player) {
    current_ = player;
    lastPosition_ = std::chrono::milliseconds(-1);
    stillTicks_ = 0;
    tick_->setEnabled(player != nullptr);
}

// The played time of the current track is compared tick by tick: one that stands still
// for kStallTicks ticks ends the track.
void BackgroundMusic::onTick() {
    if (retry_) return PlayFile();
    if (!current_) return tick_->setEnabled(false);
    std::chrono::milliseconds position{0};
    try {
        position = current_->position();
    } catch (const std::exception&) {
        // A player that cannot tell its position counts as standing still.
    }
    if (position != lastPosition_) {
        lastPosition_ = position;
        stillTicks_ = 0;
        return;
    }
    if (++stillTicks_ < kStallTicks) return;
    try {
        current_->stopAndClose();
    } catch (const std::exception&) {
        // The next track replaces it anyway.
    }
    PlayFile();
}

void BackgroundMusic::StopMusic() {
    for (MusicPlayer* player : {mp3_.get(), media_.get()}) {
        try {
            if (player && player->playing()) player->stopAndClose();
        } catch (const std::exception&) {
            // Stopping is best effort: a failing player is left as it is.
        }
    }
    set_.CurrentFile.clear();
    watch(nullptr);
    retry_ = false;
}

// Only the end of the track now playing starts the next: a player left with a track
// that failed may still report that track's end later.
void BackgroundMusic::trackEnded(const std::unique_ptr<MusicPlayer>& player) {
    if (player && player.get() == current_) PlayFile();
}

MusicPlayer& BackgroundMusic::mp3Player() {
    if (!mp3_) mp3_ = factory_.createMp3Player(mpegLibraryFolder_, [this] { trackEnded(mp3_); });
    return *mp3_;
}

MusicPlayer& BackgroundMusic::mediaPlayer() {
    if (!media_) media_ = factory_.createMediaPlayer([this] { trackEnded(media_); });
    return *media_;
}

}  // namespace vexil
