/*
 * Carries out the builder's desktop actions by writing ini and registry values and by running
 * outside tools through a CommandRunner, each argument passed separately. Tests can replace the
 * runner and session through two global pointers, and a null pointer restores the real ones.
 * Installing a saver picks the program, registers it with XScreenSaver, writes and selects a theme
 * entry on MATE or XFCE, then starts the first settings program available. Setting the wallpaper
 * writes registry values first, then tries the known desktops in a fixed order, and finally the
 * portal.
 */
#include "builder/desktop/DesktopActions.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <exception>
#include <memory>
#include <system_error>

#include "build/SaverNames.h"
#include "platform/DesktopEntry.h"
#include "platform/Folders.h"
#include "platform/IdleAgentInstall.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "platform/Text.h"
#include "platform/XScreenSaverSettings.h"

namespace vexil::desktop {

namespace fs = std::filesystem;

namespace {

// Not owned. A caller that sets it must keep the object alive until it resets the pointer to null.
CommandRunner* g_runner = nullptr;
const SessionFacts* g_session = nullptr;

constexpr const char* kDesktopKey = "Control Panel\\Desktop";

// Exact match, so names are given in upper case, as CurrentDesktops produces them.
bool Has(const std::vector<std::string>& desktops, const char* name) {
    return std::find(desktops.begin(), desktops.end(), name) != desktops.end();
}

// The file base of our theme entry: "vexil-" and the label's letters and digits.
std::string ThemeFileBase(const std::string& label) {
    // Keeps only ASCII letters and digits, lowered. "Image Saver 2" gives "vexil-imagesaver2".
    std::string base = "vexil-";
    for (char c : label)
        if (std::isalnum(static_cast<unsigned char>(c)))
            base += char(std::tolower(static_cast<unsigned char>(c)));
    return base;
}

fs::path WriteThemeEntry(const std::string& label, const fs::path& program) {
    DesktopLauncher launcher;
    launcher.name = label;
    launcher.program = program;
    launcher.arguments = {"-root"};
    launcher.comment = label + " screensaver";
    launcher.category = "Screensaver";
    // The path returned is the entry's file, which becomes SaverInstall::themeEntry.
    return WriteDesktopLauncher(Folders::dataHome() / "applications/screensavers",
                                ThemeFileBase(label), launcher);
}

// --- Wallpaper on each desktop -------------------------------------------------------------

const char* GnomeOption(WallpaperMode mode) {
    // Clear, like any value outside the enum, falls through to "none".
    switch (mode) {
        case WallpaperMode::Centered:
            return "centered";
        case WallpaperMode::Tiled:
            return "wallpaper";
        case WallpaperMode::Stretch:
            return "stretched";
        case WallpaperMode::Clear:
            break;
    }
    return "none";
}

bool GSet(CommandRunner& runner, const std::string& schema, const std::string& key,
          const std::string& value) {
    // Only exit status 0 counts as success.
    return runner.run("gsettings", {"set", schema, key, value}) == 0;
}

// GNOME and its relatives, and Cinnamon (no dark variant there).
bool SetGnomeLike(CommandRunner& runner, const std::string& schema, bool darkKey,
                  WallpaperMode mode, const fs::path& picture) {
    const bool clear = mode == WallpaperMode::Clear;
    // Clearing sets the URI to the empty GVariant string ''.
    const std::string uri = GVariantString(clear ? std::string() : FileUri(picture));
    // Only this first key decides the result, so that SetWallpaper can move on to another desktop.
    // Failures of the later keys are ignored.
    if (!GSet(runner, schema, "picture-uri", uri)) return false;
    // Older GNOME has no dark variant: its failure changes nothing.
    if (darkKey) GSet(runner, schema, "picture-uri-dark", uri);
    GSet(runner, schema, "picture-options", GVariantString(GnomeOption(mode)));
    return true;
}

// MATE's picture options have no "none": an empty file name alone shows the plain colour.
bool SetMate(CommandRunner& runner, WallpaperMode mode, const fs::path& picture) {
    const std::string schema = "org.mate.background";
    const bool clear = mode == WallpaperMode::Clear;
    if (!GSet(runner, schema, "picture-filename", GVariantString(clear ? "" : picture.string())))
        return false;
    // When clearing, the picture options are left as they were.
    if (!clear) GSet(runner, schema, "picture-options", GVariantString(GnomeOption(mode)));
    return true;
}

bool SetXfce(CommandRunner& runner, WallpaperMode mode, const fs::path& picture) {
    std::string listing;
    // Lists every property of the channel, with a 10-second limit. Failure is taken to mean xfconf
    // is not usable.
    if (runner.run("xfconf-query", {"-c", "xfce4-desktop", "-l"}, std::chrono::seconds(10),
                   &listing) != 0)
        return false;
    const std::string_view suffix = "/last-image";
    std::vector<std::string> properties;
    for (std::string_view line : SplitText(listing, '\n')) {
        line = Trim(line);
        // Keeps lines such as "/backdrop/screen0/monitorHDMI-1/workspace0/last-image", which is
        // one per monitor and workspace.
        if (line.size() > suffix.size() && line.ends_with(suffix)) properties.emplace_back(line);
    }
    // A desktop that never had a picture lists none yet: the first monitor's.
    if (properties.empty())
        properties.push_back("/backdrop/screen0/monitor0/workspace0/last-image");
    // 0 shows no picture; 1 centred, 2 tiled, 3 stretched.
    const std::string style = std::to_string(mode == WallpaperMode::Clear ? 0 : int(mode));
    bool any = false;
    for (const std::string& property : properties) {
        // "/backdrop/screen0/monitor0/workspace0/last-image" gives
        // "/backdrop/screen0/monitor0/workspace0", and its style goes to ".../image-style".
        const std::string prefix = property.substr(0, property.size() - suffix.size());
        // "-n" creates the property when it is missing. When the picture cannot be set, that
        // monitor's style is skipped.
        if (mode != WallpaperMode::Clear &&
            runner.run("xfconf-query", {"-c", "xfce4-desktop", "-p", property, "-n", "-t", "string",
                                        "-s", picture.string()}) != 0)
            continue;
        // When setting a picture, a set picture counts even if the style fails. When clearing,
        // only a successful style write counts.
        if (runner.run("xfconf-query", {"-c", "xfce4-desktop", "-p", prefix + "/image-style", "-n",
                                        "-t", "int", "-s", style}) == 0 ||
            mode != WallpaperMode::Clear)
            any = true;
    }
    return any;
}

bool SetPlasma(CommandRunner& runner, WallpaperMode mode, const fs::path& picture) {
    // Centered falls to "pad".
    const char* fill = mode == WallpaperMode::Tiled     ? "tile"
                       : mode == WallpaperMode::Stretch ? "stretch"
                                                        : "pad";
    const std::string tool = "plasma-apply-wallpaperimage";
    // "--" ends the options, so a path that begins with '-' is taken as the file.
    if (runner.run(tool, {"--fill-mode", fill, "--", picture.string()}) == 0) return true;
    // Versions before the fill mode option refuse it.
    return runner.run(tool, {"--", picture.string()}) == 0;
}

bool SetThroughPortal(CommandRunner& runner, const fs::path& picture) {
    // Calls the portal's SetWallpaperURI with an empty parent window, the file URI and no options,
    // with a 30-second limit.
    return runner.run("gdbus",
                      {"call", "--session", "--dest", "org.freedesktop.portal.Desktop",
                       "--object-path", "/org/freedesktop/portal/desktop", "--method",
                       "org.freedesktop.portal.Wallpaper.SetWallpaperURI", GVariantString(""),
                       GVariantString(FileUri(picture)), "{}"},
                      std::chrono::seconds(30)) == 0;
}

}  // namespace

CommandRunner& Runner() {
    static SystemCommandRunner system;
    // The real runner is built on first call. A runner set through SetRunner takes precedence.
    return g_runner ? *g_runner : system;
}

void SetRunner(CommandRunner* runner) {
    g_runner = runner;
}

SessionFacts Session() {
    return g_session ? *g_session : CurrentSession();
}

void SetSession(const SessionFacts* session) {
    g_session = session;
}

std::vector<std::string> CurrentDesktops() {
    std::vector<std::string> out;
    // An unset variable gives an empty list, and empty segments are dropped. "ubuntu:GNOME" gives
    // {"UBUNTU", "GNOME"}.
    const char* value = std::getenv("XDG_CURRENT_DESKTOP");
    for (std::string_view name : SplitText(value ? value : "", ':'))
        if (!name.empty()) out.push_back(ToUpperAscii(name));
    return out;
}

// --- Default screensaver -----------------------------------------------------------------

void RegisterDefaultSaver(const std::string& saverFileName) noexcept {
    // Any exception, from the ini file or the registry, is swallowed to keep noexcept.
    try {
        const std::string shortName = ShortSaverName(saverFileName);
        IniFile ini(Folders::windows() / "system.INI");
        ini.writeString("boot", "SCRNSAVE.EXE", shortName);
        ini.flush();
        // A null key skips the registry values, while the ini value stays written.
        if (auto key = Registry::createKey(RegistryRoot::CurrentUser, "\\Control Panel\\Desktop")) {
            key->writeString("SCRNSAVE.EXE", shortName);
            key->writeString("ScreenSaveActive", "1");
        }
    } catch (...) {
    }
}

std::string ThemeIdFor(const fs::path& entry) {
    // ".../screensavers/vexil-imagesaver.desktop" gives "screensavers-vexil-imagesaver".
    return "screensavers-" + entry.stem().string();
}

namespace {

// The builder's own saver file of the kind, or the running program when it is missing.
fs::path ChosenSaverProgram(const std::string& saverFileName, const fs::path& runningProgram) {
    std::error_code error;
    const fs::path own = Folders::system() / saverFileName;
    // A filesystem error counts as "not a regular file" and gives the running program.
    return fs::is_regular_file(own, error) ? own : runningProgram;
}

}  // namespace

SaverInstall InstallDesktopSaver(CommandRunner& runner, const std::string& saverFileName,
                                 const fs::path& runningProgram,
                                 const std::vector<std::string>& desktops) {
    SaverInstall result;
    result.program = ChosenSaverProgram(saverFileName, runningProgram);
    const std::string label = fs::path(saverFileName).stem().string();
    try {
        // A failure is recorded, but the theme entry and the settings program are still tried.
        RegisterXScreenSaverProgram(XScreenSaverFile(), label, result.program);
        result.registered = true;
    } catch (const std::exception& e) {
        result.error = e.what();
    }

    const bool mate = Has(desktops, "MATE"), xfce = Has(desktops, "XFCE");
    if (mate || xfce) {
        try {
            result.themeEntry = WriteThemeEntry(label, result.program);
        } catch (const std::exception& e) {
            // Keeps the first error only.
            if (result.error.empty()) result.error = e.what();
        }
    }
    // Selects the theme only when its entry was written.
    if (!result.themeEntry.empty()) {
        const std::string theme = ThemeIdFor(result.themeEntry);
        if (mate && runner.available("gsettings")) {
            // A one-element list, such as ['screensavers-vexil-imagesaver'].
            runner.run("gsettings", {"set", "org.mate.screensaver", "themes",
                                     "[" + GVariantString(theme) + "]"});
            runner.run("gsettings", {"set", "org.mate.screensaver", "mode", "'single'"});
        }
        if (xfce && runner.available("xfconf-query")) {
            runner.run("xfconf-query", {"-c", "xfce4-screensaver", "-p", "/saver/themes/list", "-n",
                                        "-a", "-t", "string", "-s", theme});
            runner.run("xfconf-query", {"-c", "xfce4-screensaver", "-p", "/saver/mode", "-n", "-t",
                                        "int", "-s", "2"});
        }
    }

    std::vector<std::string> settings;
    if (mate) settings.push_back("mate-screensaver-preferences");
    if (xfce) settings.push_back("xfce4-screensaver-preferences");
    settings.push_back("xscreensaver-settings");
    settings.push_back("xscreensaver-demo");
    // Desktop-specific programs come first. The first one that is installed and starts is
    // recorded. When none starts, settingsProgram stays empty.
    for (const std::string& program : settings) {
        if (runner.available(program) && runner.start(program, {})) {
            result.settingsProgram = program;
            break;
        }
    }
    return result;
}

int ProposedIdleSeconds() {
    const auto stored = ReadIdleAgentChoice();
    return stored ? stored->afterSeconds : kDefaultIdleSeconds;
}

SaverInstall InstallAgentSaver(CommandRunner& runner, const std::string& saverFileName,
                               const fs::path& runningProgram, const fs::path& agent,
                               int idleSeconds) {
    SaverInstall result;
    result.idleAgent = true;
    // Made absolute so the stored path does not depend on the builder's working directory.
    result.program = fs::absolute(ChosenSaverProgram(saverFileName, runningProgram));
    // Zero or a negative value falls back to the default.
    result.idleSeconds = idleSeconds > 0 ? idleSeconds : kDefaultIdleSeconds;
    std::error_code error;
    // Checked before installing, so a missing agent leaves no autostart entry behind.
    if (!fs::is_regular_file(agent, error)) {
        result.error = "The idle agent " + agent.string() + " is missing.";
        return result;
    }
    try {
        InstallIdleAgent({result.program, result.idleSeconds}, fs::absolute(agent));
    } catch (const std::exception& e) {
        result.error = e.what();
        return result;
    }
    // Set even when the agent cannot start now, because agentStarted reports that separately.
    result.registered = true;
    result.agentStarted = StartIdleAgent(runner, fs::absolute(agent));
    return result;
}

std::vector<UiText> AgentSaverMessage(const SaverInstall& done, const SessionFacts& session) {
    std::vector<UiText> text = {
        UiText(QT_TRANSLATE_NOOP("vexil",
                                 "\"%1\" starts after %2 of idle time through the vexil idle "
                                 "agent (%3 runs no XScreenSaver)."),
               done.program.stem().string(), IdleTimeText(done.idleSeconds),
               SessionDescription(session)),
        UiText(QT_TRANSLATE_NOOP("vexil",
                                 "The agent starts with every session from %1. The desktop's own "
                                 "screen lock and blanking stay as they are: keep the idle time "
                                 "shorter than the desktop's screen blank time."),
               IdleAgentAutostartFile().string())};
    // The third paragraph appears only when the immediate start failed.
    if (!done.agentStarted)
        text.emplace_back(QT_TRANSLATE_NOOP("vexil",
                                            "The agent could not be started now; it starts "
                                            "with your next session."));
    return text;
}

// --- Screensaver password ----------------------------------------------------------------

void StorePasswordUse(int dialogResult) noexcept {
    try {
        // openKey, not createKey, so nothing is written when the key is absent. A result of 0
        // writes 1, and any other result writes 0.
        if (auto key = Registry::openKey(RegistryRoot::CurrentUser, "Control Panel\\desktop",
                                         /*readOnly=*/false))
            key->writeInteger("ScreenSaveUsePassword", dialogResult == 0 ? 1 : 0);
    } catch (...) {
    }
}

// --- Wallpaper ---------------------------------------------------------------------------

std::string FileUri(const fs::path& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file://";
    for (unsigned char c : fs::absolute(path).lexically_normal().string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += char(c);
        } else {
            uri += '%';
            // High nibble first, then low nibble.
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri;
}

std::string GVariantString(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        // it's becomes 'it\'s'.
        if (c == '\'' || c == '\\') out += '\\';
        out += c;
    }
    return out + "'";
}

WallpaperResult SetWallpaper(CommandRunner& runner, WallpaperMode mode, const std::string& picture,
                             const BitmapConverter& convert,
                             const std::vector<std::string>& desktops) {
    WallpaperResult result;
    const bool clear = mode == WallpaperMode::Clear;
    std::error_code error;
    fs::path original;
    if (!clear) {
        // Returns before any registry or desktop change.
        if (picture.empty() || !fs::is_regular_file(picture, error)) {
            result.status = WallpaperResult::Status::NoPicture;
            return result;
        }
        original = fs::absolute(picture, error).lexically_normal();
    }

    // The registry's values, as the system's own display settings keep them.
    fs::path value = original;
    // Compares case-insensitively, so ".bmp" and ".Bmp" are used as they are and every other
    // extension is converted.
    if (!clear && ToUpperAscii(original.extension().string()) != ".BMP") {
        value = Folders::windows() / "wallpapers2.bmp";
        // A missing or failing converter returns Unreadable before the registry is touched.
        if (!convert || !convert(original, value)) {
            result.status = WallpaperResult::Status::Unreadable;
            return result;
        }
    }
    // When clearing, only "Wallpaper" is emptied; the tile and style values stay.
    if (auto key = Registry::createKey(RegistryRoot::CurrentUser, kDesktopKey)) {
        if (!clear) {
            key->writeString("TileWallPaper", mode == WallpaperMode::Tiled ? "1" : "0");
            key->writeString("WallpaperStyle", mode == WallpaperMode::Stretch ? "2" : "0");
        }
        key->writeString("Wallpaper", clear ? std::string() : value.string());
    }
    if (auto general = Registry::openKey(
            RegistryRoot::CurrentUser, "Software\\Microsoft\\Internet Explorer\\Desktop\\General"))
        result.activeDesktopWallpaper = general->readString("wallpaper").value_or("");

    // The desktop the user runs, with the original picture.
    struct Desktop {
        std::vector<const char*> names;
        const char* tool;
        const char* label;
        // The lambdas capture by reference and run only inside this call, while runner, mode,
        // original and clear are alive.
        std::function<bool()> apply;
    };
    // Order matters: the first current desktop whose tool is installed and whose apply succeeds
    // wins. A failure falls through to the next desktop, then to the portal.
    const std::vector<Desktop> known = {
        {{"X-CINNAMON", "CINNAMON"},
         "gsettings",
         "Cinnamon",
         [&] {
             return SetGnomeLike(runner, "org.cinnamon.desktop.background", false, mode, original);
         }},
        {{"GNOME", "UNITY", "BUDGIE", "PANTHEON", "POP"},
         "gsettings",
         "GNOME",
         [&] {
             return SetGnomeLike(runner, "org.gnome.desktop.background", true, mode, original);
         }},
        {{"KDE"},
         "plasma-apply-wallpaperimage",
         "KDE Plasma",
         [&] { return !clear && SetPlasma(runner, mode, original); }},
        {{"XFCE"}, "xfconf-query", "XFCE", [&] { return SetXfce(runner, mode, original); }},
        {{"MATE"}, "gsettings", "MATE", [&] { return SetMate(runner, mode, original); }},
    };
    for (const Desktop& desktop : known) {
        const bool current = std::any_of(desktop.names.begin(), desktop.names.end(),
                                         [&](const char* name) { return Has(desktops, name); });
        if (current && runner.available(desktop.tool) && desktop.apply()) {
            result.desktop = desktop.label;
            return result;
        }
    }
    // The portal sets a picture; it cannot take one away.
    if (!clear && runner.available("gdbus") && SetThroughPortal(runner, original)) {
        result.desktop = "portal";
        return result;
    }
    // The registry values were already written by this point.
    result.status = WallpaperResult::Status::NoDesktop;
    return result;
}

// --- Help --------------------------------------------------------------------------------

std::string HelpTarget(const fs::path& programFolder, const std::string& homepage) {
    std::error_code error;
    const fs::path page = programFolder / "help" / "index.html";
    // A filesystem error counts as a missing page and gives the homepage.
    return fs::is_regular_file(page, error) ? page.string() : homepage;
}

}  // namespace vexil::desktop
