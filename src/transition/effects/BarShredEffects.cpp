// Bars and uneven shreds (effects 60..68, 71..79, 86..109). Each builder runs a row pass
// and a column pass; the column pass is the row pass with x and y exchanged.
#include "platform/Random.h"

#include "transition/effects/RegionBuilders.h"
#include "transition/effects/ShapeEffects.h"

#include "transition/core/NoBlocking.h"

namespace vexil {

namespace {

// One pass of BarsRegion: w along the bars, h across them.
void barsPass(const PassSink& out, int w, int h, int a, int snap, BarKind kind) {
    // Kind None leaves a direction out of the region.
    if (kind == BarKind::None) return;
    // Past w a second stage begins, so a runs 0..2w. The first stage's bars are re-added whole at
    // rows y-5..y. The gaps between them, at rows y..y+5, fill from the far edge (2w - a) or from
    // the near edge (a - w): w = 100 and a = 130 give x 70..100 or 0..30.
    if (a > w) {  // second stage: the first stage's bars are complete
        for (int y = 5; y < h + 5; y += 10) {
            if (kind == BarKind::FromFar || kind == BarKind::NearThenFar) {
                out.add(0, y - 5, w, y);
                out.add(2 * w - a, y, w, y + 5);
            } else if (kind == BarKind::FromNear || kind == BarKind::FarThenNear) {
                out.add(0, y - 5, w, y);
                out.add(0, y, a - w, y + 5);
            }
        }
        return;
    }
    // Snaps to full length when fewer than snap pixels remain: w = 100, snap = 4 and a = 97 give
    // 101 > 100, so a becomes 100.
    if (a + snap > w) a = w;
    // Bars are 5 thick, at the top of every 10-row band; BothEdges also fills each band's lower
    // half from the near edge.
    for (int y = 0; y < h + 5; y += 10) {
        switch (kind) {
            case BarKind::FromFar:
            case BarKind::FarThenNear:
                out.add(w - a, y, w, y + 5);
                break;
            case BarKind::FromNear:
            case BarKind::NearThenFar:
                out.add(0, y, a, y + 5);
                break;
            case BarKind::BothEdges:
                out.add(w - a, y, w, y + 5);
                out.add(0, y + 5, a, y + 10);
                break;
            case BarKind::None:
                break;
        }
    }
}

// The difference of two draws, so the offset centres on zero and may be negative.
int jitter(int range) {
    int plus = Random(range);
    int minus = Random(range);
    return plus - minus;
}

// One pass of UnevenShredRegion: w along the strips, h across them.
void shredPass(const PassSink& out, int w, int h, int a, ShredKind kind) {
    if (kind == ShredKind::None) return;
    // While the extent is short of w, strip ends scatter by up to w / 7 each way (w = 140 gives
    // 20); at full extent the range is 0.
    const int range = a < w ? w / 7 : 0;
    for (int y = 0; y < h; y += 5) {
        // Each strip is lengthened by h % 5, so neighbours overlap: h = 23 gives 0..8, 5..13, ...,
        // 20..28.
        const int y2 = y + 5 + h % 5;  // the last strip reaches the edge
        switch (kind) {
            case ShredKind::FromFar:
                out.add(w - a + jitter(range), y, w, y2);
                break;
            case ShredKind::FromNear:
                out.add(0, y, a + jitter(range), y2);
                break;
            case ShredKind::OutFromMiddle: {
                int left = (w - a + jitter(range)) / 2;
                out.add(left, y, w / 2, y2);
                int right = (w + a + jitter(range)) / 2;
                out.add(w / 2, y, right, y2);
                break;
            }
            case ShredKind::InFromEdges: {
                int left = w - (a + jitter(range)) / 2;
                out.add(left, y, w, y2);
                int right = (a + jitter(range)) / 2;
                out.add(0, y, right, y2);
                break;
            }
            case ShredKind::None:
                break;
        }
    }
}

}  // namespace

void BarsRegion(RegionBuilder& builder, int width, int height, int a, int b, int snap,
                BarKind kindH, BarKind kindV, Region& out) {
    // The column pass swaps width and height and takes b; both passes feed one builder, which is
    // built once into out.
    barsPass({builder, false}, width, height, a, snap, kindH);
    barsPass({builder, true}, height, width, b, snap, kindV);
    builder.build(out);
}

void UnevenShredRegion(RegionBuilder& builder, int width, int height, int a, int b, ShredKind kindH,
                       ShredKind kindV, Region& out) {
    shredPass({builder, false}, width, height, a, kindH);
    shredPass({builder, true}, height, width, b, kindV);
    builder.build(out);
}

// Doubled extents carry a and b through both bar stages; the picture shows only where the far-edge
// bars and the near-edge bars overlap.
void CrissCrossFromBottomLeftTopRight(EffectContext& c) {
    const FrameGeometry& g = c.g;
    BarsRegion(c.builder, g.W, g.H, 2 * g.ex, 2 * g.ey, g.S, BarKind::FromFar, BarKind::FromFar,
               c.spare);
    thread_local Region other;
    BarsRegion(c.builder, g.W, g.H, 2 * g.ex, 2 * g.ey, g.S, BarKind::FromNear, BarKind::FromNear,
               other);
    Combine(c.spare, other, RegionOp::Intersect, c.region);
}

}  // namespace vexil
