#pragma once
// The wallpaper's bitmap copy: a picture of any format Qt reads, saved as a Windows
// bitmap at its own size.

#include <filesystem>

namespace vexil::desktop {

// Reads `from` and writes it as BMP to `to` (atomically). False when it cannot be read or
// written.
bool SaveAsBitmap(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace vexil::desktop
