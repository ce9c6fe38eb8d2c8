#pragma once
// Small fixtures for effect tests: a solid old screen, and a new picture whose every
// pixel names its own coordinates, so a frame tells where each pixel came from.

#include <algorithm>
#include <climits>
#include <cmath>
#include <ostream>

#include "transition/core/Bitmap.h"
#include "transition/effects/Effect.h"

namespace vexil {
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
inline void PrintTo(const CopyPair& p, std::ostream* os) {
    PrintTo(p.dst, os);
    *os << " <- ";
    PrintTo(p.src, os);
    if (p.mirror != Mirror::None) *os << " mirrored";
}
}  // namespace vexil

namespace vexil::testing {

constexpr Color kOldColor = MakeColor(255, 255, 255);

// Pixel (x, y) is red x, green y, blue 0x80 (pictures up to 255 x 255).
inline Bitmap Patterned(int w, int h) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.setPixel(x, y, MakeColor(uint8_t(x), uint8_t(y), 0x80));
    return b;
}

inline Bitmap Transposed(const Bitmap& b) {
    Bitmap t(b.height(), b.width());
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) t.setPixel(y, x, b.pixel(x, y));
    return t;
}

// A slow stretched copy, the reference for the copy routines: each destination pixel
// inside both rectangles' mapping reads the source pixel under its centre.
inline int ReferenceSource(int d, int dFrom, int dTo, int sFrom, int sTo) {
    int dl = std::min(dFrom, dTo), dw = std::abs(dTo - dFrom);
    int sl = std::min(sFrom, sTo), sw = std::abs(sTo - sFrom);
    if (d < dl || d >= dl + dw || sw == 0) return INT_MIN;
    int j = int(std::floor((d - dl + 0.5) * sw / dw));
    if ((dTo < dFrom) != (sTo < sFrom)) j = sw - 1 - j;
    return sl + j;
}

inline void ReferenceCopy(Bitmap& dst, const Rect& d, const Bitmap& src, const Rect& s) {
    Bitmap out = dst;
    for (int y = 0; y < dst.height(); ++y)
        for (int x = 0; x < dst.width(); ++x) {
            int sx = ReferenceSource(x, d.left, d.right, s.left, s.right);
            int sy = ReferenceSource(y, d.top, d.bottom, s.top, s.bottom);
            if (sx >= 0 && sy >= 0 && sx < src.width() && sy < src.height())
                out.setPixel(x, y, src.pixel(sx, sy));
        }
    dst = out;
}

// The mirrored strip: source clipped to the picture, destination widened by a pixel on
// each side across the mirror axis and turned round.
inline void ReferenceMirrorCopy(Bitmap& dst, Rect d, const Bitmap& src, Rect s, bool horizontal) {
    s = Intersect(Normalized(s), src.rect());
    if (s.isEmpty()) return;
    if (horizontal)
        d = {d.right + 1, d.top, d.left - 1, d.bottom};
    else
        d = {d.left, d.bottom + 1, d.right, d.top - 1};
    ReferenceCopy(dst, d, src, s);
}

}  // namespace vexil::testing
