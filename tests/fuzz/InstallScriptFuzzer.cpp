// The installer script as the compiler reads it, and as the setup program turns it into
// an installation plan: every [Files] entry gets one file, so that each destination is
// placed and checked. The folder constants all lead into the scratch folder; every
// place the plan would write must stay there.

#include <filesystem>
#include <map>
#include <string>

#include "Contract.h"
#include "ScratchWorld.h"
#include "tools/vexilsetup/SetupError.h"
#include "tools/vexilsetup/SetupPlan.h"

using namespace vexil;
namespace fs = std::filesystem;

namespace {

fs::path appFolder;

void expandEveryValue(const InstallScript& script) {
    const std::map<std::string, std::string> constants = {{"app", "/a"}, {"sys", "/s"}};
    for (const auto* section :
         {&script.files, &script.registry, &script.ini, &script.run, &script.icons})
        for (const ScriptEntry& entry : *section)
            for (const auto& [name, value] : entry.fields) {
                try {
                    ExpandConstants(value, constants, entry.line);
                } catch (const ScriptError&) {
                }
            }
}

void checkPlan(const SetupPlan& plan) {
    for (const PlannedFile& file : plan.files)
        fuzz::Require(fuzz::InScratch(file.target), "a planned file lies outside its folders");
    for (const PlannedIniValue& value : plan.ini)
        fuzz::Require(fuzz::InScratch(value.file), "a planned INI file lies outside its folders");
    for (const PlannedLauncher& launcher : plan.launchers)
        fuzz::Require(fuzz::InScratch(launcher.folder / (launcher.fileBase + ".desktop")),
                      "a planned launcher lies outside its folders");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::UseScratchWorld();
    appFolder = fs::path(std::getenv("VEXIL_ROOT")) / "Program Files" / "Saver";
    fs::create_directories(appFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SetupSource source;
    try {
        source.script = ParseInstallScript({reinterpret_cast<const char*>(data), size});
    } catch (const ScriptError& error) {
        fuzz::Require(error.line() >= 1, "an error names no line");
        return 0;
    }
    expandEveryValue(source.script);
    static const std::string kBytes = "x";
    for (const ScriptEntry& entry : source.script.files)
        source.entryFiles[entry.line].push_back({"file.scr", kBytes});
    try {
        checkPlan(MakeSetupPlan(source, appFolder));
    } catch (const SetupError&) {
    }
    return 0;
}
