/*
 * Opens the X display and refuses it when the MIT-SCREEN-SAVER extension is missing or an
 * XScreenSaver daemon runs; otherwise it polls the server's idle time on a QTimer. Each poll hands
 * the idle milliseconds to the tracker. A BecameIdle or BecameActive answer becomes a signal, and
 * the poll interval switches with it. A failed query stops the timer and emits lost.
 */
#include "X11IdleSource.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

#include "platform/ScreenSaverSession.h"

namespace vexil::idle {

namespace {
constexpr int kWaitingPollMs = 1000;
constexpr int kIdlePollMs = 200;
}  // namespace

std::unique_ptr<X11IdleSource> X11IdleSource::open(int idleMs, Refusal& refusal) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        refusal = Refusal::NoDisplay;
        return nullptr;
    }
    int eventBase = 0, errorBase = 0;
    if (!XScreenSaverQueryExtension(display, &eventBase, &errorBase)) {
        refusal = Refusal::NoExtension;
        // Each refusal closes the display it opened, so a null result holds no X connection.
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
    // The timer starts at the waiting interval; poll changes the interval only when the tracker
    // reports a change.
    connect(&timer_, &QTimer::timeout, this, &X11IdleSource::poll);
    timer_.start(kWaitingPollMs);
}

// The source owns the display from the constructor on, so it is closed exactly here.
X11IdleSource::~X11IdleSource() {
    XCloseDisplay(display_);
}

void X11IdleSource::poll() {
    XScreenSaverInfo info{};
    if (!XScreenSaverQueryInfo(display_, DefaultRootWindow(display_), &info)) {
        // Stopped before emitting lost, so later ticks do not query the server again.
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
