#pragma once
// The process's "a screensaver is running" flag, which the system reads to keep other
// savers and system actions away while a full-screen saver shows. A preview never counts
// as running.
//
// Threading: main thread only.

namespace vexil {

void SetSaverRunning(bool running);
bool SaverRunning();

}  // namespace vexil
