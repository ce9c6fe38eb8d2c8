/*
 * Installs and removes the idle agent: an autostart desktop entry that runs the agent, plus the
 * saved choice of saver and delay. InstallIdleAgent records the previous entry text and choice in
 * the returned IdleAgentInstall before writing. UninstallIdleAgent later uses that record to put
 * both back.
 */
#include "platform/IdleAgentInstall.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "platform/AtomicFile.h"
#include "platform/DesktopEntry.h"
#include "platform/IniFile.h"

namespace vexil {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSection = "Idle";

// nullopt means there was no entry before, so the file is deleted, and a file that is already
// missing counts as done.
bool PutBackEntry(const std::optional<std::string>& text) {
    const fs::path entry = IdleAgentAutostartFile();
    if (text) return WriteFileAtomically(entry, *text);
    if (::unlink(entry.c_str()) != 0 && errno != ENOENT) return false;
    ::rmdir(entry.parent_path().c_str());  // only when empty
    return true;
}

// Removes the choice's keys; the file goes when nothing else is left in it.
bool ForgetChoice() {
    const fs::path file = IdleAgentSettingsFile();
    IniFile ini(file);
    ini.deleteKey(kSection, "Saver");
    ini.deleteKey(kSection, "After");
    // The section goes only when no other keys remain in it; the file is flushed while other
    // sections remain and deleted otherwise.
    if (ini.sectionKeys(kSection).empty()) ini.eraseSection(kSection);
    if (!ini.sections().empty()) return ini.flush();
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) return false;
    ::rmdir(file.parent_path().c_str());  // only when empty
    return true;
}

}  // namespace

std::string IdleAgentAutostartText(const fs::path& agent) {
    DesktopLauncher launcher;
    launcher.name = "Vexil idle agent";
    launcher.comment = "Starts the chosen screensaver after the idle time";
    launcher.program = agent;
    // The extra keys hide the entry from menus and enable it for GNOME autostart.
    return DesktopLauncherText(launcher) + "NoDisplay=true\nX-GNOME-Autostart-enabled=true\n";
}

IdleAgentInstall InstallIdleAgent(const IdleAgentChoice& choice, const fs::path& agent) {
    if (!agent.is_absolute())
        throw std::runtime_error("The idle agent must be named by an absolute path: " +
                                 agent.string());
    IdleAgentInstall install;
    install.choice = choice;
    install.previousChoice = ReadIdleAgentChoice();
    const fs::path entry = IdleAgentAutostartFile();
    install.previousEntry = ReadWholeFile(entry);

    std::error_code ec;
    fs::create_directories(entry.parent_path(), ec);
    if (!WriteFileAtomically(entry, IdleAgentAutostartText(agent)))
        throw std::runtime_error("Cannot write " + entry.string() + ": " + std::strerror(errno));
    if (!WriteIdleAgentChoice(choice)) {
        // errno is saved first because PutBackEntry's own calls can change it; the entry is rolled
        // back so that a failed install leaves no agent set to start.
        const int error = errno;
        PutBackEntry(install.previousEntry);
        throw std::runtime_error("Cannot write " + IdleAgentSettingsFile().string() + ": " +
                                 std::strerror(error));
    }
    return install;
}

bool StartIdleAgent(CommandRunner& runner, const fs::path& agent) {
    return runner.start(agent.string(), {});
}

UiText IdleTimeText(int seconds) {
    // Example: 90 gives "90 seconds", 60 gives "1 minute", 120 gives "2 minutes" and 0 gives "0
    // minutes".
    if (seconds % 60 != 0)
        return UiText(QT_TRANSLATE_NOOP("vexil", "%1 seconds"), std::to_string(seconds));
    if (seconds == 60) return UiText(QT_TRANSLATE_NOOP("vexil", "1 minute"));
    return UiText(QT_TRANSLATE_NOOP("vexil", "%1 minutes"), std::to_string(seconds / 60));
}

bool UninstallIdleAgent(const IdleAgentInstall& install) {
    const std::optional<IdleAgentChoice> now = ReadIdleAgentChoice();
    // When the saved choice names another saver, nothing is changed, neither the choice nor the
    // autostart entry.
    if (!now || now->saver != install.choice.saver) return true;  // another saver's now
    std::error_code ec;
    const bool previousThere =
        install.previousChoice && fs::is_regular_file(install.previousChoice->saver, ec);
    const bool choiceDone =
        previousThere ? WriteIdleAgentChoice(*install.previousChoice) : ForgetChoice();
    return PutBackEntry(install.previousEntry) && choiceDone;
}

}  // namespace vexil
