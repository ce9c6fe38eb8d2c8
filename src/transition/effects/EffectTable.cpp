// The effect table: entry n - 1 is effect number n. Names are shown to users and stored
// nowhere; the number identifies an effect (two names occur twice).
#include "transition/effects/Effect.h"
#include "transition/effects/RectCopyEffects.h"
#include "transition/effects/ShapeEffects.h"

#include "transition/core/NoBlocking.h"

namespace vexil {

namespace {
// Short names for the pass kinds of the bar, shred and speckle entries.
using B = BarKind;
using Sh = ShredKind;
using Sp = SpeckleKind;
}  // namespace

// clang-format off
const std::array<TEffect, kEffectCount> EffectTable = {{
    {"Expand from right", EffectKind::RectCopy, Pairs<ExpandFromRight>},  // 1
    {"Expand from left", EffectKind::RectCopy, Pairs<ExpandFromLeft>},  // 2
    {"Slide in from right", EffectKind::RectCopy, Pairs<SlideInFromRight>},  // 3
    {"Slide in from left", EffectKind::RectCopy, Pairs<SlideInFromLeft>},  // 4
    {"Reveal from left", EffectKind::RectCopy, Pairs<RevealFromLeft>},  // 5
    {"Reveal from right", EffectKind::RectCopy, Pairs<RevealFromRight>},  // 6
    {"Expand in from right", EffectKind::RectCopy, Pairs<ExpandInFromRight>},  // 7
    {"Expand in from left", EffectKind::RectCopy, Pairs<ExpandInFromLeft>},  // 8
    {"Expand in to middle", EffectKind::RectCopy, Pairs<ExpandInToMiddle>},  // 9
    {"Expand out from middle", EffectKind::RectCopy, Pairs<ExpandOutFromMiddle>},  // 10
    {"Reveal out from middle", EffectKind::RectCopy, Pairs<RevealOutFromMiddle>},  // 11
    {"Reveal in from sides", EffectKind::RectCopy, Pairs<RevealInFromSides>},  // 12
    {"Expand in from sides", EffectKind::RectCopy, Pairs<ExpandInFromSides>},  // 13
    {"Unroll from left", EffectKind::RectCopy, Pairs<UnrollFromLeft>},  // 14
    {"Unroll from right", EffectKind::RectCopy, Pairs<UnrollFromRight>},  // 15
    {"Build up from right", EffectKind::RectCopy, Pairs<BuildUpFromRight>},  // 16
    {"Build up from left", EffectKind::RectCopy, Pairs<BuildUpFromLeft>},  // 17
    {"Expand from bottom", EffectKind::RectCopy, TurnedPairs<ExpandFromRight>},  // 18
    {"Expand from top", EffectKind::RectCopy, TurnedPairs<ExpandFromLeft>},  // 19
    {"Slide in from bottom", EffectKind::RectCopy, TurnedPairs<SlideInFromRight>},  // 20
    {"Slide in from top", EffectKind::RectCopy, TurnedPairs<SlideInFromLeft>},  // 21
    {"Reveal from top", EffectKind::RectCopy, TurnedPairs<RevealFromLeft>},  // 22
    {"Reveal from bottom", EffectKind::RectCopy, TurnedPairs<RevealFromRight>},  // 23
    {"Expand in from bottom", EffectKind::RectCopy, TurnedPairs<ExpandInFromRight>},  // 24
    {"Expand in from top", EffectKind::RectCopy, TurnedPairs<ExpandInFromLeft>},  // 25
    {"Expand in to middle (horiz)", EffectKind::RectCopy, TurnedPairs<ExpandInToMiddle>},  // 26
    {"Expand out from middle (horiz)", EffectKind::RectCopy, TurnedPairs<ExpandOutFromMiddle>},  // 27
    {"Reveal from middle (horiz)", EffectKind::RectCopy, TurnedPairs<RevealOutFromMiddle>},  // 28
    {"Slide in from top / bottom", EffectKind::RectCopy, TurnedPairs<RevealInFromSides>},  // 29
    {"Expand in from top / bottom", EffectKind::RectCopy, TurnedPairs<ExpandInFromSides>},  // 30
    {"Unroll from top", EffectKind::RectCopy, TurnedPairs<UnrollFromLeft>},  // 31
    {"Unroll from bottom", EffectKind::RectCopy, TurnedPairs<UnrollFromRight>},  // 32
    {"Expand from bottom", EffectKind::RectCopy, TurnedPairs<BuildUpFromRight>},  // 33
    {"Expand in from top", EffectKind::RectCopy, TurnedPairs<BuildUpFromLeft>},  // 34
    {"Expand from bottom right", EffectKind::RectCopy, Pairs<ExpandFromBottomRight>},  // 35
    {"Expand from top right", EffectKind::RectCopy, Pairs<ExpandFromTopRight>},  // 36
    {"Expand from top left", EffectKind::RectCopy, Pairs<ExpandFromTopLeft>},  // 37
    {"Expand from bottom left", EffectKind::RectCopy, Pairs<ExpandFromBottomLeft>},  // 38
    {"Slide in from bottom right", EffectKind::RectCopy, Pairs<SlideInFromBottomRight>},  // 39
    {"Slide in from top right", EffectKind::RectCopy, Pairs<SlideInFromTopRight>},  // 40
    {"Slide in from top left", EffectKind::RectCopy, Pairs<SlideInFromTopLeft>},  // 41
    {"Slide in from bottom left", EffectKind::RectCopy, Pairs<SlideInFromBottomLeft>},  // 42
    {"Reveal from top left", EffectKind::RectCopy, Pairs<RevealFromTopLeft>},  // 43
    {"Reveal from bottom left", EffectKind::RectCopy, Pairs<RevealFromBottomLeft>},  // 44
    {"Reveal from bottom right", EffectKind::RectCopy, Pairs<RevealFromBottomRight>},  // 45
    {"Reveal from top right", EffectKind::RectCopy, Pairs<RevealFromTopRight>},  // 46
    {"Appear and Contract to top left", EffectKind::RectCopy, Pairs<AppearContractToTopLeft>},  // 47
    {"Appear and Contract to bottom left", EffectKind::RectCopy, Pairs<AppearContractToBottomLeft>},  // 48
    {"Appear and Contract to bottom right", EffectKind::RectCopy, Pairs<AppearContractToBottomRight>},  // 49
    {"Appear and Contract to top right", EffectKind::RectCopy, Pairs<AppearContractToTopRight>},  // 50
    {"Appear and Contract to middle", EffectKind::RectCopy, Pairs<AppearContractToMiddle>},  // 51
    {"Expand out from centre", EffectKind::RectCopy, Pairs<ExpandOutFromCentre>},  // 52
    {"Reveal out from centre", EffectKind::RectCopy, Pairs<RevealOutFromCentre>},  // 53
    {"Reveal in to centre", EffectKind::RectCopy, Pairs<RevealInToCentre>},  // 54
    {"Quarters Reveal in to middle", EffectKind::RectCopy, Pairs<QuartersRevealInToMiddle>},  // 55
    {"Quarters Expand to middle", EffectKind::RectCopy, Pairs<QuartersExpandToMiddle>},  // 56
    {"Quarters Slide in to middle", EffectKind::RectCopy, Pairs<QuartersSlideInToMiddle>},  // 57
    {"Curved Reveal from left", EffectKind::Region, CurvedRevealFromLeft},  // 58
    {"Curved Reveal from right", EffectKind::Region, CurvedRevealFromRight},  // 59
    {"Bars in from right", EffectKind::Region, Bars<2, true, B::FromFar, B::None>},  // 60
    {"Bars in from left", EffectKind::Region, Bars<2, true, B::FromNear, B::None>},  // 61
    {"Bars left then right", EffectKind::Region, Bars<2, true, B::NearThenFar, B::None>},  // 62
    {"Bars right then left", EffectKind::Region, Bars<2, true, B::FarThenNear, B::None>},  // 63
    {"Bars from both sides", EffectKind::Region, Bars<1, false, B::BothEdges, B::None>},  // 64
    {"Uneven shred from right", EffectKind::Region, UnevenShred<Sh::FromFar, Sh::None>},  // 65
    {"Uneven shred from left", EffectKind::Region, UnevenShred<Sh::FromNear, Sh::None>},  // 66
    {"Uneven shred out from middle (horiz)", EffectKind::Region, UnevenShred<Sh::OutFromMiddle, Sh::None>},  // 67
    {"Uneven shred in to middle (horiz)", EffectKind::Region, UnevenShred<Sh::InFromEdges, Sh::None>},  // 68
    {"Curved Reveal from top", EffectKind::Region, CurvedRevealFromTop},  // 69
    {"Curved Reveal from bottom", EffectKind::Region, CurvedRevealFromBottom},  // 70
    {"Bars from bottom", EffectKind::Region, Bars<2, true, B::None, B::FromFar>},  // 71
    {"Bars from top", EffectKind::Region, Bars<2, true, B::None, B::FromNear>},  // 72
    {"Bars top then bottom", EffectKind::Region, Bars<2, true, B::None, B::NearThenFar>},  // 73
    {"Bars bottom then top", EffectKind::Region, Bars<2, true, B::None, B::FarThenNear>},  // 74
    {"Bars from top and bottom", EffectKind::Region, Bars<1, false, B::None, B::BothEdges>},  // 75
    {"Unven shred from bottom", EffectKind::Region, UnevenShred<Sh::None, Sh::FromFar>},  // 76
    {"Uneven shred from top", EffectKind::Region, UnevenShred<Sh::None, Sh::FromNear>},  // 77
    {"Uneven shred from horizon", EffectKind::Region, UnevenShred<Sh::None, Sh::OutFromMiddle>},  // 78
    {"Uneven shred in to horizon", EffectKind::Region, UnevenShred<Sh::None, Sh::InFromEdges>},  // 79
    {"Curved reveal from top left", EffectKind::Region, CurvedRevealFromTopLeft},  // 80
    {"Curved reveal from top right", EffectKind::Region, CurvedRevealFromTopRight},  // 81
    {"Curved reveal from bottom left", EffectKind::Region, CurvedRevealFromBottomLeft},  // 82
    {"Curved reveal from bottom right", EffectKind::Region, CurvedRevealFromBottomRight},  // 83
    {"Circular reveal from centre", EffectKind::Region, CircularRevealFromCentre},  // 84
    {"Circular reveal to centre", EffectKind::Region, CircularRevealToCentre},  // 85
    {"Criss Cross reveal from bottom right", EffectKind::Region, Bars<2, true, B::FromFar, B::FromFar>},  // 86
    {"Criss Cross reveal from top right", EffectKind::Region, Bars<2, true, B::FromFar, B::FromNear>},  // 87
    {"Criss Cross reveal from bottom left", EffectKind::Region, Bars<2, true, B::FromNear, B::FromFar>},  // 88
    {"Criss Cross reveal from top left", EffectKind::Region, Bars<2, true, B::FromNear, B::FromNear>},  // 89
    {"Criss Cross reveal bounce from top left", EffectKind::Region, Bars<2, true, B::NearThenFar, B::NearThenFar>},  // 90
    {"Criss Cross reveal bounce from bottom left", EffectKind::Region, Bars<2, true, B::NearThenFar, B::FarThenNear>},  // 91
    {"Criss Cross reveal bounce from top right", EffectKind::Region, Bars<2, true, B::FarThenNear, B::NearThenFar>},  // 92
    {"Criss Cross reveal bounce from bottom right", EffectKind::Region, Bars<2, true, B::FarThenNear, B::FarThenNear>},  // 93
    {"Criss Cross reveal from right top and bottom", EffectKind::Region, Bars<1, true, B::FromFar, B::BothEdges>},  // 94
    {"Criss Cross reveal from left top and bottom", EffectKind::Region, Bars<1, true, B::FromNear, B::BothEdges>},  // 95
    {"Criss Cross reveal from left right and bottom", EffectKind::Region, Bars<1, true, B::BothEdges, B::FromFar>},  // 96
    {"Criss Cross reveal from left right and top", EffectKind::Region, Bars<1, true, B::BothEdges, B::FromNear>},  // 97
    {"Criss Cross reveal from top left right and bottom", EffectKind::Region, Bars<1, false, B::BothEdges, B::BothEdges>},  // 98
    {"Criss Cross reveal from bottom left top right", EffectKind::Region, CrissCrossFromBottomLeftTopRight},  // 99
    {"Uneven shred from bottom and right", EffectKind::Region, UnevenShred<Sh::FromFar, Sh::FromFar>},  // 100
    {"Uneven shred from top and right", EffectKind::Region, UnevenShred<Sh::FromFar, Sh::FromNear>},  // 101
    {"Uneven shred from bottom and left", EffectKind::Region, UnevenShred<Sh::FromNear, Sh::FromFar>},  // 102
    {"Uneven shred from top and left", EffectKind::Region, UnevenShred<Sh::FromNear, Sh::FromNear>},  // 103
    {"Uneven shred from horiz and right", EffectKind::Region, UnevenShred<Sh::FromFar, Sh::OutFromMiddle>},  // 104
    {"Uneven shred from horiz and left", EffectKind::Region, UnevenShred<Sh::FromNear, Sh::OutFromMiddle>},  // 105
    {"Uneven shred from bottom and vert middle", EffectKind::Region, UnevenShred<Sh::OutFromMiddle, Sh::FromFar>},  // 106
    {"Uneven shred from top and vert middle", EffectKind::Region, UnevenShred<Sh::OutFromMiddle, Sh::FromNear>},  // 107
    {"Uneven shred from centre", EffectKind::Region, UnevenShred<Sh::OutFromMiddle, Sh::OutFromMiddle>},  // 108
    {"Uneven shred to centre", EffectKind::Region, UnevenShred<Sh::InFromEdges, Sh::InFromEdges>},  // 109
    {"Reveal diagonal from top left", EffectKind::Region, DiagonalFromTopLeft},  // 110
    {"Reveal diagonal from top right", EffectKind::Region, DiagonalFromTopRight},  // 111
    {"Reveal diagonal from bottom left", EffectKind::Region, DiagonalFromBottomLeft},  // 112
    {"Reveal diagonal from bottom right", EffectKind::Region, DiagonalFromBottomRight},  // 113
    {"Diagonal sweep from top left bottom right anticlockwise", EffectKind::Region, DiagonalSweepAnticlockwise},  // 114
    {"Diagonal sweep from top left bottom right clockwise", EffectKind::Region, DiagonalSweepClockwise},  // 115
    {"Starburst clockwise from center", EffectKind::Region, StarburstClockwise},  // 116
    {"Triangular shred to top left", EffectKind::Region, TriangularShred},  // 117
    {"Fade", EffectKind::Pixel, FadeBlend, true},  // 118
    {"Pivot from top left", EffectKind::Pixel, Pivot<PivotCorner::TopLeft>},  // 119
    {"Pivot from bottom left", EffectKind::Pixel, Pivot<PivotCorner::BottomLeft>},  // 120
    {"Pivot from top right", EffectKind::Pixel, Pivot<PivotCorner::TopRight>},  // 121
    {"Pivot from bottom right", EffectKind::Pixel, Pivot<PivotCorner::BottomRight>},  // 122
    {"Speckle appear from right", EffectKind::Region, Speckle<Sp::FromFar, Sp::None>},  // 123
    {"Speckle appear from left", EffectKind::Region, Speckle<Sp::FromNear, Sp::None>},  // 124
    {"Speckle appear from bottom", EffectKind::Region, Speckle<Sp::None, Sp::FromFar>},  // 125
    {"Speckle appear from top", EffectKind::Region, Speckle<Sp::None, Sp::FromNear>},  // 126
    {"Random squares appear", EffectKind::Region, RandomSquares},  // 127
    {"Push right", EffectKind::Procedure, PushHorizontally<true, false>, true},  // 128
    {"Push left", EffectKind::Procedure, PushHorizontally<false, false>, true},  // 129
    {"Push and squeeze right", EffectKind::Procedure, PushHorizontally<true, true>, true},  // 130
    {"Push and squeeze left", EffectKind::Procedure, PushHorizontally<false, true>, true},  // 131
    {"Push down", EffectKind::Procedure, PushVertically<true, false>, true},  // 132
    {"Push up", EffectKind::Procedure, PushVertically<false, false>, true},  // 133
    {"Push and sqeeze down", EffectKind::Procedure, PushVertically<true, true>, true},  // 134
    {"Push and sqeeze up", EffectKind::Procedure, PushVertically<false, true>, true},  // 135
    {"Blind vertically", EffectKind::Procedure, Blind<true>},  // 136
    {"Blind horizontally", EffectKind::Procedure, Blind<false>},  // 137
    {"Uneven blind from left", EffectKind::Procedure, UnevenBlinds<true, false>},  // 138
    {"Uneven blind from right", EffectKind::Procedure, UnevenBlinds<true, true>},  // 139
    {"Uneven blind from top", EffectKind::Procedure, UnevenBlinds<false, false>},  // 140
    {"Uneven blind from bottom", EffectKind::Procedure, UnevenBlinds<false, true>},  // 141
    {"Rectangular shred", EffectKind::Procedure, RectangularShred},  // 142
    {"Sweep clockwise", EffectKind::Procedure, SweepClockwise},  // 143
    {"Sweep anticlockwise", EffectKind::Procedure, SweepAnticlockwise},  // 144
    {"Rectangles apear from left and disapear to right", EffectKind::Procedure, Stripes<false, false>},  // 145
    {"Rectangles apear from right and disapear to left", EffectKind::Procedure, Stripes<false, true>},  // 146
    {"Rectangles apear from up and disapear to bottom", EffectKind::Procedure, Stripes<true, false>},  // 147
    {"Rectangles apear from bottom and disapear to up", EffectKind::Procedure, Stripes<true, true>},  // 148
    {"Rotational rectangle", EffectKind::Procedure, RotationalRectangle},  // 149
    {"Rotational star", EffectKind::Procedure, RotationalStar},  // 150
}};
// clang-format on

}  // namespace vexil
