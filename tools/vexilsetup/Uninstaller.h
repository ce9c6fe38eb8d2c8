#pragma once
// Undoes an installation from its log (UninstallLog.h): the recorded files, registry keys,
// INI values (put back only while they still hold our value), launchers and the
// XScreenSaver registration, then the uninstaller and its log, then the recorded folders
// and the application folder while they are empty. Nothing that the log does not name is
// removed, and no folder is removed with anything in it.
//
// Qt-free.

#include <filesystem>
#include <string>
#include <vector>

#include "UninstallLog.h"
#include "platform/UiText.h"

namespace vexil {

// Removes what `log` (read from `logFile`) names. Returns the problems met (a file that
// could not be removed, ...); everything else is removed all the same.
std::vector<UiText> Uninstall(const UninstallLog& log, const std::filesystem::path& logFile);

}  // namespace vexil
