#pragma once
// FrameComposer: the bitmap work of one transition frame. The display component's
// UpdateDisplay and the vexil-render tool both compose frames through it:
//
//     composer.restore(oldScreen, screen);         // screen := old screen
//     ...OnBeforeNewFrame...
//     Rect changed = composer.drawEffect(screen, picture, style, progress, step, inv);
//     ...OnAfterNewFrame...
//
// or, with no hook between the two steps, composer.composeFrame(...), which skips
// restoring the pixels the frame covers anyway.
//
// restore() copies only the pixels the previous drawEffect() wrote, so a frame costs
// about the area that changed rather than a full-frame copy. That is only correct while
// nobody else writes to the screen or the old screen between frames: call
// invalidateAll() at the start of every transition and whenever other code may have
// drawn into either bitmap (frame hooks, custom drawing, a resize); the next restore()
// then copies everything.
//
// Threading: one composer per component, used from one thread. It keeps scratch
// buffers between frames so that steady-state frames allocate nothing.

#include <functional>
#include <memory>

#include "transition/core/Bitmap.h"
#include "transition/core/Geometry.h"

namespace vexil {

class FrameComposerState;

class FrameComposer {
  public:
    FrameComposer();
    ~FrameComposer();
    FrameComposer(const FrameComposer&) = delete;
    FrameComposer& operator=(const FrameComposer&) = delete;

    // Makes `screen` equal to `oldScreen` (resizing it when the sizes differ).
    void restore(const Bitmap& oldScreen, Bitmap& screen);

    // The next restore() copies the whole old screen.
    void invalidateAll();

    // Draws the visible part of `picture` onto `screen` (which holds the old screen) for
    // effect `style` (0..150) at `progress` (0..100) and `step` (the component's Step),
    // and returns the changed rectangle in picture coordinates. Rectangle-copy effects
    // call `invalidate` with the destination of every pair except the last (the last is
    // the returned rectangle); `invalidate` may be empty. Style 0 draws the whole
    // picture and sets `progress` to 100 (custom drawing is the caller's business: it
    // calls this only when it has none). `screen` and `picture` must have the same size.
    Rect drawEffect(Bitmap& screen, const Bitmap& picture, int style, int& progress, int step,
                    const std::function<void(const Rect&)>& invalidate = {});

    // restore() and drawEffect() in one, for callers with nothing to run between them:
    // pixels the frame is about to overwrite are not restored first, so a frame costs
    // about what it draws plus what it uncovers since the previous frame.
    Rect composeFrame(const Bitmap& oldScreen, Bitmap& screen, const Bitmap& picture, int style,
                      int& progress, int step,
                      const std::function<void(const Rect&)>& invalidate = {});

  private:
    bool needsFullRestore(const Bitmap& oldScreen, const Bitmap& screen) const;
    void remember(const Bitmap& oldScreen, const Bitmap& screen);

    std::unique_ptr<FrameComposerState> state_;
};

}  // namespace vexil
