#pragma once
// Helpers for checking effect frames by their pixels: an effect is run on a solid old
// screen, and the frame is read back as the set of pixels that show the new picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "transition/core/Bitmap.h"
#include "transition/effects/Effect.h"

namespace vexil::testing {

constexpr Color kOld = MakeColor(10, 20, 30);
constexpr Color kNew = MakeColor(200, 150, 100);

// Which pixels of a w x h frame show the new picture; row-major.
struct Mask {
    int w = 0, h = 0;
    std::vector<bool> bits;

    Mask() = default;
    Mask(int width, int height) : w(width), h(height), bits(size_t(width) * height) {}
    bool at(int x, int y) const { return bits[size_t(y) * w + x]; }
    void set(int x, int y, bool v = true) { bits[size_t(y) * w + x] = v; }
    int count() const {
        int n = 0;
        for (bool b : bits) n += b;
        return n;
    }
    // Sets every pixel of the rectangle (clipped to the frame).
    void add(const Rect& r) {
        for (int y = std::max(r.top, 0); y < std::min(r.bottom, h); ++y)
            for (int x = std::max(r.left, 0); x < std::min(r.right, w); ++x) set(x, y);
    }
    // Sets every pixel (x, y) for which inside(x, y) holds.
    void addWhere(const std::function<bool(int, int)>& inside) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (inside(x, y)) set(x, y);
    }
    friend bool operator==(const Mask&, const Mask&) = default;
};

// Runs one frame of `style` on a solid old screen with a solid new picture.
inline Bitmap Frame(int style, int progress, int w, int h, int step = 4, uint32_t seed = 1) {
    Bitmap screen(w, h, kOld);
    const Bitmap picture(w, h, kNew);
    EffectScratch scratch;
    RandomSeed(seed);
    EffectFrame(screen, picture, style, progress, step, {}, scratch);
    return screen;
}

inline Mask NewPixels(const Bitmap& frame) {
    Mask m(frame.width(), frame.height());
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) m.set(x, y, frame.pixel(x, y) == kNew);
    return m;
}

inline Mask FrameMask(int style, int progress, int w, int h, int step = 4, uint32_t seed = 1) {
    return NewPixels(Frame(style, progress, w, h, step, seed));
}

// The first pixel where two masks differ, for failure messages.
inline std::string FirstDifference(const Mask& a, const Mask& b) {
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x)
            if (a.at(x, y) != b.at(x, y)) {
                std::ostringstream where;
                where << "(" << x << ", " << y << ") is " << (a.at(x, y) ? "new" : "old");
                return where.str();
            }
    return "none";
}

// A frame and the new pixels it must show.
struct MaskCase {
    const char* what;
    int style, progress;
    Mask expected;
};

inline void ExpectFrames(std::span<const MaskCase> cases) {
    for (const MaskCase& c : cases) {
        Mask got = FrameMask(c.style, c.progress, c.expected.w, c.expected.h);
        EXPECT_EQ(got, c.expected)
            << c.what << ": first difference at " << FirstDifference(got, c.expected);
    }
}

}  // namespace vexil::testing
