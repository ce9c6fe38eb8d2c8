#pragma once
// Shell services: opening a file, folder or URL with the desktop's default handler, and
// the display name of a file.

#include <filesystem>
#include <functional>
#include <string>

namespace vexil {

// Opens `target` (a path or a URL) with xdg-open, started directly (no shell involved,
// so the target can never be read as a command). Returns false when it cannot start.
bool ShellOpen(const std::string& target);
// The same; once xdg-open has ended, `ended` is called on a thread of its own with whether
// it succeeded (it fails when no program for the target is set up). On some desktops
// xdg-open ends only when the program it started ends.
bool ShellOpen(const std::string& target, std::function<void(bool succeeded)> ended);

// The name the desktop shows for a file: its file name (there are no 8.3 short names here).
std::string ShellDisplayName(const std::filesystem::path& path);

}  // namespace vexil
