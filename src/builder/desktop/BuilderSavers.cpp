#include "builder/desktop/BuilderSavers.h"

#include <filesystem>
#include <string>

#include "platform/AtomicFile.h"
#include "platform/Folders.h"

namespace vexil::desktop {

namespace fs = std::filesystem;

namespace {

// A symbolic link follows the program through upgrades, and through it the saver finds
// what lies beside the program (its plugins, the sample pictures); a hard link or a copy
// would keep the old program for ever.
void putSaver(const fs::path& program, const fs::path& target) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(target, ec))) return;
    fs::create_symlink(program, target, ec);
    if (!ec) return;
    // A file system without links: a whole copy, complete before it appears under its
    // name, executable as the program is.
    CopyFileAtomically(program, target);
}

}  // namespace

void PutBuilderSavers(const StartupGlobals& g) noexcept {
    if (g.createdSaverRole) return;
    try {
        std::error_code ec;
        // The program file itself, not a link that started it.
        const fs::path program = fs::canonical(g.executablePath, ec);
        if (ec || !fs::is_regular_file(program, ec)) return;
        const fs::path folder = Folders::system();
        fs::create_directories(folder, ec);
        for (const std::string& name : g.settings.saverFileNames) putSaver(program, folder / name);
    } catch (...) {
        // Out of memory while building a path: the savers stay missing.
    }
}

}  // namespace vexil::desktop
