#pragma once
// The installer script "temp.iss": the text the installer compiler turns into the setup
// program, in its script language (sections in brackets, "Name=value" directives, entry
// lines of "Field: value" pairs separated by "; "). Saved with CR LF line ends.

#include <filesystem>
#include <string>
#include <vector>

#include "build/BuildInputs.h"
#include "build/ScriptText.h"

namespace vexil {

// Every line of the script, in order; `files` are the content files of the built settings
// (WriteBuiltSettings). Writes nothing. Throws BuildError when a name or path cannot be
// written on one line.
std::vector<std::string> ScriptLines(const BuildInputs& in, const BuildNames& names,
                                     const std::vector<PackEntry>& files);

// True when the setup shows a licence page: then the licence goes to "License.txt" in the
// work folder.
bool WantsLicense(const TSaverSetting& setting);
// Writes "License.txt" with the stored "$$" turned back into line breaks.
void WriteLicenseFile(const BuildInputs& in);

// Saves the lines, each ended by CR LF, replacing the file.
void WriteScript(const std::filesystem::path& file, const std::vector<std::string>& lines);

}  // namespace vexil
