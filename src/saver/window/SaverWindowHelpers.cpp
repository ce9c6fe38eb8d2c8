/*
 * Shared window helpers over Qt and Xlib. Embedding opens its own X connection and checks under a
 * temporary error handler that the foreign window exists. It then reparents the widget's native
 * window into it and leaves a FollowParentSize object owning that connection to track resizes and
 * destruction. A process-wide counter shows and hides the cursor in balanced pairs, and a flag
 * records whether a non-preview saver runs. The placement functions turn the monitor list into a
 * window rectangle plus mirror rectangles.
 */
#include "saver/window/SaverWindowHelpers.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QSocketNotifier>
#include <QWidget>
#include <QWindow>

#include <optional>

// Last: Xlib's macros clash with Qt's names.
#include <X11/Xlib.h>

namespace vexil {

void PaintSolid(QWidget* widget, uint32_t color) {
    QPalette palette = widget->palette();
    // The red value sits in the low byte: 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
    palette.setColor(QPalette::Window,
                     QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

namespace {

// Keeps the embedded window the size of its foreign parent. Qt knows nothing of a foreign
// window's size, so a connection of our own listens for its configure events; when the
// parent goes, the embedded window closes.
class FollowParentSize : public QObject {
  public:
    FollowParentSize(Display* display, Window parent, QWidget* child)
        : QObject(child), display_(display), parent_(parent), child_(child) {
        XSelectInput(display_, parent_, StructureNotifyMask);
        XFlush(display_);
        auto* notifier =
            new QSocketNotifier(ConnectionNumber(display_), QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &FollowParentSize::readEvents);
    }
    ~FollowParentSize() override { XCloseDisplay(display_); }

  private:
    void readEvents() {
        // Every queued event is read per wakeup, since one readable signal can stand for several
        // events.
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
            // Only events for the parent window matter. The close is queued, so it runs after this
            // loop returns rather than while this object is still reading.
            if (event.type == ConfigureNotify && event.xconfigure.window == parent_)
                child_->setGeometry(0, 0, event.xconfigure.width, event.xconfigure.height);
            else if (event.type == DestroyNotify && event.xdestroywindow.window == parent_)
                QMetaObject::invokeMethod(child_, &QWidget::close, Qt::QueuedConnection);
        }
    }

    Display* display_;
    Window parent_;
    QWidget* child_;
};

// Set by the error handler below; it is global because an Xlib error handler receives no user
// data.
bool g_badWindow = false;
// Returning 0 lets Xlib carry on, instead of the default handler ending the process.
int noteBadWindow(Display*, XErrorEvent*) {
    g_badWindow = true;
    return 0;
}

// The size of an X11 window, or nothing when there is no such window.
std::optional<QSize> foreignWindowSize(Display* display, Window window) {
    g_badWindow = false;
    auto previous = XSetErrorHandler(noteBadWindow);
    XWindowAttributes attributes{};
    const Status ok = XGetWindowAttributes(display, window, &attributes);
    // XSync makes the request's error, if any, reach the handler before the handler is removed.
    XSync(display, False);
    XSetErrorHandler(previous);
    // Either a failed call or a reported error means there is no such window.
    if (!ok || g_badWindow) return std::nullopt;
    return QSize(attributes.width, attributes.height);
}

// Starts at 0, with the cursor visible; below 0 the cursor is hidden.
int g_cursorCounter = 0;
bool g_saverRunning = false;

}  // namespace

bool EmbedInForeignWindow(QWidget* widget, uint64_t parent) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    // The window is wrapped only after it is known to exist.
    const std::optional<QSize> size = foreignWindowSize(display, Window(parent));
    QWindow* foreign = size ? QWindow::fromWinId(WId(parent)) : nullptr;
    if (!foreign) {
        // On failure the connection is closed here; on success FollowParentSize takes it over.
        XCloseDisplay(display);
        return false;
    }
    widget->setWindowFlag(Qt::FramelessWindowHint);
    widget->winId();  // creates the native window so that it can be reparented
    widget->windowHandle()->setParent(foreign);
    new FollowParentSize(display, Window(parent), widget);
    // The first size comes from the attributes read above; later changes arrive through
    // ConfigureNotify.
    widget->setGeometry(0, 0, size->width(), size->height());
    widget->show();
    return true;
}

bool ShowSaverWindow(QWidget* widget, uint64_t hostWindow) {
    if (hostWindow != 0) return EmbedInForeignWindow(widget, hostWindow);
    // The flags are set before showFullScreen, so the window appears frameless and on top.
    widget->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    widget->showFullScreen();
    widget->activateWindow();
    widget->raise();
    return true;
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
    // Only the crossings matter: 0 to -1 hides the cursor and -1 to 0 restores it, so nested hides
    // push just one override cursor. For hide, hide, show, show the counter goes -1 (hides), -2,
    // -1, then 0 (restores).
    if (before == 0 && g_cursorCounter < 0) QGuiApplication::setOverrideCursor(Qt::BlankCursor);
    if (before < 0 && g_cursorCounter == 0) QGuiApplication::restoreOverrideCursor();
    return g_cursorCounter;
}

void SetSaverRunning(bool running, bool cursorToo, uint64_t parentWindow) {
    // A preview (nonzero parent) never counts as running, whatever running says.
    g_saverRunning = running && parentWindow == 0;
    // Running hides the cursor (a decrement) and stopping shows it (an increment), so callers must
    // pair the calls to keep the counter balanced.
    if (cursorToo) ShowCursorCounted(!g_saverRunning);
}

bool SaverRunning() {
    return g_saverRunning;
}

int TotalMonitorWidth() {
    int width = 0;
    for (const QScreen* screen : QGuiApplication::screens()) width += screen->geometry().width();
    return width;
}

SaverPlacement PlaceSaver(const std::vector<QRect>& monitors, size_t primary, bool sameMonitor) {
    SaverPlacement placement;
    // No monitors gives an empty rectangle that is not full screen and has no mirrors.
    if (monitors.empty()) return placement;
    // An out-of-range primary index falls back to the first monitor.
    if (primary >= monitors.size()) primary = 0;
    if (monitors.size() == 1 || sameMonitor) {
        placement.window = monitors[primary];
        placement.fullScreen = true;
        for (size_t i = 0; i < monitors.size(); ++i)
            if (i != primary) placement.mirrors.push_back(monitors[i]);
    } else {
        int width = 0;
        for (const QRect& monitor : monitors) width += monitor.width();
        // With 1920x1080 and 1280x1024 monitors and primary 0, the window is 3200x1080 at the
        // origin, not full screen, with no mirrors.
        placement.window = QRect(0, 0, width, monitors[primary].height());
    }
    return placement;
}

std::vector<QRect> MonitorRects(size_t* primary) {
    std::vector<QRect> rects;
    *primary = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        // The index is taken before push_back, so it is the screen's position in rects; if no
        // screen matches, it stays 0.
        if (screen == QGuiApplication::primaryScreen()) *primary = rects.size();
        rects.push_back(screen->geometry());
    }
    return rects;
}

}  // namespace vexil
