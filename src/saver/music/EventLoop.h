#pragma once
// The main-thread services the music players need: periodic timers and a way for other
// threads (a decoder's playback thread, libmpv's event thread) to hand work back.
//
// Threading: timers are created, armed and fired on the main thread; post() is the one
// call that any thread may make, and the task it posts also runs on the main thread.

#include <chrono>
#include <functional>
#include <memory>

namespace vexil {

// A repeating timer in the manner of a window timer: while enabled it fires every
// interval, the first time one interval after it was enabled.
class Timer {
  public:
    virtual ~Timer() = default;
    virtual void setInterval(std::chrono::milliseconds interval) = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool enabled() const = 0;
};

class EventLoop {
  public:
    virtual ~EventLoop() = default;
    // The timer stops firing when the returned object is destroyed.
    virtual std::unique_ptr<Timer> createTimer(std::function<void()> onTimer) = 0;
    // Thread-safe. The task runs later on the main thread, in posting order.
    virtual void post(std::function<void()> task) = 0;
};

}  // namespace vexil
