/*
 * Runs the installer and uninstaller as question-and-answer dialogs on plain streams, following
 * the wizard's pages in order: startup prompt, licence, folder, ready page, installation with
 * progress, run entries and the finishing offers. Dialog wraps the streams and the text catalogue.
 * Reaching the end of the input is treated as cancelling, and each page can be skipped through the
 * script's Disable* directives. Texts are looked up by the same contexts the graphical pages use,
 * so a translation covers both.
 */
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

// The contexts of the texts the pages and the setup's messages share with this dialog.
constexpr const char* kPages = "vexil::SetupWizard";
constexpr const char* kSetup = "SetupMain";
constexpr const char* kCore = "vexil";

// Returns nothing only at the end of the input or on a failed read. A blank or all-space line
// gives an empty string.
std::optional<std::string> ReadAnswer(std::istream& in) {
    std::string line;
    if (!std::getline(in, line)) return std::nullopt;
    return std::string(Trim(line));
}

// Asks on `in` and `out` in the catalogue's language.
class Dialog {
  public:
    // Without a catalogue in the options, the dialog uses its own default SetupCatalogue.
    Dialog(std::istream& in, std::ostream& out, const TextDialogOptions& options)
        : in_(in), out_(out), texts_(options.texts ? *options.texts : english_) {}

    std::string text(const char* context, const char* source,
                     const std::vector<std::string>& args = {}) const {
        return texts_.text(context, source, args);
    }
    std::string text(const std::vector<UiText>& texts, const std::string& separator = " ") const {
        return texts_.text(texts, separator);
    }
    std::ostream& out() { return out_; }
    std::istream& in() { return in_; }

    // A yes or no question; `yes` answers an empty line. Nothing at the input's end.
    std::optional<bool> ask(const std::string& question, bool yes) {
        // An answer that is neither yes nor no repeats the question.
        for (;;) {
            out_ << question << (yes ? " [Y/n] " : " [y/N] ") << std::flush;
            const std::optional<std::string> answer = ReadAnswer(in_);
            if (!answer) {
                out_ << "\n";
                return std::nullopt;
            }
            const std::string word = ToLowerAscii(*answer);
            if (word.empty()) return yes;
            if (word == "y" || word == "yes") return true;
            if (word == "n" || word == "no") return false;
        }
    }
    // The end of the input counts as "no".
    bool agrees(const std::string& question, bool yes) {
        const std::optional<bool> answer = ask(question, yes);
        return answer && *answer;
    }
    void heading(const std::string& title) { out_ << "\n" << title << "\n\n"; }

  private:
    std::istream& in_;
    std::ostream& out_;
    SetupCatalogue english_;
    const SetupCatalogue& texts_;
};

// Proposes the plan's folder until one is taken; false at the input's end.
bool ChooseFolder(Dialog& dialog, LoadedSetup& setup) {
    // A folder that is refused prints the reason and asks again, so only the end of the input
    // leaves without a folder.
    for (;;) {
        dialog.out() << dialog.text(kPages,
                                    QT_TRANSLATE_NOOP("vexil::SetupWizard",
                                                      "Setup will install %1 into the following "
                                                      "folder."),
                                    {setup.plan.appName})
                     << "\n  " << setup.plan.appFolder.string() << "\n"
                     << dialog.text(kCore, QT_TRANSLATE_NOOP("vexil",
                                                             "Press Enter to keep this folder, "
                                                             "or type another one:"))
                     << " " << std::flush;
        const std::optional<std::string> folder = ReadAnswer(dialog.in());
        if (!folder) {
            dialog.out() << "\n";
            return false;
        }
        // An empty line keeps the plan that is already there.
        if (folder->empty()) return true;
        try {
            // MakeSetupPlan returns the default saver host, so the host chosen for the session is
            // carried over by hand.
            const SaverHost host = setup.plan.saverHost;
            setup.plan = MakeSetupPlan(setup.source, *folder);
            setup.plan.saverHost = host;
            return true;
        } catch (const SetupError& error) {
            dialog.out() << dialog.text(error.texts()) << "\n";
        }
    }
}

// The programs the finished page offers to start, asked one by one.
void OfferPrograms(Dialog& dialog, const SetupPlan& plan) {
    // Each offer is labelled by its Description, or by the program's file name when there is none.
    // The readme comes last.
    std::vector<std::pair<std::string, PlannedRun>> offers;
    for (const PlannedRun& run : plan.runs)
        if (run.postInstall)
            offers.push_back(
                {run.description.empty() ? run.program.filename().string() : run.description, run});
    if (plan.readme)
        offers.push_back(
            {dialog.text(kPages, QT_TRANSLATE_NOOP("vexil::SetupWizard", "View the README file")),
             StartOf(plan, *plan.readme, {})});
    for (const auto& [what, run] : offers) {
        const std::optional<bool> start = dialog.ask(what + "?", true);
        // The end of the input ends all the remaining offers, not just the current one.
        if (!start) return;
        if (*start) StartPlannedProgram(run);
    }
}

}  // namespace

int TextInstall(LoadedSetup& setup, const SessionFacts& session, std::istream& in,
                std::ostream& out, const TextDialogOptions& options) {
    Dialog dialog(in, out, options);
    const InstallScript& script = setup.source.script;
    const std::string name = setup.plan.appName;
    out << dialog.text(kSetup, QT_TRANSLATE_NOOP("SetupMain", "Setup - %1"), {name}) << "\n";
    // Enter answers yes here, while the licence question below defaults to no.
    if (!script.yes("disablestartupprompt") &&
        !dialog.agrees(dialog.text(kSetup,
                                   QT_TRANSLATE_NOOP("SetupMain",
                                                     "This will install %1. Do you wish to "
                                                     "continue?"),
                                   {name}),
                       true))
        return kExitCancelled;
    if (setup.source.license) {
        dialog.heading(
            dialog.text(kPages, QT_TRANSLATE_NOOP("vexil::SetupWizard", "License Agreement")));
        out << *setup.source.license;
        if (!setup.source.license->ends_with('\n')) out << "\n";
        if (!dialog.agrees(
                dialog.text(kCore, QT_TRANSLATE_NOOP("vexil", "Do you accept the agreement?")),
                false))
            return kExitCancelled;
    }
    if (!script.yes("disabledirpage")) {
        dialog.heading(dialog.text(
            kPages, QT_TRANSLATE_NOOP("vexil::SetupWizard", "Select Destination Location")));
        // With the folder page disabled, the plan keeps the folder the caller made it with.
        if (!ChooseFolder(dialog, setup)) return kExitCancelled;
    }
    if (!script.yes("disablereadypage")) {
        dialog.heading(
            dialog.text(kPages, QT_TRANSLATE_NOOP("vexil::SetupWizard", "Ready to Install")));
        if (!script.yes("disablereadymemo")) {
            out << dialog.text(kPages,
                               QT_TRANSLATE_NOOP("vexil::SetupWizard", "Destination location:"))
                << "\n      " << setup.plan.appFolder.string() << "\n";
            // The menu folder is shown only when a launcher goes into {group}.
            if (setup.plan.menu)
                out << dialog.text(kPages, QT_TRANSLATE_NOOP("vexil::SetupWizard",
                                                             "Applications menu folder:"))
                    << "\n      " << setup.plan.groupName << "\n";
        }
        if (!dialog.agrees(dialog.text(kCore, QT_TRANSLATE_NOOP("vexil", "Install now?")), true))
            return kExitCancelled;
    }

    dialog.heading(dialog.text(kPages, QT_TRANSLATE_NOOP("vexil::SetupWizard", "Installing")));
    try {
        // Prints each step as "[done/total]" and flushes, so progress appears while the
        // installation is still running.
        Install(setup.plan, setup.program, [&](int done, int total, const UiText& step) {
            out << "  [" << done << "/" << total << "] " << dialog.text({step}) << "\n"
                << std::flush;
        });
    } catch (const SetupError& error) {
        out << dialog.text(error.texts()) << "\n";
        return kExitFailed;
    }
    SystemCommandRunner runner;
    // The host's messages are kept for the finishing page, which is skipped when that page is
    // disabled.
    const std::vector<UiText> host = StartSaverHost(setup.plan, runner, session);
    // Runs that are not postinstall start without asking, but only when starting programs is
    // allowed.
    if (options.canStartPrograms)
        for (const PlannedRun& run : setup.plan.runs)
            if (!run.postInstall) StartPlannedProgram(run);

    if (script.yes("disablefinishedpage")) return kExitDone;
    dialog.heading(dialog.text(
        kPages, QT_TRANSLATE_NOOP("vexil::SetupWizard", "Completing the %1 Setup Wizard"), {name}));
    out << dialog.text(kPages,
                       QT_TRANSLATE_NOOP("vexil::SetupWizard",
                                         "Setup has finished installing %1 on your computer."),
                       {name})
        << "\n";
    if (!host.empty()) out << dialog.text(host) << "\n";
    if (options.canStartPrograms) OfferPrograms(dialog, setup.plan);
    return kExitDone;
}

// Removing defaults to no, so Enter or the end of the input cancels.
int TextUninstall(const UninstallLog& log, const std::filesystem::path& logFile, std::istream& in,
                  std::ostream& out, const TextDialogOptions& options) {
    Dialog dialog(in, out, options);
    if (!dialog.agrees(dialog.text(kSetup,
                                   QT_TRANSLATE_NOOP("SetupMain",
                                                     "Are you sure you want to completely remove "
                                                     "%1 and all of its components?"),
                                   {log.appName}),
                       false))
        return kExitCancelled;
    std::vector<UiText> problems = Uninstall(log, logFile);
    if (!problems.empty()) {
        // The heading goes first, and the whole list is printed one text per line.
        problems.insert(problems.begin(),
                        UiText(QT_TRANSLATE_NOOP("vexil", "Some parts could not be removed:")));
        out << dialog.text(problems, "\n") << "\n";
        return kExitFailed;
    }
    out << dialog.text(
               kSetup,
               QT_TRANSLATE_NOOP("SetupMain", "%1 was successfully removed from your computer."),
               {log.appName})
        << "\n";
    return kExitDone;
}

}  // namespace vexil
