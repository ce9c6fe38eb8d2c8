#pragma once
// Whether the saver programs a setup installs can start on this machine: the shared
// libraries they need (DT_NEEDED) must load. Libraries the setup installs itself count as
// present, and the libraries of the saver's bundle are checked for what they need in turn.
// Qt-free.

#include <vector>

#include "SetupPlan.h"
#include "platform/LibraryCheck.h"

namespace vexil {

// The libraries missing for the plan's saver programs (files ending in ".scr"), its idle
// agent and the libraries of its bundle.
std::vector<MissingLibrary> MissingRuntimeLibraries(const SetupPlan& plan);

}  // namespace vexil
