#pragma once
// Start-up: run mode from the command line, saver kind from the executable's path,
// folders and the settings file, and the load sequence that runs before any window.
//
// The values decided here are process-wide (`Globals()`), written during start-up and read
// by every window afterwards; everything runs on the main thread.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ContentLists.h"
#include "app/SaverSetting.h"
#include "platform/IniFile.h"

namespace vexil {

enum class RunMode : int {
    Configure = 1,
    ConfigureRequest = 2,
    Run = 3,
    Preview = 4,
    ChangePassword = 5,
};

enum class SaverKind : uint8_t { Image = 0, Flash = 1, Video = 2, Web = 3 };

// Which program this is, fixed when it is built.
struct ProgramRole {
    bool createdSaver = false;  // false: the builder program "vexilpro"
    // A created saver serves one kind whatever its installed name; the builder program
    // takes the kind from its path.
    std::optional<SaverKind> fixedKind;
};

struct StartupGlobals {
    RunMode runMode = RunMode::Configure;
    SaverKind saverKind = SaverKind::Image;
    uint64_t parentWindow = 0;              // X11 window id of the preview / password parent
    uint64_t previousForegroundWindow = 0;  // recorded in modes 2 and 3
    // Hosted by XScreenSaver: the window the daemon gave us in $XSCREENSAVER_WINDOW (0 when
    // the saver runs on its own). The saver then draws into it and leaves input to the daemon.
    uint64_t hostWindow = 0;
    bool createdSaverRole = false;
    std::filesystem::path executablePath;
    std::filesystem::path programFolder;
    std::string settingsName;
    // Beside the program; in Folders::system() when the program's folder is read-only.
    std::filesystem::path settingsFileName;
    std::filesystem::path installFolder;
    std::unique_ptr<IniFile> settingsFile;  // opened once, shared by every reader and writer
    TSaverSetting settings;                 // includes the five content lists
    std::vector<std::string> scratchList;   // the builder's working list
};

StartupGlobals& Globals();

// The saver kind named by an executable path: "flash", then "video", then "web", searched
// case-insensitively in the whole path; otherwise the image kind.
SaverKind SaverKindFromPath(std::string_view executablePath);

// args are the program arguments without the executable name. `foregroundWindow` is asked
// for the current foreground window only in the modes that record it.
void ParseCommandLine(StartupGlobals& g, const std::string& executablePath,
                      const std::vector<std::string>& args,
                      const std::function<uint64_t()>& foregroundWindow,
                      const char* xscreensaverWindow);
// Decimal (or 0x hexadecimal) window id; 0 when it is not a number.
uint64_t ReadParentWindow(const std::string& text);

// The saver's name as the user chose it: the executable's long file name without extension.
std::string SaverNameOf(const std::filesystem::path& executablePath);

void InitializePaths(StartupGlobals& g, const std::filesystem::path& executablePath);
// The load sequence: seed the generator, paths, settings, the five lists, the shuffles.
void StartUp(StartupGlobals& g, const std::filesystem::path& executablePath);

// The name of the single-instance lock that keeps a second saver from starting.
inline constexpr const char* kSingleInstanceMutex = "quendrelscreensaverp";
// Whether this start must hold the single-instance lock: run mode, any kind but video, and
// not hosted by XScreenSaver.
bool NeedsSingleInstance(const StartupGlobals& g);

}  // namespace vexil
