/*
 * Sets a saver as the desktop screensaver by one of two routes, chosen from the session's facts.
 * When the chosen host is the idle agent, it asks for the idle time in minutes and installs the
 * agent from the program folder. Otherwise it writes the desktop's own saver settings for the
 * current desktops. A failure, and most successes, are reported in a message box titled like the
 * parent window.
 */
#include "builder/DesktopSaverAction.h"

#include <QInputDialog>
#include <QMessageBox>

#include "builder/desktop/DesktopActions.h"
#include "platform/qt/Translations.h"

namespace vexil {

namespace fs = std::filesystem;

std::optional<int> AskIdleSeconds(QWidget* parent, const QString& saver, int proposedSeconds) {
    QInputDialog dialog(parent);
    dialog.setObjectName("idleTimeDialog");
    dialog.setWindowTitle(QObject::tr("Set as Desktop Screensaver"));
    dialog.setLabelText(QObject::tr("Start \"%1\" after this many minutes without input.\n\n"
                                    "Keep it shorter than the desktop's own screen blank time\n"
                                    "(in its power settings), or the screen goes dark first.")
                            .arg(saver));
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setIntRange(1, 24 * 60);
    // Shows the proposed seconds rounded to the nearest minute, never below 1: 90 s gives (90 +
    // 30) / 60 = 2, and 20 s gives 0, which becomes 1.
    dialog.setIntValue(std::max(1, (proposedSeconds + 30) / 60));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // The answer comes back in seconds; the range of 1 to 24 * 60 minutes caps it at 86400.
    return dialog.intValue() * 60;
}

void SetAsDesktopSaver(QWidget* parent, const std::string& saverFileName,
                       const fs::path& runningProgram, const fs::path& programFolder) {
    // Read once, before any dialog, so every message box on both routes carries the same title.
    const QString title = parent->windowTitle();
    const SessionFacts session = desktop::Session();
    if (ChooseSaverHost(session) == SaverHost::IdleAgent) {
        // Only the stem is shown in the question, so "Aurora.scr" appears as "Aurora".
        const QString saver = QString::fromStdString(fs::path(saverFileName).stem().string());
        const auto seconds = AskIdleSeconds(parent, saver, desktop::ProposedIdleSeconds());
        // A cancelled question installs nothing and shows no message.
        if (!seconds) return;
        const auto done =
            desktop::InstallAgentSaver(desktop::Runner(), saverFileName, runningProgram,
                                       programFolder / "vexil-idle", *seconds);
        if (!done.registered)
            QMessageBox::warning(parent, title,
                                 QObject::tr("The screensaver could not be set:\n%1")
                                     .arg(QString::fromStdString(done.error)));
        else
            QMessageBox::information(parent, title,
                                     Translated(desktop::AgentSaverMessage(done, session), "\n\n"));
        // Ends here so that the agent route never also writes the desktop settings.
        return;
    }
    const auto done = desktop::InstallDesktopSaver(desktop::Runner(), saverFileName, runningProgram,
                                                   desktop::CurrentDesktops());
    if (!done.registered)
        QMessageBox::warning(parent, title,
                             QObject::tr("The screensaver settings could not be written:\n%1")
                                 .arg(QString::fromStdString(done.error)));
    else if (done.settingsProgram.empty())
        QMessageBox::information(
            parent, title,
            QObject::tr("\"%1\" is now the desktop screensaver.")
                .arg(QString::fromStdString(done.program.filename().string())));
}

}  // namespace vexil
