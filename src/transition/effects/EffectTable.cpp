// The effect table: entry n - 1 is effect number n. Names are shown to users and stored
// nowhere; the number identifies an effect (two names occur twice).
#include "transition/effects/Effect.h"
#include "transition/effects/PendingEffects.h"
#include "transition/effects/RectCopyEffects.h"

namespace vexil {

// clang-format off
const std::array<TEffect, kEffectCount> EffectTable = {{
    {"Expand from right", EffectKind::RectCopy, Pairs<ExpandFromRight>, true},  // 1
    {"Expand from left", EffectKind::RectCopy, Pairs<ExpandFromLeft>, true},  // 2
    {"Slide in from right", EffectKind::RectCopy, Pairs<SlideInFromRight>, true},  // 3
    {"Slide in from left", EffectKind::RectCopy, Pairs<SlideInFromLeft>, true},  // 4
    {"Reveal from left", EffectKind::RectCopy, Pairs<RevealFromLeft>, true},  // 5
    {"Reveal from right", EffectKind::RectCopy, Pairs<RevealFromRight>, true},  // 6
    {"Expand in from right", EffectKind::RectCopy, Pairs<ExpandInFromRight>, true},  // 7
    {"Expand in from left", EffectKind::RectCopy, Pairs<ExpandInFromLeft>, true},  // 8
    {"Expand in to middle", EffectKind::RectCopy, Pairs<ExpandInToMiddle>, true},  // 9
    {"Expand out from middle", EffectKind::RectCopy, Pairs<ExpandOutFromMiddle>, true},  // 10
    {"Reveal out from middle", EffectKind::RectCopy, Pairs<RevealOutFromMiddle>, true},  // 11
    {"Reveal in from sides", EffectKind::RectCopy, Pairs<RevealInFromSides>, true},  // 12
    {"Expand in from sides", EffectKind::RectCopy, Pairs<ExpandInFromSides>, true},  // 13
    {"Unroll from left", EffectKind::RectCopy, Pairs<UnrollFromLeft>, true},  // 14
    {"Unroll from right", EffectKind::RectCopy, Pairs<UnrollFromRight>, true},  // 15
    {"Build up from right", EffectKind::RectCopy, Pairs<BuildUpFromRight>, true},  // 16
    {"Build up from left", EffectKind::RectCopy, Pairs<BuildUpFromLeft>, true},  // 17
    {"Expand from bottom", EffectKind::RectCopy, TurnedPairs<ExpandFromRight>, true},  // 18
    {"Expand from top", EffectKind::RectCopy, TurnedPairs<ExpandFromLeft>, true},  // 19
    {"Slide in from bottom", EffectKind::RectCopy, TurnedPairs<SlideInFromRight>, true},  // 20
    {"Slide in from top", EffectKind::RectCopy, TurnedPairs<SlideInFromLeft>, true},  // 21
    {"Reveal from top", EffectKind::RectCopy, TurnedPairs<RevealFromLeft>, true},  // 22
    {"Reveal from bottom", EffectKind::RectCopy, TurnedPairs<RevealFromRight>, true},  // 23
    {"Expand in from bottom", EffectKind::RectCopy, TurnedPairs<ExpandInFromRight>, true},  // 24
    {"Expand in from top", EffectKind::RectCopy, TurnedPairs<ExpandInFromLeft>, true},  // 25
    {"Expand in to middle (horiz)", EffectKind::RectCopy, TurnedPairs<ExpandInToMiddle>, true},  // 26
    {"Expand out from middle (horiz)", EffectKind::RectCopy, TurnedPairs<ExpandOutFromMiddle>, true},  // 27
    {"Reveal from middle (horiz)", EffectKind::RectCopy, TurnedPairs<RevealOutFromMiddle>, true},  // 28
    {"Slide in from top / bottom", EffectKind::RectCopy, TurnedPairs<RevealInFromSides>, true},  // 29
    {"Expand in from top / bottom", EffectKind::RectCopy, TurnedPairs<ExpandInFromSides>, true},  // 30
    {"Unroll from top", EffectKind::RectCopy, TurnedPairs<UnrollFromLeft>, true},  // 31
    {"Unroll from bottom", EffectKind::RectCopy, TurnedPairs<UnrollFromRight>, true},  // 32
    {"Expand from bottom", EffectKind::RectCopy, TurnedPairs<BuildUpFromRight>, true},  // 33
    {"Expand in from top", EffectKind::RectCopy, TurnedPairs<BuildUpFromLeft>, true},  // 34
    {"Expand from bottom right", EffectKind::RectCopy, Pairs<ExpandFromBottomRight>, true},  // 35
    {"Expand from top right", EffectKind::RectCopy, Pairs<ExpandFromTopRight>, true},  // 36
    {"Expand from top left", EffectKind::RectCopy, Pairs<ExpandFromTopLeft>, true},  // 37
    {"Expand from bottom left", EffectKind::RectCopy, Pairs<ExpandFromBottomLeft>, true},  // 38
    {"Slide in from bottom right", EffectKind::RectCopy, Pairs<SlideInFromBottomRight>, true},  // 39
    {"Slide in from top right", EffectKind::RectCopy, Pairs<SlideInFromTopRight>, true},  // 40
    {"Slide in from top left", EffectKind::RectCopy, Pairs<SlideInFromTopLeft>, true},  // 41
    {"Slide in from bottom left", EffectKind::RectCopy, Pairs<SlideInFromBottomLeft>, true},  // 42
    {"Reveal from top left", EffectKind::RectCopy, Pairs<RevealFromTopLeft>, true},  // 43
    {"Reveal from bottom left", EffectKind::RectCopy, Pairs<RevealFromBottomLeft>, true},  // 44
    {"Reveal from bottom right", EffectKind::RectCopy, Pairs<RevealFromBottomRight>, true},  // 45
    {"Reveal from top right", EffectKind::RectCopy, Pairs<RevealFromTopRight>, true},  // 46
    {"Appear and Contract to top left", EffectKind::RectCopy, Pairs<AppearContractToTopLeft>, true},  // 47
    {"Appear and Contract to bottom left", EffectKind::RectCopy, Pairs<AppearContractToBottomLeft>, true},  // 48
    {"Appear and Contract to bottom right", EffectKind::RectCopy, Pairs<AppearContractToBottomRight>, true},  // 49
    {"Appear and Contract to top right", EffectKind::RectCopy, Pairs<AppearContractToTopRight>, true},  // 50
    {"Appear and Contract to middle", EffectKind::RectCopy, Pairs<AppearContractToMiddle>, true},  // 51
    {"Expand out from centre", EffectKind::RectCopy, Pairs<ExpandOutFromCentre>, true},  // 52
    {"Reveal out from centre", EffectKind::RectCopy, Pairs<RevealOutFromCentre>, true},  // 53
    {"Reveal in to centre", EffectKind::RectCopy, Pairs<RevealInToCentre>, true},  // 54
    {"Quarters Reveal in to middle", EffectKind::RectCopy, Pairs<QuartersRevealInToMiddle>, true},  // 55
    {"Quarters Expand to middle", EffectKind::RectCopy, Pairs<QuartersExpandToMiddle>, true},  // 56
    {"Quarters Slide in to middle", EffectKind::RectCopy, Pairs<QuartersSlideInToMiddle>, true},  // 57
    {"Curved Reveal from left", EffectKind::Region, PendingRegionEffect, false},  // 58
    {"Curved Reveal from right", EffectKind::Region, PendingRegionEffect, false},  // 59
    {"Bars in from right", EffectKind::Region, PendingRegionEffect, false},  // 60
    {"Bars in from left", EffectKind::Region, PendingRegionEffect, false},  // 61
    {"Bars left then right", EffectKind::Region, PendingRegionEffect, false},  // 62
    {"Bars right then left", EffectKind::Region, PendingRegionEffect, false},  // 63
    {"Bars from both sides", EffectKind::Region, PendingRegionEffect, false},  // 64
    {"Uneven shred from right", EffectKind::Region, PendingRegionEffect, false},  // 65
    {"Uneven shred from left", EffectKind::Region, PendingRegionEffect, false},  // 66
    {"Uneven shred out from middle (horiz)", EffectKind::Region, PendingRegionEffect, false},  // 67
    {"Uneven shred in to middle (horiz)", EffectKind::Region, PendingRegionEffect, false},  // 68
    {"Curved Reveal from top", EffectKind::Region, PendingRegionEffect, false},  // 69
    {"Curved Reveal from bottom", EffectKind::Region, PendingRegionEffect, false},  // 70
    {"Bars from bottom", EffectKind::Region, PendingRegionEffect, false},  // 71
    {"Bars from top", EffectKind::Region, PendingRegionEffect, false},  // 72
    {"Bars top then bottom", EffectKind::Region, PendingRegionEffect, false},  // 73
    {"Bars bottom then top", EffectKind::Region, PendingRegionEffect, false},  // 74
    {"Bars from top and bottom", EffectKind::Region, PendingRegionEffect, false},  // 75
    {"Unven shred from bottom", EffectKind::Region, PendingRegionEffect, false},  // 76
    {"Uneven shred from top", EffectKind::Region, PendingRegionEffect, false},  // 77
    {"Uneven shred from horizon", EffectKind::Region, PendingRegionEffect, false},  // 78
    {"Uneven shred in to horizon", EffectKind::Region, PendingRegionEffect, false},  // 79
    {"Curved reveal from top left", EffectKind::Region, PendingRegionEffect, false},  // 80
    {"Curved reveal from top right", EffectKind::Region, PendingRegionEffect, false},  // 81
    {"Curved reveal from bottom left", EffectKind::Region, PendingRegionEffect, false},  // 82
    {"Curved reveal from bottom right", EffectKind::Region, PendingRegionEffect, false},  // 83
    {"Circular reveal from centre", EffectKind::Region, PendingRegionEffect, false},  // 84
    {"Circular reveal to centre", EffectKind::Region, PendingRegionEffect, false},  // 85
    {"Criss Cross reveal from bottom right", EffectKind::Region, PendingRegionEffect, false},  // 86
    {"Criss Cross reveal from top right", EffectKind::Region, PendingRegionEffect, false},  // 87
    {"Criss Cross reveal from bottom left", EffectKind::Region, PendingRegionEffect, false},  // 88
    {"Criss Cross reveal from top left", EffectKind::Region, PendingRegionEffect, false},  // 89
    {"Criss Cross reveal bounce from top left", EffectKind::Region, PendingRegionEffect, false},  // 90
    {"Criss Cross reveal bounce from bottom left", EffectKind::Region, PendingRegionEffect, false},  // 91
    {"Criss Cross reveal bounce from top right", EffectKind::Region, PendingRegionEffect, false},  // 92
    {"Criss Cross reveal bounce from bottom right", EffectKind::Region, PendingRegionEffect, false},  // 93
    {"Criss Cross reveal from right top and bottom", EffectKind::Region, PendingRegionEffect, false},  // 94
    {"Criss Cross reveal from left top and bottom", EffectKind::Region, PendingRegionEffect, false},  // 95
    {"Criss Cross reveal from left right and bottom", EffectKind::Region, PendingRegionEffect, false},  // 96
    {"Criss Cross reveal from left right and top", EffectKind::Region, PendingRegionEffect, false},  // 97
    {"Criss Cross reveal from top left right and bottom", EffectKind::Region, PendingRegionEffect, false},  // 98
    {"Criss Cross reveal from bottom left top right", EffectKind::Region, PendingRegionEffect, false},  // 99
    {"Uneven shred from bottom and right", EffectKind::Region, PendingRegionEffect, false},  // 100
    {"Uneven shred from top and right", EffectKind::Region, PendingRegionEffect, false},  // 101
    {"Uneven shred from bottom and left", EffectKind::Region, PendingRegionEffect, false},  // 102
    {"Uneven shred from top and left", EffectKind::Region, PendingRegionEffect, false},  // 103
    {"Uneven shred from horiz and right", EffectKind::Region, PendingRegionEffect, false},  // 104
    {"Uneven shred from horiz and left", EffectKind::Region, PendingRegionEffect, false},  // 105
    {"Uneven shred from bottom and vert middle", EffectKind::Region, PendingRegionEffect, false},  // 106
    {"Uneven shred from top and vert middle", EffectKind::Region, PendingRegionEffect, false},  // 107
    {"Uneven shred from centre", EffectKind::Region, PendingRegionEffect, false},  // 108
    {"Uneven shred to centre", EffectKind::Region, PendingRegionEffect, false},  // 109
    {"Reveal diagonal from top left", EffectKind::Region, PendingRegionEffect, false},  // 110
    {"Reveal diagonal from top right", EffectKind::Region, PendingRegionEffect, false},  // 111
    {"Reveal diagonal from bottom left", EffectKind::Region, PendingRegionEffect, false},  // 112
    {"Reveal diagonal from bottom right", EffectKind::Region, PendingRegionEffect, false},  // 113
    {"Diagonal sweep from top left bottom right anticlockwise", EffectKind::Region, PendingRegionEffect, false},  // 114
    {"Diagonal sweep from top left bottom right clockwise", EffectKind::Region, PendingRegionEffect, false},  // 115
    {"Starburst clockwise from center", EffectKind::Region, PendingRegionEffect, false},  // 116
    {"Triangular shred to top left", EffectKind::Region, PendingRegionEffect, false},  // 117
    {"Fade", EffectKind::Pixel, PendingDrawEffect, false},  // 118
    {"Pivot from top left", EffectKind::Pixel, PendingDrawEffect, false},  // 119
    {"Pivot from bottom left", EffectKind::Pixel, PendingDrawEffect, false},  // 120
    {"Pivot from top right", EffectKind::Pixel, PendingDrawEffect, false},  // 121
    {"Pivot from bottom right", EffectKind::Pixel, PendingDrawEffect, false},  // 122
    {"Speckle appear from right", EffectKind::Region, PendingRegionEffect, false},  // 123
    {"Speckle appear from left", EffectKind::Region, PendingRegionEffect, false},  // 124
    {"Speckle appear from bottom", EffectKind::Region, PendingRegionEffect, false},  // 125
    {"Speckle appear from top", EffectKind::Region, PendingRegionEffect, false},  // 126
    {"Random squares appear", EffectKind::Region, PendingRegionEffect, false},  // 127
    {"Push right", EffectKind::Procedure, PendingDrawEffect, false},  // 128
    {"Push left", EffectKind::Procedure, PendingDrawEffect, false},  // 129
    {"Push and squeeze right", EffectKind::Procedure, PendingDrawEffect, false},  // 130
    {"Push and squeeze left", EffectKind::Procedure, PendingDrawEffect, false},  // 131
    {"Push down", EffectKind::Procedure, PendingDrawEffect, false},  // 132
    {"Push up", EffectKind::Procedure, PendingDrawEffect, false},  // 133
    {"Push and sqeeze down", EffectKind::Procedure, PendingDrawEffect, false},  // 134
    {"Push and sqeeze up", EffectKind::Procedure, PendingDrawEffect, false},  // 135
    {"Blind vertically", EffectKind::Procedure, PendingDrawEffect, false},  // 136
    {"Blind horizontally", EffectKind::Procedure, PendingDrawEffect, false},  // 137
    {"Uneven blind from left", EffectKind::Procedure, PendingDrawEffect, false},  // 138
    {"Uneven blind from right", EffectKind::Procedure, PendingDrawEffect, false},  // 139
    {"Uneven blind from top", EffectKind::Procedure, PendingDrawEffect, false},  // 140
    {"Uneven blind from bottom", EffectKind::Procedure, PendingDrawEffect, false},  // 141
    {"Rectangular shred", EffectKind::Procedure, PendingDrawEffect, false},  // 142
    {"Sweep clockwise", EffectKind::Procedure, PendingDrawEffect, false},  // 143
    {"Sweep anticlockwise", EffectKind::Procedure, PendingDrawEffect, false},  // 144
    {"Rectangles apear from left and disapear to right", EffectKind::Procedure, PendingDrawEffect, false},  // 145
    {"Rectangles apear from right and disapear to left", EffectKind::Procedure, PendingDrawEffect, false},  // 146
    {"Rectangles apear from up and disapear to bottom", EffectKind::Procedure, PendingDrawEffect, false},  // 147
    {"Rectangles apear from bottom and disapear to up", EffectKind::Procedure, PendingDrawEffect, false},  // 148
    {"Rotational rectangle", EffectKind::Procedure, PendingDrawEffect, false},  // 149
    {"Rotational star", EffectKind::Procedure, PendingDrawEffect, false},  // 150
}};
// clang-format on

}  // namespace vexil
