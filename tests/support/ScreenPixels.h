#pragma once
// Looking at the screen through the X server, as a person would: the colour of one pixel
// of the root window (whatever window shows there), and polling until what is shown
// changes. Include after the test framework: Xlib's macros clash with its names.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

namespace vexil::test {

// 0xRRGGBB at (x, y) of the root window; ~0 when it cannot be read.
inline unsigned long RootPixel(Display* display, int x, int y) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return ~0ul;
    const unsigned long value = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return value;
}

// Whether two 0xRRGGBB colours differ by at most `tolerance` in each channel: what a
// scaled, compressed or colour-converted picture keeps of its colour.
inline bool NearColour(unsigned long rgb, unsigned long want, int tolerance = 24) {
    for (int shift : {0, 8, 16})
        if (std::abs(int((rgb >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

// "rrggbb", for messages.
inline std::string Hex(unsigned long rgb) {
    char text[24];
    std::snprintf(text, sizeof text, "%06lx", rgb);
    return text;
}

// Checks `shown` every 20 ms until it holds (true) or `timeout` has passed (false).
inline bool PollScreen(const std::function<bool()>& shown, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (shown()) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

}  // namespace vexil::test
