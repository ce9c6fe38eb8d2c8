#pragma once
// Carries out a SetupPlan: files (each written under a temporary name in its folder, then
// renamed over the destination), registry values, INI values, launchers and the menu
// folder, the saver's XScreenSaver registration, then the uninstaller (`program`, the
// setup program without its payload) and its log. Any failure undoes everything written
// so far (replaced files come back, created folders go) and throws SetupError: a setup
// either completes or leaves the machine as it was.
//
// Qt-free. Single-threaded: progress is reported from the calling thread.

#include <functional>
#include <string>
#include <string_view>

#include "SetupPlan.h"
#include "UninstallLog.h"
#include "platform/CommandRunner.h"
#include "platform/UiText.h"

namespace vexil {

// Called before each step: steps done so far, steps in all, what comes next.
using InstallProgress = std::function<void(int done, int total, const UiText& step)>;

// Installs; returns the log written beside the uninstaller. The saver goes to the idle
// agent (its choice and autostart entry) when the plan says so, else to XScreenSaver.
UninstallLog Install(const SetupPlan& plan, std::string_view uninstallerProgram,
                     const InstallProgress& progress = {});

// After Install: starts the idle agent when the plan set it up, and tells who starts the
// saver, for the user (sentence by sentence; none without a saver).
std::vector<UiText> StartSaverHost(const SetupPlan& plan, CommandRunner& runner,
                                   const SessionFacts& session);

}  // namespace vexil
