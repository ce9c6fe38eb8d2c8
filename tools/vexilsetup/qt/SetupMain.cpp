// The setup program: installs the payload appended to it, or, started as "unins000" (or
// with --uninstall), removes what the installation beside it wrote. See
// SetupCommandLine.h for the options. Exit codes: 0 done, 1 refused or failed, 2 a bad
// command line, 3 cancelled by the user.

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <cctype>
#include <iostream>
#include <memory>

#include "SetupWizard.h"
#include "platform/Folders.h"
#include "platform/LibraryCheck.h"
#include "platform/UninstallerFiles.h"
#include "platform/qt/Translations.h"
#include "tools/vexilsetup/Installer.h"
#include "tools/vexilsetup/PackageAdvice.h"
#include "tools/vexilsetup/RuntimeCheck.h"
#include "tools/vexilsetup/SetupCommandLine.h"
#include "tools/vexilsetup/SetupError.h"
#include "tools/vexilsetup/Uninstaller.h"

namespace {

using namespace vexil;

// Process exit statuses returned by main; kUsage comes only from main, when the parser rejects the
// command line.
enum ExitCode { kDone = 0, kFailed = 1, kUsage = 2, kCancelled = 3 };

// Messages go to stderr when silent, to a message box otherwise.
class Reporter {
  public:
    // Only interactive runs create a QApplication, which every message box below needs;
    // translations are installed right after it exists.
    Reporter(bool silent, int& argc, char** argv) : silent_(silent) {
        if (!silent) {
            app_ = std::make_unique<QApplication>(argc, argv);
            InstallTranslations();
        }
    }
    bool silent() const { return silent_; }

    // Silent runs print the English form of each text, one per line; other runs show the
    // translated form. Returning kFailed lets callers write return reporter.fail(...).
    int fail(const QString& title, const std::vector<UiText>& message) const {
        if (silent_)
            std::cerr << EnglishText(message, "\n") << "\n";
        else
            QMessageBox::critical(nullptr, title, Translated(message, "\n"));
        return kFailed;
    }
    int fail(const QString& title, const SetupError& error) const {
        if (silent_)
            std::cerr << error.what() << "\n";
        else
            QMessageBox::critical(nullptr, title, Translated(error.texts()));
        return kFailed;
    }
    // A silent run answers yes to every question, so prompts never stop an unattended install or
    // removal.
    bool ask(const QString& title, const QString& question) const {
        return silent_ || QMessageBox::question(nullptr, title, question) == QMessageBox::Yes;
    }
    // Silent runs drop informational messages; only failures reach stderr.
    void tell(const QString& title, const QString& message) const {
        if (!silent_) QMessageBox::information(nullptr, title, message);
    }

  private:
    bool silent_;
    // Owns the application object for the Reporter's lifetime, which in main covers the whole
    // install or uninstall.
    std::unique_ptr<QApplication> app_;
};

// Reads the payload and program appended to this executable and plans for the requested or default
// folder. After checking runtime libraries it either installs directly when silent or hands
// everything to the wizard.
int install(const Reporter& reporter, const SetupCommandLine& line) {
    const std::filesystem::path self = Folders::executablePath();
    const QString title = QCoreApplication::translate("SetupMain", "Setup");
    SetupSource source;
    std::string program;
    SetupPlan plan;
    try {
        // An exception from any of these three steps stops setup before anything is written.
        source = ReadSetupSource(ReadSetupPayload(self));
        program = ReadSetupProgram(self);
        plan = MakeSetupPlan(
            source, line.folder ? std::filesystem::path(*line.folder) : DefaultAppFolder(source));
    } catch (const PayloadError& error) {
        UiText sentence;
        // A payload error without a ready sentence is capitalised and closed with a period, so
        // "payload too short" becomes "Payload too short.", and the advice to fetch a new copy
        // follows it.
        if (error.sentence()) {
            sentence = *error.sentence();
        } else {
            std::string message = error.what();
            if (!message.empty())
                message[0] = char(std::toupper(static_cast<unsigned char>(message[0])));
            sentence = UiText::Literal(message + ".");
        }
        return reporter.fail(
            title, {sentence, UiText(QT_TRANSLATE_NOOP(
                                  "vexil", "Please get a new copy of this setup file."))});
    } catch (const SetupError& error) {
        return reporter.fail(title, error);
    }
    const SessionFacts session = CurrentSession();
    // The saver host is chosen once from the current session; the wizard keeps this choice when it
    // remakes the plan for another folder.
    plan.saverHost = ChooseSaverHost(session);
    const QString appTitle = QCoreApplication::translate("SetupMain", "Setup - %1")
                                 .arg(QString::fromStdString(plan.appName));
    // Refuses before any page or file when libraries the plan needs are missing, with advice that
    // depends on the OS release information.
    if (const auto missing = MissingRuntimeLibraries(plan); !missing.empty())
        return reporter.fail(
            appTitle,
            std::vector{UiText::Literal(MissingLibrariesAdvice(missing, ReadOsRelease()))});

    // A silent install reports errors on stderr and writes the saver host message, if there is
    // one, to stdout.
    if (reporter.silent()) {
        try {
            Install(plan, program);
        } catch (const SetupError& error) {
            return reporter.fail(appTitle, error);
        }
        SystemCommandRunner runner;
        if (const std::string host = EnglishText(StartSaverHost(plan, runner, session));
            !host.empty())
            std::cout << host << "\n";
        for (const PlannedRun& run : plan.runs)
            if (!run.skipIfSilent) StartPlannedRun(run);
        return kDone;
    }

    // The opening question is skipped when the script sets disablestartupprompt; answering no
    // exits with kCancelled.
    if (!source.script.yes("disablestartupprompt") &&
        !reporter.ask(appTitle, QCoreApplication::translate(
                                    "SetupMain", "This will install %1. Do you wish to continue?")
                                    .arg(QString::fromStdString(plan.appName))))
        return kCancelled;
    // program and plan are moved into the wizard, which reports its result through outcome() once
    // exec returns.
    SetupWizard wizard(source, std::move(program), std::move(plan));
    wizard.show();
    wizard.exec();
    switch (wizard.outcome()) {
        case SetupWizard::Outcome::Installed:
            return kDone;
        case SetupWizard::Outcome::Failed:
            return kFailed;
        case SetupWizard::Outcome::Cancelled:
            return kCancelled;
    }
    // Reached only if outcome() holds a value outside the three enumerators.
    return kFailed;
}

int uninstall(const Reporter& reporter) {
    const QString title = QCoreApplication::translate("SetupMain", "Uninstall");
    // The uninstall log is looked for next to the running executable.
    const std::filesystem::path logFile =
        Folders::executablePath().parent_path() / kUninstallLogName;
    UninstallLog log;
    try {
        log = ReadUninstallLog(logFile);
    } catch (const SetupError& error) {
        return reporter.fail(title, error);
    }
    const QString name = QString::fromStdString(log.appName);
    if (!reporter.ask(title, QCoreApplication::translate(
                                 "SetupMain",
                                 "Are you sure you want to completely remove %1 and all "
                                 "of its components?")
                                 .arg(name)))
        return kCancelled;
    // Uninstall returns one text for each item it could not remove; an empty list means everything
    // was removed.
    std::vector<UiText> problems = Uninstall(log, logFile);
    if (!problems.empty()) {
        // A heading goes first so the failures read as a list under it.
        problems.insert(problems.begin(),
                        UiText(QT_TRANSLATE_NOOP("vexil", "Some parts could not be removed:")));
        return reporter.fail(title, problems);
    }
    reporter.tell(title, QCoreApplication::translate(
                             "SetupMain", "%1 was successfully removed from your computer.")
                             .arg(name));
    return kDone;
}

}  // namespace

int main(int argc, char** argv) {
    // argv[0] is left out of the list and passed on its own, so the parser can also decide from
    // the program name.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    vexil::SetupCommandLine line;
    try {
        line = vexil::ParseSetupCommandLine(arguments, argc > 0 ? argv[0] : "");
    } catch (const std::invalid_argument& error) {
        std::cerr << error.what() << "\n" << vexil::kSetupUsage;
        return kUsage;
    }
    // Help and usage errors are handled before the Reporter exists, so they always go to the
    // console and never create a QApplication.
    if (line.help) {
        std::cout << vexil::kSetupUsage;
        return kDone;
    }
    const Reporter reporter(line.silent, argc, argv);
    return line.uninstall ? uninstall(reporter) : install(reporter, line);
}
