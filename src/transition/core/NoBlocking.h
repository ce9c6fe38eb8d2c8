#pragma once
// Included last by every source file of the Qt-free show and transition cores (after all
// other includes: the standard headers may use these names; tests/layers checks it). A frame, a
// show step or a picture load never blocks the main thread, so sleeping and pumping events are
// compile errors from here on ("attempt to use poisoned ..."), as in XScreenSaver's hacks. Wait on
// the host instead: its timer on the main thread, VexilscreenHost::waitMs on the pacing thread.
// Vexilscreen.cpp's main-thread run is the one nested event loop, declared before its include of
// this header.

#pragma GCC poison sleep usleep nanosleep clock_nanosleep sleep_for sleep_until
#pragma GCC poison processEvents QCoreApplication QEventLoop
