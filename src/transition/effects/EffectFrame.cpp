// One frame of a transition: the frame geometry and the dispatch on the effect's kind.
#include <algorithm>

#include "transition/core/CopyPicture.h"
#include "transition/effects/Effect.h"

#include "transition/core/NoBlocking.h"

namespace vexil {

// The longer side advances exactly progress percent, and the shorter extent is scaled from it to
// keep the picture's aspect ratio. Example: 800x600 at P 25 gives ex 200 and ey 150, and S =
// MulDiv(800, step, 90).
FrameGeometry ComputeFrameGeometry(int width, int height, int progress, int step) {
    FrameGeometry g;
    g.W = width;
    g.H = height;
    g.P = progress;
    g.step = step;
    // A size of zero or less returns with every extent at zero, before any division by width or
    // height.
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
    // The halves truncate: an ex of 201 gives an hx of 100.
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

// Computes the clipped area a pair's copy would write without copying anything. It uses the same
// mirror choice as copyPair, so the coverage matches the pixels that are written.
Rect pairArea(const Bitmap& screen, const Bitmap& picture, const CopyPair& p) {
    if (p.mirror == Mirror::None) return CopyPictureArea(screen, p.dst, picture, p.src);
    return MirrorCopyArea(screen, p.dst, picture, p.src, p.mirror == Mirror::Horizontal);
}

// The pixels the pairs write: exactly the union of their clipped copy areas.
void pairsArea(const PairList& pairs, const Bitmap& screen, const Bitmap& picture,
               RegionBuilder& builder, Region& out) {
    // A single pair needs no union, so the builder is bypassed.
    if (pairs.size() == 1) {
        out.setRect(pairArea(screen, picture, pairs[0]));
        return;
    }
    for (const CopyPair& p : pairs) builder.add(pairArea(screen, picture, p));
    builder.build(out);
}

// Returns true when every pair copies the picture in place without mirroring. An empty list also
// gives true, but DrawFrame returns before asking in that case.
bool uncoversOnly(const PairList& pairs) {
    for (const CopyPair& p : pairs)
        if (p.mirror != Mirror::None || p.dst != p.src) return false;
    return true;
}

EffectContext contextFor(const FramePlan& plan, Bitmap& screen, const Bitmap& picture,
                         EffectScratch& scratch) {
    // Starts with an empty pair list, a null oldScreen and the picture's rectangle as rect.
    return {plan.g,        screen,          picture,       {}, scratch.region, scratch.dirty,
            scratch.spare, scratch.builder, picture.rect()};
}

}  // namespace

void PlanFrame(Bitmap& screen, const Bitmap& picture, int style, int& progress, int step,
               EffectScratch& scratch, FramePlan& plan) {
    using Action = FramePlan::Action;
    // Reset first so that no effect or pairs from an earlier plan survive the early returns below.
    plan.effect = nullptr;
    plan.pairs.clear();
    // Style 0 forces progress to 100 before any other check, so the caller sees 100 even when the
    // picture is empty.
    if (style == 0) progress = 100;
    if (picture.empty()) {
        plan.action = Action::Nothing;
        return;
    }
    // Only this local copy is clamped: progress 130 plans a whole frame and -5 plans nothing,
    // while the caller's value stays unchanged.
    const int p = std::clamp(progress, 0, 100);
    if (style < 0 || style > kEffectCount || p == 100) {
        plan.action = Action::Whole;
        return;
    }
    if (p == 0) {
        plan.action = Action::Nothing;
        return;
    }
    plan.effect = &EffectByNumber(style);
    plan.g = ComputeFrameGeometry(picture.width(), picture.height(), p, step);
    EffectContext c = contextFor(plan, screen, picture, scratch);
    switch (plan.effect->Kind) {
        case EffectKind::RectCopy:
            plan.action = Action::Pairs;
            plan.effect->Proc(c);
            // The routine filled a local context, so its pairs are copied into the plan.
            plan.pairs = c.pairs;
            return;
        case EffectKind::Region:
            plan.action = Action::Region;
            // The region is emptied before the routine runs, then clipped to the overlap of
            // picture and screen so that drawing it never reaches outside either bitmap.
            scratch.region.clear();
            plan.effect->Proc(c);
            scratch.region.clipTo(Intersect(picture.rect(), screen.rect()));
            return;
        case EffectKind::Pixel:
        case EffectKind::Procedure:
            // Pixel and procedure routines do not run here. DrawFrame runs them once the old
            // screen is in place, or once it is handed over as oldScreen for blending effects.
            plan.action = plan.effect->blendsWholeFrame ? Action::Blend : Action::Draw;
            return;
    }
}

void PlannedCoverage(const FramePlan& plan, const Bitmap& screen, const Bitmap& picture,
                     EffectScratch& scratch, Region& out) {
    switch (plan.action) {
        case FramePlan::Action::Whole:
        case FramePlan::Action::Blend:
            out.setRect(Intersect(picture.rect(), screen.rect()));
            return;
        case FramePlan::Action::Pairs:
            pairsArea(plan.pairs, screen, picture, scratch.builder, out);
            return;
        case FramePlan::Action::Region:
            out = scratch.region;
            return;
        case FramePlan::Action::Nothing:
        case FramePlan::Action::Draw:
            // Draw reports no coverage because its routine has not run yet, so the caller restores
            // the whole old screen before it runs.
            out.clear();
            return;
    }
}

Rect DrawFrame(Bitmap& screen, const Bitmap& picture, const FramePlan& plan,
               const InvalidateFn& invalidate, EffectScratch& scratch, const Bitmap* oldScreen) {
    const Rect whole = picture.rect();
    switch (plan.action) {
        case FramePlan::Action::Nothing:
            scratch.dirty.clear();
            return whole;
        case FramePlan::Action::Whole:
            CopyWhole(screen, picture);
            scratch.dirty.setRect(Intersect(whole, screen.rect()));
            return whole;
        case FramePlan::Action::Pairs: {
            const PairList& pairs = plan.pairs;
            // An empty pair list draws nothing and reports the whole picture rectangle.
            if (pairs.size() == 0) {
                scratch.dirty.clear();
                return whole;
            }
            // The dirty region is computed before drawing and doubles as the union that the
            // in-place path draws.
            pairsArea(pairs, screen, picture, scratch.builder, scratch.dirty);
            if (uncoversOnly(pairs)) {
                // Same-place copies of the picture give the same pixels in any order and
                // however often they overlap: copy their union once.
                DrawRegion(screen, picture, scratch.dirty);
            } else {
                for (const CopyPair& p : pairs) copyPair(screen, picture, p);
            }
            // Every destination except the last is invalidated here, unclipped; the caller
            // receives the last one as the return value.
            if (invalidate)
                for (int i = 0; i + 1 < pairs.size(); ++i) invalidate(pairs[i].dst);
            return pairs[pairs.size() - 1].dst;
        }
        case FramePlan::Action::Region:
            DrawRegion(screen, picture, scratch.region);
            scratch.dirty = scratch.region;
            return whole;
        case FramePlan::Action::Draw:
        case FramePlan::Action::Blend: {
            EffectContext c = contextFor(plan, screen, picture, scratch);
            if (plan.action == FramePlan::Action::Blend) c.oldScreen = oldScreen;
            // Starts as the whole frame; the routine may narrow it to what it wrote.
            scratch.dirty.setRect(whole);
            plan.effect->Proc(c);
            return whole;
        }
    }
    // Reached only if the action holds a value outside the enumerators.
    return whole;
}

Rect EffectFrame(Bitmap& screen, const Bitmap& picture, int style, int& progress, int step,
                 const InvalidateFn& invalidate, EffectScratch& scratch) {
    // Plans and draws at once without an oldScreen, so blending effects read the old screen from
    // screen itself.
    FramePlan plan;
    PlanFrame(screen, picture, style, progress, step, scratch, plan);
    return DrawFrame(screen, picture, plan, invalidate, scratch);
}

}  // namespace vexil
