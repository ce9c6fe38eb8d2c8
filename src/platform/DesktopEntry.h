#pragma once
// DesktopEntry: freedesktop.org launchers (.desktop files) and a folder of the
// applications menu for a group of them.

#include <filesystem>
#include <string>
#include <vector>

namespace vexil {

struct DesktopLauncher {
    std::string name;               // Name=
    std::filesystem::path program;  // what Exec runs
    std::vector<std::string> arguments;
    std::filesystem::path icon;  // Icon= (absolute path); empty: no Icon key
    std::string comment;         // Comment=, optional
    std::string category;        // Categories= entry for a menu folder; empty: none
};

// The text of a Type=Application entry. Exec quotes the program and each argument the
// way the Desktop Entry Exec key requires (double quotes around words with reserved
// characters, '"', '`', '$' and '\' escaped, '%' doubled, then the string-value escapes),
// so that no name can add a field code or a second command. Name= and Comment= are
// escaped as string values; line breaks become blanks.
std::string DesktopLauncherText(const DesktopLauncher& launcher);

// One Exec argument quoted as above, before the string-value escaping of the whole key.
std::string DesktopExecWord(const std::string& word);

// Writes <folder>/<fileBase>.desktop atomically with mode 0755 (desktops start only
// trusted, executable launchers) and returns its path. fileBase is made safe: "/" and
// control characters replaced, no leading "." (an empty one becomes "launcher"). The
// folder is created. Throws std::runtime_error when the file cannot be written.
std::filesystem::path WriteDesktopLauncher(const std::filesystem::path& folder,
                                           const std::string& fileBase,
                                           const DesktopLauncher& launcher);

// A submenu of the applications menu for a group name ("My Saver"):
//  - entriesFolder: $XDG_DATA_HOME/applications/vexil-<id>/ (default ~/.local/share),
//    where the group's launchers go, each with Categories=<category>;
//  - directoryFile: $XDG_DATA_HOME/desktop-directories/vexil-<id>.directory (its name);
//  - menuFile: $XDG_CONFIG_HOME/menus/applications-merged/vexil-<id>.menu (default
//    ~/.config), which shows the entries of `category` in a submenu for the group.
// <id> keeps only [A-Za-z0-9-] of the group name, plus a short hash of the whole name so
// that different names never share an id. category is "X-Vexil-<id>".
struct MenuFolder {
    std::filesystem::path entriesFolder, directoryFile, menuFile;
    std::string category;
};
MenuFolder MenuFolderFor(const std::string& groupName);

// Writes the .directory and .menu files (atomically, folders created) for the group and
// returns the paths written. Throws std::runtime_error when one cannot be written.
std::vector<std::filesystem::path> WriteMenuFolder(const MenuFolder& folder,
                                                   const std::string& groupName);

}  // namespace vexil
