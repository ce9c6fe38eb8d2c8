#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "transition/core/Region.h"

namespace vexil {
namespace {

// A region as a plain pixel grid over [-4, 28) x [-4, 28), the reference of these tests.
constexpr int kLo = -4, kHi = 28, kN = kHi - kLo;
using Grid = std::vector<bool>;

Grid gridOf(const Region& r) {
    Grid g(kN * kN);
    for (int y = kLo; y < kHi; ++y)
        for (int x = kLo; x < kHi; ++x) g[(y - kLo) * kN + (x - kLo)] = r.contains(x, y);
    return g;
}

Grid gridOfRects(const std::vector<Rect>& rects) {
    Grid g(kN * kN);
    for (Rect r : rects) {
        r = Intersect(Normalized(r), {kLo, kLo, kHi, kHi});
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) g[(y - kLo) * kN + (x - kLo)] = true;
    }
    return g;
}

// Every span the region lists must agree with contains(): checks the band structure
// against the pixel view, including that spans are sorted, disjoint and not touching.
void expectWellFormed(const Region& r) {
    Grid listed(kN * kN);
    int lastY2 = INT32_MIN;
    r.forEachBand([&](int y1, int y2, const Span* s, size_t n) {
        EXPECT_LT(y1, y2);
        EXPECT_LE(lastY2, y1);
        lastY2 = y2;
        for (size_t k = 0; k < n; ++k) {
            EXPECT_LT(s[k].x1, s[k].x2);
            if (k > 0) {
                EXPECT_LT(s[k - 1].x2, s[k].x1);
            }
            for (int y = std::max(y1, kLo); y < std::min(y2, kHi); ++y)
                for (int x = std::max(s[k].x1, kLo); x < std::min(s[k].x2, kHi); ++x)
                    listed[(y - kLo) * kN + (x - kLo)] = true;
        }
    });
    EXPECT_EQ(listed, gridOf(r));
}

std::vector<Rect> randomRects(std::mt19937& rng, int count) {
    std::uniform_int_distribution<int> pos(-2, 24), len(0, 9);
    std::vector<Rect> out;
    for (int i = 0; i < count; ++i) {
        int x = pos(rng), y = pos(rng);
        out.push_back({x, y, x + len(rng), y + len(rng)});
    }
    return out;
}

Region built(const std::vector<Rect>& rects) {
    RegionBuilder b;
    for (const Rect& r : rects) b.add(r);
    return b.build();
}

TEST(Region, CheapCases) {
    Region empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.bandCount(), 0u);
    Region one(Rect{3, 2, 1, 5});  // swapped edges are normalised
    EXPECT_TRUE(one.isRect());
    EXPECT_EQ(one.bounds(), (Rect{1, 2, 3, 5}));
    EXPECT_TRUE(one.contains(1, 2));
    EXPECT_FALSE(one.contains(3, 2));  // right edge excluded
    EXPECT_FALSE(one.contains(1, 5));  // bottom edge excluded
    EXPECT_TRUE(Region(Rect{2, 2, 2, 9}).isEmpty());
    EXPECT_EQ(Region(one).unite(empty), one);
    EXPECT_TRUE(Region(one).intersect(Region(Rect{10, 10, 12, 12})).isEmpty());
    // Two rectangles that together form one collapse back to the one-rectangle form.
    Region halves = Region(Rect{0, 0, 5, 4}).unite(Region(Rect{5, 0, 9, 4}));
    EXPECT_TRUE(halves.isRect());
    EXPECT_EQ(halves.bounds(), (Rect{0, 0, 9, 4}));
}

// Seeded random rectangle sets: every operation must match the pixel-grid operation, and
// equal pixel sets must have equal (canonical) representations.
TEST(Region, OperationsMatchPixelGrid) {
    std::mt19937 rng(1234);
    for (int round = 0; round < 200; ++round) {
        auto ra = randomRects(rng, 1 + round % 7), rb = randomRects(rng, 1 + round % 5);
        Region a = built(ra), b = built(rb);
        Grid ga = gridOfRects(ra), gb = gridOfRects(rb);
        ASSERT_EQ(gridOf(a), ga) << "round " << round;
        expectWellFormed(a);

        // Built one rectangle at a time by union: the same canonical region.
        Region byUnion;
        for (const Rect& r : ra) byUnion.unite(Region(r));
        EXPECT_EQ(byUnion, a) << "round " << round;

        struct {
            RegionOp op;
            bool (*f)(bool, bool);
        } ops[] = {{RegionOp::Union, [](bool x, bool y) { return x || y; }},
                   {RegionOp::Intersect, [](bool x, bool y) { return x && y; }},
                   {RegionOp::Xor, [](bool x, bool y) { return x != y; }},
                   {RegionOp::Subtract, [](bool x, bool y) { return x && !y; }}};
        for (auto& o : ops) {
            Region out;
            Combine(a, b, o.op, out);
            Grid expected(kN * kN);
            for (int i = 0; i < kN * kN; ++i) expected[i] = o.f(ga[i], gb[i]);
            ASSERT_EQ(gridOf(out), expected) << "round " << round << " op " << int(o.op);
            expectWellFormed(out);
        }
        Region clipped = a;
        clipped.clipTo({2, 3, 17, 15});
        Region viaIntersect = Region(a).intersect(Region(Rect{2, 3, 17, 15}));
        EXPECT_EQ(clipped, viaIntersect) << "round " << round;
        expectWellFormed(clipped);
    }
}

// Whether (px, py) lies on an edge of the polygon: there the fill rules' tie-breaking,
// not the winding number, decides.
bool onEdge(const std::vector<Point>& pts, double px, double py) {
    for (size_t i = 0; i < pts.size(); ++i) {
        Point a = pts[i], b = pts[(i + 1) % pts.size()];
        double cross = (b.x - a.x) * (py - a.y) - (px - a.x) * (b.y - a.y);
        if (cross == 0 && std::min(a.y, b.y) <= py && py <= std::max(a.y, b.y)) return true;
    }
    return false;
}

// Winding number of a closed polygon around (px, py), by crossing count.
int windingAt(const std::vector<Point>& pts, double px, double py) {
    int w = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        Point a = pts[i], b = pts[(i + 1) % pts.size()];
        if (a.y <= py && b.y > py) {
            if ((b.x - a.x) * (py - a.y) - (px - a.x) * (b.y - a.y) > 0) ++w;
        } else if (a.y > py && b.y <= py) {
            if ((b.x - a.x) * (py - a.y) - (px - a.x) * (b.y - a.y) < 0) --w;
        }
    }
    return w;
}

TEST(Region, PolygonFillRules) {
    // A pentagram: its centre has winding number 2, so the winding rule fills it and the
    // alternate rule leaves it open.
    std::vector<Point> star{{12, 1}, {19, 23}, {1, 9}, {23, 9}, {5, 23}};
    Region winding = Region::polygon(star), alternate = Region::polygon(star, FillMode::Alternate);
    EXPECT_TRUE(winding.contains(12, 13));
    EXPECT_FALSE(alternate.contains(12, 13));
    for (int y = kLo; y < kHi; ++y)
        for (int x = kLo; x < kHi; ++x) {
            double cx = x + 0.5, cy = y + 0.5;
            if (onEdge(star, cx, cy)) continue;
            int w = windingAt(star, cx, cy);
            ASSERT_EQ(winding.contains(x, y), w != 0) << x << "," << y;
            ASSERT_EQ(alternate.contains(x, y), (w & 1) != 0) << x << "," << y;
        }
    expectWellFormed(winding);

    // An axis-aligned polygon covers exactly its rectangle; fewer than 3 points nothing.
    EXPECT_EQ(Region::polygon({{2, 3}, {9, 3}, {9, 7}, {2, 7}}), Region(Rect{2, 3, 9, 7}));
    EXPECT_TRUE(Region::polygon({{2, 3}, {9, 3}}).isEmpty());
    // The right triangle of the diagonal effects: the upper-left half of a square.
    Region tri = Region::polygon({{0, 0}, {8, 0}, {0, 8}});
    EXPECT_TRUE(tri.contains(0, 6));
    EXPECT_FALSE(tri.contains(0, 7));  // centre on the hypotenuse: right side, excluded
    EXPECT_TRUE(tri.contains(6, 0));
    EXPECT_FALSE(tri.contains(4, 4));  // centre (4.5, 4.5) lies beyond x + y = 8
    EXPECT_FALSE(tri.contains(7, 7));
}

TEST(Region, RoundRect) {
    // A 10 x 10 circle: top row narrow, middle row full, symmetric both ways.
    Region c = Region::roundRect({0, 0, 10, 10}, 10, 10);
    expectWellFormed(c);
    EXPECT_EQ(c.bounds(), (Rect{0, 0, 10, 10}));
    for (int x = 0; x < 10; ++x) {
        EXPECT_EQ(c.contains(x, 0), x >= 3 && x < 7) << x;
        EXPECT_TRUE(c.contains(x, 5));
    }
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            EXPECT_EQ(c.contains(x, y), c.contains(9 - x, y));
            EXPECT_EQ(c.contains(x, y), c.contains(x, 9 - y));
        }
    // Corner ellipses below 2 pixels leave a plain rectangle.
    EXPECT_EQ(Region::roundRect({1, 1, 9, 6}, 1, 40), Region(Rect{1, 1, 9, 6}));
    // A small corner rounds only the corners.
    Region rr = Region::roundRect({0, 0, 20, 12}, 6, 6);
    EXPECT_FALSE(rr.contains(0, 0));
    EXPECT_TRUE(rr.contains(3, 0));
    EXPECT_TRUE(rr.contains(0, 6));
    EXPECT_FALSE(rr.contains(19, 11));

    // A corner ellipse larger than the rectangle is cut to it: the curved front of a
    // picture-sized reveal reaches the far side at mid-height only.
    Region front = Region::roundRect({-1600, -5, 800, 605}, 1600, 1600);
    EXPECT_EQ(front.bounds().right, 800);
    EXPECT_TRUE(front.contains(799, 300));
    EXPECT_FALSE(front.contains(799, 0));
    EXPECT_TRUE(front.contains(0, 0));
}

TEST(Region, BuilderNormalisesOverlapsAndReusesStorage) {
    RegionBuilder b;
    for (int i = 0; i < 10; ++i) b.add(Rect{i * 2, 0, i * 2 + 3, 4});  // overlapping strips
    b.add(Rect{5, 9, 2, 7});                                           // swapped edges
    b.add(Rect{4, 4, 4, 9});                                           // empty: ignored
    Region r;
    b.build(r);
    EXPECT_TRUE(b.empty());
    Region expected = Region(Rect{0, 0, 21, 4}).unite(Region(Rect{2, 7, 5, 9}));
    EXPECT_EQ(r, expected);
    b.add(r);  // a region can be added back as its rectangles
    b.add(Rect{0, 4, 1, 7});
    Region again = b.build();
    EXPECT_EQ(again, Region(expected).unite(Region(Rect{0, 4, 1, 7})));
}

TEST(Region, DrawCopiesOnlyTheRegionClippedToTheBitmap) {
    Bitmap dst(8, 6, MakeColor(1, 1, 1)), src(8, 6, MakeColor(9, 9, 9));
    Region r = Region(Rect{-3, -3, 2, 2}).unite(Region(Rect{6, 4, 12, 12}));
    DrawRegion(dst, src, r);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(dst.pixel(x, y), r.contains(x, y) ? src.pixel(x, y) : MakeColor(1, 1, 1));
    Region moved = r;
    moved.translate(2, 1);
    EXPECT_TRUE(moved.contains(8, 5));
    EXPECT_FALSE(moved.contains(6, 4));
}

}  // namespace
}  // namespace vexil
