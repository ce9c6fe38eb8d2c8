#include "platform/ForegroundWindow.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <optional>

#include "platform/XErrorTrap.h"

namespace vexil {

namespace {

// A display connection for one call that records X errors (a window that has gone)
// instead of ending the process. Main thread only.
class XSession {
  public:
    XSession() : display_(std::getenv("DISPLAY") ? XOpenDisplay(nullptr) : nullptr) {
        if (display_) trap_.emplace(display_);
    }
    ~XSession() {
        trap_.reset();
        if (display_) XCloseDisplay(display_);
    }
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    Display* display() const { return display_; }
    // True when no X error came back for the requests made so far.
    bool succeeded() const { return !trap_->failed(); }

  private:
    Display* display_;
    std::optional<XErrorTrap> trap_;
};

Window activeWindowProperty(Display* display) {
    Atom property = XInternAtom(display, "_NET_ACTIVE_WINDOW", True);
    if (property == None) return None;
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    Window window = None;
    if (XGetWindowProperty(display, DefaultRootWindow(display), property, 0, 1, False, XA_WINDOW,
                           &type, &format, &count, &after, &data) == Success &&
        data && type == XA_WINDOW && format == 32 && count == 1) {
        window = Window(*reinterpret_cast<unsigned long*>(data));
    }
    if (data) XFree(data);
    return window;
}

}  // namespace

uint64_t CurrentForegroundWindow() {
    XSession x;
    if (!x.display()) return 0;
    Window window = activeWindowProperty(x.display());
    if (window == None) {
        int revert;
        XGetInputFocus(x.display(), &window, &revert);
        if (window == PointerRoot) window = None;
    }
    return x.succeeded() ? uint64_t(window) : 0;
}

bool SetForegroundWindow(uint64_t window) {
    if (window == 0) return false;
    XSession x;
    Display* display = x.display();
    if (!display) return false;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, Window(window), &attributes) || !x.succeeded()) return false;

    // Ask the window manager (source indication 2: a pager or direct user request)...
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = Window(window);
    event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    // ...and set the focus directly, for servers without one. A window that is not
    // viewable refuses the focus: the error is recorded, not fatal, and the result false.
    XRaiseWindow(display, Window(window));
    XSetInputFocus(display, Window(window), RevertToParent, CurrentTime);
    return x.succeeded();
}

}  // namespace vexil
