#pragma once
// The built settings file: the settings the installed saver starts with ("<saver>.002"
// in the work folder), written from the builder's settings file and options, together
// with the choice of every file the installation carries besides the fixed ones.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "build/BuildInputs.h"
#include "build/ScriptText.h"

namespace vexil {

// Writes the built settings file (replacing an old one) and "Readme.txt" when there is a
// readme; returns the content files for the script, in script order. Ticked items whose
// files are not there are left out and listed in `leftOut`. Throws BuildError when the
// kind's list gives the saver nothing to show, a picture cannot be read or a file cannot
// be written.
std::vector<PackEntry> WriteBuiltSettings(const BuildInputs& in, const BuildNames& names,
                                          std::vector<std::string>* leftOut = nullptr);

// Copies the keys of a section of `from` into the same section of `to`. With `filter`,
// keys naming local files are left out (they are packed under new names instead); "(URL) "
// keys stay.
void CopySection(const IniFile& from, IniFile& to, std::string_view section, bool filter);

// The image saver's background picture when it uses one and the file exists.
std::optional<std::filesystem::path> BackgroundPicture(const BuildInputs& in);
// The icon file when one is set and exists.
std::optional<std::filesystem::path> IconPicture(const BuildInputs& in);

}  // namespace vexil
