#pragma once
// How a saver window looks and stacks: its solid background, staying on top, and the
// cursor's display counter shared by every window of the process.
//
// Threading: main thread only.

#include <cstdint>

class QWidget;

namespace vexil {

// Fills the widget's background with a 0x00BBGGRR colour.
void PaintSolid(QWidget* widget, uint32_t color);
// Keeps the window above all others (or not) without moving, sizing or activating it.
void SetTopmost(QWidget* widget, bool topmost);
// The cursor's display counter: each hide must be matched by one show; the cursor is
// hidden (in every window of the process) while the counter is below zero. Returns the
// counter after the change.
int ShowCursorCounted(bool show);

}  // namespace vexil
