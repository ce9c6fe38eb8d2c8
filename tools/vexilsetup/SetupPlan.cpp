/*
 * Builds a SetupPlan from a SetupSource without writing anything. MakeSetupPlan resolves and
 * checks the application folder, then Planner walks the sources in a fixed order: [Files], runtime
 * files, bundle files, [Registry], [INI], [Icons] and [Run]. Files come first because launchers
 * and [Run] entries look up planned files, both by name (`existing`) and for their execute bits
 * (StartOf). Each step throws ScriptError, and MakeSetupPlan turns that into one SetupError. Each
 * PlannedFile points at bytes owned by the source.
 */
#include "SetupPlan.h"

#include <sys/stat.h>

#include <algorithm>

#include "SetupError.h"
#include "SetupPaths.h"
#include "platform/BundleLayout.h"
#include "platform/Folders.h"

namespace vexil {

namespace fs = std::filesystem;

namespace {

// Compared exactly and case-sensitively, both in addFiles and in `executable`.
constexpr const char* kIdleAgent = "vexil-idle";

// Compares the last suffix.size() characters without regard to case. A text shorter than the
// suffix gives false.
bool endsWithNoCase(const std::string& text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), text.end() - suffix.size(),
                      [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

// Same length plus a case-insensitive match of the whole suffix amounts to a case-insensitive
// equality test.
bool equalNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && endsWithNoCase(a, b);
}

// Splits only at single spaces and has no quoting, so runs of spaces give no empty words. Example:
// "/S  \"a b\"" gives "/S", "\"a", "b\"".
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(' ', start), text.size());
        if (end > start) out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// A field that is present but empty is refused the same way as a missing one.
const std::string& required(const ScriptEntry& entry, const std::string& field) {
    if (entry.field(field).empty())
        throw ScriptError(entry.line,
                          UiText(QT_TRANSLATE_NOOP("vexil", "the entry has no %1"), field));
    return entry.field(field);
}

// These six constants are the only ones the script's entries may use. DefaultAppFolder has a
// smaller table of its own.
FolderConstants constantsFor(const SetupSource& source, const fs::path& appFolder) {
    return {{"app", appFolder},
            {"pf", Folders::programFiles()},
            {"sys", Folders::system()},
            {"win", Folders::windows()},
            {"group", MenuFolderFor(source.groupName()).entriesFolder},
            {"userdesktop", Folders::desktop()}};
}

// Builds the plan entry by entry; each step throws ScriptError or SetupError.
class Planner {
  public:
    Planner(const SetupSource& source, const fs::path& appFolder)
        : source_(source), constants_(constantsFor(source, appFolder)) {
        plan_.appName = source.appName();
        plan_.groupName = source.groupName();
        plan_.appFolder = appFolder;
    }

    // Returns by moving plan_ out, so each Planner makes one plan only.
    SetupPlan make() {
        for (const ScriptEntry& entry : source_.script.files) addFiles(entry);
        for (const PayloadFile& file : source_.runtimeFiles) addRuntime(file);
        for (const PayloadFile& file : source_.bundleFiles) addBundle(file);
        for (const ScriptEntry& entry : source_.script.registry) addRegistry(entry);
        for (const ScriptEntry& entry : source_.script.ini) addIni(entry);
        for (const ScriptEntry& entry : source_.script.icons) addLauncher(entry);
        for (const ScriptEntry& entry : source_.script.run) addRun(entry);
        return std::move(plan_);
    }

  private:
    // DestDir is checked even for an entry that has no files in the payload. Such an entry then
    // adds nothing.
    void addFiles(const ScriptEntry& entry) {
        const ScriptPath folder =
            SplitScriptPath(required(entry, "destdir"), constants_, entry.line);
        const auto found = source_.entryFiles.find(entry.line);
        if (found == source_.entryFiles.end()) return;
        const std::vector<PayloadFile>& files = found->second;
        // A DestName renames exactly one file, so an entry carrying several files with one
        // DestName is refused.
        if (entry.has("destname") && files.size() != 1)
            throw ScriptError(
                entry.line,
                UiText(QT_TRANSLATE_NOOP("vexil", "the setup file holds %1 files for one DestName"),
                       std::to_string(files.size())));
        for (const PayloadFile& file : files) {
            const fs::path name = entry.has("destname")
                                      ? ScriptRelativePath(entry.field("destname"), entry.line)
                                      : fs::path(file.name);
            PlannedFile planned;
            planned.label = "line " + std::to_string(entry.line) + " (" + name.string() + ")";
            // The check is against the constant's folder, not folder.full(), so the subfolder and
            // the name together must stay under the constant itself.
            planned.target = ContainedPath(folder.folder, folder.relative / name, planned.label);
            planned.bytes = &file.bytes;
            planned.mode = executable(name.string()) ? 0755 : 0644;
            planned.uninstall = !entry.flag("uninsneveruninstall");
            planned.shared = entry.flag("sharedfile");
            plan_.files.push_back(planned);
            if (entry.flag("isreadme")) plan_.readme = planned.target;
            // Only the first ".scr" placed into {sys} becomes the saver program; later ones are
            // plain files.
            if (folder.constant == "sys" && endsWithNoCase(name.string(), ".scr") &&
                !plan_.saverProgram)
                plan_.saverProgram = planned.target;
            // The name must equal "vexil-idle" exactly, so one given with a subfolder in DestName
            // does not count.
            if (folder.constant == "sys" && name == kIdleAgent) plan_.idleAgent = planned.target;
        }
    }

    // Runtime names hold no slash (ReadSetupSource ensures this), so each one lands directly in
    // {sys}. It is kept if one is already there and stays after uninstalling.
    void addRuntime(const PayloadFile& file) {
        PlannedFile planned;
        planned.label = "runtime/" + file.name;
        planned.target = ContainedPath(constants_.at("sys"), file.name, planned.label);
        planned.bytes = &file.bytes;
        planned.mode = executable(file.name) ? 0755 : 0644;
        planned.uninstall = false;
        planned.onlyIfAbsent = true;
        plan_.files.push_back(planned);
    }

    // The name keeps its bundle folder prefix, so the file lands in {sys} at that same relative
    // path.
    void addBundle(const PayloadFile& file) {
        PlannedFile planned;
        planned.label = "runtime/" + file.name;
        planned.target = ContainedPath(constants_.at("sys"), file.name, planned.label);
        planned.bytes = &file.bytes;
        // Libraries, plugins and programs are executable; texts and settings are not.
        const auto in = [&file](const std::string& folder) {
            return file.name.starts_with(std::string(kBundleFolder) + "/" + folder + "/");
        };
        // Example: a file under the bundle's "bin/" ending in ".conf" gets 0644, any other file
        // there gets 0755, and texts outside lib, plugins and bin get 0644.
        const bool program =
            in("lib") || in("plugins") || (in("bin") && !file.name.ends_with(".conf"));
        planned.mode = program ? 0755 : 0644;
        planned.shared = true;
        planned.bundle = true;
        plan_.files.push_back(planned);
    }

    void addRegistry(const ScriptEntry& entry) {
        PlannedRegistryValue value;
        const std::string& root = required(entry, "root");
        if (equalNoCase(root, "HKCU") || equalNoCase(root, "HKEY_CURRENT_USER"))
            value.root = RegistryRoot::CurrentUser;
        else if (equalNoCase(root, "HKLM") || equalNoCase(root, "HKEY_LOCAL_MACHINE"))
            value.root = RegistryRoot::LocalMachine;
        else
            throw ScriptError(
                entry.line,
                UiText(QT_TRANSLATE_NOOP("vexil", "unknown registry root \"%1\""), root));
        // An empty or missing ValueType is also refused, because it does not equal "string".
        if (!equalNoCase(entry.field("valuetype"), "string"))
            throw ScriptError(
                entry.line,
                UiText(QT_TRANSLATE_NOOP("vexil", "only string registry values can be written")));
        value.subkey = required(entry, "subkey");
        value.name = entry.field("valuename");
        // Only the data has its constants expanded; the subkey and value name are kept as written.
        value.data = ExpandValue(entry.field("valuedata"), constants_, entry.line);
        value.deleteKeyOnUninstall = entry.flag("uninsdeletekey");
        plan_.registry.push_back(value);
    }

    void addIni(const ScriptEntry& entry) {
        const ScriptPath file =
            SplitScriptPath(required(entry, "filename"), constants_, entry.line);
        PlannedIniValue value;
        // The INI file must resolve inside its constant's folder. An empty rest, such as "{app}",
        // names the folder itself.
        value.file =
            ContainedPath(file.folder, file.relative, "line " + std::to_string(entry.line));
        value.section = required(entry, "section");
        value.key = required(entry, "key");
        value.value = ExpandValue(entry.field("string"), constants_, entry.line);
        plan_.ini.push_back(value);
    }

    void addLauncher(const ScriptEntry& entry) {
        const ScriptPath name = SplitScriptPath(required(entry, "name"), constants_, entry.line);
        const std::string base = name.relative.string();
        // Example: "{group}\\My Saver" is accepted, while "{group}" or "{group}\\Sub\\My Saver" is
        // refused.
        if (name.relative.empty() || name.relative.has_parent_path())
            throw ScriptError(entry.line,
                              UiText(QT_TRANSLATE_NOOP(
                                  "vexil", "a launcher is named by one name after its folder")));
        PlannedLauncher planned;
        planned.inMenu = name.constant == "group";
        // The menu folder is made once, by the first launcher placed in {group}.
        if (planned.inMenu && !plan_.menu) plan_.menu = MenuFolderFor(plan_.groupName);
        planned.folder = name.folder;
        planned.fileBase = base;
        // The result is thrown away; the call only checks that the ".desktop" file would stay
        // inside the folder.
        ContainedPath(planned.folder, base + ".desktop", "line " + std::to_string(entry.line));
        const PlannedRun start = StartOf(plan_, existing(required(entry, "filename"), entry.line),
                                         words(entry.field("parameters")));
        planned.launcher.name = base;
        planned.launcher.program = start.program;
        planned.launcher.arguments = start.arguments;
        if (entry.has("iconfilename"))
            planned.launcher.icon = existing(entry.field("iconfilename"), entry.line);
        // Only menu launchers get the menu's category; desktop launchers have none.
        if (planned.inMenu) planned.launcher.category = plan_.menu->category;
        plan_.launchers.push_back(planned);
    }

    void addRun(const ScriptEntry& entry) {
        PlannedRun run = StartOf(plan_, existing(required(entry, "filename"), entry.line),
                                 words(entry.field("parameters")));
        run.description = entry.field("description");
        run.postInstall = entry.flag("postinstall");
        run.skipIfSilent = entry.flag("skipifsilent");
        plan_.runs.push_back(run);
    }

    // The file a launcher or [Run] entry names; when it is neither installed nor there but
    // a file of its folder has the same name in other letter case ("readme.txt" for
    // "Readme.txt"), that file.
    fs::path existing(const std::string& value, int line) const {
        // The value's folder and rest are joined and resolved so that they compare equal to the
        // resolved targets of planned files.
        const fs::path path = ResolvedPath(SplitScriptPath(value, constants_, line).full());
        std::error_code ec;
        if (isPlanned(path) || fs::exists(path, ec)) return path;
        const std::string name = path.filename().string();
        // Files planned earlier are searched before the disk, so a file this installation writes
        // wins over one with different letter case already present.
        for (const PlannedFile& file : plan_.files)
            if (file.target.parent_path() == path.parent_path() &&
                equalNoCase(file.target.filename().string(), name))
                return file.target;
        // With the error_code overload, a folder that cannot be read gives an empty range instead
        // of an exception.
        for (const auto& item : fs::directory_iterator(path.parent_path(), ec))
            if (equalNoCase(item.path().filename().string(), name)) return item.path();
        // If no match is found the path is returned unchanged, and StartOf then decides how to
        // open it.
        return path;
    }

    bool isPlanned(const fs::path& path) const {
        return std::any_of(plan_.files.begin(), plan_.files.end(),
                           [&](const PlannedFile& file) { return file.target == path; });
    }

    // The same rule sets the mode of [Files] and runtime files; bundle files use their folders
    // instead.
    static bool executable(const std::string& name) {
        return endsWithNoCase(name, ".scr") || endsWithNoCase(name, ".so") || name == kIdleAgent;
    }

    const SetupSource& source_;
    FolderConstants constants_;
    SetupPlan plan_;
};

}  // namespace

// Only {pf} and {userdesktop} are known here, so a DefaultDirName using {app} or another constant
// fails and is reported as a SetupError. Without the directive the default is "{pf}\\" plus
// AppName.
fs::path DefaultAppFolder(const SetupSource& source) {
    const FolderConstants constants = {{"pf", Folders::programFiles()},
                                       {"userdesktop", Folders::desktop()}};
    try {
        return SplitScriptPath(
                   source.script.directive("defaultdirname", "{pf}\\" + source.appName()),
                   constants, 0)
            .full();
    } catch (const ScriptError& error) {
        throw SetupError(UiText(
            QT_TRANSLATE_NOOP("vexil", "The installer script's DefaultDirName cannot be used: %1"),
            error.text()));
    }
}

SetupPlan MakeSetupPlan(const SetupSource& source, const fs::path& appFolder) {
    // The folder is resolved before it is checked, so a symbolic link cannot make an outside
    // folder look like one below $HOME.
    const fs::path folder = ResolvedPath(appFolder);
    if (!IsAllowedAppFolder(folder))
        throw SetupError(UiText(QT_TRANSLATE_NOOP("vexil",
                                                  "The folder %1 is outside your home "
                                                  "folder; choose a folder of your own."),
                                appFolder.string()));
    try {
        return Planner(source, folder).make();
    } catch (const ScriptError& error) {
        throw SetupError(UiText(QT_TRANSLATE_NOOP("vexil", "The installation was refused.")),
                         SetupError(error.text()));
    }
}

// A target counts as a program if it is the uninstaller, a planned file with any execute bit, or
// an existing regular file with any execute bit (stat follows links). Anything else is opened with
// xdg-open, and its arguments are dropped.
PlannedRun StartOf(const SetupPlan& plan, const fs::path& target,
                   std::vector<std::string> arguments) {
    bool program = target == plan.uninstaller();
    for (const PlannedFile& file : plan.files)
        program = program || (file.target == target && (file.mode & 0111) != 0);
    struct stat st;
    if (!program && ::stat(target.c_str(), &st) == 0)
        program = S_ISREG(st.st_mode) && (st.st_mode & 0111) != 0;
    PlannedRun run;
    if (program) {
        run.program = target;
        run.arguments = std::move(arguments);
    } else {
        run.program = "xdg-open";
        run.arguments = {target.string()};
    }
    return run;
}

}  // namespace vexil
