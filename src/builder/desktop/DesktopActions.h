#pragma once
// DesktopActions: what the builder does on the user's own desktop. It makes one of its
// savers the screensaver (the system folder's saver values, and the real daemon's
// settings: XScreenSaver, plus xfce4-screensaver or mate-screensaver on those desktops),
// stores the outcome of the password dialog, sets or clears the wallpaper (the registry
// values and the desktop the user runs), and picks the help page.
//
// Outside programs run through a CommandRunner, one argument per word, never a shell.
// Qt-free; the window converts pictures to bitmaps and shows the messages.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/CommandRunner.h"
#include "platform/ScreenSaverSession.h"
#include "platform/UiText.h"

namespace vexil::desktop {

// The runner the window's actions use: a SystemCommandRunner unless a test set another
// (nullptr puts the real one back).
CommandRunner& Runner();
void SetRunner(CommandRunner* runner);

// The session the window's actions see: CurrentSession() unless a test set another
// (nullptr puts the real one back).
SessionFacts Session();
void SetSession(const SessionFacts* session);

// --- Default screensaver -----------------------------------------------------------------

// Writes the short form of `saverFileName` as the default screensaver: "SCRNSAVE.EXE" in
// section "boot" of system.INI in the Windows folder and under "\Control Panel\Desktop",
// with "ScreenSaveActive" = "1". Errors are ignored.
void RegisterDefaultSaver(const std::string& saverFileName) noexcept;

// The desktops named by $XDG_CURRENT_DESKTOP (a colon-separated list), upper case.
std::vector<std::string> CurrentDesktops();

struct SaverInstall {
    std::filesystem::path program;     // what now runs as the screensaver
    bool registered = false;           // ~/.xscreensaver holds it and selects it
    std::filesystem::path themeEntry;  // xfce4/mate-screensaver entry written, or empty
    std::string settingsProgram;       // the settings program started, or empty
    std::string error;                 // why the settings could not be written
    // Where no XScreenSaver daemon runs: our idle agent starts the saver.
    bool idleAgent = false;
    int idleSeconds = 0;
    bool agentStarted = false;  // the agent was started now (it also starts with the session)
};

// "Set as Desktop Screensaver": the saver file `saverFileName` in the system folder, or
// `runningProgram` when that file is missing, becomes XScreenSaver's selected program.
// On XFCE and MATE (`desktops`) it also gets a screensaver theme entry, selected in that
// daemon's settings. Then the settings program of the desktop's daemon is started when
// installed (xfce4-/mate-screensaver-preferences, else xscreensaver-settings, else
// xscreensaver-demo).
SaverInstall InstallDesktopSaver(CommandRunner& runner, const std::string& saverFileName,
                                 const std::filesystem::path& runningProgram,
                                 const std::vector<std::string>& desktops);

// The idle time to propose for the idle agent: the stored choice's, else the default.
int ProposedIdleSeconds();

// "Set as Desktop Screensaver" where no XScreenSaver daemon runs: the saver (chosen as
// above) becomes the idle agent's choice, started after `idleSeconds` without input; the
// agent `agent` (vexil-idle beside the builder) gets its autostart entry and is started
// now. `error` tells why nothing was set: a missing agent or a file that cannot be written.
SaverInstall InstallAgentSaver(CommandRunner& runner, const std::string& saverFileName,
                               const std::filesystem::path& runningProgram,
                               const std::filesystem::path& agent, int idleSeconds);

// What the user is told after InstallAgentSaver succeeded, one paragraph per text.
std::vector<UiText> AgentSaverMessage(const SaverInstall& done, const SessionFacts& session);

// The theme id xfce4-screensaver and mate-screensaver give an entry of their
// "screensavers" menu folder: "screensavers-" + the file's base name.
std::string ThemeIdFor(const std::filesystem::path& entry);

// --- Screensaver password ----------------------------------------------------------------

// Stores the result of the password dialog (0 = a password was set): "ScreenSaveUsePassword"
// = 1 or 0 under "Control Panel\desktop", only when that key exists.
void StorePasswordUse(int dialogResult) noexcept;

// --- Wallpaper ---------------------------------------------------------------------------

enum class WallpaperMode { Centered = 1, Tiled = 2, Stretch = 3, Clear = 4 };

// Writes `from` as a Windows bitmap to `to`; false when it cannot be read or written.
using BitmapConverter =
    std::function<bool(const std::filesystem::path& from, const std::filesystem::path& to)>;

struct WallpaperResult {
    enum class Status {
        Done,        // set (or cleared) on the desktop named in `desktop`
        NoPicture,   // no picture, or not an existing file: nothing was changed
        Unreadable,  // the picture could not be converted to a bitmap
        NoDesktop,   // the registry values were written, but no desktop took the wallpaper
    };
    Status status = Status::Done;
    std::string desktop;  // "GNOME", "Cinnamon", "MATE", "KDE Plasma", "XFCE", "portal"
    // The registry's Active Desktop wallpaper: read, never acted on (there is none here).
    std::string activeDesktopWallpaper;
};

// Sources of translated texts (context "vexil", see platform/UiText.h).
inline constexpr const char* kNoPictureMessage =
    QT_TRANSLATE_NOOP("vexil", "Please select a image file.");
inline constexpr const char* kNoDesktopMessage =
    QT_TRANSLATE_NOOP("vexil", "No supported desktop was found to set the wallpaper on.");

// Sets (modes 1 to 3: `picture`) or clears the wallpaper: the registry values
// "TileWallPaper", "WallpaperStyle" and "Wallpaper" under "Control Panel\Desktop" (a
// picture that is not a .bmp is converted to wallpapers2.bmp in the Windows folder, and
// that file is the value), then the desktop the user runs, by `desktops`, with the
// original picture; the wallpaper portal when the desktop is unknown or its tool missing.
WallpaperResult SetWallpaper(CommandRunner& runner, WallpaperMode mode, const std::string& picture,
                             const BitmapConverter& convert,
                             const std::vector<std::string>& desktops);

// "file://" + the absolute path, percent-encoded.
std::string FileUri(const std::filesystem::path& path);
// `text` as a GVariant string literal ('…' with ' and \ escaped), so that gsettings and
// gdbus take it as that string whatever it holds.
std::string GVariantString(const std::string& text);

// --- Help --------------------------------------------------------------------------------

// The help page beside the program (help/index.html in `programFolder`), or `homepage`
// when it is missing.
std::string HelpTarget(const std::filesystem::path& programFolder, const std::string& homepage);

}  // namespace vexil::desktop
