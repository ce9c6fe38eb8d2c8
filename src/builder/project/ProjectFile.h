#pragma once
// Project files: a project (".fly") is a copy of the builder's settings file taken at one
// moment. Saving one writes the builder's current state into the copy while the settings
// file on disk keeps its old bytes; loading one copies it over the settings file.
//
// Qt-free. Files are replaced atomically, so a failed copy leaves the old file whole.

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include "platform/UiText.h"

namespace vexil {

// The file a project is saved to: the chosen name with ".fly" appended unless it holds
// ".fly" already (in any letter case).
std::filesystem::path ProjectFileName(const std::filesystem::path& chosen);

// Which file a project operation could not read or write, and the system's reason.
struct FileFailure {
    std::filesystem::path file;
    bool writing = false;
    std::error_code error;

    // "Cannot write "FILE": REASON." for the user, the reason in the system's words.
    UiText text() const;
    std::string describe() const { return text().english(); }
};

// Saves the project: the settings file is put aside, `writeState` writes the builder's
// current state into it, that is copied to `project`, and the settings file gets its old
// bytes back (or is removed again when there was none). True when the project was written;
// otherwise `failure` (when given) tells what failed. A `writeState` that fails leaves its
// reason in errno.
bool SaveProject(const std::filesystem::path& settingsFile, const std::filesystem::path& project,
                 const std::function<bool()>& writeState, FileFailure* failure = nullptr);

// Replaces the settings file by the project. False, leaving the settings file as it was,
// when the project cannot be read or the settings file not written; `failure` then says
// which and why.
bool LoadProject(const std::filesystem::path& project, const std::filesystem::path& settingsFile,
                 FileFailure* failure = nullptr);

}  // namespace vexil
