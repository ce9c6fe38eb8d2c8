#pragma once
// The file types the savers play, one list per kind of content: what the builder's file
// dialogs offer and what a drop on a list accepts both come from here, so that a file the
// user can pick is a file the saver shows or plays, and the other way round.
//
// Qt-free. Extensions are lower case with their dot; file names match them without regard
// to letter case.

#include <span>
#include <string>
#include <string_view>

namespace vexil {

// Pictures: every type the image saver shows (app/PictureExtensions.h).
std::span<const std::string_view> PictureExtensions();
// Music: MP3 by the MP3 library or the media player, MIDI by the synthesizer, the rest by
// the media player.
std::span<const std::string_view> MusicExtensions();
// Video files, all played by the media player (old RealMedia, Windows Media and QuickTime
// names first, then today's containers).
std::span<const std::string_view> VideoExtensions();

// Whether `fileName`'s extension (after the last "." of its last component) is listed.
bool HasListedExtension(std::string_view fileName, std::span<const std::string_view> extensions);

// The extensions as file patterns "*.a;*.b;...".
std::string ExtensionPatterns(std::span<const std::string_view> extensions);

// The picture formats as the picture page names them: "JPG, GIF, BMP, ...".
inline constexpr const char* kPictureFormatNames =
    "JPG, GIF, BMP, PNG, WebP, TIFF, SVG, ICO, HEIC, AVIF";

}  // namespace vexil
