/*
 * Sets a saver window's solid background and stacking, and keeps one cursor counter that every
 * window of the process shares.
 */
#include "saverwindow/qt/WindowLook.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>
#include <QWindow>

namespace vexil {

namespace {
int g_cursorCounter = 0;
}

void PaintSolid(QWidget* widget, uint32_t color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window,
                     QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void SetTopmost(QWidget* widget, bool topmost) {
    // Through the native window, so that a visible window is not hidden and shown again.
    if (QWindow* window = widget->windowHandle())
        window->setFlag(Qt::WindowStaysOnTopHint, topmost);
    if (topmost) widget->raise();
}

int ShowCursorCounted(bool show) {
    const int before = g_cursorCounter;
    g_cursorCounter += show ? 1 : -1;
    // The blank override is pushed only when the counter first drops below zero and popped only
    // when it climbs back to zero: hide, hide, show, show goes 0, -1, -2, -1, 0 with one push and
    // one pop.
    if (before == 0 && g_cursorCounter < 0) QGuiApplication::setOverrideCursor(Qt::BlankCursor);
    if (before < 0 && g_cursorCounter == 0) QGuiApplication::restoreOverrideCursor();
    return g_cursorCounter;
}

}  // namespace vexil
