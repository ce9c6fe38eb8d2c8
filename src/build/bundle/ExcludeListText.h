#pragma once
// The text of the data file "excludelist", compiled into the program so that the build
// needs no file beside it.

#include <string_view>

namespace vexil {

std::string_view ExcludeListText();

}  // namespace vexil
