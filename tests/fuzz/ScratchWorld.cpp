/*
 * Points the root, home and XDG folder variables at folders made inside the scratch folder, and
 * judges whether a path stays strictly inside it. UseScratchWorld must run before anything reads
 * those variables; InScratch compares against the scratch folder as resolved on its first call.
 */
#include "ScratchWorld.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "ScratchFile.h"

namespace vexil::fuzz {

namespace fs = std::filesystem;

fs::path UseScratchWorld() {
    const fs::path scratch = ScratchFolder();
    const fs::path home = scratch / "home";
    const fs::path root = scratch / "root";
    for (const fs::path& folder : {home / ".local/share", home / ".config", root})
        fs::create_directories(folder);
    // The overwrite flag 1 replaces any value the process already had.
    setenv("VEXIL_ROOT", root.c_str(), 1);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    return home;
}

bool InScratch(const fs::path& path) {
    static const fs::path scratch = fs::weakly_canonical(ScratchFolder());
    // A trailing separator, "." or ".." would name the parent itself or somewhere above it, so
    // such paths are refused.
    if (!path.is_absolute() || path.filename().empty() || path.filename() == "." ||
        path.filename() == "..")
        return false;
    std::error_code ec;
    // Only the parent is resolved, so a final link is judged by where it sits, not where it leads.
    fs::path parent = fs::weakly_canonical(path.parent_path(), ec);
    // A name longer than the system allows cannot be created, so nothing below it can
    // lead anywhere: such a path is judged by its text.
    if (ec == std::errc::filename_too_long) {
        ec.clear();
        parent = path.parent_path().lexically_normal();
    }
    if (ec) return false;
    const fs::path full = parent / path.filename();
    const auto [scratchEnd, pathAt] =
        std::mismatch(scratch.begin(), scratch.end(), full.begin(), full.end());
    // Every scratch component must match and a further one must follow: the scratch folder itself
    // fails, and so does a path whose next part is "..".
    return scratchEnd == scratch.end() && pathAt != full.end() && *pathAt != "..";
}

}  // namespace vexil::fuzz
