#pragma once
// What the setup tells a person whose computer lacks libraries a saver needs: the
// libraries, their packages on this distribution, and the command that installs them.
// Qt-free.

#include <string>
#include <vector>

#include "OsRelease.h"
#include "platform/LibraryCheck.h"

namespace vexil {

// Empty when nothing is missing. Each library is named with its package where one is
// known; then the install command of the distribution's package manager (packages
// sorted, each once). On Debian and its derivatives and on Arch, libraries of no known
// package get the command that finds theirs (apt-file, pacman -F); on a distribution we
// do not know, the libraries are named only.
std::string MissingLibrariesAdvice(const std::vector<MissingLibrary>& missing, const OsRelease& os);

}  // namespace vexil
