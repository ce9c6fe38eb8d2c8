#pragma once
// Shell services: opening a file, folder or URL with the desktop's default handler, and
// the display name of a file.

#include <filesystem>
#include <string>

namespace vexil {

// Opens `target` (a path or a URL) with xdg-open, started directly (no shell involved,
// so the target can never be read as a command). Returns false when it cannot start.
bool ShellOpen(const std::string& target);

// The name the desktop shows for a file: its file name (there are no 8.3 short names here).
std::string ShellDisplayName(const std::filesystem::path& path);

}  // namespace vexil
