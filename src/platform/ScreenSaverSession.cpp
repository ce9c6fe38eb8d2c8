/*
 * Gathers facts about the user's session from the environment and, on X11, from the X server, then
 * picks who starts the saver and words the session for messages. CurrentSession fills a
 * SessionFacts, which ChooseSaverHost and SessionDescription only read. libX11 is opened with
 * dlopen on first use and its functions are kept in a static table; when it cannot be loaded,
 * every daemon check answers false. The daemon check looks for the _SCREENSAVER_VERSION property
 * on the root window, then on each top-level child, under a temporary error handler so that
 * windows vanishing meanwhile cannot end the process.
 */
#include "platform/ScreenSaverSession.h"

#include <X11/Xlib.h>  // the types only: the functions are looked up at run time
#include <dlfcn.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "platform/Text.h"

namespace vexil {

namespace {

// An unset variable and an empty one both give "", so callers cannot tell them apart.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Each colon-separated entry is uppercased before comparing, so "ubuntu:xfce" names XFCE; `name`
// must therefore be passed in uppercase.
bool NamesDesktop(const std::string& list, std::string_view name) {
    for (std::string_view entry : SplitText(list, ':'))
        if (ToUpperAscii(entry) == name) return true;
    return false;
}

}  // namespace

// A running XScreenSaver daemon wins whatever the desktop. Wayland is not tested here because
// CurrentSession never sets xscreensaverRuns in a Wayland session.
SaverHost ChooseSaverHost(const SessionFacts& session) {
    if (session.xscreensaverRuns) return SaverHost::XScreenSaver;
    if (NamesDesktop(session.desktop, "XFCE") || NamesDesktop(session.desktop, "MATE"))
        return SaverHost::XScreenSaver;
    return SaverHost::IdleAgent;
}

UiText SessionDescription(const SessionFacts& session) {
    // "ubuntu:GNOME" names the desktop last.
    std::string desktop;
    // The last non-empty entry is kept, so "ubuntu:GNOME:" still yields "GNOME", and "::" yields
    // no desktop.
    for (std::string_view entry : SplitText(session.desktop, ':'))
        if (!entry.empty()) desktop = std::string(entry);
    const char* kind = session.wayland ? "Wayland" : "X11";
    if (desktop.empty())
        return session.wayland ? UiText(QT_TRANSLATE_NOOP("vexil", "a Wayland session"))
                               : UiText(QT_TRANSLATE_NOOP("vexil", "an X11 session"));
    // For desktop "ubuntu:GNOME" outside Wayland, %1 is "GNOME" and %2 is "X11", giving "GNOME on
    // X11".
    return UiText(QT_TRANSLATE_NOOP("vexil", "%1 on %2"), desktop, kind);
}

namespace {

// libX11, loaded when first asked for: the setup program must start on a machine without
// it (and say what it lacks), so nothing here links it. In a program linked with libX11
// the loader hands out the same library, so a connection that program opened works here.
struct X11 {
    Display* (*openDisplay)(const char*);
    int (*closeDisplay)(Display*);
    Atom (*internAtom)(Display*, const char*, Bool);
    Window (*defaultRootWindow)(Display*);
    int (*getWindowProperty)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*,
                             unsigned long*, unsigned long*, unsigned char**);
    Status (*queryTree)(Display*, Window, Window*, Window*, Window**, unsigned*);
    int (*free)(void*);
    int (*sync)(Display*, Bool);
    XErrorHandler (*setErrorHandler)(XErrorHandler);
};

template <typename Function>
bool Resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

const X11* LoadX11() {
    // A function-local static, so the load and the lookups run once. A failed load or lookup
    // caches nullopt, and later calls do not try again.
    static const std::optional<X11> loaded = []() -> std::optional<X11> {
        // RTLD_LOCAL keeps libX11's symbols out of the global namespace, so other libraries loaded
        // later do not bind to them.
        void* library = ::dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
        if (!library) return std::nullopt;
        X11 x{};
        if (!Resolve(library, "XOpenDisplay", x.openDisplay) ||
            !Resolve(library, "XCloseDisplay", x.closeDisplay) ||
            !Resolve(library, "XInternAtom", x.internAtom) ||
            !Resolve(library, "XDefaultRootWindow", x.defaultRootWindow) ||
            !Resolve(library, "XGetWindowProperty", x.getWindowProperty) ||
            !Resolve(library, "XQueryTree", x.queryTree) || !Resolve(library, "XFree", x.free) ||
            !Resolve(library, "XSync", x.sync) ||
            !Resolve(library, "XSetErrorHandler", x.setErrorHandler))
            return std::nullopt;
        return x;  // the library stays loaded for the process's life
    }();
    return loaded ? &*loaded : nullptr;
}

// Windows may go while they are looked at: their errors are recorded, not fatal.
bool g_xError = false;
// Only raises the flag and returns; Xlib's default handler would end the process on errors such as
// BadWindow.
int RecordXError(Display*, XErrorEvent*) {
    g_xError = true;
    return 0;
}

// Asks for zero bytes of the property, because only its presence matters: a missing property comes
// back with type None. Any buffer Xlib still returns is freed.
bool hasVersionProperty(const X11& x, Display* display, Window window, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool found = x.getWindowProperty(display, window, property, 0, 0, False, AnyPropertyType,
                                           &type, &format, &count, &after, &data) == Success &&
                       type != None;
    if (data) x.free(data);
    return found;
}

}  // namespace

bool XScreenSaverDaemonRuns(Display* display) {
    const X11* x = LoadX11();
    if (!x) return false;
    // With only_if_exists True, the atom is never created; None means no client has interned the
    // name, so no daemon can have set it.
    const Atom property = x->internAtom(display, "_SCREENSAVER_VERSION", True);
    if (property == None) return false;  // nobody ever named it
    const Window root = x->defaultRootWindow(display);
    x->sync(display, False);  // errors of earlier requests are not ours
    // The second sync below forces the errors of our own requests to arrive before the old handler
    // is put back, so none of them reach it.
    const XErrorHandler previous = x->setErrorHandler(RecordXError);
    bool found = hasVersionProperty(*x, display, root, property);
    Window rootReturn = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    // Only the root's direct children are searched, not deeper windows.
    if (!found && x->queryTree(display, root, &rootReturn, &parent, &children, &count))
        for (unsigned i = 0; i < count && !found; ++i)
            found = hasVersionProperty(*x, display, children[i], property);
    if (children) x->free(children);
    x->sync(display, False);
    x->setErrorHandler(previous);
    return found;
}

bool XScreenSaverDaemonRuns(const std::string& display) {
    const X11* x = LoadX11();
    if (!x) return false;
    // XCloseDisplay is the deleter, so the connection closes on every return; a display that
    // cannot be opened leaves it null and gives false.
    const std::unique_ptr<Display, int (*)(Display*)> connection(
        x->openDisplay(display.empty() ? nullptr : display.c_str()), x->closeDisplay);
    return connection && XScreenSaverDaemonRuns(connection.get());
}

SessionFacts CurrentSession() {
    SessionFacts session;
    session.desktop = Environment("XDG_CURRENT_DESKTOP");
    session.wayland =
        !Environment("WAYLAND_DISPLAY").empty() || Environment("XDG_SESSION_TYPE") == "wayland";
    // The X server is asked only outside Wayland and with $DISPLAY set; otherwise xscreensaverRuns
    // keeps its default false.
    if (!session.wayland && !Environment("DISPLAY").empty())
        session.xscreensaverRuns = XScreenSaverDaemonRuns();
    return session;
}

}  // namespace vexil
