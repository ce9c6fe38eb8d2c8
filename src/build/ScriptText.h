#pragma once
// Text that goes into the installer script. Values that come from outside (names, paths)
// are made inert before they reach a line: a double quote is doubled and a "{" written
// "{{", so a value can neither end its quoted field nor name a compiler constant; a
// control character (a line break could start a new script line) cannot be written at
// all and fails the build.

#include <string>
#include <string_view>
#include <vector>

namespace vexil {

// The value as the script writes it; throws BuildError on a control character.
std::string ScriptValue(std::string_view value);

// One file for the [Files] section. `source` and `destName` are plain values (escaped when
// written); `destDir` and `flags` are script text.
struct PackEntry {
    std::string source;
    std::string destDir;
    std::string destName;  // empty: the file keeps its name
    std::string flags;     // empty: none
};

// Source:"<source>"; DestDir: "<destDir>"[; destname: "<name>"][; flags: <flags>]
std::string FilesLine(const PackEntry& entry);

}  // namespace vexil
