#pragma once
// The wallpaper's bitmap copy: a picture read by the saver's loaders (any format they or
// Qt read, turned by its recorded orientation, transparent parts on black), saved as a
// Windows bitmap at its shown size.

#include <filesystem>

namespace vexil::desktop {

// Reads `from` and writes it as BMP to `to` (atomically). False when it cannot be read or
// written.
bool SaveAsBitmap(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace vexil::desktop
