#include "RuntimeCheck.h"

#include <algorithm>
#include <set>

#include "platform/BundleLayout.h"

namespace vexil {

namespace {

bool isSaverProgram(const PlannedFile& file) {
    return file.target.extension() == ".scr" || file.target.extension() == ".SCR";
}

// A library of the saver's bundle: what it needs must come from the bundle or the system.
bool isBundledLibrary(const PlannedFile& file) {
    return file.bundle && file.target.parent_path().filename() == "lib" &&
           file.target.parent_path().parent_path().filename() == kBundleFolder;
}

}  // namespace

std::vector<MissingLibrary> MissingRuntimeLibraries(const SetupPlan& plan) {
    std::set<std::string> shipped;
    for (const PlannedFile& file : plan.files) shipped.insert(file.target.filename().string());
    std::vector<std::string> needed;
    for (const PlannedFile& file : plan.files) {
        // The idle agent starts the saver where no XScreenSaver runs: a saver it cannot
        // start is as lost as one that cannot load.
        const bool idleAgent = plan.idleAgent && file.target == *plan.idleAgent;
        if (!isSaverProgram(file) && !isBundledLibrary(file) && !idleAgent) continue;
        for (const std::string& soname : NeededLibraries(*file.bytes))
            if (!shipped.count(soname) &&
                std::find(needed.begin(), needed.end(), soname) == needed.end())
                needed.push_back(soname);
    }
    return MissingLibraries(needed);
}

}  // namespace vexil
