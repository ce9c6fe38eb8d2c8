// Corner and centre effects 35..57.
#include "transition/effects/RectCopyEffects.h"

#include "transition/core/NoBlocking.h"

namespace vexil {

namespace {

Rect whole(const FrameGeometry& g) {
    return {0, 0, g.W, g.H};
}

// The centred rectangle of the extents' size.
Rect centred(const FrameGeometry& g) {
    // With W = 200 and ex = 100 it spans x 50..150; at ex = W it is the whole width.
    return {(g.W - g.ex) / 2, (g.H - g.ey) / 2, (g.W + g.ex) / 2, (g.H + g.ey) / 2};
}

}  // namespace

// Pairs an ex by ey rectangle anchored at the bottom-right corner with the whole frame; at ex = W
// and ey = H both are the frame.
void ExpandFromBottomRight(const FrameGeometry& g, PairList& out) {
    out.add({g.W - g.ex, g.H - g.ey, g.W, g.H}, whole(g));
}

void ExpandFromTopRight(const FrameGeometry& g, PairList& out) {
    out.add({g.W - g.ex, 0, g.W, g.ey}, whole(g));
}

void ExpandFromTopLeft(const FrameGeometry& g, PairList& out) {
    out.add({0, 0, g.ex, g.ey}, whole(g));
}

void ExpandFromBottomLeft(const FrameGeometry& g, PairList& out) {
    out.add({0, g.H - g.ey, g.ex, g.H}, whole(g));
}

// The first rectangle is always W by H; its top-left corner moves from (W, H) at extent 0 to (0,
// 0) at full extent, so W = 200 and ex = 50 give x 150..350.
void SlideInFromBottomRight(const FrameGeometry& g, PairList& out) {
    out.add({g.W - g.ex, g.H - g.ey, 2 * g.W - g.ex, 2 * g.H - g.ey}, whole(g));
}

void SlideInFromTopRight(const FrameGeometry& g, PairList& out) {
    out.add({g.W - g.ex, g.ey - g.H, 2 * g.W - g.ex, g.ey}, whole(g));
}

void SlideInFromTopLeft(const FrameGeometry& g, PairList& out) {
    out.add({g.ex - g.W, g.ey - g.H, g.ex, g.ey}, whole(g));
}

void SlideInFromBottomLeft(const FrameGeometry& g, PairList& out) {
    out.add({g.ex - g.W, g.H - g.ey, g.ex, 2 * g.H - g.ey}, whole(g));
}

// A single ex by ey rectangle at the corner, with no second rectangle.
void RevealFromTopLeft(const FrameGeometry& g, PairList& out) {
    out.add({0, 0, g.ex, g.ey});
}

void RevealFromBottomLeft(const FrameGeometry& g, PairList& out) {
    out.add({0, g.H - g.ey, g.ex, g.H});
}

void RevealFromBottomRight(const FrameGeometry& g, PairList& out) {
    out.add({g.W - g.ex, g.H - g.ey, g.W, g.H});
}

void RevealFromTopRight(const FrameGeometry& g, PairList& out) {
    out.add({g.W - g.ex, 0, g.W, g.ey});
}

// The first rectangle shrinks from 2W by 2H at extent 0 to the frame at full extent, while the
// paired corner part grows to the frame: W = 200 and ex = 100 pair 300 pixels with 100.
void AppearContractToTopLeft(const FrameGeometry& g, PairList& out) {
    out.add({0, 0, 2 * g.W - g.ex, 2 * g.H - g.ey}, {0, 0, g.ex, g.ey});
}

void AppearContractToBottomLeft(const FrameGeometry& g, PairList& out) {
    out.add({0, g.ey - g.H, 2 * g.W - g.ex, g.H}, {0, g.H - g.ey, g.ex, g.H});
}

void AppearContractToBottomRight(const FrameGeometry& g, PairList& out) {
    out.add({g.ex - g.W, g.ey - g.H, g.W, g.H}, {g.W - g.ex, g.H - g.ey, g.W, g.H});
}

void AppearContractToTopRight(const FrameGeometry& g, PairList& out) {
    out.add({g.ex - g.W, 0, g.W, 2 * g.H - g.ey}, {g.W - g.ex, 0, g.W, g.ey});
}

// The first rectangle is 3W - 2ex wide around the centre: W = 200 and ex = 100 give x -100..300,
// paired with the centred part at x 50..150.
void AppearContractToMiddle(const FrameGeometry& g, PairList& out) {
    out.add({g.ex - g.W, g.ey - g.H, 2 * g.W - g.ex, 2 * g.H - g.ey}, centred(g));
}

void ExpandOutFromCentre(const FrameGeometry& g, PairList& out) {
    out.add(centred(g), whole(g));
}

void RevealOutFromCentre(const FrameGeometry& g, PairList& out) {
    out.add(centred(g));
}

// Four bands, hy deep at top and bottom and hx wide at left and right, leave an uncovered middle
// of W - 2hx by H - 2hy.
void RevealInToCentre(const FrameGeometry& g, PairList& out) {
    out.add({0, 0, g.W, g.hy});
    out.add({0, g.H - g.hy, g.W, g.H});
    out.add({0, 0, g.hx, g.H});
    out.add({g.W - g.hx, 0, g.W, g.H});
}

// Each corner rectangle reaches one pixel past hx by hy towards the middle.
void QuartersRevealInToMiddle(const FrameGeometry& g, PairList& out) {
    out.add({0, 0, g.hx + 1, g.hy + 1});
    out.add({0, g.H - g.hy - 1, g.hx + 1, g.H});
    out.add({g.W - g.hx - 1, g.H - g.hy - 1, g.W, g.H});
    out.add({g.W - g.hx - 1, 0, g.W, g.hy + 1});
}

// Each corner rectangle is paired with the matching quarter of the frame, split at (mx + 1, my +
// 1).
void QuartersExpandToMiddle(const FrameGeometry& g, PairList& out) {
    out.add({0, 0, g.hx + 1, g.hy + 1}, {0, 0, g.mx + 1, g.my + 1});
    out.add({0, g.H - g.hy, g.hx + 1, g.H}, {0, g.my + 1, g.mx + 1, g.H});
    out.add({g.W - g.hx, g.H - g.hy, g.W, g.H}, {g.mx + 1, g.my + 1, g.W, g.H});
    out.add({g.W - g.hx, 0, g.W, g.hy + 1}, {g.mx + 1, 0, g.W, g.my + 1});
}

// The quarters come in from the left, top, right and bottom; the one-pixel offsets
// (mx - 1 against mx + 1) belong to the effect's look.
void QuartersSlideInToMiddle(const FrameGeometry& g, PairList& out) {
    // The outer edge (ex - W) / 2 starts at -W / 2 and reaches 0 at ex = W; the third and fourth
    // rectangles mirror it past W and H.
    out.add({(g.ex - g.W) / 2, 0, g.hx + 1, g.my + 1}, {0, 0, g.mx + 1, g.my + 1});
    out.add({g.mx - 1, (g.ey - g.H) / 2, g.W, g.hy + 1}, {g.mx - 1, 0, g.W, g.my + 1});
    out.add({g.W - g.hx, g.my - 1, g.W + (g.W - g.ex) / 2, g.H}, {g.mx + 1, g.my - 1, g.W, g.H});
    out.add({0, g.H - g.hy, g.mx + 1, g.H + (g.H - g.ey) / 2}, {0, g.my + 1, g.mx + 1, g.H});
}

}  // namespace vexil
