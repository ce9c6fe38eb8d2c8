// Edge effects 1..17 in their horizontal form: every rectangle spans the full height.
#include "transition/effects/RectCopyEffects.h"

#include <utility>

#include "transition/core/NoBlocking.h"

namespace vexil {

namespace {

// Reflects a rectangle across the main diagonal by swapping its x and y coordinates, so a
// full-height column band becomes a full-width row band.
Rect turned(const Rect& r) {
    return {r.top, r.left, r.bottom, r.right};
}

// A full-height column band.
Rect cols(const FrameGeometry& g, int left, int right) {
    // The left and right edges are not clamped. Slide-in and expand-in effects pass values below 0
    // or above W here, and those parts are clipped only when the pair is copied.
    return {left, 0, right, g.H};
}

}  // namespace

// Swaps the size and every x/y pair but keeps P, step and S. Because the extents are derived from
// the longer side, the swapped ex and ey still match the swapped W and H.
FrameGeometry Transposed(const FrameGeometry& g) {
    FrameGeometry t = g;
    std::swap(t.W, t.H);
    std::swap(t.ex, t.ey);
    std::swap(t.hx, t.hy);
    std::swap(t.mx, t.my);
    return t;
}

// Turns both rectangles of each pair. A horizontal flip becomes a vertical one after transposing,
// so the mirror direction is swapped too, while None stays None.
void TransposePairs(PairList& pairs) {
    for (int i = 0; i < pairs.size(); ++i) {
        CopyPair& p = pairs[i];
        p.dst = turned(p.dst);
        p.src = turned(p.src);
        if (p.mirror != Mirror::None)
            p.mirror = p.mirror == Mirror::Horizontal ? Mirror::Vertical : Mirror::Horizontal;
    }
}

// Picks the width r of the rolled strip so that ex + 2r never exceeds W. Example with W 1000: ex
// 100 gives r = hx = 50; ex 900 leaves rest 100 and gives r = 50, so the strip ends at 1000; ex
// 500 gives r = W/10 = 100.
int RollWidth(const FrameGeometry& g) {
    if (g.ex < g.W / 5) return g.hx;
    int rest = g.W - g.ex;
    if (rest < g.W / 5) return rest / 2;
    return g.W / 10;
}

// The whole picture width is squeezed into the rightmost ex columns. For example, W 800 at P 25
// (ex 200) draws the full picture into columns 600..800.
void ExpandFromRight(const FrameGeometry& g, PairList& out) {
    out.add(cols(g, g.W - g.ex, g.W), cols(g, 0, g.W));
}

void ExpandFromLeft(const FrameGeometry& g, PairList& out) {
    out.add(cols(g, 0, g.ex), cols(g, 0, g.W));
}

// The destination is W wide, so the picture is not scaled, only shifted. Its left ex columns land
// at the right edge, and the part beyond W is clipped.
void SlideInFromRight(const FrameGeometry& g, PairList& out) {
    out.add(cols(g, g.W - g.ex, 2 * g.W - g.ex), cols(g, 0, g.W));
}

void SlideInFromLeft(const FrameGeometry& g, PairList& out) {
    out.add(cols(g, g.ex - g.W, g.ex), cols(g, 0, g.W));
}

// The one-rectangle add copies the picture in place, which lets DrawFrame take its single-union
// path.
void RevealFromLeft(const FrameGeometry& g, PairList& out) {
    out.add(cols(g, 0, g.ex));
}

void RevealFromRight(const FrameGeometry& g, PairList& out) {
    out.add(cols(g, g.W - g.ex, g.W));
}

// The left ex columns are stretched over 0..2W-ex, which is wider than the picture. At ex = W this
// becomes a one-to-one copy.
void ExpandInFromRight(const FrameGeometry& g, PairList& out) {
    out.add(cols(g, 0, 2 * g.W - g.ex), cols(g, 0, g.ex));
}

void ExpandInFromLeft(const FrameGeometry& g, PairList& out) {
    out.add(cols(g, g.ex - g.W, g.W), cols(g, g.W - g.ex, g.W));
}

// The central ex columns are stretched over a band 3W-2ex wide that is centred on the picture.
// Example with W 801 and ex 100: the source is 350..450.
void ExpandInToMiddle(const FrameGeometry& g, PairList& out) {
    out.add(cols(g, g.ex - g.W, 2 * g.W - g.ex), cols(g, (g.W - g.ex) / 2, (g.W + g.ex) / 2));
}

void ExpandOutFromMiddle(const FrameGeometry& g, PairList& out) {
    out.add(cols(g, (g.W - g.ex) / 2, (g.W + g.ex) / 2), cols(g, 0, g.W));
}

void RevealOutFromMiddle(const FrameGeometry& g, PairList& out) {
    out.add(cols(g, (g.W - g.ex) / 2, (g.W + g.ex) / 2));
}

// Each edge band is hx+1 columns wide, so the two bands together cover about ex+2 columns.
void RevealInFromSides(const FrameGeometry& g, PairList& out) {
    out.add(cols(g, 0, g.hx + 1));
    out.add(cols(g, g.W - g.hx - 1, g.W));
}

// The left half of the picture (0..mx+1) is squeezed into the left band and the right half (mx..W)
// into the right band.
void ExpandInFromSides(const FrameGeometry& g, PairList& out) {
    out.add(cols(g, 0, g.hx + 1), cols(g, 0, g.mx + 1));
    out.add(cols(g, g.W - g.hx - 1, g.W), cols(g, g.mx, g.W));
}

// The mirrored roll is added first and the plain reveal last. DrawFrame returns the last pair's
// destination as the changed rectangle and invalidates the others, so this order matters.
void UnrollFromLeft(const FrameGeometry& g, PairList& out) {
    int r = RollWidth(g);
    out.add(cols(g, g.ex, g.ex + r), cols(g, g.ex + r, g.ex + 2 * r), Mirror::Horizontal);
    out.add(cols(g, 0, g.ex));
}

void UnrollFromRight(const FrameGeometry& g, PairList& out) {
    int r = RollWidth(g), e = g.W - g.ex;
    out.add(cols(g, e - r, e), cols(g, e - 2 * r, e - r), Mirror::Horizontal);
    out.add(cols(g, e, g.W));
}

// After the revealed part, the rest of the width is filled by stretching a slice W/20 columns wide
// that starts at ex (40 columns when W is 800).
void BuildUpFromRight(const FrameGeometry& g, PairList& out) {
    out.add(cols(g, 0, g.ex));
    out.add(cols(g, g.ex, g.W), cols(g, g.ex, g.ex + g.W / 20));
}

void BuildUpFromLeft(const FrameGeometry& g, PairList& out) {
    int e = g.W - g.ex;
    out.add(cols(g, e, g.W));
    out.add(cols(g, 0, e), cols(g, e - g.W / 20, e));
}

}  // namespace vexil
