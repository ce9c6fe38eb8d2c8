#pragma once
// Project files: a project (".fly") is a copy of the builder's settings file taken at one
// moment. Saving one writes the builder's current state into the copy while the settings
// file on disk keeps its old bytes; loading one copies it over the settings file.
//
// Qt-free. Files are replaced atomically, so a failed copy leaves the old file whole.

#include <filesystem>
#include <functional>

namespace vexil {

// The file a project is saved to: the chosen name with ".fly" appended unless it holds
// ".fly" already (in any letter case).
std::filesystem::path ProjectFileName(const std::filesystem::path& chosen);

// Saves the project: the settings file is put aside, `writeState` writes the builder's
// current state into it, that is copied to `project`, and the settings file gets its old
// bytes back (or is removed again when there was none). True when the project was written.
bool SaveProject(const std::filesystem::path& settingsFile, const std::filesystem::path& project,
                 const std::function<bool()>& writeState);

// Replaces the settings file by the project. False, leaving the settings file as it was,
// when the project cannot be read or the settings file not written.
bool LoadProject(const std::filesystem::path& project, const std::filesystem::path& settingsFile);

}  // namespace vexil
