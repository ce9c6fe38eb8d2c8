// One frame of a transition: the frame geometry and the dispatch on the effect's kind.
#include <algorithm>

#include "transition/core/CopyPicture.h"
#include "transition/effects/Effect.h"

namespace vexil {

FrameGeometry ComputeFrameGeometry(int width, int height, int progress, int step) {
    FrameGeometry g;
    g.W = width;
    g.H = height;
    g.P = progress;
    g.step = step;
    if (width <= 0 || height <= 0) return g;
    if (height > width) {  // portrait: the longer side sets the pace
        g.ey = MulDiv(height, progress, 100);
        g.ex = MulDiv(g.ey, width, height);
        g.S = MulDiv(height, step, 90);
    } else {
        g.ex = MulDiv(width, progress, 100);
        g.ey = MulDiv(g.ex, height, width);
        g.S = MulDiv(width, step, 90);
    }
    g.hx = g.ex / 2;
    g.hy = g.ey / 2;
    g.mx = width / 2;
    g.my = height / 2;
    return g;
}

namespace {

void copyPair(Bitmap& screen, const Bitmap& picture, const CopyPair& p) {
    if (p.mirror == Mirror::None)
        CopyPicture(screen, p.dst, picture, p.src);
    else
        MirrorCopy(screen, p.dst, picture, p.src, p.mirror == Mirror::Horizontal);
}

// The pixels a pair may write: its destination, widened by a pixel on each side across
// the mirror axis for mirrored strips.
Rect writtenBy(const CopyPair& p) {
    Rect d = Normalized(p.dst);
    if (p.mirror == Mirror::Horizontal) d.left -= 1, d.right += 1;
    if (p.mirror == Mirror::Vertical) d.top -= 1, d.bottom += 1;
    return d;
}

Rect drawPairs(EffectContext& c, const InvalidateFn& invalidate, EffectScratch& scratch) {
    const PairList& pairs = c.pairs;
    if (pairs.size() == 0) {
        scratch.dirty.clear();
        return c.rect;
    }
    for (int i = 0; i < pairs.size(); ++i) {
        copyPair(c.screen, c.picture, pairs[i]);
        if (i + 1 < pairs.size() && invalidate) invalidate(pairs[i].dst);
    }
    if (pairs.size() == 1) {
        scratch.dirty.setRect(Intersect(writtenBy(pairs[0]), c.rect));
    } else {
        for (const CopyPair& p : pairs) scratch.builder.add(Intersect(writtenBy(p), c.rect));
        scratch.builder.build(scratch.dirty);
    }
    return pairs[pairs.size() - 1].dst;
}

Rect drawWhole(Bitmap& screen, const Bitmap& picture, EffectScratch& scratch) {
    CopyWhole(screen, picture);
    scratch.dirty.setRect(picture.rect());
    return picture.rect();
}

}  // namespace

Rect EffectFrame(Bitmap& screen, const Bitmap& picture, int style, int& progress, int step,
                 const InvalidateFn& invalidate, EffectScratch& scratch) {
    const Rect whole = picture.rect();
    if (picture.empty()) {
        scratch.dirty.clear();
        return whole;
    }
    if (style == 0) {
        progress = 100;
        return drawWhole(screen, picture, scratch);
    }
    const int p = std::clamp(progress, 0, 100);
    if (style < 0 || style > kEffectCount || p == 100) return drawWhole(screen, picture, scratch);
    if (p == 0) {
        scratch.dirty.clear();
        return whole;
    }

    const TEffect& effect = EffectByNumber(style);
    EffectContext c{ComputeFrameGeometry(whole.width(), whole.height(), p, step),
                    screen,
                    picture,
                    {},
                    scratch.region,
                    scratch.dirty,
                    scratch.spare,
                    scratch.builder,
                    whole};
    switch (effect.Kind) {
    case EffectKind::RectCopy:
        effect.Proc(c);
        return drawPairs(c, invalidate, scratch);
    case EffectKind::Region:
        scratch.region.clear();
        effect.Proc(c);
        scratch.region.clipTo(whole);
        DrawRegion(screen, picture, scratch.region);
        std::swap(scratch.dirty, scratch.region);
        return whole;
    case EffectKind::Pixel:
    case EffectKind::Procedure:
        scratch.dirty.setRect(whole);
        effect.Proc(c);
        return whole;
    }
    return whole;
}

}  // namespace vexil
