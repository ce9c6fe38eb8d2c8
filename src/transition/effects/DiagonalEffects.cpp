// Diagonal fronts, sweeps, the starburst and the triangular shred (effects 110..117):
// unions of triangles filled by the winding rule.
#include <initializer_list>

#include "transition/effects/ShapeEffects.h"

#include "transition/core/NoBlocking.h"

namespace vexil {

namespace {

Region triangle(Point a, Point b, Point c) {
    const Point points[] = {a, b, c};
    return Region::polygon(points, 3, FillMode::Winding);
}

// The union of a few shapes.
void unite(EffectContext& c, std::initializer_list<Region> parts) {
    for (const Region& part : parts) c.builder.add(part);
    c.builder.build(c.region);
}

}  // namespace

void DiagonalFromTopLeft(EffectContext& c) {
    const FrameGeometry& g = c.g;
    c.region = triangle({0, 0}, {2 * g.ex, 0}, {0, 2 * g.ey});
}

void DiagonalFromTopRight(EffectContext& c) {
    const FrameGeometry& g = c.g;
    c.region = triangle({g.W, 0}, {g.W - 2 * g.ex, 0}, {g.W, 2 * g.ey});
}

void DiagonalFromBottomLeft(EffectContext& c) {
    const FrameGeometry& g = c.g;
    c.region = triangle({0, g.H}, {2 * g.ex, g.H}, {0, g.H - 2 * g.ey});
}

void DiagonalFromBottomRight(EffectContext& c) {
    const FrameGeometry& g = c.g;
    c.region = triangle({g.W, g.H}, {g.W - 2 * g.ex, g.H}, {g.W, g.H - 2 * g.ey});
}

void DiagonalSweepAnticlockwise(EffectContext& c) {
    const FrameGeometry& g = c.g;
    unite(c, {triangle({0, g.H}, {0, 0}, {g.ex, g.H}),
              triangle({g.W, g.H}, {g.W, 0}, {g.W - g.ex, 0})});
}

void DiagonalSweepClockwise(EffectContext& c) {
    const FrameGeometry& g = c.g;
    unite(c, {triangle({g.W, 0}, {0, 0}, {g.W, g.ey}),
              triangle({g.W, g.H}, {0, g.H}, {0, g.H - g.ey})});
}

void StarburstClockwise(EffectContext& c) {
    const FrameGeometry& g = c.g;
    const Point centre{g.mx, g.my};
    unite(c, {triangle(centre, {0, g.H - g.ey}, {0, g.H}), triangle({0, 0}, {g.ex, 0}, centre),
              triangle({g.W - g.ex, g.H}, {g.mx, g.H}, {g.W, g.my}),
              triangle(centre, {g.W, 0}, {g.W, g.ey})});
}

// A right triangle at the top-left corner of every cell of a 10 by 10 grid. All hundred
// have one shape, so it is filled once and moved from cell to cell.
void TriangularShred(EffectContext& c) {
    const FrameGeometry& g = c.g;
    const int a = g.ex / 5;
    const int b = MulDiv(a, g.H, g.W);
    Region shape = triangle({0, 0}, {a, 0}, {0, b});
    if (shape.isEmpty()) return;
    Point at{0, 0};
    for (int r = 0; r < 10; ++r) {
        for (int col = 0; col < 10; ++col) {
            const Point cell{col * g.W / 10, r * g.H / 10};
            shape.translate(cell.x - at.x, cell.y - at.y);
            at = cell;
            c.builder.add(shape);
        }
    }
    c.builder.build(c.region);
}

}  // namespace vexil
