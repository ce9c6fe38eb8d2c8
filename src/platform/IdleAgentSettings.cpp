/*
 * Locates the idle agent's settings and autostart files under the XDG config home, and reads and
 * writes the saver choice through IniFile in section "Idle". Reading and writing apply the same
 * checks, so a choice written here reads back unchanged.
 */
#include "platform/IdleAgentSettings.h"

#include <system_error>

#include "platform/Folders.h"
#include "platform/IniFile.h"

namespace vexil {

namespace fs = std::filesystem;

namespace {
constexpr const char* kSection = "Idle";
}  // namespace

fs::path IdleAgentSettingsFile() {
    return Folders::configHome() / "vexil" / "idle.ini";
}

fs::path IdleAgentAutostartFile() {
    return Folders::configHome() / "autostart" / "vexil-idle.desktop";
}

std::optional<IdleAgentChoice> ReadIdleAgentChoice(const fs::path& file) {
    const IniFile ini(file);
    IdleAgentChoice choice;
    choice.saver = ini.readString(kSection, "Saver", "");
    // A relative or empty path, including a missing key read as "", gives no choice at all,
    // whatever "After" holds.
    if (!choice.saver.is_absolute()) return std::nullopt;
    const int after = ini.readInteger(kSection, "After", kDefaultIdleSeconds);
    choice.afterSeconds = after > 0 ? after : kDefaultIdleSeconds;
    return choice;
}

bool WriteIdleAgentChoice(const IdleAgentChoice& choice, const fs::path& file) {
    if (!choice.saver.is_absolute()) return false;
    std::error_code error;
    // The error is not checked here: whether the write worked is decided by flush alone.
    fs::create_directories(file.parent_path(), error);
    IniFile ini(file);
    ini.writeString(kSection, "Saver", choice.saver.string());
    ini.writeInteger(kSection, "After",
                     choice.afterSeconds > 0 ? choice.afterSeconds : kDefaultIdleSeconds);
    return ini.flush();
}

}  // namespace vexil
