#include "platform/ScreenSaverSession.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <memory>

#include "platform/Text.h"
#include "platform/XErrorTrap.h"

namespace vexil {

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool NamesDesktop(const std::string& list, std::string_view name) {
    for (std::string_view entry : SplitText(list, ':'))
        if (ToUpperAscii(entry) == name) return true;
    return false;
}

}  // namespace

SaverHost ChooseSaverHost(const SessionFacts& session) {
    if (session.xscreensaverRuns) return SaverHost::XScreenSaver;
    if (NamesDesktop(session.desktop, "XFCE") || NamesDesktop(session.desktop, "MATE"))
        return SaverHost::XScreenSaver;
    return SaverHost::IdleAgent;
}

UiText SessionDescription(const SessionFacts& session) {
    // "ubuntu:GNOME" names the desktop last.
    std::string desktop;
    for (std::string_view entry : SplitText(session.desktop, ':'))
        if (!entry.empty()) desktop = std::string(entry);
    const char* kind = session.wayland ? "Wayland" : "X11";
    if (desktop.empty())
        return session.wayland ? UiText(QT_TRANSLATE_NOOP("vexil", "a Wayland session"))
                               : UiText(QT_TRANSLATE_NOOP("vexil", "an X11 session"));
    return UiText(QT_TRANSLATE_NOOP("vexil", "%1 on %2"), desktop, kind);
}

namespace {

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
    // Windows may go while they are looked at.
    XErrorTrap trap(display);
    if (hasVersionProperty(display, root, property)) return true;
    Window rootReturn = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    bool found = false;
    if (XQueryTree(display, root, &rootReturn, &parent, &children, &count))
        for (unsigned i = 0; i < count && !found; ++i)
            found = hasVersionProperty(display, children[i], property);
    if (children) XFree(children);
    return found;
}

bool XScreenSaverDaemonRuns(const std::string& display) {
    const std::unique_ptr<Display, int (*)(Display*)> connection(
        XOpenDisplay(display.empty() ? nullptr : display.c_str()), XCloseDisplay);
    return connection && XScreenSaverDaemonRuns(connection.get());
}

SessionFacts CurrentSession() {
    SessionFacts session;
    session.desktop = Environment("XDG_CURRENT_DESKTOP");
    session.wayland =
        !Environment("WAYLAND_DISPLAY").empty() || Environment("XDG_SESSION_TYPE") == "wayland";
    if (!session.wayland && !Environment("DISPLAY").empty())
        session.xscreensaverRuns = XScreenSaverDaemonRuns();
    return session;
}

}  // namespace vexil
