#pragma once
// The program entry: start-up, the single-instance lock, the one main window and the
// message loop.

#include "app/Startup.h"

namespace vexil {

int ProgramEntry(int argc, char** argv, const ProgramRole& role);

}  // namespace vexil
