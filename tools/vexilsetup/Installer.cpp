#include "Installer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>

#include "SetupError.h"
#include "SetupPaths.h"
#include "platform/AtomicFile.h"
#include "platform/Folders.h"
#include "platform/IdleAgentInstall.h"
#include "platform/IniFile.h"
#include "platform/Text.h"

namespace vexil {

namespace fs = std::filesystem;

namespace {

// `what` names the path as %1 and the system's reason as %2.
[[noreturn]] void fail(const char* what, const fs::path& path) {
    throw SetupError(UiText(what, path.string(), std::strerror(errno)));
}

// Everything written so far, with how to undo it. Undoing runs in reverse order and keeps
// going past a step that fails, so that as much as possible is put back.
class Transaction {
  public:
    explicit Transaction(const SetupPlan& plan) {
        log.appFolder = plan.appFolder;
        log.appName = plan.appName;
    }
    ~Transaction() {
        if (!committed_) rollback();
    }

    // Creates the missing folders down to `folder`, each recorded; folders under the
    // application folder are logged even when they were there, since they hold our files.
    void ensureFolder(const fs::path& folder) {
        std::vector<fs::path> missing;
        std::error_code ec;
        for (fs::path at = folder; !at.empty() && !fs::exists(at, ec); at = at.parent_path()) {
            missing.push_back(at);
            if (at == at.parent_path()) break;
        }
        for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
            if (::mkdir(it->c_str(), 0755) != 0)
                fail(QT_TRANSLATE_NOOP("vexil", "Cannot create the folder %1: %2"), *it);
            undo_.push_back([path = *it] { ::rmdir(path.c_str()); });
        }
        for (fs::path at = folder; at != at.parent_path(); at = at.parent_path()) {
            const bool created = std::find(missing.begin(), missing.end(), at) != missing.end();
            const bool underApp = at != log.appFolder && IsInside(at, log.appFolder);
            if (!created && !underApp) break;  // nothing above is ours either
            if (at != log.appFolder && belowSharedOrApp(at) && loggedFolders_.insert(at).second)
                log.records.push_back(LoggedFolder{at});
        }
    }

    // Writes the file under a temporary name in its folder, then renames it over the
    // destination; a file that was there is kept aside until the end.
    void writeFile(const fs::path& target, std::string_view bytes, mode_t mode, bool logIt) {
        ensureFolder(target.parent_path());
        std::string name = ".";
        name += target.filename().string();
        name += ".XXXXXX";
        std::string temp = target.parent_path() / name;
        const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
        if (fd < 0) fail(QT_TRANSLATE_NOOP("vexil", "Cannot write %1: %2"), target);
        bool ok = ::fchmod(fd, mode) == 0;
        for (size_t done = 0; ok && done < bytes.size();) {
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            ok = n > 0;
            if (ok) done += size_t(n);
        }
        ok = ok && ::fsync(fd) == 0;
        const int savedErrno = errno;
        ok = ::close(fd) == 0 && ok;
        if (!ok) {
            ::unlink(temp.c_str());
            errno = savedErrno;
            fail(QT_TRANSLATE_NOOP("vexil", "Cannot write %1: %2"), target);
        }
        const fs::path backup = keepAside(target, temp);
        if (::rename(temp.c_str(), target.c_str()) != 0) {
            const int renameErrno = errno;
            ::unlink(temp.c_str());
            if (!backup.empty()) ::rename(backup.c_str(), target.c_str());
            errno = renameErrno;
            fail(QT_TRANSLATE_NOOP("vexil", "Cannot write %1: %2"), target);
        }
        undo_.push_back([target, backup] {
            if (backup.empty())
                ::unlink(target.c_str());
            else
                ::rename(backup.c_str(), target.c_str());
        });
        if (!backup.empty()) backups_.push_back(backup);
        if (logIt) log.records.push_back(LoggedFile{target});
    }

    // For a file written by another layer (launchers, menu files): its old bytes are kept
    // in memory and put back on undo; a new one is removed.
    void guardSmallFile(const fs::path& path) {
        undo_.push_back([path, old = ReadWholeFile(path)] {
            if (old)
                WriteFileAtomically(path, *old);
            else
                ::unlink(path.c_str());
        });
    }

    // Logs the folders of a bundle file up to (not with) `top`, present or not, so that the
    // last uninstaller of the bundle removes them once they are empty.
    void logFoldersUpTo(const fs::path& file, const fs::path& top) {
        for (fs::path at = file.parent_path(); IsInside(at, top) && at != top;
             at = at.parent_path())
            if (loggedFolders_.insert(at).second) log.records.push_back(LoggedFolder{at});
    }

    void onUndo(std::function<void()> action) { undo_.push_back(std::move(action)); }

    void commit() {
        committed_ = true;
        for (const fs::path& backup : backups_) ::unlink(backup.c_str());
    }

    UninstallLog log;

  private:
    // Only folders below those an uninstaller may remove from are logged: a shared folder
    // itself (~/.local/share/applications) stays even when this installation made it.
    bool belowSharedOrApp(const fs::path& folder) {
        if (shared_.empty()) shared_ = SharedFolders();
        return std::any_of(shared_.begin(), shared_.end(),
                           [&](const fs::path& base) {
                               return IsInside(folder, base) &&
                                      ResolvedPath(folder) != ResolvedPath(base);
                           }) ||
               IsInside(folder, log.appFolder);
    }

    // A hard link to the old file under a fresh name, so that the destination is replaced
    // in one rename; empty when there was no file.
    fs::path keepAside(const fs::path& target, const std::string& temp) {
        struct stat st;
        if (::lstat(target.c_str(), &st) != 0) return {};
        if (S_ISDIR(st.st_mode)) {
            ::unlink(temp.c_str());
            errno = EISDIR;
            fail(QT_TRANSLATE_NOOP("vexil", "Cannot write %1: %2"), target);
        }
        const fs::path backup = temp + ".old";
        if (::link(target.c_str(), backup.c_str()) != 0 &&
            ::rename(target.c_str(), backup.c_str()) != 0) {
            ::unlink(temp.c_str());
            fail(QT_TRANSLATE_NOOP("vexil", "Cannot replace %1: %2"), target);
        }
        return backup;
    }

    void rollback() {
        for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) {
            try {
                (*it)();
            } catch (const std::exception&) {
                // Undoing goes on with the next step: leaving fewer traces beats stopping.
            }
        }
    }

    std::vector<std::function<void()>> undo_;
    std::vector<fs::path> backups_;
    std::set<fs::path> loggedFolders_;
    std::vector<fs::path> shared_;
    bool committed_ = false;
};

void writeRegistry(Transaction& t, const PlannedRegistryValue& value,
                   std::set<std::pair<RegistryRoot, std::string>>& loggedKeys) {
    const bool existed = Registry::keyExists(value.root, value.subkey);
    auto key = Registry::createKey(value.root, value.subkey);
    if (!key)
        throw SetupError(
            UiText(QT_TRANSLATE_NOOP("vexil", "Cannot create the registry key %1"), value.subkey));
    const std::optional<std::string> previous = key->readString(value.name);
    t.onUndo([value, existed, previous] {
        if (!existed) {
            Registry::deleteKey(value.root, value.subkey);
        } else if (auto key = Registry::openKey(value.root, value.subkey, false)) {
            previous ? key->writeString(value.name, *previous) : key->deleteValue(value.name);
        }
    });
    if (!key->writeString(value.name, value.data))
        throw SetupError(
            UiText(QT_TRANSLATE_NOOP("vexil", "Cannot write the registry value %1"), value.subkey));
    if (value.deleteKeyOnUninstall && loggedKeys.insert({value.root, value.subkey}).second)
        t.log.records.push_back(LoggedRegistryKey{value.root, value.subkey});
}

// One more user of a shared file. A file found without a count has users this setup does
// not know of (another program, an older setup): they count as one, so that the file
// outlives this installation. A reinstallation into the same folder is counted once.
void countSharedUser(Transaction& t, const fs::path& target,
                     const std::optional<UninstallLog>& earlier) {
    const LogRecord record = LoggedSharedFile{target};
    t.log.records.push_back(record);
    if (earlier && std::find(earlier->records.begin(), earlier->records.end(), record) !=
                       earlier->records.end())
        return;
    const std::optional<int> previous = SharedFileUsers(target);
    std::error_code ec;
    const bool present = fs::symlink_status(target, ec).type() != fs::file_type::not_found;
    const int users = previous.value_or(present ? 1 : 0) + 1;
    if (!SetSharedFileUsers(target, users))
        throw SetupError(
            UiText(QT_TRANSLATE_NOOP("vexil", "Cannot count the users of %1"), target.string()));
    t.onUndo([target, previous] { SetSharedFileUsers(target, previous.value_or(0)); });
}

// Whether `target` already holds exactly `bytes`, so that a shared bundle file in use by
// another saver is left as it is.
bool holds(const fs::path& target, std::string_view bytes) {
    std::error_code ec;
    if (!fs::is_regular_file(target, ec) || fs::file_size(target, ec) != bytes.size() || ec)
        return false;
    const std::optional<std::string> now = ReadWholeFile(target);
    return now && *now == bytes;
}

void writeIni(Transaction& t, const PlannedIniValue& value) {
    t.ensureFolder(value.file.parent_path());
    std::error_code ec;
    const bool existed = fs::exists(value.file, ec);
    IniFile ini(value.file);
    const std::optional<std::string> previous = ini.readRaw(value.section, value.key);
    ini.writeString(value.section, value.key, value.value);
    if (!ini.flush())
        throw SetupError(
            UiText(QT_TRANSLATE_NOOP("vexil", "Cannot write %1"), value.file.string()));
    t.onUndo([value, existed, previous] {
        if (!existed) {
            ::unlink(value.file.c_str());
            return;
        }
        IniFile ini(value.file);
        previous ? ini.writeString(value.section, value.key, *previous)
                 : ini.deleteKey(value.section, value.key);
        ini.flush();
    });
    // The value as it reads back, which is what the uninstaller compares with.
    const std::string written = ini.readRaw(value.section, value.key).value_or(value.value);
    t.log.records.push_back(
        LoggedIniValue{value.file, value.section, value.key, written, previous});
}

void writeMenu(Transaction& t, const SetupPlan& plan) {
    const MenuFolder& menu = *plan.menu;
    for (const fs::path& folder :
         {menu.entriesFolder, menu.directoryFile.parent_path(), menu.menuFile.parent_path()})
        t.ensureFolder(folder);
    t.guardSmallFile(menu.directoryFile);
    t.guardSmallFile(menu.menuFile);
    for (const fs::path& path : WriteMenuFolder(menu, plan.groupName)) {
        if (path != menu.directoryFile && path != menu.menuFile) t.guardSmallFile(path);
        t.log.records.push_back(LoggedFile{path});
    }
}

void writeLauncher(Transaction& t, const PlannedLauncher& launcher) {
    t.ensureFolder(launcher.folder);
    const fs::path expected = launcher.folder / (launcher.fileBase + ".desktop");
    t.guardSmallFile(expected);
    const fs::path written =
        WriteDesktopLauncher(launcher.folder, launcher.fileBase, launcher.launcher);
    if (written != expected) t.guardSmallFile(written);
    t.log.records.push_back(LoggedFile{written});
}

// The stored idle time stays; the saver is ours now.
void setUpIdleAgent(Transaction& t, const SetupPlan& plan) {
    const auto stored = ReadIdleAgentChoice();
    const IdleAgentInstall install = InstallIdleAgent(
        {*plan.saverProgram, stored ? stored->afterSeconds : kDefaultIdleSeconds}, *plan.idleAgent);
    t.onUndo([install] { UninstallIdleAgent(install); });
    t.log.records.push_back(LoggedIdleAgent{install});
}

void registerSaver(Transaction& t, const SetupPlan& plan) {
    const fs::path file = XScreenSaverFile();
    const XScreenSaverRegistration registration =
        RegisterXScreenSaverProgram(file, plan.appName, *plan.saverProgram);
    t.onUndo([file, registration] { UnregisterXScreenSaverProgram(file, registration); });
    t.log.records.push_back(LoggedXScreenSaver{file, registration});
}

// An earlier installation into the same folder: what its log names and this one does not
// write stays listed, so that one uninstall removes both; the INI values, the XScreenSaver
// entry and the idle agent's choice it found are the ones to go back to. A saver set the
// other way then (the session changed) keeps that record too.
void carryOver(UninstallLog& log, const UninstallLog& earlier) {
    const auto listed = [&log](const LogRecord& record) {
        return std::find(log.records.begin(), log.records.end(), record) != log.records.end();
    };
    const auto kindListed = [&log](const LogRecord& record) {
        return std::any_of(log.records.begin(), log.records.end(),
                           [&](const LogRecord& other) { return other.index() == record.index(); });
    };
    std::vector<LogRecord> kept;
    for (const LogRecord& record : earlier.records) {
        const bool removable = std::holds_alternative<LoggedFile>(record) ||
                               std::holds_alternative<LoggedSharedFile>(record) ||
                               std::holds_alternative<LoggedFolder>(record) ||
                               std::holds_alternative<LoggedRegistryKey>(record);
        const bool saverHost = std::holds_alternative<LoggedXScreenSaver>(record) ||
                               std::holds_alternative<LoggedIdleAgent>(record);
        if ((removable && !listed(record)) || (saverHost && !kindListed(record)))
            kept.push_back(record);
    }
    for (LogRecord& record : log.records) {
        for (const LogRecord& old : earlier.records) {
            auto* ini = std::get_if<LoggedIniValue>(&record);
            const auto* oldIni = std::get_if<LoggedIniValue>(&old);
            if (ini && oldIni && ini->previous == oldIni->value && ini->file == oldIni->file &&
                ini->section == oldIni->section && ini->key == oldIni->key)
                ini->previous = oldIni->previous;
            auto* saver = std::get_if<LoggedXScreenSaver>(&record);
            const auto* oldSaver = std::get_if<LoggedXScreenSaver>(&old);
            if (saver && oldSaver && saver->registration.entry.empty()) {
                XScreenSaverRegistration& now = saver->registration;
                const XScreenSaverRegistration& then = oldSaver->registration;
                now.entry = then.entry;
                now.createdFile = then.createdFile;
                now.createdDigest = then.createdDigest;
                now.previousMode = then.previousMode;
                now.previousSelected = then.previousSelected;
            }
            // Set again: what was there before the first time is what comes back.
            auto* agent = std::get_if<LoggedIdleAgent>(&record);
            const auto* oldAgent = std::get_if<LoggedIdleAgent>(&old);
            if (agent && oldAgent && agent->install.previousChoice &&
                agent->install.previousChoice->saver == agent->install.choice.saver &&
                oldAgent->install.choice.saver == agent->install.choice.saver) {
                agent->install.previousChoice = oldAgent->install.previousChoice;
                agent->install.previousEntry = oldAgent->install.previousEntry;
            }
        }
    }
    // Earlier records first: folders and files are undone in reverse order.
    log.records.insert(log.records.begin(), kept.begin(), kept.end());
}

}  // namespace

UninstallLog Install(const SetupPlan& plan, std::string_view uninstallerProgram,
                     const InstallProgress& progress) {
    const int total =
        int(plan.files.size() + plan.registry.size() + plan.ini.size() + plan.launchers.size()) +
        (plan.menu ? 1 : 0) + (plan.saverProgram ? 1 : 0) + 1;
    int done = 0;
    const auto step = [&](const UiText& what) {
        if (progress) progress(done, total, what);
        ++done;
    };
    Transaction t(plan);
    std::optional<UninstallLog> earlier;
    try {
        earlier = ReadUninstallLog(plan.uninstallLog());
    } catch (const SetupError&) {
        // No earlier installation here, or a log that cannot be trusted: it is replaced.
    }
    try {
        t.ensureFolder(plan.appFolder);
        for (const PlannedFile& file : plan.files) {
            step(UiText(QT_TRANSLATE_NOOP("vexil", "Copying %1"), file.target.filename().string()));
            std::error_code ec;
            if (file.onlyIfAbsent &&
                fs::symlink_status(file.target, ec).type() != fs::file_type::not_found)
                continue;
            const bool counted = file.shared && file.uninstall;
            if (counted) countSharedUser(t, file.target, earlier);
            if (file.bundle) t.logFoldersUpTo(file.target, Folders::system());
            if (file.bundle && holds(file.target, *file.bytes)) continue;
            t.writeFile(file.target, *file.bytes, file.mode, file.uninstall && !counted);
        }
        std::set<std::pair<RegistryRoot, std::string>> loggedKeys;
        for (const PlannedRegistryValue& value : plan.registry) {
            step(UiText(QT_TRANSLATE_NOOP("vexil", "Writing registry values")));
            writeRegistry(t, value, loggedKeys);
        }
        for (const PlannedIniValue& value : plan.ini) {
            step(UiText(QT_TRANSLATE_NOOP("vexil", "Writing %1"), value.file.filename().string()));
            writeIni(t, value);
        }
        if (plan.menu) {
            step(UiText(QT_TRANSLATE_NOOP("vexil", "Creating the menu folder")));
            writeMenu(t, plan);
        }
        for (const PlannedLauncher& launcher : plan.launchers) {
            step(UiText(QT_TRANSLATE_NOOP("vexil", "Creating the launcher %1"), launcher.fileBase));
            writeLauncher(t, launcher);
        }
        if (plan.usesIdleAgent()) {
            step(UiText(QT_TRANSLATE_NOOP("vexil", "Setting up the idle agent")));
            setUpIdleAgent(t, plan);
        } else if (plan.saverProgram) {
            step(UiText(QT_TRANSLATE_NOOP("vexil", "Registering the screensaver")));
            registerSaver(t, plan);
        }
        step(UiText(QT_TRANSLATE_NOOP("vexil", "Writing the uninstaller")));
        t.writeFile(plan.uninstaller(), uninstallerProgram, 0755, false);
        if (earlier) carryOver(t.log, *earlier);
        t.writeFile(plan.uninstallLog(), UninstallLogText(t.log), 0644, false);
    } catch (const std::exception& error) {
        throw SetupError(
            UiText(QT_TRANSLATE_NOOP("vexil", "The installation failed and was undone.")), error);
    }
    t.commit();
    if (progress) progress(total, total, UiText(QT_TRANSLATE_NOOP("vexil", "Done")));
    return t.log;
}

std::vector<UiText> StartSaverHost(const SetupPlan& plan, CommandRunner& runner,
                                   const SessionFacts& session) {
    if (!plan.saverProgram) return {};
    if (!plan.usesIdleAgent())
        return {UiText(QT_TRANSLATE_NOOP("vexil", "%1 is now XScreenSaver's screensaver."),
                       plan.appName)};
    const auto choice = ReadIdleAgentChoice();
    std::vector<UiText> text = {
        UiText(QT_TRANSLATE_NOOP("vexil",
                                 "%1 starts after %2 of idle time through the vexil idle agent (%3 "
                                 "runs no XScreenSaver). Keep that time shorter "
                                 "than the desktop's screen blank time; the idle "
                                 "time is set in %4."),
               plan.appName, IdleTimeText(choice ? choice->afterSeconds : kDefaultIdleSeconds),
               SessionDescription(session), IdleAgentSettingsFile().string())};
    if (!StartIdleAgent(runner, *plan.idleAgent))
        text.emplace_back(QT_TRANSLATE_NOOP("vexil",
                                            "The agent could not be started now; it starts "
                                            "with your next session."));
    return text;
}

}  // namespace vexil
