#pragma once
// The rectangle-copy effects 1..57: each is a function of the frame geometry that
// yields its (destination, source) pairs. The edge effects 1..17 are written for the
// horizontal axis; 18..34 are the same functions run on the geometry turned by a quarter
// (x and y exchanged), with their pairs turned back.

#include "transition/effects/Effect.h"

namespace vexil {

using PairsFn = void (*)(const FrameGeometry&, PairList&);

FrameGeometry Transposed(const FrameGeometry& g);
void TransposePairs(PairList& pairs);

template <PairsFn F>
void Pairs(EffectContext& c) {
    F(c.g, c.pairs);
}

template <PairsFn F>
void TurnedPairs(EffectContext& c) {
    F(Transposed(c.g), c.pairs);
    TransposePairs(c.pairs);
}

// The width of the rolled-up strip of the Unroll effects.
int RollWidth(const FrameGeometry& g);

// Edge effects (horizontal forms of 1..17).
void ExpandFromRight(const FrameGeometry& g, PairList& out);
void ExpandFromLeft(const FrameGeometry& g, PairList& out);
void SlideInFromRight(const FrameGeometry& g, PairList& out);
void SlideInFromLeft(const FrameGeometry& g, PairList& out);
void RevealFromLeft(const FrameGeometry& g, PairList& out);
void RevealFromRight(const FrameGeometry& g, PairList& out);
void ExpandInFromRight(const FrameGeometry& g, PairList& out);
void ExpandInFromLeft(const FrameGeometry& g, PairList& out);
void ExpandInToMiddle(const FrameGeometry& g, PairList& out);
void ExpandOutFromMiddle(const FrameGeometry& g, PairList& out);
void RevealOutFromMiddle(const FrameGeometry& g, PairList& out);
void RevealInFromSides(const FrameGeometry& g, PairList& out);
void ExpandInFromSides(const FrameGeometry& g, PairList& out);
void UnrollFromLeft(const FrameGeometry& g, PairList& out);
void UnrollFromRight(const FrameGeometry& g, PairList& out);
void BuildUpFromRight(const FrameGeometry& g, PairList& out);
void BuildUpFromLeft(const FrameGeometry& g, PairList& out);

// Corner and centre effects 35..57.
void ExpandFromBottomRight(const FrameGeometry& g, PairList& out);
void ExpandFromTopRight(const FrameGeometry& g, PairList& out);
void ExpandFromTopLeft(const FrameGeometry& g, PairList& out);
void ExpandFromBottomLeft(const FrameGeometry& g, PairList& out);
void SlideInFromBottomRight(const FrameGeometry& g, PairList& out);
void SlideInFromTopRight(const FrameGeometry& g, PairList& out);
void SlideInFromTopLeft(const FrameGeometry& g, PairList& out);
void SlideInFromBottomLeft(const FrameGeometry& g, PairList& out);
void RevealFromTopLeft(const FrameGeometry& g, PairList& out);
void RevealFromBottomLeft(const FrameGeometry& g, PairList& out);
void RevealFromBottomRight(const FrameGeometry& g, PairList& out);
void RevealFromTopRight(const FrameGeometry& g, PairList& out);
void AppearContractToTopLeft(const FrameGeometry& g, PairList& out);
void AppearContractToBottomLeft(const FrameGeometry& g, PairList& out);
void AppearContractToBottomRight(const FrameGeometry& g, PairList& out);
void AppearContractToTopRight(const FrameGeometry& g, PairList& out);
void AppearContractToMiddle(const FrameGeometry& g, PairList& out);
void ExpandOutFromCentre(const FrameGeometry& g, PairList& out);
void RevealOutFromCentre(const FrameGeometry& g, PairList& out);
void RevealInToCentre(const FrameGeometry& g, PairList& out);
void QuartersRevealInToMiddle(const FrameGeometry& g, PairList& out);
void QuartersExpandToMiddle(const FrameGeometry& g, PairList& out);
void QuartersSlideInToMiddle(const FrameGeometry& g, PairList& out);

}  // namespace vexil
