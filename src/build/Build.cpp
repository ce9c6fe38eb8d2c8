#include "build/Build.h"

#include <system_error>

#include "build/BuiltSettings.h"
#include "build/InstallerScript.h"

namespace vexil {

BuildResult BuildInstallerScript(const BuildInputs& in) {
    BuildResult result;
    // A failed build must not leave an older script for a retry to compile.
    result.scriptFile = in.folders.workFolder / "temp.iss";
    std::error_code ec;
    std::filesystem::remove(result.scriptFile, ec);
    result.names = MakeBuildNames(in);
    if (WantsLicense(in.setting)) WriteLicenseFile(in);
    result.files = WriteBuiltSettings(in, result.names, &result.leftOut);
    result.script = ScriptLines(in, result.names, result.files);
    WriteScript(result.scriptFile, result.script);
    return result;
}

std::string LeftOutLine(const std::string& item) {
    return "Left out, not found: " + item;
}

}  // namespace vexil
