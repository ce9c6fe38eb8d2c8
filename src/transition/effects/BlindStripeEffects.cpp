// Blinds (136..141), the rectangular shred (142) and the striped rectangles (145..148):
// effect procedures that draw the new picture through a union of strips. A step width
// or an extent of 0 (tiny pictures, huge steps) would make a pitch of 0; such passes
// are clamped to a pitch of one pixel or skipped, so that every loop ends.
#include <algorithm>

#include "transition/effects/RegionBuilders.h"
#include "transition/effects/ShapeEffects.h"

#include "transition/core/NoBlocking.h"

namespace vexil {

namespace {

// Strips across the whole width w, `open` thick, one every `pitch` over the height h:
// from the top edge down, or (fromFar) from the bottom edge up.
void slats(const PassSink& out, int w, int h, int pitch, int open, bool fromFar) {
    if (pitch <= 0 || open <= 0) return;
    if (fromFar) {
        for (int edge = h; edge >= 0; edge -= pitch) out.add(0, edge - open, w, edge);
    } else {
        for (int top = 0; top < h; top += pitch) out.add(0, top, w, top + open);
    }
}

// The pitch of the even blinds and the stripes: the side divided by the step width.
int stepPitch(int side, int S) {
    return std::max(side / std::max(S, 1), 1);
}

// The slats of the uneven blinds, whose pitch is the extent: vertical ones from the left
// or right edge, horizontal ones from the top or bottom edge.
void unevenSlats(EffectContext& c, bool vertical, bool fromFar) {
    const int w = vertical ? c.g.H : c.g.W, h = vertical ? c.g.W : c.g.H;
    const int pitch = vertical ? c.g.ex : c.g.ey;
    slats({c.builder, vertical}, w, h, pitch, c.g.P * pitch / 100, fromFar);
}

}  // namespace

void EvenBlind(EffectContext& c, bool vertical) {
    const int w = vertical ? c.g.H : c.g.W, h = vertical ? c.g.W : c.g.H;
    const int pitch = stepPitch(h, c.g.S);
    slats({c.builder, vertical}, w, h, pitch, c.g.P * pitch / 100, false);
    c.builder.build(c.region);
    DrawThroughRegion(c);
}

void UnevenBlind(EffectContext& c, bool vertical, bool fromFar) {
    unevenSlats(c, vertical, fromFar);
    c.builder.build(c.region);
    DrawThroughRegion(c);
}

// Bands centred every q pixels that thicken with the progress (rows, or columns), with
// the uneven blind's slats across them.
void StripedRectangles(EffectContext& c, bool columnBands, bool fromFar) {
    const int w = columnBands ? c.g.H : c.g.W, h = columnBands ? c.g.W : c.g.H;
    const int q = stepPitch(h, c.g.S), t = c.g.P * q / 200;
    const PassSink bands{c.builder, columnBands};
    for (int centre = q / 2; centre - t < h; centre += q) bands.add(0, centre - t, w, centre + t);
    unevenSlats(c, !columnBands, fromFar);
    c.builder.build(c.region);
    DrawThroughRegion(c);
}

// A grid of (n + 1) x (n + 1) rectangles centred on the grid points, growing from them.
void RectangularShred(EffectContext& c) {
    const FrameGeometry& g = c.g;
    if (g.S <= 0) return;
    const int a = g.ex / g.S, b = g.ey / g.S;
    const int n = g.S > 1 ? g.S / 2 : g.S;
    if (a > 0 && b > 0) {  // otherwise every rectangle is empty
        const int cw = g.W / n, ch = g.H / n;
        for (int j = n; j >= 0; --j)
            for (int i = n; i >= 0; --i)
                c.builder.add(Rect{i * cw - a, j * ch - b, i * cw + a, j * ch + b});
    }
    c.builder.build(c.region);
    DrawThroughRegion(c);
}

}  // namespace vexil
