#pragma once
// The names a build gives the saver and its setup program. Pure text rules.

#include <functional>
#include <string>
#include <string_view>

namespace vexil {

// The setup program's file extension on this system (a self-extracting installer).
inline constexpr std::string_view kSetupExtension = ".run";

// The chosen setup file name, with ".run" appended unless it contains ".run" in any case.
std::string SetupFileName(std::string_view chosen);

// The file name without folder ("/" or "\"), cut before the first occurrence of its
// extension: "/out/Garden.run" → "Garden".
std::string FileBaseName(std::string_view path);

// The saver's name: the typed name without surrounding blanks, else the base name of the
// setup file; the characters file names forbid on Windows (\ / : * ? " < > |) and control
// characters removed, so that the name is safe in a path and on one script line. A name
// made of dots only reads as empty (it would name a parent folder). "vexilsaver" in any
// case gets random(100) appended. May be empty; the caller decides.
std::string SaverName(std::string_view typed, std::string_view setupFile,
                      const std::function<int(int)>& random);

// The short (8.3-style) form of a file name, used for the display-settings entry:
// blanks removed and cut to six characters + "~1" when the base has blanks or is longer
// than eight characters; "Garden.scr" stays, "Summer Garden.scr" → "Summer~1.scr".
std::string ShortSaverName(std::string_view fileName);

}  // namespace vexil
