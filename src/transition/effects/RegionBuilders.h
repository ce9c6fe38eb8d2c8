#pragma once
// The region builders shared by the bar, shred, speckle, square, sweep and rotation
// effects. Each collects its rectangles in a RegionBuilder (whose storage the caller
// keeps between frames) and writes their union into `out`; a builder that adds nothing
// leaves `out` empty. Rectangles are half-open and may reach outside the picture; the
// frame clips them. The random builders draw from vexil::Random in the order of their
// loops (a jitter is the first of its two draws minus the second).

#include <utility>
#include <vector>

#include "transition/core/Region.h"
#include "transition/effects/Effect.h"

namespace vexil {

// Bars of 5 pixels, one every 10: rows that grow horizontally up to extent `a` and
// columns that grow vertically up to `b`. An extent above the picture's size runs a
// second stage over the gaps. Kinds: 0 nothing, 1 from the right (bottom), 2 from the
// left (top), 3 alternate bars from both edges, 4 left then right (top then bottom), 5
// right then left (bottom then top). A bar less than `snap` pixels short of full length
// is drawn full.
void BarsRegion(RegionBuilder& builder, int width, int height, int a, int b, int snap, int kindH,
                int kindV, Region& out);

// Strips of 5 pixels with randomly jittered ends. Kinds: 0 nothing, 1 from the right
// (bottom), 2 from the left (top), 3 out from the middle line, 4 in from both edges.
void UnevenShredRegion(RegionBuilder& builder, int width, int height, int a, int b, int kindH,
                       int kindV, Region& out);

// A solid front with random cells scattered in a zone ahead of it. Kinds: 0 nothing,
// 1 from the right (bottom), 2 from the left (top).
void SpeckleRegion(RegionBuilder& builder, int width, int height, int a, int b, int kindH,
                   int kindV, Region& out);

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
