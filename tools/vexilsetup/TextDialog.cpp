#include "TextDialog.h"

#include <optional>
#include <string>

#include "Installer.h"
#include "SetupError.h"
#include "Uninstaller.h"
#include "platform/CommandRunner.h"
#include "platform/Text.h"

namespace vexil {

namespace {

std::optional<std::string> ReadAnswer(std::istream& in) {
    std::string line;
    if (!std::getline(in, line)) return std::nullopt;
    return std::string(Trim(line));
}

// A yes or no question; `yes` is the answer to an empty line. Nothing at the input's end.
std::optional<bool> Ask(std::istream& in, std::ostream& out, const std::string& question,
                        bool yes) {
    for (;;) {
        out << question << (yes ? " [Y/n] " : " [y/N] ") << std::flush;
        const std::optional<std::string> answer = ReadAnswer(in);
        if (!answer) {
            out << "\n";
            return std::nullopt;
        }
        const std::string word = ToLowerAscii(*answer);
        if (word.empty()) return yes;
        if (word == "y" || word == "yes") return true;
        if (word == "n" || word == "no") return false;
    }
}

void Heading(std::ostream& out, const std::string& title) {
    out << "\n" << title << "\n" << std::string(title.size(), '-') << "\n";
}

}  // namespace

int TextInstall(LoadedSetup& setup, const SessionFacts& session, std::istream& in,
                std::ostream& out, const TextDialogOptions& options) {
    const InstallScript& script = setup.source.script;
    const std::string name = setup.plan.appName;
    out << "Setup - " << name << "\n";
    if (!script.yes("disablestartupprompt")) {
        const auto go = Ask(in, out, "This will install " + name + ". Do you wish to continue?", true);
        if (!go || !*go) return kExitCancelled;
    }
    if (setup.source.license) {
        Heading(out, "License Agreement");
        out << *setup.source.license;
        if (!setup.source.license->ends_with('\n')) out << "\n";
        const auto accepted = Ask(in, out, "Do you accept the agreement?", false);
        if (!accepted || !*accepted) return kExitCancelled;
    }
    if (!script.yes("disabledirpage")) {
        Heading(out, "Select Destination Location");
        for (;;) {
            out << "Setup will install " << name << " into the following folder:\n  "
                << setup.plan.appFolder.string()
                << "\nPress Enter to accept it, or type another folder: " << std::flush;
            const std::optional<std::string> folder = ReadAnswer(in);
            if (!folder) {
                out << "\n";
                return kExitCancelled;
            }
            if (folder->empty()) break;
            try {
                const SaverHost host = setup.plan.saverHost;
                setup.plan = MakeSetupPlan(setup.source, *folder);
                setup.plan.saverHost = host;
                break;
            } catch (const SetupError& error) {
                out << EnglishText(error.texts()) << "\n";
            }
        }
    }
    if (!script.yes("disablereadypage")) {
        Heading(out, "Ready to Install");
        if (!script.yes("disablereadymemo")) {
            out << "Destination location:\n      " << setup.plan.appFolder.string() << "\n";
            if (setup.plan.menu)
                out << "Applications menu folder:\n      " << setup.plan.groupName << "\n";
        }
        const auto install = Ask(in, out, "Install now?", true);
        if (!install || !*install) return kExitCancelled;
    }

    Heading(out, "Installing");
    try {
        Install(setup.plan, setup.program, [&out](int done, int total, const UiText& step) {
            out << "  [" << done << "/" << total << "] " << step.english() << "\n" << std::flush;
        });
    } catch (const SetupError& error) {
        out << EnglishText(error.texts()) << "\n";
        return kExitFailed;
    }
    SystemCommandRunner runner;
    const std::vector<UiText> host = StartSaverHost(setup.plan, runner, session);
    for (const PlannedRun& run : setup.plan.runs)
        if (!run.postInstall && options.canStartPrograms) StartPlannedProgram(run);

    if (script.yes("disablefinishedpage")) return kExitDone;
    Heading(out, "Completing the " + name + " Setup");
    out << "Setup has finished installing " << name << " on your computer.\n";
    if (!host.empty()) out << EnglishText(host) << "\n";
    if (!options.canStartPrograms) return kExitDone;
    std::vector<PlannedRun> offers;
    for (const PlannedRun& run : setup.plan.runs)
        if (run.postInstall) offers.push_back(run);
    if (setup.plan.readme) offers.push_back(StartOf(setup.plan, *setup.plan.readme, {}));
    for (size_t i = 0; i < offers.size(); ++i) {
        const PlannedRun& run = offers[i];
        const bool isReadme = setup.plan.readme && i + 1 == offers.size();
        const std::string what = isReadme                 ? "View the README file"
                                 : run.description.empty() ? run.program.filename().string()
                                                           : run.description;
        const auto start = Ask(in, out, what + "?", true);
        if (!start) break;
        if (*start) StartPlannedProgram(run);
    }
    return kExitDone;
}

int TextUninstall(const UninstallLog& log, const std::filesystem::path& logFile, std::istream& in,
                  std::ostream& out) {
    const auto sure = Ask(in, out,
                          "Are you sure you want to completely remove " + log.appName +
                              " and all of its components?",
                          false);
    if (!sure || !*sure) return kExitCancelled;
    const std::vector<UiText> problems = Uninstall(log, logFile);
    if (!problems.empty()) {
        out << "Some parts could not be removed:\n" << EnglishText(problems, "\n") << "\n";
        return kExitFailed;
    }
    out << log.appName << " was successfully removed from your computer.\n";
    return kExitDone;
}

}  // namespace vexil
