#pragma once
// Small pieces every saver window shares: the solid background and the way a saver window
// is put on screen (full screen on its own, or inside the window XScreenSaver gave it).

#include <cstdint>

class QWidget;

namespace vexil {

// Fills the widget's background with a 0x00BBGGRR colour.
void PaintSolid(QWidget* widget, uint32_t color);
// Full screen and frameless on its own; with a host window id, a child of that foreign
// window covering it. Returns false when the host window does not exist.
bool ShowSaverWindow(QWidget* widget, uint64_t hostWindow);
// Makes `widget` a child of the foreign X11 window `parent` that covers it and follows its
// size. Returns false when the window does not exist.
bool EmbedInForeignWindow(QWidget* widget, uint64_t parent);

}  // namespace vexil
