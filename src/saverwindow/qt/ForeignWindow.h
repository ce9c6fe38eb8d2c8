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
// Ends the program once its event loop runs: for a host window that is already gone when
// the saver comes up (a settings dialog that closed its preview at once). Nothing is shown.
void EndForGoneHost();

}  // namespace vexil
