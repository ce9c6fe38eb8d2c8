/*
 * Builds the errors a build throws, each with the system's reason read from errno, and derives the
 * names one build works with from its inputs. MakeBuildNames turns the chosen output file and the
 * typed name into the setup path, the saver's name and file name and the built settings file in
 * the work folder. Random draws go through BuildRandom, so a caller that sets BuildInputs::random
 * governs every draw.
 */
#include "build/BuildInputs.h"

#include <cerrno>
#include <system_error>

#include "build/SaverNames.h"
#include "platform/Folders.h"
#include "platform/Random.h"

namespace vexil {

namespace fs = std::filesystem;

namespace {

// errno 0 carries no reason, so the message still ends in words rather than in an empty text.
std::string reason(int error) {
    return error ? std::generic_category().message(error) : "unknown error";
}

}  // namespace

BuildError CannotWrite(const fs::path& file) {
    // errno is read before the message is formatted, so that the reason belongs to the failed call
    // and not to a later one.
    const int error = errno;
    return BuildError({UiText(QT_TRANSLATE_NOOP("vexil", "Cannot write \"%1\": %2."), file.string(),
                              reason(error))});
}

BuildError CannotCreateFolder(const fs::path& folder) {
    const int error = errno;
    return BuildError({UiText(QT_TRANSLATE_NOOP("vexil", "Cannot create the folder \"%1\": %2."),
                              folder.string(), reason(error))});
}

BuildFolders BuildFolders::ForBuilder(const fs::path& installFolder,
                                      const fs::path& programFolder) {
    // The last two fields, the Qt plugin and translations folders, are left empty here.
    return {installFolder, programFolder, installFolder / "Compile", Folders::system(), {}, {}};
}

const char* SaverProgram(SaverKind kind) {
    switch (kind) {
        case SaverKind::Flash:
            return "CreatedFlashSaver.scr";
        case SaverKind::Video:
            return "CreatedVideoSaver.scr";
        case SaverKind::Web:
            return "CreatedWebSaver.scr";
        case SaverKind::Image:
            break;
    }
    // Image, and any value outside the four cases, reaches this line after the switch and gets the
    // image saver program.
    return "CreatedImageSaver.scr";
}

int BuildRandom(const BuildInputs& in, int n) {
    // An empty function falls back to the process generator.
    return in.random ? in.random(n) : Random(n);
}

BuildNames MakeBuildNames(const BuildInputs& in) {
    BuildNames names;
    // SetupFileName adds ".run", and a relative path is made absolute against the current
    // directory, so the script can name its folder.
    names.outputFile = fs::absolute(SetupFileName(in.outputFile.string()));
    names.saverName = SaverName(in.setting.BuildName, names.outputFile.string(),
                                [&in](int n) { return BuildRandom(in, n); });
    // An empty name stops the build here, before any file is written.
    if (names.saverName.empty())
        throw BuildError({UiText(QT_TRANSLATE_NOOP(
            "vexil", "The screensaver needs a name: type one under \"Saver Information\"."))});
    names.saverFileName = names.saverName + ".scr";
    names.buildSettingsFile = in.folders.workFolder / (names.saverName + ".002");
    return names;
}

std::string FolderText(const fs::path& folder) {
    std::string text = folder.string();
    // An empty path gives "/", "a/b" gives "a/b/", and "a/b/" is left as it is.
    if (text.empty() || text.back() != '/') text += '/';
    return text;
}

}  // namespace vexil
