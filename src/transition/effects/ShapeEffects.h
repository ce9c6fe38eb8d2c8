#pragma once
// The routines of effects 58..150, by family: bars, shreds, speckles and squares; curved
// and diagonal shapes; fade and pivot; pushes, blinds, sweeps, stripes and rotations.
// The effect table lists them; the families that differ only in their builder's
// arguments are templates over those arguments.

#include "transition/effects/Effect.h"
#include "transition/effects/RegionBuilders.h"

namespace vexil {

// Bars: extents `Scale` times ex and ey, snapping by the step width when `Snap`.
template <int Scale, bool Snap, BarKind KindH, BarKind KindV>
void Bars(EffectContext& c) {
    BarsRegion(c.builder, c.g.W, c.g.H, Scale * c.g.ex, Scale * c.g.ey, Snap ? c.g.S : 0, KindH,
               KindV, c.region);
}

template <ShredKind KindH, ShredKind KindV>
void UnevenShred(EffectContext& c) {
    UnevenShredRegion(c.builder, c.g.W, c.g.H, c.g.ex, c.g.ey, KindH, KindV, c.region);
}

template <SpeckleKind KindH, SpeckleKind KindV>
void Speckle(EffectContext& c) {
    SpeckleRegion(c.builder, c.g.W, c.g.H, c.g.ex, c.g.ey, KindH, KindV, c.region);
}

// Effect 99: where the bars from the bottom right cross those from the top left.
void CrissCrossFromBottomLeftTopRight(EffectContext& c);
void RandomSquares(EffectContext& c);

// Curved and circular reveals.
void CurvedRevealFromLeft(EffectContext& c);
void CurvedRevealFromRight(EffectContext& c);
void CurvedRevealFromTop(EffectContext& c);
void CurvedRevealFromBottom(EffectContext& c);
void CurvedRevealFromTopLeft(EffectContext& c);
void CurvedRevealFromTopRight(EffectContext& c);
void CurvedRevealFromBottomLeft(EffectContext& c);
void CurvedRevealFromBottomRight(EffectContext& c);
void CircularRevealFromCentre(EffectContext& c);
void CircularRevealToCentre(EffectContext& c);

// Triangles.
void DiagonalFromTopLeft(EffectContext& c);
void DiagonalFromTopRight(EffectContext& c);
void DiagonalFromBottomLeft(EffectContext& c);
void DiagonalFromBottomRight(EffectContext& c);
void DiagonalSweepAnticlockwise(EffectContext& c);
void DiagonalSweepClockwise(EffectContext& c);
void StarburstClockwise(EffectContext& c);
void TriangularShred(EffectContext& c);

// Pixel effects.
void FadeBlend(EffectContext& c);
enum class PivotCorner { TopLeft, BottomLeft, TopRight, BottomRight };
void PivotRotate(EffectContext& c, PivotCorner corner);
template <PivotCorner Corner>
void Pivot(EffectContext& c) {
    PivotRotate(c, Corner);
}

// Effect procedures. Pushes: the old screen moves out right or left (down or up), squeezed
// or not, while the new picture follows it in.
void PushColumns(EffectContext& c, bool toRight, bool squeeze);
void PushRows(EffectContext& c, bool down, bool squeeze);
template <bool ToRight, bool Squeeze>
void PushHorizontally(EffectContext& c) {
    PushColumns(c, ToRight, Squeeze);
}
template <bool Down, bool Squeeze>
void PushVertically(EffectContext& c) {
    PushRows(c, Down, Squeeze);
}

// Blinds of vertical or horizontal slats; the uneven ones from the far edge (right or
// bottom) or the near one. Striped rectangles: bands in rows or columns with such slats.
void EvenBlind(EffectContext& c, bool vertical);
void UnevenBlind(EffectContext& c, bool vertical, bool fromFar);
void StripedRectangles(EffectContext& c, bool columnBands, bool fromFar);
template <bool Vertical>
void Blind(EffectContext& c) {
    EvenBlind(c, Vertical);
}
template <bool Vertical, bool FromFar>
void UnevenBlinds(EffectContext& c) {
    UnevenBlind(c, Vertical, FromFar);
}
template <bool ColumnBands, bool FromFar>
void Stripes(EffectContext& c) {
    StripedRectangles(c, ColumnBands, FromFar);
}

void RectangularShred(EffectContext& c);
void SweepClockwise(EffectContext& c);
void SweepAnticlockwise(EffectContext& c);
void RotationalRectangle(EffectContext& c);
void RotationalStar(EffectContext& c);

}  // namespace vexil
