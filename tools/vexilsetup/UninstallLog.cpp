/*
 * Writes and reads the uninstall log. UninstallLogText turns each record into fields with
 * RecordText, then escapes them and joins them with tabs, one line per record after the header and
 * the app line. ReadUninstallLog does the reverse: it splits the file into lines and fields and
 * checks the header and the app line. It then resolves the application folder and builds one
 * PathCheck from it, which recordOf applies to every record that carries a path. Any failed check
 * throws SetupError, so a log comes back whole or not at all. SharedFileUsers and
 * SetSharedFileUsers keep per-file user counts as integer values under one HKCU key.
 */
#include "UninstallLog.h"

#include <algorithm>

#include "SetupError.h"
#include "SetupPaths.h"
#include "platform/AtomicFile.h"

namespace vexil {

namespace fs = std::filesystem;

namespace {

// ReadUninstallLog compares the first line, split at its tab and joined again by line(), with this
// text plus a line feed, so the tab here is an ordinary field separator.
constexpr const char* kHeader = "vexilsetup-uninstall-log\t1";

// Lets a field hold tabs and line breaks without splitting its line: a tab becomes a backslash
// followed by 't'. The backslash itself is doubled so that unescaped can tell an escape from a
// literal backslash.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Reverses escaped. A backslash takes the next character: 't', 'n' and 'r' become their control
// characters, and any other character, a second backslash included, stands for itself. A lone
// backslash at the very end is kept as it is.
std::string unescaped(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        out += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
    }
    return out;
}

// Escapes each field, joins the fields with tabs and ends the line with a line feed.
std::string line(const std::vector<std::string>& fields) {
    std::string out;
    for (const std::string& field : fields) {
        if (!out.empty()) out += '\t';
        out += escaped(field);
    }
    return out + "\n";
}

// Splits at every tab, so n tabs give n + 1 fields and an empty text gives one empty field.
// Unescaping comes after the split, so an escaped tab inside a field never splits it. At the last
// field, find returns npos and substr takes the rest.
std::vector<std::string> fieldsOf(const std::string& text) {
    std::vector<std::string> fields;
    for (size_t start = 0;;) {
        const size_t tab = text.find('\t', start);
        fields.push_back(unescaped(text.substr(start, tab - start)));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

// Every root other than LocalMachine is written as HKCU; recordOf accepts only these two names
// back.
const char* rootName(RegistryRoot root) {
    return root == RegistryRoot::LocalMachine ? "HKLM" : "HKCU";
}

// Visitor giving each record kind its list of fields, led by the kind name that recordOf
// dispatches on. The field counts here must match the ones recordOf expects.
struct RecordText {
    std::vector<std::string> operator()(const LoggedFile& r) const { return {"file", r.path}; }
    std::vector<std::string> operator()(const LoggedSharedFile& r) const {
        return {"shared", r.path};
    }
    std::vector<std::string> operator()(const LoggedFolder& r) const { return {"folder", r.path}; }
    std::vector<std::string> operator()(const LoggedRegistryKey& r) const {
        return {"regkey", rootName(r.root), r.subkey};
    }
    std::vector<std::string> operator()(const LoggedIniValue& r) const {
        // An absent previous value is written as "-" and a present one as "=" plus the value, so
        // an empty previous value ("=") stays distinct from none.
        return {"ini", r.file, r.section, r.key, r.value, r.previous ? "=" + *r.previous : "-"};
    }
    std::vector<std::string> operator()(const LoggedXScreenSaver& r) const {
        const XScreenSaverRegistration& x = r.registration;
        return {"xscreensaver", r.file,
                x.entry,        x.createdFile ? "1" : "0",
                x.previousMode, x.previousSelected,
                x.mode,         x.selected,
                x.createdDigest};
    }
    // Without a previous choice, the previous saver is "-" and the previous seconds are written as
    // 0.
    std::vector<std::string> operator()(const LoggedIdleAgent& r) const {
        const IdleAgentInstall& a = r.install;
        return {"idleagent",
                IdleAgentSettingsFile(),
                IdleAgentAutostartFile(),
                a.choice.saver,
                std::to_string(a.choice.afterSeconds),
                a.previousChoice ? a.previousChoice->saver.string() : "-",
                std::to_string(a.previousChoice ? a.previousChoice->afterSeconds : 0),
                a.previousEntry ? "=" + *a.previousEntry : "-"};
    }
};

// The idle agent's record: its files are the user's own, the savers named absolutely.
LoggedIdleAgent idleAgentOf(const std::vector<std::string>& f, int number) {
    // Builds the damaged-log error for this line number; callers throw it.
    const auto damaged = [number] {
        return SetupError(
            UiText(QT_TRANSLATE_NOOP("vexil", "The uninstall log is damaged (line %1)."),
                   std::to_string(number)));
    };
    // These two files are not passed through PathCheck. Each must resolve to the same place as
    // this user's own idle agent file, and any other place is refused.
    if (ResolvedPath(f[1]) != ResolvedPath(IdleAgentSettingsFile()))
        throw SetupError(
            UiText(QT_TRANSLATE_NOOP(
                       "vexil", "The uninstall log names a place outside the installation: %1"),
                   f[1]));
    if (ResolvedPath(f[2]) != ResolvedPath(IdleAgentAutostartFile()))
        throw SetupError(
            UiText(QT_TRANSLATE_NOOP(
                       "vexil", "The uninstall log names a place outside the installation: %1"),
                   f[2]));
    // Accepts only 1 to 9 decimal digits, so stoi never sees a sign or a value beyond int range:
    // the largest accepted value, 999999999, still fits.
    const auto seconds = [&](const std::string& text) {
        if (text.empty() || text.size() > 9 ||
            text.find_first_not_of("0123456789") != std::string::npos)
            throw damaged();
        return std::stoi(text);
    };
    LoggedIdleAgent record;
    record.install.choice = {f[3], seconds(f[4])};
    if (!record.install.choice.saver.is_absolute()) throw damaged();
    if (f[5] != "-") {
        record.install.previousChoice = IdleAgentChoice{f[5], seconds(f[6])};
        if (!record.install.previousChoice->saver.is_absolute()) throw damaged();
    }
    // The same "-" or "=" encoding as the ini record's previous value; anything else means the log
    // is damaged.
    if (f[7].starts_with("="))
        record.install.previousEntry = f[7].substr(1);
    else if (f[7] != "-")
        throw damaged();
    return record;
}

// Checks paths against the folders a log may name: strictly below one of them, the
// parent resolved, the name itself not (a link is removed, never followed).
class PathCheck {
  public:
    // The shared folders and the application folder are resolved once here, so every check
    // compares against resolved prefixes.
    explicit PathCheck(const fs::path& appFolder) {
        for (const fs::path& folder : SharedFolders()) folders_.push_back(ResolvedPath(folder));
        folders_.push_back(ResolvedPath(appFolder));
    }
    // Example: for "/home/u/app/bin/tool", the parent "/home/u/app/bin" is resolved through any
    // links and "tool" is appended untouched. A path ending in a separator has an empty filename
    // and is refused.
    fs::path operator()(const std::string& text) const {
        const fs::path path(text);
        bool dots = false;
        // Any "." or ".." component refuses the path, even one that would resolve inside an
        // allowed folder.
        for (const fs::path& part : path) dots = dots || part == ".." || part == ".";
        if (!path.is_absolute() || dots || path.filename().empty())
            throw SetupError(UiText(
                QT_TRANSLATE_NOOP("vexil", "The uninstall log names an unusable path: %1"), text));
        const fs::path target = ResolvedPath(path.parent_path()) / path.filename();
        for (const fs::path& folder : folders_)
            if (strictlyBelow(target, folder)) return target;
        throw SetupError(
            UiText(QT_TRANSLATE_NOOP(
                       "vexil", "The uninstall log names a place outside the installation: %1"),
                   text));
    }

  private:
    // Compares whole components: "/a/b" holds "/a/b/c" but neither "/a/bc" nor "/a/b" itself. A
    // root or empty folder holds nothing, so a folder that resolves to "/" cannot widen the check
    // to every path.
    static bool strictlyBelow(const fs::path& path, const fs::path& folder) {
        if (folder == "/" || folder.empty()) return false;
        const auto [folderEnd, pathAt] =
            std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
        return folderEnd == folder.end() && pathAt != path.end();
    }
    std::vector<fs::path> folders_;
};

void expectFields(const std::vector<std::string>& fields, size_t count, int number) {
    if (fields.size() != count)
        throw SetupError(
            UiText(QT_TRANSLATE_NOOP("vexil", "The uninstall log is damaged (line %1)."),
                   std::to_string(number)));
}

// Dispatches on the first field. Each kind checks its exact field count before reading fields, so
// the indexes below never run past the end. An unknown kind, an empty line (one empty field) among
// them, is damage.
LogRecord recordOf(const std::vector<std::string>& f, const PathCheck& check, int number) {
    const std::string& kind = f[0];
    if (kind == "file") {
        expectFields(f, 2, number);
        return LoggedFile{check(f[1])};
    }
    if (kind == "shared") {
        expectFields(f, 2, number);
        return LoggedSharedFile{check(f[1])};
    }
    if (kind == "folder") {
        expectFields(f, 2, number);
        return LoggedFolder{check(f[1])};
    }
    if (kind == "regkey") {
        expectFields(f, 3, number);
        if ((f[1] != "HKCU" && f[1] != "HKLM") || f[2].empty())
            throw SetupError(
                UiText(QT_TRANSLATE_NOOP("vexil", "The uninstall log is damaged (line %1)."),
                       std::to_string(number)));
        return LoggedRegistryKey{
            f[1] == "HKLM" ? RegistryRoot::LocalMachine : RegistryRoot::CurrentUser, f[2]};
    }
    if (kind == "ini") {
        expectFields(f, 6, number);
        // Only the INI file's path is checked; section, key and values are kept as they stand.
        LoggedIniValue value{check(f[1]), f[2], f[3], f[4], std::nullopt};
        if (f[5].starts_with("="))
            value.previous = f[5].substr(1);
        else if (f[5] != "-")
            throw SetupError(
                UiText(QT_TRANSLATE_NOOP("vexil", "The uninstall log is damaged (line %1)."),
                       std::to_string(number)));
        return value;
    }
    if (kind == "xscreensaver") {
        expectFields(f, 9, number);
        // The stored file is the current XScreenSaverFile() rather than the logged text, once the
        // two resolve to the same place.
        if (ResolvedPath(f[1]) != ResolvedPath(XScreenSaverFile()))
            throw SetupError(
                UiText(QT_TRANSLATE_NOOP(
                           "vexil", "The uninstall log names a place outside the installation: %1"),
                       f[1]));
        return LoggedXScreenSaver{XScreenSaverFile(),
                                  {f[2], f[3] == "1", f[4], f[5], f[6], f[7], f[8]}};
    }
    if (kind == "idleagent") {
        expectFields(f, 8, number);
        return idleAgentOf(f, number);
    }
    throw SetupError(UiText(QT_TRANSLATE_NOOP("vexil", "The uninstall log is damaged (line %1)."),
                            std::to_string(number)));
}

}  // namespace

// Header first, then the app line, then the records in order; ReadUninstallLog relies on this
// layout.
std::string UninstallLogText(const UninstallLog& log) {
    std::string text = std::string(kHeader) + "\n" + line({"app", log.appFolder, log.appName});
    for (const LogRecord& record : log.records) text += line(std::visit(RecordText{}, record));
    return text;
}

UninstallLog ReadUninstallLog(const fs::path& file) {
    const std::optional<std::string> text = ReadWholeFile(file);
    if (!text)
        throw SetupError(UiText(QT_TRANSLATE_NOOP("vexil", "The uninstall log %1 cannot be read."),
                                file.string()));
    std::vector<std::vector<std::string>> lines;
    // Splits at line feeds. A final line feed adds no empty line, because the loop ends when start
    // reaches the size.
    for (size_t start = 0; start < text->size();) {
        const size_t end = std::min(text->find('\n', start), text->size());
        lines.push_back(fieldsOf(text->substr(start, end - start)));
        start = end + 1;
    }
    // Fewer than two lines means there is no app line. Joining the first line again and comparing
    // it with the header refuses any other format or version.
    if (lines.size() < 2 || line(lines[0]) != std::string(kHeader) + "\n" || lines[1].size() != 3 ||
        lines[1][0] != "app")
        throw SetupError(
            UiText(QT_TRANSLATE_NOOP("vexil", "The file %1 is no uninstall log."), file.string()));
    UninstallLog log;
    log.appFolder = lines[1][1];
    log.appName = lines[1][2];
    // The log lives in the application folder it names; anything else was moved or made up.
    if (!log.appFolder.is_absolute() ||
        ResolvedPath(log.appFolder) != ResolvedPath(file.parent_path()))
        throw SetupError(UiText(QT_TRANSLATE_NOOP(
            "vexil", "The uninstall log does not belong to the folder it is in.")));
    // The resolved folder must also be one IsAllowedAppFolder accepts.
    if (!IsAllowedAppFolder(ResolvedPath(log.appFolder)))
        throw SetupError(UiText(
            QT_TRANSLATE_NOOP("vexil", "The uninstall log names a folder outside your own: %1"),
            log.appFolder.string()));
    // From here on the folder is kept resolved, so PathCheck and Uninstall work on the path the
    // checks approved.
    log.appFolder = ResolvedPath(log.appFolder);
    const PathCheck check(log.appFolder);
    // Records start at index 2. Adding 1 gives the line number a person sees in the file, so the
    // third line is reported as 3.
    for (size_t i = 2; i < lines.size(); ++i)
        log.records.push_back(recordOf(lines[i], check, int(i + 1)));
    return log;
}

namespace {
constexpr const char* kSharedFilesKey = "Software\\Quendrel\\SharedFiles";
}  // namespace

std::optional<int> SharedFileUsers(const fs::path& file) {
    const auto key = Registry::openKey(RegistryRoot::CurrentUser, kSharedFilesKey);
    // With no key there is no count at all; Undo reads that as unknown users and keeps the file.
    if (!key) return std::nullopt;
    return key->readInteger(file.string());
}

bool SetSharedFileUsers(const fs::path& file, int users) {
    auto key = Registry::createKey(RegistryRoot::CurrentUser, kSharedFilesKey);
    if (!key) return false;
    // A count of zero or below deletes the value instead of storing it, so SharedFileUsers then
    // reports no count.
    return users > 0 ? key->writeInteger(file.string(), users) : key->deleteValue(file.string());
}

}  // namespace vexil
