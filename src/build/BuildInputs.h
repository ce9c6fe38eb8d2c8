#pragma once
// What one installer build works from, and the names it derives. The builder window and
// the command line fill a BuildInputs and call the build (build/Build.h).
//
// Folders. The build runs on this machine, so every folder it names is a real folder
// here, written with "/" and a trailing "/":
//  - work folder: the builder's install folder + "Compile/" (the four saver programs
//    "Created{Image,Flash,Video,Web}Saver.scr", the compiler and the work files
//    "<saver>.002", "temp.iss", "Readme.txt", "License.txt");
//  - program folder: the builder's own folder, holding the effect catalogue
//    "VexilSaver.001";
//  - system folder: the platform layer's system folder (Folders::system()), where the
//    MP3 library "libmpegdll.so" of the building machine lives;
//  - scratch folder: the builder's install folder + "temp/" (scrambled pictures);
//  - the Qt plugin and translations folders of this machine, which the saver's bundle
//    takes its Qt plugins and texts from (the Qt side of the builder fills them in; left
//    empty, the bundle holds no plugins and no texts);
//  - the setup program: any path, its extension ".run".
// The installed side keeps the script's constants as they are — {sys}, {app}, {pf},
// {win}, {group}, {userdesktop} — for the installer compiler to map onto the platform
// layer's folders of the machine that installs (system folder, the saver's folder under
// Program Files, the Windows folder, the menu folder, the desktop). The uninstaller is
// "unins000" without extension.

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "app/SaverSetting.h"
#include "app/Startup.h"
#include "platform/UiText.h"

namespace vexil {

class IniFile;

// A build that cannot go on; the message is for the user.
struct BuildError : std::runtime_error {
    using std::runtime_error::runtime_error;
    // The message as lines of translatable text; what() is their English.
    explicit BuildError(std::vector<UiText> lines)
        : std::runtime_error(EnglishText(lines, "\n")), lines_(std::move(lines)) {}

    // The lines for the user: one literal line for a message made from a string.
    std::vector<UiText> lines() const {
        return lines_.empty() ? std::vector{UiText::Literal(what())} : lines_;
    }

  private:
    std::vector<UiText> lines_;
};

// The error for a file that could not be written, with the system's reason taken from
// errno (permission, full disk, read-only file system): call it right after the failure.
BuildError CannotWrite(const std::filesystem::path& file);
// The same for a folder that could not be created.
BuildError CannotCreateFolder(const std::filesystem::path& folder);

struct BuildFolders {
    std::filesystem::path installFolder;   // the builder's: moved items, "Compile/", "temp/"
    std::filesystem::path programFolder;   // the builder program's folder: VexilSaver.001
    std::filesystem::path workFolder;      // saver programs and work files
    std::filesystem::path systemFolder;    // libmpegdll.so of the building machine
    std::filesystem::path qtPlugins;       // this machine's Qt plugins
    std::filesystem::path qtTranslations;  // this machine's Qt translations

    // The usual folders of a builder installed in `installFolder`: work folder
    // installFolder/Compile, system folder from the platform layer.
    static BuildFolders ForBuilder(const std::filesystem::path& installFolder,
                                   const std::filesystem::path& programFolder);
};

struct BuildInputs {
    BuildInputs(const TSaverSetting& s, IniFile& ini) : setting(s), builderSettings(ini) {}

    const TSaverSetting& setting;  // the builder's options, current
    IniFile& builderSettings;      // the builder's settings file: lists and sections
    SaverKind kind = SaverKind::Image;
    BuildFolders folders;
    std::filesystem::path outputFile;  // the setup program as chosen (".run" is added)
    // Saves `setting` into `builderSettings` first, so that the copied sections are current.
    bool saveBuilderSettings = true;
    std::function<int(int)> random;  // uniform 0..n-1; empty: the process generator
};

struct BuildNames {
    std::string saverName;
    std::string saverFileName;                // saverName + ".scr"
    std::filesystem::path outputFile;         // absolute, ending in ".run"
    std::filesystem::path buildSettingsFile;  // work folder + saverName + ".002"
};

// The saver program of a kind: "CreatedImageSaver.scr", ...
const char* SaverProgram(SaverKind kind);

// Names from the typed name ("BuildName") and the output file. Throws BuildError when no
// usable saver name is left.
BuildNames MakeBuildNames(const BuildInputs& in);

// The generator the build draws its random numbers from.
int BuildRandom(const BuildInputs& in, int n);

// A folder as the script and the settings write it: with a trailing "/".
std::string FolderText(const std::filesystem::path& folder);

}  // namespace vexil
