/*
 * Turns the build inputs, names and content files into the installer script's lines, and writes
 * those lines and the licence file. ScriptLines emits [Setup], [Files], [Registry], [INI], [Run]
 * and, unless icons are off, [Icons], in that order. Names and paths pass through ScriptValue
 * before they are pasted in. Whether the idle agent, the icon and the background exist is checked
 * at the moment the lines are made. WriteLicenseFile and WriteScript replace their files and throw
 * CannotWrite when they fail.
 */
#include "build/InstallerScript.h"

#include <system_error>

#include "build/BuiltSettings.h"
#include "build/SaverNames.h"
#include "platform/AtomicFile.h"
#include "platform/UninstallerFiles.h"

namespace vexil {

namespace fs = std::filesystem;

namespace {

std::string inQuotes(std::string_view value) {
    // ScriptValue is where a value that cannot go on one line throws. The quotes keep a path with
    // spaces as one value.
    return "\"" + ScriptValue(value) + "\"";
}

}  // namespace

bool WantsLicense(const TSaverSetting& setting) {
    // A licence that is ticked but empty shows no page, and no file is written for it.
    return setting.Build_ShowInstallLicense && !setting.Build_LicenseText.empty();
}

void WriteLicenseFile(const BuildInputs& in) {
    const fs::path file = in.folders.workFolder / "License.txt";
    std::error_code ec;
    // The work folder may not exist yet; a failure to create it shows up as the write failing.
    fs::create_directories(in.folders.workFolder, ec);
    if (!WriteFileAtomically(file, DecodeLineBreaks(in.setting.Build_LicenseText)))
        throw CannotWrite(file);
}

std::vector<std::string> ScriptLines(const BuildInputs& in, const BuildNames& names,
                                     const std::vector<PackEntry>& files) {
    const TSaverSetting& s = in.setting;
    // The name and program file go through ScriptValue once here and are then reused in many
    // lines.
    const std::string name = ScriptValue(names.saverName);
    const std::string program = ScriptValue(names.saverFileName);
    const std::string work = FolderText(in.folders.workFolder);
    const std::string output = names.outputFile.string();
    std::vector<std::string> lines;
    const auto add = [&lines](std::string line) { lines.push_back(std::move(line)); };

    add("[Setup]");
    add("AppName=" + name);
    add("AppVerName=" + name);
    add("DefaultDirName={pf}\\" + name);
    add("DefaultGroupName=" + name);
    // The folder comes from the absolute ".run" path: "/home/u/Sky.run" gives "/home/u/".
    add("outputdir=" + inQuotes(FolderText(names.outputFile.parent_path())));
    add("OutputBaseFilename=" + inQuotes(FileBaseName(output)));
    if (s.Build_DisableSetupPrompt) {
        for (const char* line :
             {"DisableStartupPrompt=yes", "DisableReadyPage=yes", "DisableAppendDir=yes",
              "DisableDirPage=yes", "DisableFinishedPage=yes", "DisableProgramGroupPage=yes",
              "DisableReadyMemo=yes"})
            add(line);
    }
    // This must match the file WriteLicenseFile writes into the work folder.
    if (WantsLicense(s)) add("LicenseFile=" + inQuotes(work + "License.txt"));

    add("[Files]");
    // The kind's saver program is installed under the saver's own file name: CreatedImageSaver.scr
    // becomes, say, "Sky.scr" in {sys}.
    add("Source:" + inQuotes(work + SaverProgram(in.kind)) +
        "; DestDir: \"{sys}\\\"; DestName: \"" + program + "\"");
    for (const PackEntry& entry : files) add(FilesLine(entry));
    // The built settings file goes beside the saver in {sys}, under the saver's name plus ".002".
    add("Source:" + inQuotes(names.buildSettingsFile.string()) +
        "; DestDir: \"{sys}\\\"; DestName: \"" + name + ".002\"");
    // The effect catalogue stays behind after an uninstall.
    add("Source:" + inQuotes(FolderText(in.folders.programFolder) + "VexilSaver.001") +
        "; DestDir: \"{sys}\\\"; flags: uninsneveruninstall");
    // The idle agent, which starts the saver where no XScreenSaver daemon runs; the savers
    // share one copy, counted like the MP3 library. Carried when it is beside the builder.
    const fs::path agent = in.folders.programFolder / "vexil-idle";
    // An error while checking counts as absent, and the agent is then simply not carried.
    if (std::error_code ec; fs::is_regular_file(agent, ec))
        add("Source:" + inQuotes(agent.string()) + "; DestDir: \"{sys}\\\"; flags: sharedfile");
    const auto icon = IconPicture(in);
    if (icon)
        add("Source:" + inQuotes(icon->string()) +
            "; DestDir: \"{app}\\\"; DestName: \"icon.ico\"");
    if (const auto background = BackgroundPicture(in))
        add("Source:" + inQuotes(background->string()) + "; DestDir: \"{app}\\\"");

    add("[Registry]");
    // The same key is written under both roots, and each is deleted on uninstall.
    for (const char* root : {"HKLM", "HKCU"})
        add(std::string("Root: ") + root + "; Subkey: \"Software\\Quendrel\\" + name +
            "\"; ValueType: string; ValueName: \"\"; ValueData: {app}; flags: uninsdeletekey");

    add("[INI]");
    // The SCRNSAVE.EXE key in [boot] points to the installed saver by the name ShortSaverName
    // gives.
    add("Filename: \"{win}\\system.INI\"; Section: \"boot\"; Key: \"SCRNSAVE.EXE\"; String: "
        "\"{sys}\\" +
        ScriptValue(ShortSaverName(names.saverFileName)) + "\"");

    add("[Run]");
    add("Filename: \"{sys}\\" + program +
        "\"; Parameters: \"Execute\"; Description: \"Run Screensaver\"; Flags: postinstall "
        "nowait skipifsilent");

    // With icons off, the whole [Icons] section is left out, the uninstall shortcut included.
    if (!s.Build_NotCreateIcons) {
        const std::string target = "; Filename: \"{sys}\\" + program + "\"";
        const std::string iconField = icon ? "; IconFilename: \"{app}\\icon.ico\"" : "";
        add("[Icons]");
        add("Name: \"{group}\\" + name + "\"" + target);
        add("Name: \"{group}\\Uninstall\"; Filename: \"{app}\\" + std::string(kUninstallerName) +
            "\"");
        add("Name: \"{userdesktop}\\" + name + "\"" + target + iconField);
        add("Name: \"{app}\\" + name + "\"" + target + iconField);
        // This uses the same decoding test as packSetupFiles, so the Readme shortcut appears only
        // when Readme.txt is carried.
        if (!DecodeLineBreaks(s.Build_ReadmeText).empty())
            add("Name: \"{group}\\Readme\"; Filename: \"{app}\\readme.txt\"");
    }
    return lines;
}

void WriteScript(const fs::path& file, const std::vector<std::string>& lines) {
    std::string text;
    // CR LF ends every line, the last one included.
    for (const std::string& line : lines) text += line + "\r\n";
    if (!WriteFileAtomically(file, text)) throw CannotWrite(file);
}

}  // namespace vexil
