// Bars, shreds, speckles, squares, curves and triangles, read back from rendered frames
// of an 800 x 600 picture at Step 4 (S = 36).
#include <gtest/gtest.h>

#include <set>

#include "Frames.h"

namespace vexil {
namespace {

using testing::FrameMask;
using testing::Mask;

constexpr int kW = 800, kH = 600;

Mask rows(std::function<void(Mask&, int)> perY, int first, int step) {
    Mask m(kW, kH);
    for (int y = first; y < kH + 5; y += step) perY(m, y);
    return m;
}

TEST(BarsEffects, StripsAsDefined) {
    const testing::MaskCase cases[] = {
        {"60 first stage: rows grow from the right", 60, 25,
         rows(
             [](Mask& m, int y) {
                 m.add({400, y, 800, y + 5});
             },
             0, 10)},
        {"60 second stage: full rows plus the gaps growing", 60, 75,
         rows(
             [](Mask& m, int y) {
                 m.add({0, y - 5, 800, y}), m.add({400, y, 800, y + 5});
             },
             5, 10)},
        {"60 snaps to full width within S of it", 60, 48,
         rows(
             [](Mask& m, int y) {
                 m.add({0, y, 800, y + 5});
             },
             0, 10)},
        {"64 alternate rows from both sides", 64, 50,
         rows(
             [](Mask& m, int y) {
                 m.add({400, y, 800, y + 5}), m.add({0, y + 5, 400, y + 10});
             },
             0, 10)},
        {"62 left first", 62, 25,
         rows(
             [](Mask& m, int y) {
                 m.add({0, y, 400, y + 5});
             },
             0, 10)},
        {"62 then right", 62, 75,
         rows(
             [](Mask& m, int y) {
                 m.add({0, y - 5, 800, y}), m.add({400, y, 800, y + 5});
             },
             5, 10)},
        {"72 columns from the top", 72, 25,
         [] {
             Mask m(kW, kH);
             for (int x = 0; x < kW + 5; x += 10) m.add({x, 0, x + 5, 300});
             return m;
         }()},
        {"71 columns from the bottom, second stage", 71, 75,
         [] {
             Mask m(kW, kH);
             for (int x = 5; x < kW + 5; x += 10)
                 m.add({x - 5, 0, x, 600}), m.add({x, 300, x + 5, 600});
             return m;
         }()},
    };
    testing::ExpectFrames(cases);
}

// 99 shows only where the bars from the bottom right and those from the top left meet.
TEST(BarsEffects, CrissCrossIntersection) {
    for (int p : {25, 60, 90}) {
        Mask a = FrameMask(86, p, kW, kH), b = FrameMask(89, p, kW, kH), both(kW, kH);
        both.addWhere([&](int x, int y) { return a.at(x, y) && b.at(x, y); });
        EXPECT_EQ(FrameMask(99, p, kW, kH), both) << p;
    }
}

// The run of new pixels in each row (or column) of a shred: where it starts and ends.
struct LineRun {
    int from, to;
};
LineRun runOf(const Mask& m, int line, bool column) {
    const int n = column ? m.h : m.w;
    int from = -1, to = -1;
    for (int i = 0; i < n; ++i) {
        bool on = column ? m.at(line, i) : m.at(i, line);
        if (on && from < 0) from = i;
        if (on) to = i + 1;
    }
    return {from, to};
}

// 65 at P 50: 5-pixel strips reaching the right edge, their left ends jittered by up to
// 800 div 7 = 114 about x = 400, differently from strip to strip.
TEST(UnevenShredEffects, RaggedStripsFromTheRight) {
    Mask m = FrameMask(65, 50, kW, kH, 4, 7);
    std::set<int> lefts;
    for (int y = 0; y < kH; ++y) {
        LineRun r = runOf(m, y, false);
        ASSERT_EQ(r.to, kW) << y;
        ASSERT_GT(r.from, 400 - 114) << y;
        ASSERT_LT(r.from, 400 + 114) << y;
        for (int x = r.from; x < kW; ++x) ASSERT_TRUE(m.at(x, y)) << x << ", " << y;
        if (y % 5 != 0) {
            EXPECT_EQ(r.from, runOf(m, y - 1, false).from) << "strips are 5 rows: " << y;
        }
        lefts.insert(r.from);
    }
    EXPECT_GT(lefts.size(), 20u);
}

// 77 from the top, on a height that is not a multiple of 5: the strips overlap by
// H mod 5 so that the last one reaches the edge, and every column starts at the top.
TEST(UnevenShredEffects, ColumnsReachTheLastRow) {
    const int h = 603;
    Mask m = FrameMask(77, 50, kW, h, 4, 3);
    for (int x = 0; x < kW; ++x) {
        LineRun r = runOf(m, x, true);
        ASSERT_EQ(r.from, 0) << x;
        ASSERT_GT(r.to, 301 - 86) << x;  // ey = 302, jitter range 603 div 7 = 86
        ASSERT_LT(r.to, 301 + 86) << x;
    }
    // 67 opens out from the middle line: every row is new around x = 400.
    Mask out = FrameMask(67, 50, kW, h, 4, 3);
    for (int y = 0; y < h; ++y) EXPECT_TRUE(out.at(399, y) && out.at(400, y)) << y;
}

// 123 at P 50: zone 80, cells 4 wide. Everything right of the front (x = 400) is new,
// cells show only inside the zone, aligned to the 4-pixel grid of the front, and more
// often near the front than far from it.
TEST(SpeckleEffects, CellsAheadOfTheFront) {
    Mask m = FrameMask(123, 50, kW, kH, 4, 11);
    int nearCount = 0, farCount = 0;
    for (int y = 0; y < kH; ++y) {
        for (int x = 400; x < kW; ++x) ASSERT_TRUE(m.at(x, y)) << x << ", " << y;
        for (int x = 0; x < 320; ++x) ASSERT_FALSE(m.at(x, y)) << x << ", " << y;
        for (int x = 396; x < 400; ++x) ASSERT_TRUE(m.at(x, y)) << "the first cell always shows";
        for (int x = 320; x < 400; ++x) {
            ASSERT_EQ(m.at(x, y), m.at(x - x % 4, y)) << "cells are whole: " << x << ", " << y;
            if (x < 340) farCount += m.at(x, y);
            if (x >= 380) nearCount += m.at(x, y);
        }
    }
    EXPECT_GT(nearCount, 2 * farCount);
    EXPECT_GT(farCount, 0);
}

// 126 from the top: the same in columns, the front at y = 300 and the zone 60 below it.
TEST(SpeckleEffects, ColumnsFromTheTop) {
    Mask m = FrameMask(126, 50, kW, kH, 4, 5);
    for (int x = 0; x < kW; ++x) {
        for (int y = 0; y < 300; ++y) ASSERT_TRUE(m.at(x, y)) << x << ", " << y;
        for (int y = 360; y < kH; ++y) ASSERT_FALSE(m.at(x, y)) << x << ", " << y;
    }
}

// 127: squares 2d wide centred on a d grid, so every d x d cell is all new or all old,
// and a cell shows unless all four squares around it are missing: 1 - (1 - P%)^4.
TEST(RandomSquaresEffect, AboutPPercentOfSquares) {
    for (int p : {10, 50}) {
        const int d = 600 / 50 + p / 10;
        Mask m = FrameMask(127, p, kW, kH, 4, 99);
        int cells = 0, shown = 0;
        for (int cy = 0; cy + d <= kH; cy += d)
            for (int cx = 0; cx + d <= kW; cx += d) {
                bool on = m.at(cx, cy);
                for (int y = cy; y < cy + d; ++y)
                    for (int x = cx; x < cx + d; ++x) ASSERT_EQ(m.at(x, y), on) << x << ", " << y;
                ++cells, shown += on;
            }
        double q = 1 - p / 100.0, expected = 1 - q * q * q * q;
        EXPECT_NEAR(double(shown) / cells, expected, 0.05) << p;
    }
}

// A new pattern at every frame: the generator is never reseeded by the effects.
TEST(RandomSquaresEffect, FreshPatternEachFrame) {
    RandomSeed(5);
    Bitmap a(200, 100, testing::kOld), b = a;
    const Bitmap picture(200, 100, testing::kNew);
    EffectScratch scratch;
    int p = 50;
    EffectFrame(a, picture, 127, p, 4, {}, scratch);
    EffectFrame(b, picture, 127, p, 4, {}, scratch);
    EXPECT_NE(a, b);
}

// 58 at P 50: a half ellipse 800 deep and 610 high whose tip reaches the right edge at
// mid-height; each row is one run from the left edge, longest in the middle.
TEST(CurvedEffects, CurvedFrontFromTheLeft) {
    Mask m = FrameMask(58, 50, kW, kH);
    EXPECT_TRUE(m.at(799, 299) || m.at(799, 300));
    EXPECT_FALSE(m.at(799, 0));
    EXPECT_TRUE(m.at(0, 0));
    int previous = 0;
    for (int y = 0; y < kH / 2; ++y) {
        LineRun r = runOf(m, y, false);
        ASSERT_EQ(r.from, 0) << y;
        ASSERT_GE(r.to, previous) << y;
        EXPECT_EQ(r.to, runOf(m, kH - 1 - y, false).to) << "symmetric about mid-height: " << y;
        previous = r.to;
    }
    EXPECT_LT(runOf(m, 0, false).to, 200);
}

// 84 and 85 at P 50 share the shape RoundRect(0, 0, 800, 600, 720, 540): one shows its
// inside, the other the four corner areas outside it.
TEST(CurvedEffects, CircularRevealsAreComplementsAtHalfway) {
    Mask in = FrameMask(84, 50, kW, kH), out = FrameMask(85, 50, kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) ASSERT_NE(in.at(x, y), out.at(x, y)) << x << ", " << y;
    EXPECT_TRUE(in.at(400, 300) && in.at(400, 0) && in.at(0, 300));
    EXPECT_TRUE(out.at(0, 0) && out.at(799, 599) && out.at(5, 10));
}

// Pixels clearly on one side of a straight edge; those within a pixel of it are skipped.
TEST(DiagonalEffects, TrianglesAsDefined) {
    // 110 at P 50: the upper-left half of the picture.
    Mask m = FrameMask(110, 50, kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            double side = (x + 0.5) / 800 + (y + 0.5) / 600 - 1;
            if (std::abs(side) > 0.003) {
                ASSERT_EQ(m.at(x, y), side < 0) << x << ", " << y;
            }
        }
    // 117 at P 50: a = 80, b = 60, a triangle at the top-left corner of every cell.
    Mask shred = FrameMask(117, 50, kW, kH);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) {
            EXPECT_TRUE(shred.at(80 * c + 1, 60 * r + 1)) << r << " " << c;
            EXPECT_TRUE(shred.at(80 * c + 39, 60 * r + 28)) << r << " " << c;
            EXPECT_FALSE(shred.at(80 * c + 42, 60 * r + 31)) << r << " " << c;
        }
    // 116 at P 99 leaves part of the bottom-right area uncovered.
    Mask star = FrameMask(116, 99, kW, kH);
    EXPECT_FALSE(star.at(790, 590));
    EXPECT_TRUE(star.at(100, 100));
    // 114 at P 100 is drawn whole by the frame; at P 99 its two triangles nearly meet.
    Mask sweep = FrameMask(114, 99, kW, kH);
    EXPECT_TRUE(sweep.at(2, 300) && sweep.at(797, 300));
    EXPECT_GT(sweep.count(), kW * kH * 95 / 100);
}

}  // namespace
}  // namespace vexil
