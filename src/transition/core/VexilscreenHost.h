#pragma once
// What the display component needs from the window it lives in. The Qt widget
// implements it; tests use a fake with a controllable clock and event queue.
//
// Threading: postToMainThread, tickCount and waitMs may be called from the component's
// worker thread; everything else is called on the main thread only.

#include <cstdint>
#include <functional>

#include "transition/core/Geometry.h"
#include "transition/core/Size.h"

namespace vexil {

class Wakeup;

class VexilscreenHost {
  public:
    virtual ~VexilscreenHost() = default;

    virtual Size clientSize() const = 0;
    // True when the control follows its parent's size (then AutoSize does nothing).
    virtual bool isAligned() const = 0;
    virtual void setClientSize(Size size) = 0;

    // Marks a rectangle of the control (control coordinates) for repainting, without
    // erasing the background.
    virtual void invalidate(const Rect& area) = 0;
    // Paints the marked area now, before returning.
    virtual void repaintNow() = 0;

    // Queues `call` to run on the main thread; never blocks, callable from any thread.
    // A call still queued when the host goes away may be dropped.
    virtual void postToMainThread(std::function<void()> call) = 0;
    // Handles pending events of the main thread for at most about `maxWaitMs`.
    virtual void processEvents(int maxWaitMs) = 0;
    virtual bool isMainThread() const = 0;

    // Monotonic milliseconds.
    virtual uint64_t tickCount() const = 0;
    // Worker thread: waits `ms` milliseconds, or less when `wake` is signalled meanwhile
    // (then the caller looks again at why it waits).
    virtual void waitMs(int ms, Wakeup& wake) = 0;
};

}  // namespace vexil
