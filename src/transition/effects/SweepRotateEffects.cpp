// The clock sweeps (143, 144) and the rotating shapes (149, 150): effect procedures that
// draw the new picture through one polygon.
#include <cmath>
#include <numbers>
#include <vector>

#include "transition/effects/RegionBuilders.h"
#include "transition/effects/ShapeEffects.h"

#include "transition/core/NoBlocking.h"

namespace vexil {

namespace {

int nearest(double v) {
    return int(std::nearbyint(v));
}  // halves to even

// Fills with the winding rule; DrawThroughRegion then clips to the frame, draws through the region
// and swaps it into c.dirty, so c.region is left holding what dirty held.
void drawPolygon(EffectContext& c, const std::vector<Point>& points) {
    c.region = Region::polygon(points, FillMode::Winding);
    DrawThroughRegion(c);
}

}  // namespace

// The polygon is the centre followed by P rim points, so at P = 0 it is the centre alone.
Region FanRegion(const FrameGeometry& g, bool clockwise) {
    // The radius is rounded up from the centre-to-corner distance, so the rim lies outside the
    // picture: mx = 320 and my = 240 give 400.
    const double r = std::ceil(std::sqrt(double(g.mx) * g.mx + double(g.my) * g.my));
    const double turn = (clockwise ? 1 : -1) * std::numbers::pi / 50;
    std::vector<Point> points{{g.mx, g.my}};
    for (int k = 0; k < g.P; ++k) {
        // Point k lies k times 3.6 degrees from straight up; with y growing downwards, a positive
        // turn runs clockwise on screen.
        const double a = -std::numbers::pi / 2 + k * turn;
        points.push_back({g.mx + nearest(r * std::cos(a)), g.my + nearest(r * std::sin(a))});
    }
    return Region::polygon(points, FillMode::Winding);
}

void RotatePoints(const FrameGeometry& g, std::vector<Point>& points) {
    // P = 25 gives a quarter turn, so a point 10 right of the centre lands 10 below it.
    const double phi = g.P * std::numbers::pi / 50;
    const double cs = std::cos(phi), sn = std::sin(phi);
    for (Point& p : points) {
        const double dx = p.x - g.mx, dy = p.y - g.my;
        p = {g.mx + nearest(dx * cs - dy * sn), g.my + nearest(dx * sn + dy * cs)};
    }
}

void SweepClockwise(EffectContext& c) {
    c.region = FanRegion(c.g, true);
    DrawThroughRegion(c);
}

void SweepAnticlockwise(EffectContext& c) {
    c.region = FanRegion(c.g, false);
    DrawThroughRegion(c);
}

// A centred rectangle of the extents' size, turning.
void RotationalRectangle(EffectContext& c) {
    const FrameGeometry& g = c.g;
    std::vector<Point> points{{g.mx - g.hx, g.my - g.hy},
                              {g.mx + g.hx, g.my - g.hy},
                              {g.mx + g.hx, g.my + g.hy},
                              {g.mx - g.hx, g.my + g.hy}};
    RotatePoints(g, points);
    drawPolygon(c, points);
}

// A four-pointed star whose tips reach twice the extents, turning.
void RotationalStar(EffectContext& c) {
    const FrameGeometry& g = c.g;
    std::vector<Point> points{{g.mx - 2 * g.ex, g.my}, {g.mx - g.hx, g.my - g.hy},
                              {g.mx, g.my - 2 * g.ey}, {g.mx + g.hx, g.my - g.hy},
                              {g.mx + 2 * g.ex, g.my}, {g.mx + g.hx, g.my + g.hy},
                              {g.mx, g.my + 2 * g.ey}, {g.mx - g.hx, g.my + g.hy}};
    RotatePoints(g, points);
    drawPolygon(c, points);
}

}  // namespace vexil
