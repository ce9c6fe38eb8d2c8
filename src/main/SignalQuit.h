#pragma once
// SIGTERM and SIGINT end the program through the event loop (the main window closes as it
// would on an exit event), never in the middle of a frame. After its clean-up the program
// ends by the same signal, as XScreenSaver expects of the hacks it stops.

class QWidget;

namespace vexil {

// Installs the handlers; a signal then closes `mainWindow`, or quits the application when
// there is none.
void QuitOnTerminationSignals(QWidget* mainWindow);
// The termination signal that ended the event loop, or 0.
int ReceivedTerminationSignal();
// Ends the process by `signal` with its default action (no return).
[[noreturn]] void EndBySignal(int signal);

}  // namespace vexil
