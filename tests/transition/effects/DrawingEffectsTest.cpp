// The pixel effects (fade, pivot) and the effect procedures (pushes, blinds, shred,
// sweeps, stripes, rotations), read back from rendered frames.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Frames.h"
#include "transition/core/CopyPicture.h"

namespace vexil {
namespace {

using testing::FrameMask;
using testing::Mask;

// The 800 x 600 size of the worked examples; the comments below take ex as 400 at P 50 and 80 at P
// 10.
constexpr int kW = 800, kH = 600;

// Every pixel different, old and new told apart by the blue byte.
Bitmap numbered(int w, int h, uint8_t tag) {
    // The red and green bytes wrap modulo 256 through the uint8_t casts. Blue is the tag, the same
    // for every pixel, so a frame pixel shows whether it came from the old screen or the picture.
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.setPixel(x, y, MakeColor(uint8_t(x * 7 + y), uint8_t(y * 3 + x / 5), tag));
    return b;
}

// Draws one frame onto a copy of the old screen with a fresh EffectScratch, so no state carries
// over between calls. Step is 4 and there is no invalidation callback. Progress is this function's
// own copy, so anything EffectFrame writes back into it stays here.
Bitmap frameOn(const Bitmap& old, const Bitmap& picture, int style, int progress) {
    Bitmap screen = old;
    EffectScratch scratch;
    EffectFrame(screen, picture, style, progress, 4, {}, scratch);
    return screen;
}

TEST(FadeEffect, ExactIntegerBlend) {
    struct Case {
        int progress;
        uint8_t oldValue, newValue, want;
    };
    // Each term is truncated on its own: old * (100 - P) / 100 + new * P / 100. At P 33, 200 * 67
    // / 100 = 134 plus 100 * 33 / 100 = 33 gives 167. At P 99, 255 to 255 gives 2 + 252 = 254, and
    // 1 to 1 at P 50 gives 0, because the truncation loses value even when both sides are equal.
    const Case cases[] = {{50, 200, 100, 150}, {33, 200, 100, 167}, {1, 255, 0, 252},
                          {99, 0, 255, 252},   {99, 255, 255, 254}, {50, 1, 1, 0}};
    for (const Case& c : cases) {
        const Bitmap old(3, 2, MakeColor(c.oldValue, c.oldValue, c.oldValue));
        const Bitmap picture(3, 2, MakeColor(c.newValue, c.newValue, c.newValue));
        // Style 118 is the fade, whatever the colours.
        Bitmap frame = frameOn(old, picture, 118, c.progress);
        EXPECT_EQ(frame, Bitmap(3, 2, MakeColor(c.want, c.want, c.want)))
            << int(c.oldValue) << " to " << int(c.newValue) << " at " << c.progress;
    }
    // Each byte on its own, over a whole frame.
    const Bitmap old = numbered(64, 9, 0x10), picture = numbered(64, 9, 0xF0);
    Bitmap frame = frameOn(old, picture, 118, 37);
    // Every byte of the buffer is checked against the same formula at P 37, the tag byte included.
    for (size_t i = 0; i < frame.byteSize(); ++i)
        ASSERT_EQ(frame.data()[i], old.data()[i] * 63 / 100 + picture.data()[i] * 37 / 100) << i;
}

// The pivot written out directly: every pixel's source by the rotation, rounded half to
// even, or the old screen when the source is outside.
Bitmap pivotReference(const Bitmap& old, const Bitmap& picture, int cx, int cy, int progress) {
    Bitmap out = old;
    // The angle falls from a quarter turn at P 0 to none at P 100; at P 50 it is pi / 4.
    const double theta = (100 - progress) * std::numbers::pi / 200;
    const double c = std::cos(theta), s = std::sin(theta);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const double dx = x - cx, dy = y - cy;
            // std::nearbyint uses the current rounding mode, which by default rounds halves to
            // even; that is where the reference's rounding comes from.
            const int sx = cx + int(std::nearbyint(dx * c - dy * s));
            const int sy = cy + int(std::nearbyint(dx * s + dy * c));
            // Sources that fall outside the picture leave the old pixel in place.
            if (sx >= 0 && sx < out.width() && sy >= 0 && sy < out.height())
                out.setPixel(x, y, picture.pixel(sx, sy));
        }
    return out;
}

TEST(PivotEffects, MatchTheRotationPixelForPixel) {
    // Includes a portrait size and a one-pixel-wide picture.
    for (auto [w, h] : {std::pair{640, 480}, {97, 61}, {61, 97}, {1, 40}}) {
        const Bitmap old = numbered(w, h, 0x10), picture = numbered(w, h, 0xF0);
        const struct {
            int style, cx, cy;
        } pivots[] = {{119, -1, -1}, {120, -1, h}, {121, w, -1}, {122, w, h}};
        for (auto pv : pivots)
            for (int p : {1, 13, 50, 75, 96, 99}) {
                ASSERT_EQ(frameOn(old, picture, pv.style, p),
                          pivotReference(old, picture, pv.cx, pv.cy, p))
                    << "effect " << pv.style << " at " << p << " on " << w << "x" << h;
            }
    }
}

// Push effects against their two copies done the slow way: the old screen's part taken
// from a separate copy of it, then the picture's part.
TEST(PushEffects, OldScreenMovesOutAsItWasBeforeTheCopy) {
    for (auto [w, h] : {std::pair{37, 23}, {23, 37}, {2, 3}, {800, 600}}) {
        const Bitmap old = numbered(w, h, 0x10), picture = numbered(w, h, 0xF0);
        for (int p : {1, 9, 30, 50, 71, 99}) {
            // ex and ey come from the same geometry the effects use, so the rectangles below
            // follow any rounding it does.
            const FrameGeometry g = ComputeFrameGeometry(w, h, p, 4);
            const int ex = g.ex, ey = g.ey;
            const Rect whole{0, 0, w, h};
            const struct {
                int style;
                Rect oldDst, oldSrc, newDst, newSrc;
            } pushes[] = {
                {128, {ex, 0, w, h}, {0, 0, w - ex, h}, {0, 0, ex, h}, {w - ex, 0, w, h}},
                {129, {0, 0, w - ex, h}, {ex, 0, w, h}, {w - ex, 0, w, h}, {0, 0, ex, h}},
                {130, {ex, 0, w, h}, whole, {0, 0, ex, h}, {w - ex, 0, w, h}},
                {131, {0, 0, w - ex, h}, whole, {w - ex, 0, w, h}, {0, 0, ex, h}},
                {132, {0, ey, w, h}, {0, 0, w, h - ey}, {0, 0, w, ey}, {0, h - ey, w, h}},
                {133, {0, 0, w, h - ey}, {0, ey, w, h}, {0, h - ey, w, h}, {0, 0, w, ey}},
                {134, {0, ey, w, h}, whole, {0, 0, w, ey}, {0, h - ey, w, h}},
                {135, {0, 0, w, h - ey}, whole, {0, h - ey, w, h}, {0, 0, w, ey}},
            };
            for (const auto& push : pushes) {
                // The expected frame starts as the old screen. Both copies read from old or
                // picture and never from want, so the old part is what it was before anything was
                // written, however the source and destination overlap.
                Bitmap want = old;
                CopyPicture(want, push.oldDst, old, push.oldSrc);
                CopyPicture(want, push.newDst, picture, push.newSrc);
                ASSERT_EQ(frameOn(old, picture, push.style, p), want)
                    << "effect " << push.style << " at " << p << " on " << w << "x" << h;
            }
        }
    }
    // Push right at P 50 on 800 x 600: old columns 0..399 at 400..799, new 400..799 at 0..399.
    const Bitmap old = numbered(kW, kH, 0x10), picture = numbered(kW, kH, 0xF0);
    Bitmap frame = frameOn(old, picture, 128, 50);
    // With ex 400, screen column 400 shows old column 0 and column 799 shows old column 399.
    EXPECT_EQ(frame.pixel(400, 7), old.pixel(0, 7));
    EXPECT_EQ(frame.pixel(799, 7), old.pixel(399, 7));
    EXPECT_EQ(frame.pixel(0, 7), picture.pixel(400, 7));
}

// Builds a mask of the pixels for which inside holds, over 800 x 600 unless another size is given.
Mask where(std::function<bool(int, int)> inside, int w = kW, int h = kH) {
    Mask m(w, h);
    m.addWhere(inside);
    return m;
}

TEST(ProcedureEffects, RegionsAsDefined) {
    // Each case gives a label, the effect, the progress and the mask of pixels expected from the
    // picture.
    const testing::MaskCase cases[] = {
        {"136: pitch 800 div 36 = 22, openings 11", 136, 50,
         where([](int x, int) { return x % 22 < 11; })},
        {"137: pitch 600 div 36 = 16, openings 8", 137, 50,
         where([](int, int y) { return y % 16 < 8; })},
        {"138: pitch 400, opening 200 from the left", 138, 50,
         where([](int x, int) { return x < 200 || (x >= 400 && x < 600); })},
        {"139: from the right", 139, 50,
         where([](int x, int) { return (x >= 200 && x < 400) || x >= 600; })},
        {"140: pitch 300, opening 150 from the top", 140, 50,
         where([](int, int y) { return y < 150 || (y >= 300 && y < 450); })},
        {"141: from the bottom", 141, 50,
         where([](int, int y) { return (y >= 150 && y < 300) || y >= 450; })},
        {"142: n 18, cells 44 x 33, rectangles 22 x 16 on the grid points", 142, 50,
         where([](int x, int y) {
             // i is the nearest grid column to x, so 44i - 22 <= x < 44i + 22; j is the nearest
             // grid row. For x = 50, i = 72 / 44 = 1 and the rectangle spans 33..54, so x is
             // inside. Only grid points 0..18 count.
             int i = (x + 22) / 44, j = (y + 16) / 33;
             return i <= 18 && j <= 18 && x >= 44 * i - 11 && x < 44 * i + 11 && y >= 33 * j - 8 &&
                    y < 33 * j + 8;
         })},
        {"145: bands q 16, t 4, with the slats of 138", 145, 50,
         where([](int x, int y) { return (y + 4) % 16 >= 8 || x < 200 || (x >= 400 && x < 600); })},
        {"147: column bands q 22, t 5, with the slats of 140", 147, 50, where([](int x, int y) {
             // For x = 30, k = 1 and the band is 28..37, so the pixel is new.
             int k = x / 22;  // band k spans 11 + 22k - 5 .. 11 + 22k + 5
             return (x >= 6 + 22 * k && x < 16 + 22 * k) || y < 150 || (y >= 300 && y < 450);
         })},
        {"149: a 200 x 150 rectangle turned a quarter", 149, 25,
         where([](int x, int y) { return x >= 325 && x < 475 && y >= 200 && y < 400; })},
    };
    testing::ExpectFrames(cases);
}

// The sweeps start at twelve o'clock; at P 25 their fan ends 3.6 degrees short of three
// (or nine) o'clock, radius 500.
TEST(ProcedureEffects, SweepsTurnFromTwelveOClock) {
    Mask cw = FrameMask(143, 25, kW, kH), acw = FrameMask(144, 25, kW, kH);
    EXPECT_TRUE(cw.at(600, 100) && cw.at(790, 200) && cw.at(405, 5));
    // 3.6 degrees at 200 pixels from the centre is about 12.6 pixels, so (600, 290), 10 above
    // mid-height, is still outside the clockwise fan.
    EXPECT_FALSE(cw.at(200, 100) || cw.at(600, 290) || cw.at(600, 400));
    EXPECT_TRUE(acw.at(200, 100) && acw.at(10, 200) && acw.at(395, 5));
    EXPECT_FALSE(acw.at(600, 100) || acw.at(200, 290) || acw.at(200, 400));
    // Mirror images of each other but for the rounding of the arc points.
    int differ = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) differ += cw.at(x, y) != acw.at(kW - 1 - x, y);
    // The allowance is about two pixels per row, for the arc points that round differently.
    EXPECT_LT(differ, 2 * kH);
}

// The star's tips reach twice the extents from the centre, here turned by 36 degrees.
TEST(ProcedureEffects, RotationalStarTurnsWithTheProgress) {
    Mask m = FrameMask(150, 10, kW, kH);  // ex 80, ey 60: tips 160 and 120 out
    // 10 * pi / 50 = pi / 5, the 36 degrees of the comment above.
    const double phi = 10 * std::numbers::pi / 50;
    // Rotates the offset by phi about (400, 300), scales it by f and truncates. A tip scaled by
    // 0.9 must be new and one scaled by 1.1 must not.
    auto tip = [&](double dx, double dy, double f) {
        return std::pair{int(400 + f * (dx * std::cos(phi) - dy * std::sin(phi))),
                         int(300 + f * (dx * std::sin(phi) + dy * std::cos(phi)))};
    };
    for (auto [dx, dy] : {std::pair{-160.0, 0.0}, {160.0, 0.0}, {0.0, -120.0}, {0.0, 120.0}}) {
        auto [x, y] = tip(dx, dy, 0.9);
        EXPECT_TRUE(m.at(x, y)) << dx << ", " << dy;
        auto [ox, oy] = tip(dx, dy, 1.1);
        EXPECT_FALSE(m.at(ox, oy)) << dx << ", " << dy;
    }
    EXPECT_TRUE(m.at(400, 300));
}

}  // namespace
}  // namespace vexil
