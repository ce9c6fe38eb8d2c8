/*
 * Opens and holds an X connection before Qt starts, retrying briefly. When QT_QPA_PLATFORM names a
 * platform other than X11, the display is taken as available without opening anything. The caller
 * checks available() and calls release() once Qt has its own connection.
 */
#include "main/DisplayCheck.h"

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <thread>

namespace vexil {

namespace {

// A server resetting takes a few milliseconds; one that is not there stays away.
constexpr int kAttempts = 10;
// Ten attempts 50 ms apart wait about 450 ms at most, since the first attempt does not pause.
constexpr std::chrono::milliseconds kPause{50};

}  // namespace

DisplayHold::DisplayHold() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    // An empty value or one starting with "xcb" falls through to the X check.
    if (platform && *platform && !std::string_view(platform).starts_with("xcb")) {
        available_ = true;
        return;
    }
    const char* name = std::getenv("DISPLAY");
    // Without DISPLAY, available_ stays false.
    if (!name || !*name) return;
    for (int attempt = 0; attempt < kAttempts && !display_; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(kPause);
        display_ = XOpenDisplay(name);
    }
    available_ = display_ != nullptr;
}

DisplayHold::~DisplayHold() {
    release();
}

void DisplayHold::release() {
    if (display_) XCloseDisplay(display_);
    display_ = nullptr;
}

void ReportNoDisplay(const char* program) {
    const char* name = std::getenv("DISPLAY");
    if (name && *name)
        std::fprintf(stderr, "%s: cannot open display \"%s\"\n", program, name);
    else
        std::fprintf(stderr, "%s: cannot open display (DISPLAY is not set)\n", program);
}

}  // namespace vexil
