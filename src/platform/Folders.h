#pragma once
// Folders: where the Windows world lives on this machine. Everything is under one root,
// $VEXIL_ROOT when set (every test sets it), else $XDG_DATA_HOME/vexil (default
// ~/.local/share/vexil). The folders are created on first use.

#include <filesystem>

namespace vexil::Folders {

std::filesystem::path root();
std::filesystem::path windows();       // root/windows: system.INI, wallpapers2.bmp
std::filesystem::path system();        // root/windows/system32: saver files and their settings
std::filesystem::path programFiles();  // root/Program Files
std::filesystem::path favorites();     // root/Favorites
std::filesystem::path registry();      // root/registry: the hive files
// The user's desktop: `xdg-user-dir DESKTOP`, else $HOME/Desktop. Under VEXIL_ROOT it
// is root/Desktop so that tests never touch the real desktop.
std::filesystem::path desktop();
// Per-user runtime folder for lock files: $XDG_RUNTIME_DIR, else /tmp/vexil-<uid> (mode
// 0700). Under VEXIL_ROOT it is root/run, so that each Windows world (each test) has its
// own named mutexes. Empty when /tmp/vexil-<uid> exists but is not a folder of this user.
std::filesystem::path runtime();

// The user's own XDG folders (not created): $XDG_DATA_HOME, else ~/.local/share;
// $XDG_CONFIG_HOME, else ~/.config. Not moved by VEXIL_ROOT: they belong to the desktop.
std::filesystem::path dataHome();
std::filesystem::path configHome();

// The absolute path of the running executable (/proc/self/exe).
std::filesystem::path executablePath();

}  // namespace vexil::Folders
