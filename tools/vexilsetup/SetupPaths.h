#pragma once
// Where the installer script's folder constants point, and the checks that keep every
// destination inside the folder its constant names.
//
// A destination value starts with a folder constant ("{sys}\My Saver.scr",
// "{app}\sample"); the rest uses "\" between parts and is turned into a relative path here.
// A rest with ".." or another constant is refused, and so is a path that resolves (through
// symbolic links too) to a place outside its constant's folder.
//
// Qt-free.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace vexil {

// The folder constants: app, pf, sys, win, group, userdesktop.
using FolderConstants = std::map<std::string, std::filesystem::path>;

// The script's path value split at its leading constant.
struct ScriptPath {
    std::string constant;            // lower case, without braces
    std::filesystem::path folder;    // what the constant names
    std::filesystem::path relative;  // may be empty ("{app}")
    std::filesystem::path full() const { return relative.empty() ? folder : folder / relative; }
};

// Throws ScriptError (naming `line`) for a value that does not start with a known folder
// constant, or whose rest is absolute, holds ".." or holds another constant.
ScriptPath SplitScriptPath(const std::string& value, const FolderConstants& constants, int line);

// A name or relative path given in the script ("sub\\name", "{{x}"): "\\" between parts.
// Throws ScriptError for an absolute one, one with "..", or one holding a constant.
std::filesystem::path ScriptRelativePath(const std::string& text, int line);

// The path with symbolic links resolved as far as it exists.
std::filesystem::path ResolvedPath(const std::filesystem::path& path);

// `relative` under `folder`, resolved (symbolic links followed as far as they exist);
// throws SetupError naming `what` when the result leaves the folder.
std::filesystem::path ContainedPath(const std::filesystem::path& folder,
                                    const std::filesystem::path& relative, const std::string& what);

// Whether `path` (resolved) lies in `folder` (resolved) or is the folder itself.
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder);

// A value (registry data, INI string) with its constants replaced: literal "\" becomes "/",
// the folders are put in as they are.
std::string ExpandValue(const std::string& value, const FolderConstants& constants, int line);

// The folders a per-user installation may write to and an uninstaller may remove from:
// the Windows world's root, the desktop, the applications menu's folders under
// $XDG_DATA_HOME and $XDG_CONFIG_HOME. An application folder must lie below the Windows
// world's root or below $HOME (not be one of them).
std::vector<std::filesystem::path> SharedFolders();
bool IsAllowedAppFolder(const std::filesystem::path& folder);

}  // namespace vexil
