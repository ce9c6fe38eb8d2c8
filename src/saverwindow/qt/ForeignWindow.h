#pragma once
// Putting a saver window on screen: full screen on its own, or inside a foreign X11 window
// that a host gave it (the display settings' preview, XScreenSaver's window).
//
// Threading: main thread only.

#include <cstdint>

class QWidget;

namespace vexil {

// Makes `widget` a child of the foreign X11 window `parent` that covers it and follows its
// size; the widget closes when the parent is destroyed. Returns false when the window
// does not exist.
bool EmbedInForeignWindow(QWidget* widget, uint64_t parent);
// Full screen, frameless and on top on its own; with a host window id, embedded in that
// window. Returns false when the host window does not exist.
bool ShowSaverWindow(QWidget* widget, uint64_t hostWindow);

}  // namespace vexil
