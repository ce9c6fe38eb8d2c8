// vexilbuild [--stub PATH] [--bundle DIR] SCRIPT
// Compiles an installer script into a setup program "<OutputDir>/<OutputBaseFilename>.run".
// The setup stub defaults to "vexilsetup" beside this program; DIR is the saver's bundle,
// carried as "runtime/...". Exit code 0 only when the
// setup program was written.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "build/CompilerMessages.h"
#include "platform/Folders.h"
#include "tools/vexilbuild/BuilderReport.h"
#include "tools/vexilbuild/Compiler.h"

namespace {

constexpr const char* kUsage = "usage: vexilbuild [--stub PATH] [--bundle DIR] SCRIPT\n";

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const fs::path programFolder = vexil::Folders::executablePath().parent_path();
    fs::path stub = programFolder / "vexilsetup";
    fs::path script, bundle;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--stub" && i + 1 < argc) {
            stub = argv[++i];
        } else if (arg == "--bundle" && i + 1 < argc) {
            bundle = argv[++i];
        } else if (script.empty() && !arg.starts_with("-")) {
            script = arg;
        } else {
            std::fputs(kUsage, stderr);
            return 1;
        }
    }
    if (script.empty()) {
        std::fputs(kUsage, stderr);
        return 1;
    }

    vexil::BuilderReport report(std::getenv(vexil::kBuilderSocketVariable));
    const vexil::CompileResult result = vexil::CompileInstallScript(
        script, stub, programFolder, [&report](const std::string& line) { report.progress(line); },
        bundle);
    if (!result.ok) {
        report.failed(result.error);
        return 1;
    }
    report.succeeded(result.setupFile.string());
    return 0;
}
