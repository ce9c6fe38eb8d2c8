#pragma once
// Which main window a start creates, by run mode and saver kind.

#include <memory>

#include "app/Startup.h"
#include "main/WindowMakers.h"

class QWidget;

namespace vexil {

// Creates and shows the window of the run mode and saver kind from the program's table;
// null for the password change, which has no main window, and for a window the program
// does not carry.
std::unique_ptr<QWidget> CreateMainWindow(StartupGlobals& globals, const WindowMakers& makers);

}  // namespace vexil
