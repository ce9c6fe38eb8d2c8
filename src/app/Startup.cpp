#include "app/Startup.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>

#include "platform/CommandRunner.h"
#include "platform/Folders.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "platform/Text.h"

namespace vexil {

namespace fs = std::filesystem;

StartupGlobals& Globals() {
    static StartupGlobals globals;
    return globals;
}

SaverKind SaverKindFromPath(std::string_view executablePath) {
    if (IFind(executablePath, "flash") != std::string_view::npos) return SaverKind::Flash;
    if (IFind(executablePath, "video") != std::string_view::npos) return SaverKind::Video;
    if (IFind(executablePath, "web") != std::string_view::npos) return SaverKind::Web;
    return SaverKind::Image;
}

uint64_t ReadParentWindow(const std::string& text) {
    std::string_view digits = Trim(text);
    int base = 10;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        digits.remove_prefix(2);
        base = 16;
    }
    uint64_t value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return 0;
    return value;
}

namespace {

// "-name" or "--name".
bool isXScreenSaverOption(std::string_view arg, std::string_view name) {
    if (arg.starts_with("--"))
        arg.remove_prefix(2);
    else if (arg.starts_with("-"))
        arg.remove_prefix(1);
    else
        return false;
    return arg == name;
}

}  // namespace

void ParseCommandLine(StartupGlobals& g, const std::string& executablePath,
                      const std::vector<std::string>& args,
                      const std::function<uint64_t()>& foregroundWindow,
                      const char* xscreensaverWindow) {
    g.saverKind = SaverKindFromPath(executablePath);
    g.runMode = RunMode::Configure;
    if (args.empty()) return;

    // XScreenSaver's conventions, anywhere on the line: "-window-id ID" previews in ID (its
    // settings program passes "--root --window-id ID", so the window wins over -root);
    // "-root" runs, hosted in $XSCREENSAVER_WINDOW when the daemon set it.
    bool root = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (isXScreenSaverOption(args[i], "window-id")) {
            g.runMode = RunMode::Preview;
            g.parentWindow = i + 1 < args.size() ? ReadParentWindow(args[i + 1]) : 0;
            return;
        }
        root = root || isXScreenSaverOption(args[i], "root");
    }
    if (root) {
        g.runMode = RunMode::Run;
        g.previousForegroundWindow = foregroundWindow();
        if (xscreensaverWindow) g.hostWindow = ReadParentWindow(xscreensaverWindow);
        return;
    }

    const std::string& first = args[0];
    std::string command = ToUpperAscii(first);
    command.erase(0, 1);
    char letter = command.empty() ? '\0' : command[0];
    switch (letter) {
        case 'A':
            if (args.size() >= 2) {
                g.runMode = RunMode::ChangePassword;
                g.parentWindow = ReadParentWindow(args[1]);
            }
            break;
        case 'C':
            g.runMode = RunMode::ConfigureRequest;
            g.previousForegroundWindow = foregroundWindow();
            break;
        case 'P':
            if (args.size() >= 2) {
                g.runMode = RunMode::Preview;
                g.parentWindow = ReadParentWindow(args[1]);
            }
            break;
        default:  // "/s", "Execute", and a lone "/" alike: run the saver
            g.runMode = RunMode::Run;
            g.previousForegroundWindow = foregroundWindow();
            break;
    }
}

namespace {

// The installation folder recorded in the registry for a settings name ("" when the value
// is missing), or nothing when the key does not exist.
std::optional<std::string> registeredInstallFolder(const std::string& settingsName) {
    auto key =
        Registry::openKey(RegistryRoot::CurrentUser, "\\Software\\Quendrel\\" + settingsName);
    if (!key) return std::nullopt;
    return key->readString("").value_or("");
}

// The settings live beside the program, unless it was installed system-wide into a folder
// its user cannot write to: then in the user's own system folder. A folder that does not
// exist (yet) keeps the settings beside the program.
fs::path settingsFolder(const fs::path& programFolder) {
    if (::access(programFolder.c_str(), W_OK) == 0) return programFolder;
    return errno == EACCES || errno == EROFS ? Folders::system() : programFolder;
}

// The user's pictures folder: xdg-user-dir's answer, else ~/Pictures. xdg-user-dir
// answers the home folder itself for a folder that is not configured (or disabled);
// the whole home is no picture folder.
fs::path userPicturesFolder() {
    const char* homeVariable = std::getenv("HOME");
    const fs::path home = homeVariable ? homeVariable : "";
    SystemCommandRunner runner;
    std::string output;
    if (runner.run("xdg-user-dir", {"PICTURES"}, std::chrono::seconds(2), &output) == 0) {
        fs::path answer(std::string(Trim(output)));
        std::error_code ec;
        if (answer.is_absolute() && !fs::equivalent(answer, home, ec)) return answer;
    }
    return home / "Pictures";
}

// The folder's pictures and those of its subfolders, down to a fixed depth, up to a cap.
// Linked folders are not entered, so a link back up cannot loop.
void addPictureTree(const fs::path& folder, std::vector<std::string>& list, int depth) {
    constexpr size_t kMaxPictures = 5000;
    constexpr int kMaxDepth = 8;
    if (list.size() >= kMaxPictures) return;
    AddFolderPictures(folder, list);
    if (list.size() > kMaxPictures) list.resize(kMaxPictures);
    if (depth >= kMaxDepth) return;
    std::vector<fs::path> subfolders;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (it->is_directory(typeEc) && !it->is_symlink(typeEc)) subfolders.push_back(it->path());
    }
    std::sort(subfolders.begin(), subfolders.end());
    for (const fs::path& sub : subfolders) addPictureTree(sub, list, depth + 1);
}

// The builder's own slideshow with nothing to show: the user's pictures, else the
// bundled samples (beside the program in the build tree, in share/ when installed). The
// program's folder is also taken from the file a link (bin/vexilpro) resolves to.
void addDefaultPictures(const fs::path& executablePath, std::vector<std::string>& list) {
    addPictureTree(userPicturesFolder(), list, 0);
    std::error_code ec;
    const fs::path resolved = fs::canonical(executablePath, ec);
    for (const fs::path& program : {executablePath, resolved}) {
        const fs::path folder = program.parent_path();
        for (const fs::path& samples :
             {folder / "samples", folder / ".." / ".." / "share" / "vexil" / "samples"}) {
            if (!list.empty() || folder.empty()) return;
            AddFolderPictures(samples.lexically_normal(), list);
        }
    }
}

}  // namespace

void InitializePaths(StartupGlobals& g, const fs::path& executablePath) {
    g.settings.Pictures.clear();
    g.settings.Music.clear();
    g.settings.Flash.clear();
    g.settings.Video.clear();
    g.settings.Web.clear();
    g.scratchList.clear();

    g.executablePath = executablePath;
    g.programFolder = executablePath.parent_path();
    g.settingsName = g.createdSaverRole ? SaverNameOf(executablePath) : "VexilPro";
    g.settingsFileName = settingsFolder(g.programFolder) / (g.settingsName + ".002");

    auto registered = registeredInstallFolder(g.settingsName);
    if (!registered) registered = registeredInstallFolder("VexilPro");
    std::string install = registered.value_or("");
    if (install.size() < 2) {  // with its separator added, shorter than 3 characters
        fs::path pro = Folders::programFiles() / "orvane" / "Screensaver Pro";
        std::error_code ec;
        g.installFolder =
            fs::is_directory(pro, ec) ? pro : Folders::programFiles() / "orvane" / "Screensaver";
    } else {
        g.installFolder = fs::path(install);
    }
    if (!g.settingsFile) g.settingsFile = std::make_unique<IniFile>(g.settingsFileName);
}

void StartUp(StartupGlobals& g, const fs::path& executablePath) {
    RandomizeFromClock();
    bool reopened = g.settingsFile != nullptr;  // a reload in the builder reads the file anew
    InitializePaths(g, executablePath);
    if (reopened) g.settingsFile->reload();
    LoadSettings(g.settings, *g.settingsFile, g.installFolder);

    const ItemFolders folders{g.installFolder, g.programFolder};
    TSaverSetting& s = g.settings;
    LoadList(*g.settingsFile, ListKind::Pictures, s.Pictures, folders);
    const bool runsSaver = g.runMode == RunMode::Run || g.runMode == RunMode::Preview;
    if (s.Pictures.empty() && runsSaver && !g.createdSaverRole && g.saverKind == SaverKind::Image)
        addDefaultPictures(g.executablePath, s.Pictures);
    LoadList(*g.settingsFile, ListKind::Music, s.Music, folders);
    LoadList(*g.settingsFile, ListKind::Flash, s.Flash, folders);
    LoadList(*g.settingsFile, ListKind::Video, s.Video, folders);
    LoadList(*g.settingsFile, ListKind::Web, s.Web, folders);

    constexpr uint8_t kIntelligentRandom = 2;
    if (s.ImageSequence == kIntelligentRandom) ShuffleList(s.Pictures);
    if (s.FlashSequence == kIntelligentRandom) ShuffleList(s.Flash);
    if (s.VideoSequence == kIntelligentRandom) ShuffleList(s.Video);
    if (s.WebSequence == kIntelligentRandom) ShuffleList(s.Web);
}

std::string SaverNameOf(const fs::path& executablePath) {
    std::string name = executablePath.filename().string();
    if (name.find('~') != std::string::npos) {  // started by a short name: ask for the long one
        std::string display = ShellDisplayName(executablePath);
        if (!display.empty()) name = display;
    }
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// A saver hosted by XScreenSaver neither takes nor obeys the lock: the daemon runs one
// saver per screen itself, and its settings preview may run beside it.
bool NeedsSingleInstance(const StartupGlobals& g) {
    return g.runMode == RunMode::Run && g.saverKind != SaverKind::Video && g.hostWindow == 0;
}

}  // namespace vexil
