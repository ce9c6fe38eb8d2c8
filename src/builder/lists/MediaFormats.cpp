/*
 * Holds fixed extension tables for music and video and hands them out as spans, with pictures
 * taken from the shared picture table. The same entries drive both matching file names without
 * letter case and the pattern strings built for file dialogs, so the two cannot differ.
 */
#include "builder/lists/MediaFormats.h"

#include <array>

#include "app/PictureExtensions.h"
#include "platform/Text.h"

namespace vexil {

namespace {

// The declared size must equal the number of entries, since a shorter list is padded with empty
// views that ExtensionPatterns would turn into a bare "*".
constexpr std::array<std::string_view, 13> kMusic = {".mp3",  ".wav", ".mid", ".midi", ".wma",
                                                     ".mpeg", ".mpg", ".ogg", ".oga",  ".opus",
                                                     ".flac", ".m4a", ".aac"};
constexpr std::array<std::string_view, 27> kVideo = {
    ".rm",  ".ra",  ".rmj", ".ram", ".rmm", ".mpg",  ".mpeg", ".mpe", ".mov",
    ".asx", ".asf", ".wmv", ".avi", ".gif", ".mp4",  ".m4v",  ".mkv", ".webm",
    ".ogv", ".flv", ".3gp", ".ts",  ".mts", ".m2ts", ".vob",  ".dv",  ".qt"};

}  // namespace

std::span<const std::string_view> PictureExtensions() {
    return kPictureExtensions;
}
std::span<const std::string_view> MusicExtensions() {
    return kMusic;
}
std::span<const std::string_view> VideoExtensions() {
    return kVideo;
}

bool HasListedExtension(std::string_view fileName, std::span<const std::string_view> extensions) {
    const std::string_view extension = FileExtensionOf(fileName);
    // A name with no extension matches nothing, even if a list held an empty entry.
    if (extension.empty()) return false;
    for (std::string_view listed : extensions)
        if (IEquals(extension, listed)) return true;
    return false;
}

std::string ExtensionPatterns(std::span<const std::string_view> extensions) {
    std::string patterns;
    for (std::string_view extension : extensions) {
        // Example: {".mp3", ".wav"} becomes "*.mp3;*.wav"; an empty span gives an empty string.
        if (!patterns.empty()) patterns += ';';
        patterns += '*';
        patterns += extension;
    }
    return patterns;
}

}  // namespace vexil
