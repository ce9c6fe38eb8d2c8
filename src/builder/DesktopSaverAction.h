#pragma once
// "Set as Desktop Screensaver" in the builder window: XScreenSaver's programs list where
// its daemon (or XFCE's or MATE's) runs, else our idle agent, after asking for the idle
// time. Tells the user what was done.

#include <QString>
#include <QWidget>

#include <filesystem>
#include <optional>
#include <string>

namespace vexil {

// Asks after how long without input `saver` starts (the dialog "idleTimeDialog"): the
// seconds, or nothing when cancelled. `proposedSeconds` is shown first, in minutes.
std::optional<int> AskIdleSeconds(QWidget* parent, const QString& saver, int proposedSeconds);

// The idle agent is vexil-idle in `programFolder`.
void SetAsDesktopSaver(QWidget* parent, const std::string& saverFileName,
                       const std::filesystem::path& runningProgram,
                       const std::filesystem::path& programFolder);

}  // namespace vexil
