#pragma once
// The program entry: start-up, the single-instance lock, the one main window and the
// message loop.

#include "app/Startup.h"
#include "main/WindowMakers.h"

namespace vexil {

// `windows`: the main windows this program carries.
int ProgramEntry(int argc, char** argv, const ProgramRole& role, const WindowMakers& windows);

}  // namespace vexil
