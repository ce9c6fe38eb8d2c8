#pragma once
// Small pieces every saver window shares: the solid background, the way a saver window
// is put on screen (full screen on its own, or inside the window XScreenSaver gave it),
// the cursor's display counter and the process's "a saver is running" state.
//
// Threading: main thread only.

#include <QRect>

#include <cstdint>
#include <vector>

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
// Keeps the window above all others (or not) without moving, sizing or activating it.
void SetTopmost(QWidget* widget, bool topmost);

// The cursor's display counter: each hide must be matched by one show; the cursor is
// hidden (in every window of the process) while the counter is below zero.
int ShowCursorCounted(bool show);

// Sets the process's running-saver state and, with cursorToo, shows or hides the cursor.
// A saver started with a parent window (a preview) never counts as running.
void SetSaverRunning(bool running, bool cursorToo, uint64_t parentWindow);
bool SaverRunning();

// The sum of the widths of all monitors.
int TotalMonitorWidth();

// Where a saver window goes: with one monitor, or when the show stays on one, the primary
// monitor, mirrored on every other; otherwise one window from the origin across the summed
// width of all monitors, as high as the primary one.
struct SaverPlacement {
    QRect window;
    bool fullScreen = false;
    std::vector<QRect> mirrors;
};
SaverPlacement PlaceSaver(const std::vector<QRect>& monitors, size_t primary, bool sameMonitor);
// The monitors of the display, and which one is the primary.
std::vector<QRect> MonitorRects(size_t* primary);

}  // namespace vexil
