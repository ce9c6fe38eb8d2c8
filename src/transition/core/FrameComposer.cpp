/*
 * Keeps track of which pixels of the screen differ from the old screen, so that a frame restores
 * only those pixels instead of copying the whole old screen. restore() either copies everything or
 * copies back just the dirty region, then remember() clears that region and records both buffers.
 * drawEffect() lets EffectFrame record what it writes in scratch.dirty. composeFrame() works in a
 * different order: it plans the frame first, restores only the stale pixels the frame will not
 * cover, and then draws. A full copy is forced by invalidateAll(), by a size mismatch, or by
 * either bitmap's data pointer changing since the last remember().
 */
#include "transition/core/FrameComposer.h"

#include <cstring>

#include "transition/core/Region.h"
#include "transition/effects/Effect.h"

#include "transition/core/NoBlocking.h"

namespace vexil {

class FrameComposerState {
  public:
    EffectScratch scratch;  // scratch.dirty: what the screen holds beyond the old screen
    FramePlan plan;
    Region merged, covered, stale, toRestore;
    // Starts true because no dirty area is known before the first frame, so the first restore
    // copies everything.
    bool restoreAll = true;
    // The bitmaps of the last restore: another buffer means the saved dirty area says
    // nothing about it.
    const uint8_t* oldData = nullptr;
    const uint8_t* screenData = nullptr;
};

FrameComposer::FrameComposer() : state_(std::make_unique<FrameComposerState>()) {}
FrameComposer::~FrameComposer() = default;

void FrameComposer::invalidateAll() {
    state_->restoreAll = true;
}

// A new buffer of the same size may hold anything, so a changed data pointer counts like
// invalidateAll().
bool FrameComposer::needsFullRestore(const Bitmap& oldScreen, const Bitmap& screen) const {
    const FrameComposerState& s = *state_;
    return s.restoreAll || screen.width() != oldScreen.width() ||
           screen.height() != oldScreen.height() || s.oldData != oldScreen.data() ||
           s.screenData != screen.data();
}

// Called once the screen matches the old screen, so nothing is dirty. It runs after the resize, so
// the pointers it records are the ones the next frame compares against.
void FrameComposer::remember(const Bitmap& oldScreen, const Bitmap& screen) {
    FrameComposerState& s = *state_;
    s.scratch.dirty.clear();
    s.restoreAll = false;
    s.oldData = oldScreen.data();
    s.screenData = screen.data();
}

void FrameComposer::restore(const Bitmap& oldScreen, Bitmap& screen) {
    if (needsFullRestore(oldScreen, screen)) {
        screen.resize(oldScreen.width(), oldScreen.height());
        // Skipped for a zero-size bitmap, because memcpy must not get a null pointer even with
        // length zero.
        if (oldScreen.byteSize() > 0)
            std::memcpy(screen.data(), oldScreen.data(), oldScreen.byteSize());
    } else {
        DrawRegion(screen, oldScreen, state_->scratch.dirty);
    }
    remember(oldScreen, screen);
}

Rect FrameComposer::drawEffect(Bitmap& screen, const Bitmap& picture, int style, int& progress,
                               int step, const std::function<void(const Rect&)>& invalidate) {
    FrameComposerState& s = *state_;
    if (screen.width() != picture.width() || screen.height() != picture.height())
        s.restoreAll = true;  // the caller broke the shape contract; play safe next time
    // This is the usual case right after restore(): the frame's area goes straight into
    // scratch.dirty.
    if (s.scratch.dirty.isEmpty())
        return EffectFrame(screen, picture, style, progress, step, invalidate, s.scratch);
    // Two frames drawn without a restore between them: keep both areas.
    std::swap(s.merged, s.scratch.dirty);
    Rect changed = EffectFrame(screen, picture, style, progress, step, invalidate, s.scratch);
    s.merged.unite(s.scratch.dirty);
    std::swap(s.merged, s.scratch.dirty);
    return changed;
}

Rect FrameComposer::composeFrame(const Bitmap& oldScreen, Bitmap& screen, const Bitmap& picture,
                                 int style, int& progress, int step,
                                 const std::function<void(const Rect&)>& invalidate) {
    FrameComposerState& s = *state_;
    // Evaluated before the resize and before remember(), because both change what it compares.
    const bool full = needsFullRestore(oldScreen, screen);
    screen.resize(oldScreen.width(), oldScreen.height());
    PlanFrame(screen, picture, style, progress, step, s.scratch, s.plan);
    PlannedCoverage(s.plan, screen, picture, s.scratch, s.covered);
    // With a full restore, every pixel the new frame leaves uncovered is stale. Otherwise only the
    // previous frame's dirty pixels are, minus those the new frame overwrites anyway.
    if (full) {
        s.stale.setRect(screen.rect());
        Combine(s.stale, s.covered, RegionOp::Subtract, s.toRestore);
    } else {
        Combine(s.scratch.dirty, s.covered, RegionOp::Subtract, s.toRestore);
    }
    DrawRegion(screen, oldScreen, s.toRestore);
    remember(oldScreen, screen);
    // Checked after remember(), which clears restoreAll. Setting it earlier would be lost.
    if (screen.width() != picture.width() || screen.height() != picture.height())
        s.restoreAll = true;
    return DrawFrame(screen, picture, s.plan, invalidate, s.scratch, &oldScreen);
}

}  // namespace vexil
