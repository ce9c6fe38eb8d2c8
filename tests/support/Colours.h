#pragma once
// Colours of pictures as the tests compare and print them.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "transition/core/Bitmap.h"

namespace vexil::test {

// Whether each channel of `a` is within `tolerance` of `b`'s.
inline bool ColoursNear(Color a, Color b, int tolerance) {
    return std::abs(RedOf(a) - RedOf(b)) <= tolerance &&
           std::abs(GreenOf(a) - GreenOf(b)) <= tolerance &&
           std::abs(BlueOf(a) - BlueOf(b)) <= tolerance;
}

// "RRGGBB", for failure messages.
inline std::string ColourHex(Color c) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", RedOf(c), GreenOf(c), BlueOf(c));
    return text;
}

}  // namespace vexil::test
