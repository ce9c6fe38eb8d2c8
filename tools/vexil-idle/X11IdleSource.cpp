#include "X11IdleSource.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

#include "platform/XErrorTrap.h"

namespace vexil::idle {

namespace {
constexpr int kWaitingPollMs = 1000;
constexpr int kIdlePollMs = 200;

bool hasVersionProperty(Display* display, Window window, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(display, window, property, 0, 0, False, AnyPropertyType,
                                          &type, &format, &count, &after, &data) == Success &&
                       type != None;
    if (data) XFree(data);
    return found;
}
}  // namespace

bool XScreenSaverDaemonRuns(Display* display) {
    const Atom property = XInternAtom(display, "_SCREENSAVER_VERSION", True);
    if (property == None) return false;  // nobody ever named it
    const Window root = DefaultRootWindow(display);
    // A window may go between the listing and the look at it.
    XErrorTrap trap(display);
    if (hasVersionProperty(display, root, property)) return true;
    Window rootReturn = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    bool found = false;
    if (XQueryTree(display, root, &rootReturn, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i)
            found = hasVersionProperty(display, children[i], property);
    }
    if (children) XFree(children);
    return found;
}

std::unique_ptr<X11IdleSource> X11IdleSource::open(int idleMs, Refusal& refusal) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        refusal = Refusal::NoDisplay;
        return nullptr;
    }
    int eventBase = 0, errorBase = 0;
    if (!XScreenSaverQueryExtension(display, &eventBase, &errorBase)) {
        refusal = Refusal::NoExtension;
        XCloseDisplay(display);
        return nullptr;
    }
    if (XScreenSaverDaemonRuns(display)) {
        refusal = Refusal::DaemonRuns;
        XCloseDisplay(display);
        return nullptr;
    }
    refusal = Refusal::NotRefused;
    return std::unique_ptr<X11IdleSource>(new X11IdleSource(display, idleMs));
}

X11IdleSource::X11IdleSource(Display* display, int idleMs)
    : display_(display), tracker_(std::uint64_t(idleMs)) {
    connect(&timer_, &QTimer::timeout, this, &X11IdleSource::poll);
    timer_.start(kWaitingPollMs);
}

X11IdleSource::~X11IdleSource() {
    XCloseDisplay(display_);
}

void X11IdleSource::poll() {
    XScreenSaverInfo info{};
    if (!XScreenSaverQueryInfo(display_, DefaultRootWindow(display_), &info)) {
        timer_.stop();
        emit lost(QStringLiteral("the X server stopped answering"));
        return;
    }
    switch (tracker_.sample(info.idle)) {
        case IdleTimeTracker::Change::BecameIdle:
            timer_.setInterval(kIdlePollMs);
            emit becameIdle();
            break;
        case IdleTimeTracker::Change::BecameActive:
            timer_.setInterval(kWaitingPollMs);
            emit becameActive();
            break;
        case IdleTimeTracker::Change::Same:
            break;
    }
}

}  // namespace vexil::idle
