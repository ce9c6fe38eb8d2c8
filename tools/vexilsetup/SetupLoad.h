#pragma once
// What both setup programs (the first stage and the pages) do before they ask anything: read
// the setup file, make the plan for this session, check the saver's libraries; and the
// installation without questions (--silent). Qt-free.

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "OsRelease.h"
#include "SetupPlan.h"
#include "SetupSource.h"
#include "platform/ScreenSaverSession.h"

namespace vexil {

// Exit codes of both programs.
enum SetupExitCode { kExitDone = 0, kExitFailed = 1, kExitUsage = 2, kExitCancelled = 3 };

// A setup file read and planned. The plan points into the source: keep them together.
struct LoadedSetup {
    SetupSource source;
    std::string program;  // the setup program without its payload: the uninstaller
    SetupPlan plan;
};

// Reads `setupFile` and plans the installation into `folder` (the script's folder when none)
// for `session`. Throws SetupError; a damaged setup file asks for a new copy.
std::unique_ptr<LoadedSetup> LoadSetup(const std::filesystem::path& setupFile,
                                       const std::optional<std::string>& folder,
                                       const SessionFacts& session);

// The distribution to name packages for: the file $VEXIL_OS_RELEASE names when set (tests),
// else this machine's os-release.
OsRelease SetupOsRelease();

// The package advice when the plan's savers lack libraries on this machine; empty otherwise.
std::string MissingLibrariesMessage(const SetupPlan& plan);

// Installs without questions; says who starts the saver on `out` and starts the [Run]
// programs not skipped when silent. Throws SetupError.
void InstallSilently(const LoadedSetup& setup, const SessionFacts& session, std::ostream& out);

// Starts a planned program detached, with its argument list (no shell).
bool StartPlannedProgram(const PlannedRun& run);

}  // namespace vexil
