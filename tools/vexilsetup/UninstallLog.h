#pragma once
// The uninstaller's log "unins000.dat": what an installation wrote and how to undo it.
// A text file, one record per line, fields separated by tabs; inside a field "\\", "\t",
// "\n" and "\r" stand for a backslash, a tab, a line feed and a carriage return. The first
// line is the format's name and version:
//
//   vexilsetup-uninstall-log	1
//   app	<application folder>	<application name>   the folder is removed at the end when
//   empty folder	<path>                              a folder the installation created (or
//   one
//                                                  under the application folder holding its
//                                                  files); removed when empty
//   file	<path>                                removed
//   shared	<path>                              a file several installations use: its
//                                                  user count goes down, and the file goes
//                                                  with its last user (SharedFileUsers)
//   regkey	HKCU|HKLM	<key path>                   deleted with its sub-keys
//   ini	<file>	<section>	<key>	<our value>	<previous>
//                                                  previous is "-" when the key was absent,
//                                                  "=" + the old value otherwise; put back
//                                                  only while the key still holds our value
//   xscreensaver	<file>	<entry>	<created 0|1>	<previous mode>	<previous selected>
//                	<mode>	<selected>	<created digest>
//   idleagent	<settings file>	<autostart entry>	<saver>	<seconds>	<previous saver>
//            	<previous seconds>	<previous entry>
//                                                  the idle agent's choice; previous saver
//                                                  is "-" when none was chosen, previous
//                                                  entry "-" when there was none, "=" + its
//                                                  text otherwise; undone only while the
//                                                  choice still names this saver
//
// Records are undone in reverse order, folders last (deepest first). A file is removed
// even when the user changed it since: it is one the installation wrote.
//
// Reading checks every path: absolute, no "..", and inside the application folder (which
// must be the folder that holds the log) or a folder a per-user installation writes to
// (SharedFolders); the XScreenSaver file and the idle agent's files must be the user's own. One bad
// record refuses the whole log, so a tampered log removes nothing.
//
// Qt-free.

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/IdleAgentInstall.h"
#include "platform/Registry.h"
#include "platform/XScreenSaverSettings.h"

namespace vexil {

struct LoggedFile {
    std::filesystem::path path;
    bool operator==(const LoggedFile&) const = default;
};
struct LoggedSharedFile {
    std::filesystem::path path;
    bool operator==(const LoggedSharedFile&) const = default;
};
struct LoggedFolder {
    std::filesystem::path path;
    bool operator==(const LoggedFolder&) const = default;
};
struct LoggedRegistryKey {
    RegistryRoot root = RegistryRoot::CurrentUser;
    std::string subkey;
    bool operator==(const LoggedRegistryKey&) const = default;
};
struct LoggedIniValue {
    std::filesystem::path file;
    std::string section, key, value;
    std::optional<std::string> previous;
    bool operator==(const LoggedIniValue&) const = default;
};
struct LoggedXScreenSaver {
    std::filesystem::path file;
    XScreenSaverRegistration registration;
    bool operator==(const LoggedXScreenSaver& other) const {
        return file == other.file && registration.entry == other.registration.entry;
    }
};

struct LoggedIdleAgent {
    IdleAgentInstall install;
    bool operator==(const LoggedIdleAgent& other) const {
        return install.choice.saver == other.install.choice.saver;
    }
};

using LogRecord = std::variant<LoggedFile, LoggedSharedFile, LoggedFolder, LoggedRegistryKey,
                               LoggedIniValue, LoggedXScreenSaver, LoggedIdleAgent>;

struct UninstallLog {
    std::filesystem::path appFolder;
    std::string appName;
    std::vector<LogRecord> records;
};

std::string UninstallLogText(const UninstallLog& log);

// How many installations use a shared file, kept in the registry (HKCU, one value per
// file path) as a setup on Windows keeps its shared-file counts. Absent: none counted.
std::optional<int> SharedFileUsers(const std::filesystem::path& file);
// Writes the count; 0 deletes it.
bool SetSharedFileUsers(const std::filesystem::path& file, int users);

// Parses and checks the log read from `file` (see above). Throws SetupError.
UninstallLog ReadUninstallLog(const std::filesystem::path& file);

}  // namespace vexil
