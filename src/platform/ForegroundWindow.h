#pragma once
// The window that has the input focus on the X server ($DISPLAY), as an X11 window id,
// and a way to give it back. Both do nothing (0 / false) without a display.

#include <cstdint>

namespace vexil {

uint64_t CurrentForegroundWindow();
bool SetForegroundWindow(uint64_t window);

}  // namespace vexil
