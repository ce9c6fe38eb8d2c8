#include "RuntimeCheck.h"

#include <algorithm>
#include <set>

namespace vexil {

std::vector<MissingLibrary> MissingRuntimeLibraries(const SetupPlan& plan) {
    std::set<std::string> shipped;
    for (const PlannedFile& file : plan.files) shipped.insert(file.target.filename().string());
    std::vector<std::string> needed;
    for (const PlannedFile& file : plan.files) {
        if (file.target.extension() != ".scr" && file.target.extension() != ".SCR") continue;
        for (const std::string& soname : NeededLibraries(*file.bytes))
            if (!shipped.count(soname) &&
                std::find(needed.begin(), needed.end(), soname) == needed.end())
                needed.push_back(soname);
    }
    return MissingLibraries(needed);
}

}  // namespace vexil
