#include <gtest/gtest.h>

#include <random>

#include "TestPictures.h"
#include "transition/core/CopyPicture.h"

namespace vexil {
namespace {

using testing::kOldColor;
using testing::Patterned;

// Source pixel the copy should have used, or -1 when the pixel must stay untouched.
struct Expect {
    int sx, sy;
};

void expectFrame(const Bitmap& dst, const Bitmap& src, Expect (*at)(int x, int y)) {
    for (int y = 0; y < dst.height(); ++y)
        for (int x = 0; x < dst.width(); ++x) {
            Expect e = at(x, y);
            Color want = e.sx < 0 ? kOldColor : src.pixel(e.sx, e.sy);
            ASSERT_EQ(dst.pixel(x, y), want) << "at " << x << "," << y;
        }
}

TEST(CopyPicture, SameSizeCopyIsClippedToBothBitmaps) {
    Bitmap src = Patterned(10, 8), dst(10, 8, kOldColor);
    // Destination reaches outside on the left and top; the source on the right.
    CopyPicture(dst, {-2, -1, 6, 5}, src, {4, 2, 12, 8});
    expectFrame(dst, src, [](int x, int y) {
        bool inside = x < 6 && y < 5 && x + 6 < 10;  // source x = x + 6 must be < 10
        return inside ? Expect{x + 6, y + 3} : Expect{-1, -1};
    });
}

TEST(CopyPicture, StretchTakesThePixelUnderEachCentre) {
    Bitmap src = Patterned(10, 8), dst(10, 8, kOldColor);
    CopyPicture(dst, {0, 0, 8, 4}, src, {1, 1, 5, 3});  // 2x wide, 2x high
    expectFrame(dst, src, [](int x, int y) {
        return x < 8 && y < 4 ? Expect{1 + x / 2, 1 + y / 2} : Expect{-1, -1};
    });

    Bitmap shrunk(10, 8, kOldColor);
    CopyPicture(shrunk, {0, 0, 5, 8}, src, {0, 0, 10, 8});  // half width: odd columns
    expectFrame(shrunk, src, [](int x, int y) {
        return x < 5 ? Expect{2 * x + 1, y} : Expect{-1, -1};
    });
}

TEST(CopyPicture, ScaleComesFromTheFullRectangles) {
    // Only the right half of the 20-wide destination is inside; it must show the right
    // half of the source, stretched 2x.
    Bitmap src = Patterned(10, 4), dst(10, 4, kOldColor);
    CopyPicture(dst, {-10, 0, 10, 4}, src, {0, 0, 10, 4});
    expectFrame(dst, src, [](int x, int y) { return Expect{5 + x / 2, y}; });
}

TEST(CopyPicture, SourceOutsideThePictureLeavesTheScreen) {
    Bitmap src = Patterned(10, 4), dst(10, 4, kOldColor);
    CopyPicture(dst, {0, 0, 10, 4}, src, {6, 0, 11, 4});  // last source column is missing
    expectFrame(dst, src, [](int x, int y) {
        return x < 8 ? Expect{6 + x / 2, y} : Expect{-1, -1};
    });
}

TEST(CopyPicture, SwappedEdgesMirror) {
    Bitmap src = Patterned(6, 4), dst(6, 4, kOldColor);
    CopyPicture(dst, {6, 0, 0, 4}, src, {0, 0, 6, 4});
    expectFrame(dst, src, [](int x, int y) { return Expect{5 - x, y}; });
    Bitmap both(6, 4, kOldColor);  // swapped on both sides: no mirror
    CopyPicture(both, {6, 4, 0, 0}, src, {6, 4, 0, 0});
    expectFrame(both, src, [](int x, int y) { return Expect{x, y}; });
    Bitmap flipped(6, 4, kOldColor);
    CopyPicture(flipped, {0, 4, 6, 0}, src, {0, 0, 6, 4});
    expectFrame(flipped, src, [](int x, int y) { return Expect{x, 3 - y}; });
}

// Seeded random rectangles (stretches, shrinks, mirrors, reaching outside either
// bitmap) on pictures wide enough for the vectorised row path, against the slow copy.
TEST(CopyPicture, RandomRectanglesMatchTheReference) {
    std::mt19937 rng(99);
    std::uniform_int_distribution<int> coord(-40, 140), side(0, 1);
    const Bitmap src = Patterned(97, 23);
    for (int round = 0; round < 400; ++round) {
        Bitmap dst(83, 19, kOldColor), want = dst;
        Rect d{coord(rng), coord(rng) / 4, coord(rng), coord(rng) / 4};
        Rect s{coord(rng), coord(rng) / 4, coord(rng), coord(rng) / 4};
        if (side(rng)) s = Intersect(Normalized(s), src.rect());  // often fully inside
        CopyPicture(dst, d, src, s);
        testing::ReferenceCopy(want, d, src, s);
        ASSERT_EQ(dst, want) << "round " << round;
        // The area it reports is exactly what it wrote.
        Rect area = CopyPictureArea(dst, d, src, s);
        for (int y = 0; y < dst.height(); ++y)
            for (int x = 0; x < dst.width(); ++x) {
                bool inside = x >= area.left && x < area.right && y >= area.top && y < area.bottom;
                ASSERT_EQ(inside, dst.pixel(x, y) != kOldColor) << "round " << round;
            }
    }
}

TEST(MirrorCopy, WidensByAPixelEachSideAndMirrors) {
    // The Unroll strip at 20 wide, ex 8, r 2: source columns 10..11 mirrored over 7..10.
    Bitmap src = Patterned(20, 3), dst(20, 3, kOldColor);
    MirrorCopy(dst, {8, 0, 10, 3}, src, {10, 0, 12, 3}, true);
    expectFrame(dst, src, [](int x, int y) {
        if (x < 7 || x > 10) return Expect{-1, -1};
        return Expect{x <= 8 ? 11 : 10, y};  // 2 source columns over 4 destination columns
    });
    // The source is clipped to the picture before the scale is taken.
    Bitmap clipped(20, 3, kOldColor);
    MirrorCopy(clipped, {16, 0, 18, 3}, src, {18, 0, 22, 3}, true);
    expectFrame(clipped, src, [](int x, int y) {
        if (x < 15 || x > 18) return Expect{-1, -1};
        return Expect{x <= 16 ? 19 : 18, y};
    });
    Bitmap vertical(3, 20, kOldColor), vsrc = Patterned(3, 20);
    MirrorCopy(vertical, {0, 8, 3, 10}, vsrc, {0, 10, 3, 12}, false);
    EXPECT_EQ(vertical.pixel(1, 7), vsrc.pixel(1, 11));
    EXPECT_EQ(vertical.pixel(1, 10), vsrc.pixel(1, 10));
    EXPECT_EQ(vertical.pixel(1, 11), kOldColor);
}

}  // namespace
}  // namespace vexil
