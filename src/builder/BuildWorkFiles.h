#pragma once
// The work files a build leaves for the compiler and removes once the compiler has
// reported: the script "temp.iss", the built settings file "<saver>.002", "Readme.txt" and
// the saver's bundle "bundle/".
// "License.txt", the scrambled pictures and the setup program stay.
//
// Qt-free.

#include "build/Build.h"

namespace vexil {

// Deletes each work file that exists; a file that cannot be deleted is left.
void RemoveBuildWorkFiles(const BuildResult& build);

}  // namespace vexil
