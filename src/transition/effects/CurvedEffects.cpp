// Curved and circular reveals (effects 58, 59, 69, 70, 80..85): rounded rectangles whose
// corner ellipses are as large as the picture or larger, so that their ends are long
// curves.
#include "transition/effects/ShapeEffects.h"

#include "transition/core/NoBlocking.h"

namespace vexil {

namespace {

void roundRect(EffectContext& c, int left, int top, int right, int bottom, int ew, int eh) {
    c.region = Region::roundRect({left, top, right, bottom}, ew, eh);
}

}  // namespace

void CurvedRevealFromLeft(EffectContext& c) {
    const FrameGeometry& g = c.g;
    roundRect(c, -2 * g.W, -5, 2 * g.ex, g.H + 5, 2 * g.W, 2 * g.W);
}

void CurvedRevealFromRight(EffectContext& c) {
    const FrameGeometry& g = c.g;
    roundRect(c, g.W - 2 * g.ex, -5, 3 * g.W, g.H + 5, 2 * g.W, 2 * g.W);
}

void CurvedRevealFromTop(EffectContext& c) {
    const FrameGeometry& g = c.g;
    roundRect(c, -5, -2 * g.H, g.W + 5, 2 * g.ey, 2 * g.H, 2 * g.H);
}

void CurvedRevealFromBottom(EffectContext& c) {
    const FrameGeometry& g = c.g;
    roundRect(c, -5, g.H - 2 * g.ey, g.W + 5, 3 * g.H, 2 * g.H, 2 * g.H);
}

void CurvedRevealFromTopLeft(EffectContext& c) {
    const FrameGeometry& g = c.g;
    roundRect(c, -2 * g.W, -2 * g.H, 2 * g.ex, 2 * g.ey, 2 * g.W, 2 * g.H);
}

void CurvedRevealFromTopRight(EffectContext& c) {
    const FrameGeometry& g = c.g;
    roundRect(c, g.W - 2 * g.ex, -2 * g.H, 3 * g.W, 2 * g.ey, 2 * g.W, 2 * g.H);
}

void CurvedRevealFromBottomLeft(EffectContext& c) {
    const FrameGeometry& g = c.g;
    roundRect(c, -2 * g.W, g.H - 2 * g.ey, 2 * g.ex, 3 * g.H, 2 * g.W, 2 * g.H);
}

// Unlike its three siblings, this corner's ellipse is 2H by 2H.
void CurvedRevealFromBottomRight(EffectContext& c) {
    const FrameGeometry& g = c.g;
    roundRect(c, g.W - 2 * g.ex, g.H - 2 * g.ey, 3 * g.W, 3 * g.H, 2 * g.H, 2 * g.H);
}

// A near-ellipse (corner ellipses nine tenths of its size) growing from the centre.
void CircularRevealFromCentre(EffectContext& c) {
    const FrameGeometry& g = c.g;
    roundRect(c, g.mx - g.ex, g.my - g.ey, g.mx + g.ex, g.my + g.ey, 9 * g.ex / 5, 9 * g.ey / 5);
}

// The picture outside such a near-ellipse shrinking to the centre.
void CircularRevealToCentre(EffectContext& c) {
    const FrameGeometry& g = c.g;
    c.spare = Region::roundRect({g.ex - g.mx, g.ey - g.my, 3 * g.W / 2 - g.ex, 3 * g.H / 2 - g.ey},
                                9 * (g.W - g.ex) / 5, 9 * (g.H - g.ey) / 5);
    Combine(Region(c.rect), c.spare, RegionOp::Xor, c.region);
}

}  // namespace vexil
