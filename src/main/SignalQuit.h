#pragma once
// SIGTERM and SIGINT end the program through the event loop (the main window closes as it
// would on an exit event), never in the middle of a frame.

class QWidget;

namespace vexil {

// Installs the handlers; a signal then closes `mainWindow`, or quits the application when
// there is none.
void QuitOnTerminationSignals(QWidget* mainWindow);

}  // namespace vexil
