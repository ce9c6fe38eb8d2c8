#pragma once
// The setup's pages as questions in a terminal, for a machine without a display or where the
// pages cannot start: welcome, licence, folder, ready, progress, finished; and the
// uninstaller's question. The same script directives turn the same steps off. The end of
// the input before the installation cancels it. The texts are the pages' own, in the
// catalogue's language. Qt-free.

#include <filesystem>
#include <istream>
#include <ostream>

#include "SetupCatalogue.h"
#include "SetupLoad.h"
#include "UninstallLog.h"

namespace vexil {

struct TextDialogOptions {
    const SetupCatalogue* texts = nullptr;  // none: English
    // Whether programs can be started after the installation (a display is there).
    bool canStartPrograms = false;
};

// Installs `setup` (whose plan may be made again for another folder) after asking on `in`
// and `out`. Returns a SetupExitCode.
int TextInstall(LoadedSetup& setup, const SessionFacts& session, std::istream& in,
                std::ostream& out, const TextDialogOptions& options = {});

// Removes what `log` (read from `logFile`) names once the user agrees. Returns a SetupExitCode.
int TextUninstall(const UninstallLog& log, const std::filesystem::path& logFile, std::istream& in,
                  std::ostream& out, const TextDialogOptions& options = {});

}  // namespace vexil
