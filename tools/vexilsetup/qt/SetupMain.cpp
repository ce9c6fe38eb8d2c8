// The setup program: installs the payload appended to it, or, started as "unins000" (or
// with --uninstall), removes what the installation beside it wrote. See
// SetupCommandLine.h for the options. Exit codes: 0 done, 1 refused or failed, 2 a bad
// command line, 3 cancelled by the user.

#include <QApplication>
#include <QMessageBox>
#include <cctype>
#include <iostream>
#include <memory>

#include "SetupWizard.h"
#include "platform/Folders.h"
#include "platform/LibraryCheck.h"
#include "platform/UninstallerFiles.h"
#include "tools/vexilsetup/Installer.h"
#include "tools/vexilsetup/RuntimeCheck.h"
#include "tools/vexilsetup/SetupCommandLine.h"
#include "tools/vexilsetup/SetupError.h"
#include "tools/vexilsetup/Uninstaller.h"

namespace {

using namespace vexil;

enum ExitCode { kDone = 0, kFailed = 1, kUsage = 2, kCancelled = 3 };

// Messages go to stderr when silent, to a message box otherwise.
class Reporter {
  public:
    Reporter(bool silent, int& argc, char** argv) : silent_(silent) {
        if (!silent) app_ = std::make_unique<QApplication>(argc, argv);
    }
    bool silent() const { return silent_; }

    int fail(const QString& title, const std::string& message) const {
        if (silent_)
            std::cerr << message << "\n";
        else
            QMessageBox::critical(nullptr, title, QString::fromStdString(message));
        return kFailed;
    }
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

int install(const Reporter& reporter, const SetupCommandLine& line) {
    const std::filesystem::path self = Folders::executablePath();
    const QString title = QObject::tr("Setup");
    SetupSource source;
    std::string program;
    SetupPlan plan;
    try {
        source = ReadSetupSource(ReadSetupPayload(self));
        program = ReadSetupProgram(self);
        plan = MakeSetupPlan(
            source, line.folder ? std::filesystem::path(*line.folder) : DefaultAppFolder(source));
    } catch (const PayloadError& error) {
        std::string message = error.what();
        if (!message.empty())
            message[0] = char(std::toupper(static_cast<unsigned char>(message[0])));
        return reporter.fail(title, message + ".\nPlease get a new copy of this setup file.");
    } catch (const SetupError& error) {
        return reporter.fail(title, error.what());
    }
    const SessionFacts session = CurrentSession();
    plan.saverHost = ChooseSaverHost(session);
    const QString appTitle = QObject::tr("Setup - %1").arg(QString::fromStdString(plan.appName));
    if (const auto missing = MissingRuntimeLibraries(plan); !missing.empty())
        return reporter.fail(appTitle, MissingLibrariesMessage(missing));

    if (reporter.silent()) {
        try {
            Install(plan, program);
        } catch (const SetupError& error) {
            return reporter.fail(appTitle, error.what());
        }
        SystemCommandRunner runner;
        if (const std::string host = StartSaverHost(plan, runner, session); !host.empty())
            std::cout << host << "\n";
        for (const PlannedRun& run : plan.runs)
            if (!run.skipIfSilent) StartPlannedRun(run);
        return kDone;
    }

    if (!source.script.yes("disablestartupprompt") &&
        !reporter.ask(appTitle, QObject::tr("This will install %1. Do you wish to continue?")
                                    .arg(QString::fromStdString(plan.appName))))
        return kCancelled;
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
    return kFailed;
}

int uninstall(const Reporter& reporter) {
    const QString title = QObject::tr("Uninstall");
    const std::filesystem::path logFile =
        Folders::executablePath().parent_path() / kUninstallLogName;
    UninstallLog log;
    try {
        log = ReadUninstallLog(logFile);
    } catch (const SetupError& error) {
        return reporter.fail(title, error.what());
    }
    const QString name = QString::fromStdString(log.appName);
    if (!reporter.ask(title, QObject::tr("Are you sure you want to completely remove %1 and all "
                                         "of its components?")
                                 .arg(name)))
        return kCancelled;
    const std::vector<std::string> problems = Uninstall(log, logFile);
    if (!problems.empty()) {
        std::string message = "Some parts could not be removed:";
        for (const std::string& problem : problems) message += "\n" + problem;
        return reporter.fail(title, message);
    }
    reporter.tell(title, QObject::tr("%1 was successfully removed from your computer.").arg(name));
    return kDone;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    vexil::SetupCommandLine line;
    try {
        line = vexil::ParseSetupCommandLine(arguments, argc > 0 ? argv[0] : "");
    } catch (const std::invalid_argument& error) {
        std::cerr << error.what() << "\n" << vexil::kSetupUsage;
        return kUsage;
    }
    if (line.help) {
        std::cout << vexil::kSetupUsage;
        return kDone;
    }
    const Reporter reporter(line.silent, argc, argv);
    return line.uninstall ? uninstall(reporter) : install(reporter, line);
}
