/*
 * Undoes an installation by replaying its log backwards. Uninstall visits the records from last to
 * first with Undo, which reverses each kind and, when a step fails, appends a UiText to a shared
 * problems list instead of stopping; folder records do nothing on that pass. Then it removes the
 * uninstaller and the log itself. Last, it tries each logged folder and the application folder,
 * deepest first. The caller gets back the problems; folder removals are never reported among them.
 */
#include "Uninstaller.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/IniFile.h"
#include "platform/UninstallerFiles.h"

namespace vexil {

namespace fs = std::filesystem;

namespace {

class Undo {
  public:
    // Keeps a reference to the caller's problem list, which must outlive this object.
    explicit Undo(std::vector<UiText>& problems) : problems_(problems) {}

    void operator()(const LoggedFile& record) { removeFile(record.path); }
    // The last user removes the file. Without a count nothing is known of its users, so
    // the file stays.
    void operator()(const LoggedSharedFile& record) {
        // Example: a count of 3 is written as 2 and the file stays; a count of 1 is written as 0,
        // which deletes the value, and then the file is removed. If the count cannot be written,
        // the file stays.
        const std::optional<int> users = SharedFileUsers(record.path);
        if (!users) return;
        if (!SetSharedFileUsers(record.path, *users - 1))
            problems_.emplace_back(QT_TRANSLATE_NOOP("vexil", "Cannot write the user count of %1"),
                                   record.path.string());
        else if (*users <= 1)
            removeFile(record.path);
    }
    void operator()(const LoggedFolder&) {}  // after everything else
    void operator()(const LoggedRegistryKey& record) {
        // A key that is already gone is not a problem; only a failed delete of an existing key is
        // reported.
        if (Registry::keyExists(record.root, record.subkey) &&
            !Registry::deleteKey(record.root, record.subkey))
            problems_.emplace_back(QT_TRANSLATE_NOOP("vexil", "Cannot delete the registry key %1"),
                                   record.subkey);
    }
    void operator()(const LoggedIniValue& record) {
        IniFile ini(record.file);
        if (ini.readRaw(record.section, record.key) != record.value) return;  // changed since
        // Puts back the old value, or deletes the key when it had none before the installation.
        record.previous ? ini.writeString(record.section, record.key, *record.previous)
                        : ini.deleteKey(record.section, record.key);
        if (!ini.flush())
            problems_.emplace_back(QT_TRANSLATE_NOOP("vexil", "Cannot write %1"),
                                   record.file.string());
    }
    void operator()(const LoggedXScreenSaver& record) {
        // A thrown error becomes a problem, so the remaining records are still undone.
        try {
            UnregisterXScreenSaverProgram(record.file, record.registration);
        } catch (const std::exception& error) {
            problems_.push_back(UiText::Literal(error.what()));
        }
    }

    void operator()(const LoggedIdleAgent& record) {
        if (!UninstallIdleAgent(record.install))
            problems_.emplace_back(
                QT_TRANSLATE_NOOP("vexil", "Cannot put back the idle agent's settings in %1"),
                IdleAgentSettingsFile().string());
    }

    // Removes a file or a link (never what it points to); a missing one is fine.
    void removeFile(const fs::path& path) {
        // unlink removes a link itself and never follows it; ENOENT is ignored because the file is
        // already gone.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT)
            problems_.emplace_back(QT_TRANSLATE_NOOP("vexil", "Cannot remove %1: %2"),
                                   path.string(), std::strerror(errno));
    }

  private:
    std::vector<UiText>& problems_;
};

}  // namespace

std::vector<UiText> Uninstall(const UninstallLog& log, const fs::path& logFile) {
    std::vector<UiText> problems;
    Undo undo(problems);
    // Visits records in reverse, so later steps are undone before the earlier ones they may rest
    // on.
    for (auto it = log.records.rbegin(); it != log.records.rend(); ++it) std::visit(undo, *it);
    // Removed after the records and before the folders, so the application folder can end up
    // empty.
    undo.removeFile(log.appFolder / kUninstallerName);
    undo.removeFile(logFile);
    std::vector<fs::path> folders = {log.appFolder};
    for (const LogRecord& record : log.records)
        if (const auto* folder = std::get_if<LoggedFolder>(&record))
            folders.push_back(folder->path);
    // Deepest first, so that a folder emptied by its sub-folder's removal goes too.
    std::stable_sort(folders.begin(), folders.end(), [](const fs::path& a, const fs::path& b) {
        // Orders by component count: "/a/b/c" has four components ("/", "a", "b", "c") and comes
        // before "/a/b" with three. The sort is stable, so paths of equal depth keep their order.
        return std::distance(a.begin(), a.end()) > std::distance(b.begin(), b.end());
    });
    // rmdir fails on a folder that still holds anything; that failure is ignored and not reported
    // as a problem.
    for (const fs::path& folder : folders) ::rmdir(folder.c_str());  // only when empty
    return problems;
}

}  // namespace vexil
