/*
 * Implements project save and load as whole-file copies through the settings file. SaveProject
 * backs the settings file up, lets the caller write state into it, copies the result to the
 * project and then restores the backup. LoadProject is a single copy. Failures are reported
 * through an optional FileFailure that carries the file, the direction and errno.
 */
#include "builder/project/ProjectFile.h"

#include <cerrno>
#include <optional>
#include <string>

#include "platform/AtomicFile.h"
#include "platform/Text.h"

namespace vexil {

namespace fs = std::filesystem;

namespace {

// Notes the failure of the call that just failed on `file`.
bool failed(FileFailure* failure, const fs::path& file, bool writing) {
    // Read first, so that no later call can overwrite errno before it is kept.
    const int error = errno;
    if (failure) *failure = {file, writing, std::error_code(error, std::generic_category())};
    return false;
}

bool copyFile(const fs::path& from, const fs::path& to, FileFailure* failure) {
    const std::optional<std::string> bytes = ReadWholeFile(from);
    if (!bytes) return failed(failure, from, false);
    if (!WriteFileAtomically(to, *bytes)) return failed(failure, to, true);
    return true;
}

}  // namespace

UiText FileFailure::text() const {
    const UiText reason = error ? UiText::Literal(error.message())
                                : UiText(QT_TRANSLATE_NOOP("vexil", "unknown error"));
    return writing ? UiText(QT_TRANSLATE_NOOP("vexil", "Cannot write \"%1\": %2."), file.string(),
                            reason)
                   : UiText(QT_TRANSLATE_NOOP("vexil", "Cannot read \"%1\": %2."), file.string(),
                            reason);
}

fs::path ProjectFileName(const fs::path& chosen) {
    // The test looks anywhere in the name, so "a.fly.txt" is kept as is while "show" becomes
    // "show.fly".
    if (ToLowerAscii(chosen.string()).find(".fly") != std::string::npos) return chosen;
    return chosen.string() + ".fly";
}

bool SaveProject(const fs::path& settingsFile, const fs::path& project,
                 const std::function<bool()>& writeState, FileFailure* failure) {
    const fs::path backup = settingsFile.string() + ".bak";
    std::error_code ec;
    const bool existed = fs::exists(settingsFile, ec);
    // Without a backup the old settings could not be restored, so the save stops before writeState
    // touches the file.
    if (existed && !copyFile(settingsFile, backup, failure)) return false;
    bool written = writeState();
    if (!written) failed(failure, settingsFile, true);
    // The copy to the project runs only when writeState succeeded.
    written = written && copyFile(settingsFile, project, failure);
    if (existed) {
        // The restore runs whether the save succeeded or not; the backup is kept when the restore
        // fails, so the old bytes are not lost.
        if (copyFile(backup, settingsFile, nullptr)) fs::remove(backup, ec);
    } else {
        // A settings file that did not exist before is removed again, so a save leaves none
        // behind.
        fs::remove(settingsFile, ec);
    }
    return written;
}

bool LoadProject(const fs::path& project, const fs::path& settingsFile, FileFailure* failure) {
    return copyFile(project, settingsFile, failure);
}

}  // namespace vexil
