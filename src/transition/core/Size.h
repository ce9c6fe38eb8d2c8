#pragma once
// A width and height in pixels.

namespace vexil {

struct Size {
    int width = 0, height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

}  // namespace vexil
