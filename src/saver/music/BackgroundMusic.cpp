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

BackgroundMusic::BackgroundMusic(MusicPlayerFactory& players) : factory_(players) {}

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
    if (file) {
        set_.CurrentFile = *file;
        set_.Playlist.clear();
    } else {
        SelectNext();
    }
    playCurrent();
}

void BackgroundMusic::playCurrent() {
    const std::string file = set_.CurrentFile;
    if (file.empty() || !isExistingFile(file)) return;
    try {
        if (!isMp3(file) || useMediaPlayerForMp3_) {
            mediaPlayer().play(file);
        } else {
            mp3Player().play(file);
        }
    } catch (const std::exception&) {
        // The track stays silent; with no end notification the music stops here.
    }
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
}

MusicPlayer& BackgroundMusic::mp3Player() {
    if (!mp3_) mp3_ = factory_.createMp3Player(mpegLibraryFolder_, [this] { PlayFile(); });
    return *mp3_;
}

MusicPlayer& BackgroundMusic::mediaPlayer() {
    if (!media_) media_ = factory_.createMediaPlayer([this] { PlayFile(); });
    return *media_;
}

}  // namespace vexil
