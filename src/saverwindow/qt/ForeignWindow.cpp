#include "saverwindow/qt/ForeignWindow.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <optional>

#include "platform/XErrorTrap.h"

// Last: Xlib's macros clash with Qt's names.
#include <X11/Xlib.h>

namespace vexil {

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
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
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

// The size of an X11 window, or nothing when there is no such window.
std::optional<QSize> foreignWindowSize(Display* display, Window window) {
    XErrorTrap trap(display);
    XWindowAttributes attributes{};
    const Status ok = XGetWindowAttributes(display, window, &attributes);
    if (!ok || trap.failed()) return std::nullopt;
    return QSize(attributes.width, attributes.height);
}

}  // namespace

bool EmbedInForeignWindow(QWidget* widget, uint64_t parent) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    const std::optional<QSize> size = foreignWindowSize(display, Window(parent));
    QWindow* foreign = size ? QWindow::fromWinId(WId(parent)) : nullptr;
    if (!foreign) {
        XCloseDisplay(display);
        return false;
    }
    widget->setWindowFlag(Qt::FramelessWindowHint);
    widget->winId();  // creates the native window so that it can be reparented
    widget->windowHandle()->setParent(foreign);
    new FollowParentSize(display, Window(parent), widget);
    widget->setGeometry(0, 0, size->width(), size->height());
    widget->show();
    return true;
}

void EndForGoneHost() {
    // Posted: the event loop may not run yet, and quit() outside it does nothing.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

}  // namespace vexil
