#pragma once
// The build page's lines in the user's language. The installer compiler reports its
// progress in English lines of a few fixed forms (it is also a command-line tool, whose
// output scripts read); the page shows those forms translated, with their file names and
// sizes as they came. A reason the compiler gives for a failure stays as it is.

#include <QString>
#include <string>

namespace vexil {

QString TranslatedProgressLine(const std::string& line);

// "Left out, not found: <item>" for a content item the build could not find.
QString TranslatedLeftOutLine(const std::string& item);

}  // namespace vexil
