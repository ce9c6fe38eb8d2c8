#pragma once
// The settings the background music reads when it starts.

#include <filesystem>

namespace vexil {

struct MusicOptions {
    bool PlayMusic = true;
    bool RandomMusic = false;
    bool LoopMusic = true;
    // Play MP3 files through the media player instead of the MP3 decoder library.
    bool MediaPlayerMp3 = false;
    // Folder of the MP3 decoder library; empty: the system folder, beside the program,
    // then the library search path.
    std::filesystem::path mpegLibraryFolder;
};

}  // namespace vexil
