// The pixel effects: the cross-fade (118) and the quarter turn about a corner (119..122),
// each a loop over the frame that the compiler vectorises.
#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "transition/effects/ShapeEffects.h"

#include "transition/core/NoBlocking.h"

namespace vexil {

namespace {

// The integer nearest to v, halves to even, for |v| < 2^31: adding 1.5 * 2^52 pushes
// the fraction out of the mantissa under the default rounding mode, leaving the
// integer in the low bits. Unlike nearbyint, this is inline and vectorises.
inline int nearestEven(double v) {
    return int(uint32_t(std::bit_cast<uint64_t>(v + 6755399441055744.0)));
}

// The source of the destination pixels of one row: sx = cx + nearest(dx cos - dy sin),
// sy = cy + nearest(dx sin + dy cos), dx = x - cx. With the turn between 0 and a quarter
// both grow with x, so the pixels whose source lies inside the picture form one run.
struct PivotRow {
    int cx, cy;
    double cosT, sinT, dySin, dyCos;

    int sx(int x) const { return cx + nearestEven(double(x - cx) * cosT - dySin); }
    int sy(int x) const { return cy + nearestEven(double(x - cx) * sinT + dyCos); }

    // The first x in [0, w] for which `reached` holds (w when none), for a predicate that
    // stays true once it holds; `guess` is where the straight line says it starts.
    template <class F>
    static int firstWhere(int w, double guess, F reached) {
        int x = std::isfinite(guess) ? int(std::clamp(std::ceil(guess), 0.0, double(w))) : 0;
        while (x > 0 && reached(x - 1)) --x;
        while (x < w && !reached(x)) ++x;
        return x;
    }

    // The run [from, to) of destination columns whose source lies inside a w x h picture.
    void range(int w, int h, int& from, int& to) const {
        // Where dx cos - dy sin (dx sin + dy cos) reaches t - c - 1/2: the first column
        // whose source coordinate rounds to t.
        auto xAt = [&](double t) { return cx + (t - cx - 0.5 + dySin) / cosT; };
        auto yAt = [&](double t) { return cx + (t - cy - 0.5 - dyCos) / sinT; };
        from = std::max(firstWhere(w, xAt(0), [&](int x) { return sx(x) >= 0; }),
                        firstWhere(w, yAt(0), [&](int x) { return sy(x) >= 0; }));
        to = std::min(firstWhere(w, xAt(w), [&](int x) { return sx(x) >= w; }),
                      firstWhere(w, yAt(h), [&](int x) { return sy(x) >= h; }));
    }
};

// The hot loops exist in an AVX2 version too, chosen at load time where the CPU has it.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && \
    !defined(__SANITIZE_ADDRESS__)
#define VEXIL_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define VEXIL_VECTOR_CLONES
#endif

constexpr int kNearHalf = 4;  // fixed-point units; more than two roundings to 1/65536 err
inline bool nearHalf(int f) {
    return ((f + kNearHalf) & 0xFFFF) < 2 * kNearHalf;
}

// Writes the source offsets of n pixels from their 16.16 coordinates plus one half
// (the integer part is the rounded value), marks in `near` those within reach of a
// half, where the fixed-point rounding may differ, and tells whether there are any.
VEXIL_VECTOR_CLONES
bool fixedOffsets(const int* a, const int* b, int n, int uHalf, int vHalf, int cx, int cy,
                  int stride, int* off, uint8_t* near) {
    uint8_t any = 0;
    for (int k = 0; k < n; ++k) {
        const int u = a[k] + uHalf, v = b[k] + vHalf;
        near[k] = uint8_t(int(nearHalf(u)) | int(nearHalf(v)));  // no branch: vectorises
        any |= near[k];
        off[k] = (cy + (v >> 16)) * stride + (cx + (u >> 16)) * 3;
    }
    return any != 0;
}

VEXIL_VECTOR_CLONES
void blendBytes(uint8_t* s, const uint8_t* o, const uint8_t* n, size_t count, int progress) {
    const uint16_t take = uint16_t(progress), keep = uint16_t(100 - progress);
    for (size_t i = 0; i < count; ++i)
        s[i] = uint8_t(uint16_t(o[i] * keep) / 100 + uint16_t(n[i] * take) / 100);
}

// The same coordinates in 16.16 fixed point, from a table of dx cos and dx sin per
// column and one product per row: no rounding error builds up along the row, and a
// value within a few units of a half is recomputed in floating point, so the result
// equals PivotRow's everywhere (halves to even included).
struct FixedPivot {
    static constexpr double kOne = 65536.0;
    std::vector<int> dxCos, dxSin;  // per column, fixed point
    mutable std::vector<uint8_t> near;

    // Fixed point holds |coordinates| below 2^15; larger pictures take the slow path.
    static bool fits(int w, int h) { return w + h < 30000; }
    static int fixed(double v) { return int(std::lrint(v * kOne)); }

    void prepare(const PivotRow& row, int w) {
        dxCos.resize(size_t(w));
        dxSin.resize(size_t(w));
        for (int x = 0; x < w; ++x) {
            dxCos[size_t(x)] = fixed(double(x - row.cx) * row.cosT);
            dxSin[size_t(x)] = fixed(double(x - row.cx) * row.sinT);
        }
    }

    // Byte offsets into the picture of the sources of columns from .. from + n - 1.
    void offsets(const PivotRow& row, int from, int n, int stride, int* off) const {
        // u + 1/2 and v + 1/2 in fixed point: the integer part is the rounded value.
        const int uHalf = 32768 - fixed(row.dySin), vHalf = 32768 + fixed(row.dyCos);
        const int* a = dxCos.data() + from;
        const int* b = dxSin.data() + from;
        near.resize(dxCos.size());
        if (!fixedOffsets(a, b, n, uHalf, vHalf, row.cx, row.cy, stride, off, near.data())) return;
        const uint8_t* marks = near.data();
        const uint8_t* end = marks + n;
        for (const uint8_t* m = marks;
             (m = static_cast<const uint8_t*>(std::memchr(m, 1, size_t(end - m)))); ++m) {
            const int k = int(m - marks);
            off[k] = row.sy(from + k) * stride + row.sx(from + k) * 3;
        }
    }
};

}  // namespace

// screen = old * (100 - P) div 100 + picture * P div 100, per colour byte; the old screen
// is read from where the frame keeps it, so it need not be restored into the screen first.
void FadeBlend(EffectContext& c) {
    const Bitmap& old = c.oldScreen ? *c.oldScreen : c.screen;
    size_t count = std::min({c.screen.byteSize(), old.byteSize(), c.picture.byteSize()});
    blendBytes(c.screen.data(), old.data(), c.picture.data(), count, c.g.P);
}

// The new picture turned about a pivot just outside one corner, by a quarter turn at
// progress 0 falling to none at 100; pixels whose source is outside keep the old screen.
void PivotRotate(EffectContext& c, PivotCorner corner) {
    const FrameGeometry& g = c.g;
    const bool right = corner == PivotCorner::TopRight || corner == PivotCorner::BottomRight;
    const bool bottom = corner == PivotCorner::BottomLeft || corner == PivotCorner::BottomRight;
    const double theta = (100 - g.P) * std::numbers::pi / 200;
    PivotRow row{right ? g.W : -1, bottom ? g.H : -1, std::cos(theta), std::sin(theta), 0, 0};
    if (c.picture.byteSize() > size_t(INT_MAX)) return;  // offsets are ints
    const int stride = int(c.picture.stride());
    const uint8_t* src = c.picture.data();
    const bool fast = FixedPivot::fits(g.W, g.H);
    thread_local FixedPivot fixed;
    if (fast) fixed.prepare(row, g.W);
    thread_local std::vector<int> offsets;
    offsets.resize(size_t(g.W));
    for (int y = 0; y < g.H; ++y) {
        const double dy = y - row.cy;
        row.dySin = dy * row.sinT;
        row.dyCos = dy * row.cosT;
        int from, to;
        row.range(g.W, g.H, from, to);
        if (from >= to) continue;
        const int n = to - from;
        int* off = offsets.data();
        if (fast) {
            fixed.offsets(row, from, n, stride, off);
        } else {
            for (int k = 0; k < n; ++k) off[k] = row.sy(from + k) * stride + row.sx(from + k) * 3;
        }
        // Pixels move as four bytes, the fourth overwritten by the next pixel; the last
        // as three, and so do those at the picture's last pixel, whose fourth byte lies
        // past the end (offsets never fall along a row, so they come last).
        uint8_t* d = c.screen.row(y) + size_t(from) * 3;
        const int safeEnd = int(c.picture.byteSize()) - 4;
        int wide = n - 1;
        while (wide > 0 && off[wide - 1] > safeEnd) --wide;
        for (int k = 0; k < wide; ++k) std::memcpy(d + 3 * k, src + off[k], 4);
        for (int k = wide; k < n; ++k) std::memcpy(d + 3 * k, src + off[k], 3);
    }
}

}  // namespace vexil
