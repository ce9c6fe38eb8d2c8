#pragma once
// The region builders shared by the bar, shred, speckle, square, sweep and rotation
// effects. Each collects its rectangles in a RegionBuilder (whose storage the caller
// keeps between frames) and writes their union into `out`; a builder that adds nothing
// leaves `out` empty. Rectangles are half-open and may reach outside the picture; the
// frame clips them. The random builders draw from vexil::Random in the order of their
// loops (a jitter is the first of its two draws minus the second).

#include <cstdint>
#include <utility>
#include <vector>

#include "transition/core/Region.h"
#include "transition/effects/Effect.h"

namespace vexil {

// How one pass (rows or columns) of a bar, shred or speckle builder grows. The codes are
// those of the effect table; "far" is the right edge for rows and the bottom for columns,
// "near" the left edge or the top.
enum class BarKind : uint8_t {
    None = 0,
    FromFar = 1,
    FromNear = 2,
    BothEdges = 3,    // alternate bars from both edges
    NearThenFar = 4,  // a second stage fills the gaps from the other edge
    FarThenNear = 5,
};

enum class ShredKind : uint8_t {
    None = 0,
    FromFar = 1,
    FromNear = 2,
    OutFromMiddle = 3,
    InFromEdges = 4,
};

enum class SpeckleKind : uint8_t {
    None = 0,
    FromFar = 1,
    FromNear = 2,
};

// Bars of 5 pixels, one every 10: rows that grow horizontally up to extent `a` and
// columns that grow vertically up to `b`. An extent above the picture's size runs a
// second stage over the gaps. A bar less than `snap` pixels short of full length is drawn
// full.
void BarsRegion(RegionBuilder& builder, int width, int height, int a, int b, int snap,
                BarKind kindH, BarKind kindV, Region& out);

// Strips of 5 pixels with randomly jittered ends.
void UnevenShredRegion(RegionBuilder& builder, int width, int height, int a, int b, ShredKind kindH,
                       ShredKind kindV, Region& out);

// A solid front with random cells scattered in a zone ahead of it.
void SpeckleRegion(RegionBuilder& builder, int width, int height, int a, int b, SpeckleKind kindH,
                   SpeckleKind kindV, Region& out);

// About P percent of the squares centred on a grid whose pitch grows with the progress.
void RandomSquaresRegion(RegionBuilder& builder, const FrameGeometry& g, Region& out);

// The fan of the clock sweeps: the centre and `progress` points of the circle through
// the corners, from twelve o'clock in steps of 3.6 degrees.
Region FanRegion(const FrameGeometry& g, bool clockwise);

// `points` turned about the picture centre by progress * 3.6 degrees, rounded half to
// even.
void RotatePoints(const FrameGeometry& g, std::vector<Point>& points);

// Lets a builder write a pass once, for rows (x along the strips, y across them), and
// run it for columns as well: with `columns` set, every rectangle is turned back.
struct PassSink {
    RegionBuilder& builder;
    bool columns;
    void add(int left, int top, int right, int bottom) const {
        if (columns)
            builder.add(Rect{top, left, bottom, right});
        else
            builder.add(Rect{left, top, right, bottom});
    }
};

// For effect procedures: draws the picture through `c.region` (clipped to the frame) and
// makes that region the frame's written area.
inline void DrawThroughRegion(EffectContext& c) {
    c.region.clipTo(c.rect);
    DrawRegion(c.screen, c.picture, c.region);
    std::swap(c.dirty, c.region);
}

}  // namespace vexil
