#pragma once
// The picture files the image saver shows, by extension: what a folder of pictures
// expands to, and what the builder's picture dialogs and drops take. Lower case with the
// dot; file names match them without regard to letter case.

#include <array>
#include <string_view>

namespace vexil {

// A folder's pictures come in this order, one group per extension: first the three types
// that folders have always expanded to, then the others.
inline constexpr std::array<std::string_view, 14> kPictureExtensions = {
    ".jpg",  ".gif",  ".bmp", ".jpeg", ".jpe",  ".png",  ".tif",
    ".tiff", ".webp", ".ico", ".svg",  ".heic", ".heif", ".avif"};

}  // namespace vexil
