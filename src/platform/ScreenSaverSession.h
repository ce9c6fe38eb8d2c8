#pragma once
// ScreenSaverSession: who starts a screensaver in the user's session. Where XScreenSaver's
// daemon runs for the display it does, from ~/.xscreensaver; XFCE and MATE have daemons of
// their own that run the same programs. Everywhere else (GNOME, KDE Plasma and sway on
// Wayland, an X11 session without XScreenSaver) nothing would, and our idle agent
// vexil-idle starts the saver.
//
// Qt-free.

#include <string>

#include "platform/UiText.h"

struct _XDisplay;

namespace vexil {

struct SessionFacts {
    bool wayland = false;           // a Wayland session: no X screensaver daemon counts
    std::string desktop;            // $XDG_CURRENT_DESKTOP as set ("GNOME", "ubuntu:GNOME")
    bool xscreensaverRuns = false;  // XScreenSaver's daemon runs for the X display
};

enum class SaverHost { XScreenSaver, IdleAgent };

SaverHost ChooseSaverHost(const SessionFacts& session);

// The session in a few words for messages: "GNOME on Wayland", "KDE on X11", "an X11
// session" (no desktop named), "a Wayland session".
UiText SessionDescription(const SessionFacts& session);

// Whether XScreenSaver's daemon runs on the X display `display` (empty: $DISPLAY): the
// daemon keeps a window with the property _SCREENSAVER_VERSION among the root's children,
// which is how its own command tool finds it. False when the display cannot be opened.
bool XScreenSaverDaemonRuns(const std::string& display = {});
// The same on an open connection (an Xlib Display).
bool XScreenSaverDaemonRuns(_XDisplay* display);

// This process's session: its environment ($WAYLAND_DISPLAY, $XDG_SESSION_TYPE,
// $XDG_CURRENT_DESKTOP) and, outside Wayland, its X display.
SessionFacts CurrentSession();

}  // namespace vexil
