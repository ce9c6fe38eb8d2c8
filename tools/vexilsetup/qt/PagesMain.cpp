// vexil-setup-pages: the setup's pages, started by the setup file's first stage (SetupMain)
// with --setup-file naming the setup file (or, with --uninstall, the uninstaller beside its
// log). Everything the first stage takes, it takes; --silent works here too. Exit codes as
// the first stage's (SetupLoad.h).

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <iostream>
#include <memory>

#include "SetupWizard.h"
#include "platform/Folders.h"
#include "platform/UninstallerFiles.h"
#include "platform/qt/Translations.h"
#include "tools/vexilsetup/SetupCommandLine.h"
#include "tools/vexilsetup/SetupError.h"
#include "tools/vexilsetup/SetupLoad.h"
#include "tools/vexilsetup/Uninstaller.h"

namespace {

using namespace vexil;

// Messages go to stderr when silent, to a message box otherwise.
class Reporter {
  public:
    // A QApplication is built only when not silent, so the silent path never constructs one. It
    // lives in app_ as long as the Reporter, and argc is taken by reference for it.
    Reporter(bool silent, int& argc, char** argv) : silent_(silent) {
        if (!silent) {
            app_ = std::make_unique<QApplication>(argc, argv);
            InstallTranslations();
        }
    }
    bool silent() const { return silent_; }

    // Silent mode prints the English text to stderr; otherwise a translated message box is shown.
    // Both return kExitFailed, so callers can return the result directly.
    int fail(const QString& title, const std::vector<UiText>& message) const {
        if (silent_)
            std::cerr << EnglishText(message, "\n") << "\n";
        else
            QMessageBox::critical(nullptr, title, Translated(message, "\n"));
        return kExitFailed;
    }
    int fail(const QString& title, const SetupError& error) const {
        if (silent_)
            std::cerr << error.what() << "\n";
        else
            QMessageBox::critical(nullptr, title, Translated(error.texts()));
        return kExitFailed;
    }
    // Silent mode answers yes without asking, so a silent uninstall goes ahead.
    bool ask(const QString& title, const QString& question) const {
        return silent_ || QMessageBox::question(nullptr, title, question) == QMessageBox::Yes;
    }
    void tell(const QString& title, const QString& message) const {
        if (!silent_) QMessageBox::information(nullptr, title, message);
    }

  private:
    bool silent_;
    std::unique_ptr<QApplication> app_;
};

int install(const Reporter& reporter, const SetupCommandLine& line,
            const std::filesystem::path& setupFile) {
    const QString title = QCoreApplication::translate("SetupMain", "Setup");
    const SessionFacts session = CurrentSession();
    std::unique_ptr<LoadedSetup> setup;
    try {
        // The folder given on the command line is passed on; any load error becomes a failure
        // exit.
        setup = LoadSetup(setupFile, line.folder, session);
    } catch (const SetupError& error) {
        return reporter.fail(title, error);
    }
    SetupPlan& plan = setup->plan;
    const QString appTitle = QCoreApplication::translate("SetupMain", "Setup - %1")
                                 .arg(QString::fromStdString(plan.appName));
    // A non-empty advice about missing libraries stops the setup before any question or
    // installation.
    if (const std::string advice = MissingLibrariesMessage(plan); !advice.empty())
        return reporter.fail(appTitle, std::vector{UiText::Literal(advice)});

    // Silent mode installs without the wizard and writes its progress to standard output.
    if (reporter.silent()) {
        try {
            InstallSilently(*setup, session, std::cout);
        } catch (const SetupError& error) {
            return reporter.fail(appTitle, error);
        }
        return kExitDone;
    }

    // The script's disablestartupprompt directive skips this question; answering no cancels.
    if (!setup->source.script.yes("disablestartupprompt") &&
        !reporter.ask(appTitle, QCoreApplication::translate(
                                    "SetupMain", "This will install %1. Do you wish to continue?")
                                    .arg(QString::fromStdString(plan.appName))))
        return kExitCancelled;
    // The program and the plan are moved into the wizard.
    SetupWizard wizard(setup->source, std::move(setup->program), std::move(plan));
    wizard.show();
    wizard.exec();
    switch (wizard.outcome()) {
        case SetupWizard::Outcome::Installed:
            return kExitDone;
        case SetupWizard::Outcome::Failed:
            return kExitFailed;
        case SetupWizard::Outcome::Cancelled:
            return kExitCancelled;
    }
    // Reached only for an outcome outside the three handled cases.
    return kExitFailed;
}

int uninstall(const Reporter& reporter, const std::filesystem::path& uninstaller) {
    const QString title = QCoreApplication::translate("SetupMain", "Uninstall");
    // The log is expected beside the uninstaller, under kUninstallLogName.
    const std::filesystem::path logFile = uninstaller.parent_path() / kUninstallLogName;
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
        return kExitCancelled;
    std::vector<UiText> problems = Uninstall(log, logFile);
    if (!problems.empty()) {
        // A heading goes first, so the message lists the failed parts under it.
        problems.insert(problems.begin(),
                        UiText(QT_TRANSLATE_NOOP("vexil", "Some parts could not be removed:")));
        return reporter.fail(title, problems);
    }
    reporter.tell(title, QCoreApplication::translate(
                             "SetupMain", "%1 was successfully removed from your computer.")
                             .arg(name));
    return kExitDone;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    vexil::SetupCommandLine line;
    try {
        line = vexil::ParseSetupCommandLine(arguments, argc > 0 ? argv[0] : "");
        // Help needs no setup file; anything else without --setup-file is a usage error.
        if (!line.help && !line.setupFile)
            throw std::invalid_argument("--setup-file names the setup file to show");
    } catch (const std::invalid_argument& error) {
        // Parse errors print the message and the usage text and exit with kExitUsage.
        std::cerr << error.what() << "\n" << vexil::kSetupUsage;
        return vexil::kExitUsage;
    }
    if (line.help) {
        std::cout << vexil::kSetupUsage;
        return vexil::kExitDone;
    }
    const std::filesystem::path setupFile = *line.setupFile;
    // Built only after help and usage have been handled, so neither of those paths ever builds a
    // QApplication.
    const Reporter reporter(line.silent, argc, argv);
    return line.uninstall ? uninstall(reporter, setupFile) : install(reporter, line, setupFile);
}
