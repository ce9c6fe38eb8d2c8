#pragma once
// For the harnesses of code that finds its folders through the environment (the Windows
// world's root, the home folder, the XDG folders): all of them moved into the scratch
// folder, so that nothing a harness does reaches the real ones.

#include <filesystem>

namespace vexil::fuzz {

// Sets VEXIL_ROOT, HOME, XDG_DATA_HOME and XDG_CONFIG_HOME to folders under
// ScratchFolder() (created) and returns the home folder. Call once, before any of them
// is read.
std::filesystem::path UseScratchWorld();

// Whether `path`, its parent folder resolved through links, lies strictly inside the
// scratch folder: the place every path the moved folders lead to must end up.
bool InScratch(const std::filesystem::path& path);

}  // namespace vexil::fuzz
