// Speckles (effects 123..126) and random squares (127): regions of many small cells,
// drawn anew from vexil::Random at every frame.
#include <algorithm>

#include "platform/Random.h"
#include "transition/effects/RegionBuilders.h"
#include "transition/effects/ShapeEffects.h"

#include "transition/core/NoBlocking.h"

namespace vexil {

namespace {

// Rows (or, turned, columns) of cells; w along the rows, h across them.
void specklePass(const PassSink& out, int w, int h, int a, SpeckleKind kind) {
    if (kind == SpeckleKind::None) return;
    const int zone = a < w ? w / 10 : 0;
    const int cell = std::max(zone / 20, 2);
    const int places = zone / cell;
    const int nearLimit = (3 * zone / cell) / 4;
    for (int y = 0; y < h; y += cell / 2) {  // rows overlap by half a cell
        if (kind == SpeckleKind::FromFar)
            out.add(w - a, y, w, y + cell);
        else
            out.add(0, y, a, y + cell);
        for (int i = places; i >= 1; --i) {
            // A cell i places ahead shows with chance 2/i near the front, 1/i beyond.
            const int near = i <= nearLimit ? 1 : 0;
            if (near < Random(i)) continue;
            if (kind == SpeckleKind::FromFar)
                out.add(w - a - cell * i, y, w - a - cell * i + cell, y + cell);
            else
                out.add(a + cell * i - cell, y, a + cell * i, y + cell);
        }
    }
}

}  // namespace

void SpeckleRegion(RegionBuilder& builder, int width, int height, int a, int b, SpeckleKind kindH,
                   SpeckleKind kindV, Region& out) {
    specklePass({builder, false}, width, height, a, kindH);
    specklePass({builder, true}, height, width, b, kindV);
    builder.build(out);
}

void RandomSquaresRegion(RegionBuilder& builder, const FrameGeometry& g, Region& out) {
    const int d = std::max(std::min(g.W, g.H) / 50 + g.P / 10, 1);
    for (int x = 0; x < g.W; x += d)
        for (int y = 0; y < g.H; y += d)
            if (Random(100) < g.P) builder.add(Rect{x - d, y - d, x + d, y + d});
    builder.build(out);
}

void RandomSquares(EffectContext& c) {
    RandomSquaresRegion(c.builder, c.g, c.region);
}

}  // namespace vexil
