#pragma once
// The idle agent's choice: which saver program starts after how many seconds without
// input. "Set as Desktop Screensaver" and the setup write it on desktops where no
// XScreenSaver daemon runs; the agent (vexil-idle) reads it at start. Kept in
// $XDG_CONFIG_HOME/vexil/idle.ini, section [Idle], keys "Saver" (an absolute path) and
// "After" (seconds). The agent starts with the session through the XDG autostart entry
// $XDG_CONFIG_HOME/autostart/vexil-idle.desktop.

#include <filesystem>
#include <optional>

namespace vexil {

// Ten minutes, XScreenSaver's own default.
constexpr int kDefaultIdleSeconds = 600;

struct IdleAgentChoice {
    std::filesystem::path saver;
    int afterSeconds = kDefaultIdleSeconds;
};

std::filesystem::path IdleAgentSettingsFile();
std::filesystem::path IdleAgentAutostartFile();

// The stored choice; nothing when the file is missing or names no absolute saver path.
// An idle time that is missing, not a number or not positive reads as the default.
std::optional<IdleAgentChoice> ReadIdleAgentChoice(
    const std::filesystem::path& file = IdleAgentSettingsFile());

// Stores the choice (atomically; other keys in the file stay). False when the file
// cannot be written or the choice names no absolute saver path.
bool WriteIdleAgentChoice(const IdleAgentChoice& choice,
                          const std::filesystem::path& file = IdleAgentSettingsFile());

}  // namespace vexil
