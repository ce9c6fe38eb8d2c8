#pragma once
// IdleAgentInstall: makes a saver the one our idle agent vexil-idle starts. It writes the
// choice into the agent's settings file (IdleAgentSettings.h) and the XDG autostart entry
// that starts the agent with each session, and starts the agent now. What was there before
// is kept, so that an uninstaller can put it back.
//
// A running agent takes up a new choice by itself: it reads the settings file again when
// the file changes, and ends when the file names no saver any more. A second agent of the
// same user ends at once. So whoever sets a saver only writes the files and starts the
// agent; nothing is stopped.
//
// Qt-free.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/CommandRunner.h"
#include "platform/IdleAgentSettings.h"
#include "platform/UiText.h"

namespace vexil {

struct IdleAgentInstall {
    IdleAgentChoice choice;                         // what was written
    std::optional<IdleAgentChoice> previousChoice;  // the stored choice before, if any
    std::optional<std::string> previousEntry;       // the autostart entry's text before
};

// The autostart entry that runs `agent` (an absolute path) without arguments, so that it
// reads the settings file: Type=Application, hidden from menus, enabled on GNOME too.
std::string IdleAgentAutostartText(const std::filesystem::path& agent);

// Writes the choice and the autostart entry running `agent`. Throws std::runtime_error
// when a file cannot be written (nothing is left changed then).
IdleAgentInstall InstallIdleAgent(const IdleAgentChoice& choice,
                                  const std::filesystem::path& agent);

// Starts the agent without waiting for it; false when it could not start.
bool StartIdleAgent(CommandRunner& runner, const std::filesystem::path& agent);

// An idle time for messages: "1 minute", "10 minutes", "90 seconds".
UiText IdleTimeText(int seconds);

// Undoes `install`, but only while the stored choice still names its saver: a saver set
// since keeps its choice and entry. The previous choice comes back when its saver is still
// there, else the choice goes (the settings file with it when nothing else is left in
// it); the previous autostart entry comes back, or ours goes. False when a file could not
// be written or removed.
bool UninstallIdleAgent(const IdleAgentInstall& install);

}  // namespace vexil
