/*
 * Deletes a build's work files: the script, the built settings file, the Readme.txt beside the
 * script and, if one was set, the bundle folder. Errors are ignored, so each removal is still
 * tried.
 */
#include "builder/BuildWorkFiles.h"

#include <system_error>

namespace vexil {

void RemoveBuildWorkFiles(const BuildResult& build) {
    const std::filesystem::path workFolder = build.scriptFile.parent_path();
    std::error_code ec;
    std::filesystem::remove(build.scriptFile, ec);
    std::filesystem::remove(build.names.buildSettingsFile, ec);
    std::filesystem::remove(workFolder / "Readme.txt", ec);
    if (!build.bundleFolder.empty()) std::filesystem::remove_all(build.bundleFolder, ec);
}

}  // namespace vexil
