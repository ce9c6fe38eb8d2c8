#include "build/Build.h"

#include <optional>
#include <system_error>

#include "build/BuiltSettings.h"
#include "build/InstallerScript.h"
#include "build/bundle/SaverBundle.h"
#include "platform/BundleLayout.h"
#include "platform/ElfDynamic.h"

namespace vexil {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> ifThere(const fs::path& file) {
    std::error_code ec;
    if (fs::is_regular_file(file, ec)) return file;
    return std::nullopt;
}

// The bundle of the saver program in the work folder, written as `folder`; the libraries
// this machine lacks are reported as left out. A program that is missing (the compiler
// reports it) or no ELF program has no libraries to follow: there is then no bundle.
bool WriteBundle(const BuildInputs& in, const fs::path& folder, BuildResult& result) {
    const BuildFolders& f = in.folders;
    BundleSources sources;
    sources.saverProgram = f.workFolder / SaverProgram(in.kind);
    try {
        ReadElfDynamicFile(sources.saverProgram);
    } catch (const ElfError&) {
        return false;
    }
    sources.idleAgent = ifThere(f.programFolder / "vexil-idle");
    sources.setupPages = ifThere(f.programFolder / kSetupPagesName);
    for (const fs::path& plugin :
         {f.workFolder / "libvexilpassword.so", f.systemFolder / "libmpegdll.so"})
        if (ifThere(plugin)) sources.runtimePlugins.push_back(plugin);
    // The video player opens libmpv when it first plays.
    if (in.kind == SaverKind::Video) sources.openedLibraries = {"libmpv.so.2"};
    sources.qtPlugins = f.qtPlugins;
    sources.qtTranslations = f.qtTranslations;
    BundlePlan plan;
    try {
        plan = PlanSaverBundle(sources, LibrarySearch::OfSystem(), BundleExclusions::Default());
    } catch (const ElfError& error) {
        throw BuildError({UiText(
            QT_TRANSLATE_NOOP("vexil", "A program of the saver's bundle cannot be read: %1"),
            std::string(error.what()))});
    }
    for (const std::string& soname : plan.notFound) result.leftOut.push_back(soname);
    if (!WriteSaverBundle(plan, folder)) throw CannotWrite(folder);
    return true;
}

}  // namespace

bool CarriesBundle(SaverKind kind) {
    return kind == SaverKind::Image || kind == SaverKind::Video;
}

BuildResult BuildInstallerScript(const BuildInputs& in) {
    BuildResult result;
    // A failed build must not leave an older script for a retry to compile.
    result.scriptFile = in.folders.workFolder / "temp.iss";
    std::error_code ec;
    fs::remove(result.scriptFile, ec);
    const fs::path bundle = in.folders.workFolder / "bundle";
    fs::remove_all(bundle, ec);
    result.names = MakeBuildNames(in);
    if (WantsLicense(in.setting)) WriteLicenseFile(in);
    result.files = WriteBuiltSettings(in, result.names, &result.leftOut);
    if (CarriesBundle(in.kind) && WriteBundle(in, bundle, result)) result.bundleFolder = bundle;
    result.script = ScriptLines(in, result.names, result.files);
    WriteScript(result.scriptFile, result.script);
    return result;
}

std::string LeftOutLine(const std::string& item) {
    return "Left out, not found: " + item;
}

}  // namespace vexil
