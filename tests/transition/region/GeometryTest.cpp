/*
 * Checks integer helpers used by the effects: MulDiv's rounding of a product over a divisor, and
 * the per-frame geometry derived from picture size, progress and step. Cases are tables checked
 * one by one, each with its inputs printed on failure.
 */
#include <gtest/gtest.h>

#include "transition/core/Geometry.h"
#include "transition/effects/Effect.h"

namespace vexil {
namespace {

// MulDiv forms a*b/c, rounds halves away from zero and takes the sign from all three operands; c =
// 0 is expected to give -1.
TEST(MulDiv, RoundsHalvesAwayFromZero) {
    struct Case {
        int a, b, c, expected;
    } cases[] = {
        {10, 1, 4, 3},                                        // 2.5 -> 3
        {-10, 1, 4, -3},                                      // -2.5 -> -3
        {10, -1, 4, -3},                                      // sign from b
        {10, 1, -4, -3},                                      // sign from c
        {-10, -1, -4, -3},                                    // three negatives
        {9, 1, 4, 2},                                         // 2.25
        {11, 1, 4, 3},                                        // 2.75
        {-9, 1, 4, -2},      {7, 1, 2, 4},                    // 3.5
        {800, 4, 90, 36},                                     // 35.55...
        {600, 50, 100, 300}, {2000000000, 3, 4, 1500000000},  // needs the 64-bit product
        {5, 0, 3, 0},        {5, 7, 0, -1},                   // division by zero
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << " * " << c.b << " / " << c.c;
}

// ex and ey are each side scaled by P percent (800 at 50 gives 400), while S follows the longer
// side times step over 90: 800*4/90 = 35.55 gives 36 for both 800x600 and 600x800, and 1920*4/90
// gives 85.
TEST(FrameGeometry, LongerSideSetsThePace) {
    struct Case {
        int w, h, p, step, ex, ey, s;
    } cases[] = {
        {800, 600, 50, 4, 400, 300, 36},   {600, 800, 50, 4, 300, 400, 36},
        {800, 600, 1, 4, 8, 6, 36},        {800, 600, 100, 4, 800, 600, 36},
        {800, 600, 0, 4, 0, 0, 36},        {100, 100, 33, 1, 33, 33, 1},
        {30, 20, 50, 1, 15, 10, 0},  // S can be 0 on tiny pictures
        {1920, 1080, 25, 4, 480, 270, 85},
    };
    for (const Case& c : cases) {
        FrameGeometry g = ComputeFrameGeometry(c.w, c.h, c.p, c.step);
        EXPECT_EQ(g.ex, c.ex) << c.w << "x" << c.h << " P " << c.p;
        EXPECT_EQ(g.ey, c.ey) << c.w << "x" << c.h << " P " << c.p;
        EXPECT_EQ(g.S, c.s) << c.w << "x" << c.h << " P " << c.p;
    }
    FrameGeometry g = ComputeFrameGeometry(801, 601, 50, 4);
    EXPECT_EQ(g.mx, 400);
    EXPECT_EQ(g.my, 300);
    EXPECT_EQ(g.hx, 200);  // ex 401 (400.5 rounds up), halved toward zero
}

}  // namespace
}  // namespace vexil
