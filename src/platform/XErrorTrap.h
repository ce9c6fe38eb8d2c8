#pragma once
// XErrorTrap: while it lives, X errors on any connection are recorded instead of ending
// the process (Xlib's default handler exits). Used around requests on windows that may
// have gone, such as a foreign host window or the active window.
//
// Threading: main thread only; traps do not nest across threads.

#include <X11/Xlib.h>

namespace vexil {

class XErrorTrap {
  public:
    explicit XErrorTrap(Display* display);
    ~XErrorTrap();
    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;

    // True when an X error came back for the requests made so far (waits for the
    // server's answers first).
    bool failed() const;

  private:
    Display* display_;
    XErrorHandler previous_;
};

}  // namespace vexil
