#pragma once
// The plan of an installation: every file, registry value, INI value, launcher and the
// saver's registration, with its destination resolved and checked. Making the plan writes
// nothing; an entry it cannot place safely refuses the whole installation, so nothing is
// written either.
//
// The plan points into the SetupSource it was made from (file bytes), which must outlive it.
//
// Qt-free.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "SetupSource.h"
#include "platform/DesktopEntry.h"
#include "platform/Registry.h"
#include "platform/ScreenSaverSession.h"
#include "platform/UninstallerFiles.h"

namespace vexil {

struct PlannedFile {
    std::filesystem::path target;
    const std::string* bytes = nullptr;
    mode_t mode = 0644;
    bool uninstall = true;      // false: stays on uninstall (uninsneveruninstall, runtime)
    bool onlyIfAbsent = false;  // runtime plugins: an existing one is kept
    bool shared = false;        // sharedfile: counted, removed with its last user
    // A file of the saver's bundle: shared, written only when its bytes differ, and its
    // folders up to {sys} are the installation's to remove when empty.
    bool bundle = false;
    std::string label;  // for messages: "line 12" or "runtime/libx.so"
};

struct PlannedRegistryValue {
    RegistryRoot root = RegistryRoot::CurrentUser;
    std::string subkey, name, data;
    bool deleteKeyOnUninstall = false;
};

struct PlannedIniValue {
    std::filesystem::path file;
    std::string section, key, value;
};

struct PlannedLauncher {
    std::filesystem::path folder;
    std::string fileBase;
    DesktopLauncher launcher;
    bool inMenu = false;  // in the group's menu folder
};

// A program to start after the installation ([Run] entries, the readme).
struct PlannedRun {
    std::filesystem::path program;
    std::vector<std::string> arguments;
    std::string description;
    bool postInstall = false, skipIfSilent = false;
};

struct SetupPlan {
    std::string appName, groupName;
    std::filesystem::path appFolder;
    std::vector<PlannedFile> files;
    std::vector<PlannedRegistryValue> registry;
    std::vector<PlannedIniValue> ini;
    std::vector<PlannedLauncher> launchers;
    std::optional<MenuFolder> menu;  // when a launcher goes into the group's menu folder
    std::vector<PlannedRun> runs;
    std::optional<std::filesystem::path> readme;
    std::optional<std::filesystem::path> saverProgram;  // the screensaver, set as the desktop's
    std::optional<std::filesystem::path> idleAgent;     // vexil-idle in {sys}, when carried
    // Who starts the saver; the setup program sets it from the session it runs in. The
    // idle agent needs `idleAgent`: without it the saver goes to XScreenSaver.
    SaverHost saverHost = SaverHost::XScreenSaver;

    bool usesIdleAgent() const {
        return saverProgram && idleAgent && saverHost == SaverHost::IdleAgent;
    }

    std::filesystem::path uninstaller() const { return appFolder / kUninstallerName; }
    std::filesystem::path uninstallLog() const { return appFolder / kUninstallLogName; }
};

// The application folder the script proposes: DefaultDirName expanded.
std::filesystem::path DefaultAppFolder(const SetupSource& source);

// The plan for installing into `appFolder`. Throws SetupError naming the refused entry.
SetupPlan MakeSetupPlan(const SetupSource& source, const std::filesystem::path& appFolder);

// How a file is started: programs directly, anything else (a readme) through xdg-open.
PlannedRun StartOf(const SetupPlan& plan, const std::filesystem::path& target,
                   std::vector<std::string> arguments);

}  // namespace vexil
