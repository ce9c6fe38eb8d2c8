/*
 * Both questions use the X connection Qt already holds. With no QApplication, or on a platform
 * other than X11, there is none: the flush then does nothing and direct rendering reads as absent.
 */
#include "media/video/qt/DirectRendering.h"

#include <QGuiApplication>

// Last: Xlib's macros clash with Qt's names.
#include <X11/Xlib.h>

namespace vexil {

namespace {

Display* applicationDisplay() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

}  // namespace

void FlushWindowRequests() {
    if (Display* display = applicationDisplay()) XFlush(display);
}

bool XServerHasDirectRendering() {
    Display* display = applicationDisplay();
    if (!display) return false;
    int opcode = 0, event = 0, error = 0;
    return XQueryExtension(display, "DRI3", &opcode, &event, &error) ||
           XQueryExtension(display, "DRI2", &opcode, &event, &error);
}

}  // namespace vexil
