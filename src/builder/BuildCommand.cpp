/*
 * Runs a headless build from the command line. RunBuildCommand parses the arguments into a
 * request, and build() checks that the project is readable, loads its settings into a build input,
 * writes the installer script through the shared build code and then runs the compiler as a child
 * with posix_spawn. The exit code is 2 for arguments that are not understood, 1 for any failure
 * during the build and 0 only when the compiler exits with 0 and the setup file exists. Work files
 * are removed whether or not the compiler succeeds.
 */
#include "builder/BuildCommand.h"

#include <spawn.h>
#include <sys/wait.h>

#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>

#include "app/Startup.h"
#include "build/Build.h"
#include "build/CompilerMessages.h"
#include "build/WorkFolder.h"
#include "builder/BuildWorkFiles.h"
#include "builder/QtBuildFolders.h"
#include "platform/Folders.h"
#include "platform/IniFile.h"
#include "platform/Random.h"

extern char** environ;

namespace vexil {

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: vexilpro --build PROJECT [--kind image|flash|video|web] --output SETUP";

struct BuildRequest {
    fs::path project;
    SaverKind kind = SaverKind::Image;
    fs::path output;
};

// Names match exactly and case-sensitively: "Image" is not accepted.
std::optional<SaverKind> kindNamed(std::string_view name) {
    if (name == "image") return SaverKind::Image;
    if (name == "flash") return SaverKind::Flash;
    if (name == "video") return SaverKind::Video;
    if (name == "web") return SaverKind::Web;
    return std::nullopt;
}

// Nothing when the arguments are not understood; the reason is then on stderr.
std::optional<BuildRequest> parse(const std::vector<std::string>& args) {
    BuildRequest request;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A trailing "--kind" or "--output" with nothing after it fails this test, so it falls
        // through to the unexpected-argument branch instead of reading past the end.
        const bool hasValue = i + 1 < args.size();
        if (arg == "--kind" && hasValue) {
            const auto kind = kindNamed(args[++i]);
            if (!kind) {
                std::cerr << "vexilpro: unknown saver kind \"" << args[i] << "\"\n";
                return std::nullopt;
            }
            request.kind = *kind;
        } else if (arg == "--output" && hasValue) {
            request.output = args[++i];
        } else if (!arg.starts_with("--") && request.project.empty()) {
            request.project = arg;
        } else {
            std::cerr << "vexilpro: unexpected argument \"" << arg << "\"\n";
            return std::nullopt;
        }
    }
    if (request.project.empty() || request.output.empty()) return std::nullopt;
    return request;
}

// The environment without the builder's socket, so the compiler prints its progress.
std::vector<char*> compilerEnvironment() {
    // Matching on "NAME=" rather than the bare name keeps variables that only start with the same
    // letters.
    const std::string hidden = std::string(kBuilderSocketVariable) + "=";
    std::vector<char*> vars;
    // The vector holds pointers into environ, not copies, so it is only valid until the
    // environment changes; it is used at once for the spawn.
    for (char** e = environ; *e; ++e)
        if (!std::string_view(*e).starts_with(hidden)) vars.push_back(*e);
    vars.push_back(nullptr);
    return vars;
}

// The compiler's exit code; -1 when it could not be started or was ended by a signal.
int runCompiler(const fs::path& compiler, const fs::path& script, const fs::path& bundle) {
    // The argv entries point into these local strings, which must outlive the spawn call. For
    // example, with a bundle folder the child sees "compiler --bundle DIR SCRIPT", and without one
    // it sees "compiler SCRIPT".
    std::string program = compiler.string(), scriptArg = script.string();
    std::string bundleOption = "--bundle", bundleArg = bundle.string();
    std::vector<char*> argv = {program.data()};
    if (!bundle.empty()) argv.insert(argv.end(), {bundleOption.data(), bundleArg.data()});
    argv.insert(argv.end(), {scriptArg.data(), nullptr});
    std::vector<char*> envp = compilerEnvironment();
    pid_t pid = 0;
    // posix_spawn returns its error number instead of setting errno, which is why that value goes
    // to strerror.
    if (const int error =
            posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data())) {
        std::cerr << "vexilpro: cannot start " << program << ": " << std::strerror(error) << "\n";
        return -1;
    }
    int status = 0;
    // Retries the wait when a signal interrupts it; any other wait error counts as a failed run.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    // A child that ends by a signal has no exit status, so it is reported as -1, like a start
    // failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool readable(const fs::path& file) {
    std::error_code ec;
    // Requires a regular file that this process may read, so a folder or an unreadable file is
    // rejected before any settings load.
    return fs::is_regular_file(file, ec) && ::access(file.c_str(), R_OK) == 0;
}

int build(const BuildRequest& request) {
    if (!readable(request.project)) {
        std::cerr << "vexilpro: cannot read the project " << request.project << "\n";
        return 1;
    }
    // The builder's folders as its window would use them; its settings file stays unread.
    StartupGlobals builder;
    InitializePaths(builder, Folders::executablePath());
    // Seeds the random source from the clock before the script is built, since the build code may
    // draw from it.
    RandomizeFromClock();

    IniFile project(request.project);  // never flushed: the project stays as it is
    TSaverSetting setting;
    LoadSettings(setting, project, builder.installFolder);
    BuildInputs in(setting, project);
    in.kind = request.kind;
    in.folders = BuildFolders::ForBuilder(builder.installFolder, builder.programFolder);
    AddQtFolders(in.folders);
    in.outputFile = request.output;
    // Keeps the build from writing back the builder's settings, matching the rule that only the
    // project is read.
    in.saveBuilderSettings = false;

    BuildResult result;
    try {
        PrepareWorkFolder(in.folders);
        result = BuildInstallerScript(in);
    } catch (const std::exception& error) {
        std::cerr << "vexilpro: " << error.what() << "\n";
        return 1;
    }
    for (const std::string& item : result.leftOut)
        std::cerr << "vexilpro: " << LeftOutLine(item) << "\n";
    std::error_code ec;
    // Removing the output before the run lets the existence check after the compiler prove that
    // this run wrote the file.
    fs::remove(result.names.outputFile, ec);  // a failed build leaves no old setup program
    const int exitCode =
        runCompiler(in.folders.workFolder / "vexilbuild", result.scriptFile, result.bundleFolder);
    // Runs before the exit code is checked, so the work files are removed on success and on
    // failure alike.
    RemoveBuildWorkFiles(result);
    if (exitCode != 0) {
        std::cerr << "vexilpro: the installer compiler failed";
        // Only a positive code is printed; -1 means the compiler did not start or was ended by a
        // signal, and that reason was already given or has no code.
        if (exitCode > 0) std::cerr << " (exit code " << exitCode << ")";
        std::cerr << "\n";
        return 1;
    }
    // A zero exit code alone is not enough: the setup file must also exist as a regular file.
    if (!fs::is_regular_file(result.names.outputFile, ec)) {
        std::cerr << "vexilpro: the compiler wrote no setup program " << result.names.outputFile
                  << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int RunBuildCommand(const std::vector<std::string>& args) {
    const std::optional<BuildRequest> request = parse(args);
    if (!request) {
        std::cerr << kUsage << "\n";
        return 2;
    }
    return build(*request);
}

}  // namespace vexil
