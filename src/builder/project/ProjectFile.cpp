#include "builder/project/ProjectFile.h"

#include <optional>
#include <string>

#include "platform/AtomicFile.h"
#include "platform/Text.h"

namespace vexil {

namespace fs = std::filesystem;

namespace {

bool copyFile(const fs::path& from, const fs::path& to) {
    const std::optional<std::string> bytes = ReadWholeFile(from);
    return bytes && WriteFileAtomically(to, *bytes);
}

}  // namespace

fs::path ProjectFileName(const fs::path& chosen) {
    if (ToLowerAscii(chosen.string()).find(".fly") != std::string::npos) return chosen;
    return chosen.string() + ".fly";
}

bool SaveProject(const fs::path& settingsFile, const fs::path& project,
                 const std::function<bool()>& writeState) {
    const fs::path backup = settingsFile.string() + ".bak";
    std::error_code ec;
    const bool existed = fs::exists(settingsFile, ec);
    if (existed && !copyFile(settingsFile, backup)) return false;
    const bool written = writeState() && copyFile(settingsFile, project);
    if (existed) {
        if (copyFile(backup, settingsFile)) fs::remove(backup, ec);
    } else {
        fs::remove(settingsFile, ec);
    }
    return written;
}

bool LoadProject(const fs::path& project, const fs::path& settingsFile) {
    return copyFile(project, settingsFile);
}

}  // namespace vexil
