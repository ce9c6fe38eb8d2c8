// The setup file's program, the first stage: installs the payload appended to it, or,
// started as "unins000" (or with --uninstall), removes what the installation beside it
// wrote. It needs nothing but glibc, so that it starts on any machine: --silent works here
// without Qt; with a display, the pages are the program vexil-setup-pages (PagesProgram.h);
// without one, or where the pages cannot start, the questions are asked in the terminal,
// in the session's language.
// See SetupCommandLine.h for the options and SetupLoad.h for the exit codes.

#include <unistd.h>

#include <iostream>

#include "platform/Folders.h"
#include "platform/UninstallerFiles.h"
#include "tools/vexilsetup/PagesProgram.h"
#include "tools/vexilsetup/SetupCatalogue.h"
#include "tools/vexilsetup/SetupCommandLine.h"
#include "tools/vexilsetup/SetupError.h"
#include "tools/vexilsetup/SetupLoad.h"
#include "tools/vexilsetup/TextDialog.h"
#include "tools/vexilsetup/Uninstaller.h"

namespace {

using namespace vexil;
namespace fs = std::filesystem;

int Fail(const std::string& message) {
    std::cerr << message << "\n";
    return kExitFailed;
}

// Neither pages nor a terminal to ask in.
int NobodyToAsk() {
    return Fail(SetupCatalogue::ForSession().text(
        "vexil", QT_TRANSLATE_NOOP("vexil",
                                   "There is no display to show the setup on and no terminal to "
                                   "ask in. Run it with --silent to install without questions.")));
}

// A failure as the user reads it: in English on stderr when silent (for logs), else in
// the session's language.
int Fail(const SetupError& error, bool silent) {
    return Fail(silent ? std::string(error.what())
                       : SetupCatalogue::ForSession().text(error.texts()));
}

// Runs the pages program and returns its exit code; nothing when there are no pages or
// they cannot start. An unpacked bundle's folder goes when the pages have ended.
std::optional<int> RunPagesProgram(const SetupCommandLine& line, const fs::path& setupFile,
                                   const std::vector<std::string>& arguments) {
    const fs::path besideUs = Folders::executablePath().parent_path();
    std::optional<PrivateTempFolder> temp;
    std::optional<fs::path> pages;
    if (line.uninstall) {
        pages = PagesForUninstall(Folders::system(), besideUs);
    } else {
        std::vector<PayloadFile> payload;
        try {
            payload = ReadSetupPayload(setupFile);
        } catch (const PayloadError&) {
            return std::nullopt;  // said in the terminal, where the file is read again
        }
        pages = PagesForSetup(payload, temp.emplace().path(), besideUs);
    }
    if (!pages) return std::nullopt;
    std::vector<std::string> words = {"--setup-file", fs::absolute(setupFile).string()};
    if (line.uninstall) words.push_back("--uninstall");
    words.insert(words.end(), arguments.begin(), arguments.end());
    return RunPages(*pages, words);
}

int RunInstall(const SetupCommandLine& line, const fs::path& setupFile) {
    const SessionFacts session = CurrentSession();
    std::unique_ptr<LoadedSetup> setup;
    try {
        setup = LoadSetup(setupFile, line.folder, session);
    } catch (const SetupError& error) {
        return Fail(error, line.silent);
    }
    if (const std::string advice = MissingLibrariesMessage(setup->plan); !advice.empty())
        return Fail(advice);
    if (line.silent) {
        try {
            InstallSilently(*setup, session, std::cout);
        } catch (const SetupError& error) {
            return Fail(error.what());
        }
        return kExitDone;
    }
    if (!::isatty(STDIN_FILENO)) return NobodyToAsk();
    const SetupCatalogue texts = SetupCatalogue::ForSession();
    return TextInstall(*setup, session, std::cin, std::cout,
                       {.texts = &texts, .canStartPrograms = HasDisplay()});
}

int RunUninstall(const SetupCommandLine& line, const fs::path& setupFile) {
    const fs::path logFile = setupFile.parent_path() / kUninstallLogName;
    UninstallLog log;
    try {
        log = ReadUninstallLog(logFile);
    } catch (const SetupError& error) {
        return Fail(error, line.silent);
    }
    if (line.silent) {
        const std::vector<UiText> problems = Uninstall(log, logFile);
        if (problems.empty()) return kExitDone;
        return Fail("Some parts could not be removed:\n" + EnglishText(problems, "\n"));
    }
    if (!::isatty(STDIN_FILENO)) return NobodyToAsk();
    const SetupCatalogue texts = SetupCatalogue::ForSession();
    return TextUninstall(log, logFile, std::cin, std::cout, {.texts = &texts});
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    SetupCommandLine line;
    try {
        line = ParseSetupCommandLine(arguments, argc > 0 ? argv[0] : "");
    } catch (const std::invalid_argument& error) {
        std::cerr << error.what() << "\n" << kSetupUsage;
        return kExitUsage;
    }
    if (line.help) {
        std::cout << kSetupUsage;
        return kExitDone;
    }
    const fs::path setupFile =
        line.setupFile ? fs::path(*line.setupFile) : Folders::executablePath();
    if (!line.silent && HasDisplay())
        if (const std::optional<int> code = RunPagesProgram(line, setupFile, arguments))
            return *code;
    return line.uninstall ? RunUninstall(line, setupFile) : RunInstall(line, setupFile);
}
