/*
 * Runs posted tasks and timers only inside pump(). post() may be called from any thread and queues
 * under the mutex, while timers register in a plain list that only the pumping thread touches.
 * Each pump first drains the tasks queued so far, then fires every enabled timer whose due time
 * has passed on the injected clock. runUntil repeats this and sleeps on the condition variable
 * until the next timer, a new post or 50 ms, whichever comes first.
 */
#include "saver/music/PumpedEventLoop.h"

#include <algorithm>

namespace vexil {

// A timer stays in the loop's list for exactly its lifetime, so the loop never holds a pointer to
// a destroyed timer; it starts disabled with a one-second interval.
class PumpedEventLoop::LoopTimer : public Timer {
  public:
    LoopTimer(PumpedEventLoop& loop, std::function<void()> onTimer)
        : loop_(loop), onTimer_(std::move(onTimer)) {
        loop_.timers_.push_back(this);
    }
    ~LoopTimer() override { std::erase(loop_.timers_, this); }

    void setInterval(std::chrono::milliseconds interval) override {
        // Clamped to at least 1 ms, so a zero or negative interval cannot make a timer due again
        // on every pump; an enabled timer is re-armed from now.
        interval_ = std::max(interval, std::chrono::milliseconds(1));
        if (enabled_) due_ = loop_.clock_() + interval_;
    }
    void setEnabled(bool enabled) override {
        // Enabling a timer that is already enabled keeps its due time; only a change from disabled
        // to enabled starts a fresh interval.
        if (enabled && !enabled_) due_ = loop_.clock_() + interval_;
        enabled_ = enabled;
    }
    bool enabled() const override { return enabled_; }

    bool dueBy(Clock::time_point now) const { return enabled_ && due_ <= now; }
    Clock::time_point due() const { return due_; }
    void fire(Clock::time_point now) {
        // The next due time counts from this pump's now, not from the old due time, so a late pump
        // skips missed ticks instead of firing them in a burst: interval 1000 ms, due at 5000,
        // pumped at 5300, next due at 6300.
        due_ = now + interval_;
        onTimer_();  // may destroy this timer: touch nothing afterwards
    }

  private:
    PumpedEventLoop& loop_;
    std::function<void()> onTimer_;
    std::chrono::milliseconds interval_{1000};
    bool enabled_ = false;
    Clock::time_point due_{};
};

PumpedEventLoop::PumpedEventLoop(std::function<Clock::time_point()> clock)
    : clock_(std::move(clock)) {}

PumpedEventLoop::~PumpedEventLoop() = default;

std::unique_ptr<Timer> PumpedEventLoop::createTimer(std::function<void()> onTimer) {
    return std::make_unique<LoopTimer>(*this, std::move(onTimer));
}

void PumpedEventLoop::post(std::function<void()> task) {
    std::function<void()> wakeup;
    {
        std::lock_guard lock(mutex_);
        posted_.push_back(std::move(task));
        // The wakeup is copied under the lock and called after it is released, so a wakeup that
        // calls post or setWakeup does not block on the mutex.
        wakeup = wakeup_;
    }
    posted_cv_.notify_all();
    if (wakeup) wakeup();
}

void PumpedEventLoop::setWakeup(std::function<void()> wakeup) {
    std::lock_guard lock(mutex_);
    wakeup_ = std::move(wakeup);
}

void PumpedEventLoop::pump() {
    runPosted();
    runDueTimers();
}

void PumpedEventLoop::runPosted() {
    std::deque<std::function<void()>> tasks;
    {
        std::lock_guard lock(mutex_);
        // Swapping out the whole queue lets the tasks run without the lock; a task posted while
        // they run waits for the next pump.
        tasks.swap(posted_);
    }
    for (auto& task : tasks) task();
}

void PumpedEventLoop::runDueTimers() {
    const auto now = clock_();
    // A handler may create or destroy timers, so walk a snapshot and re-check each one.
    const auto snapshot = timers_;
    for (LoopTimer* timer : snapshot) {
        // A timer destroyed by an earlier handler in this pass is gone from timers_ and is
        // skipped, so its pointer is never dereferenced.
        if (std::find(timers_.begin(), timers_.end(), timer) == timers_.end()) continue;
        if (timer->dueBy(now)) timer->fire(now);
    }
}

std::optional<PumpedEventLoop::Clock::time_point> PumpedEventLoop::nextTimerDue() const {
    std::optional<Clock::time_point> next;
    for (const LoopTimer* timer : timers_) {
        // Disabled timers are ignored; a due time already in the past is returned as it is, which
        // tells the caller to pump at once.
        if (timer->enabled() && (!next || timer->due() < *next)) next = timer->due();
    }
    return next;
}

bool PumpedEventLoop::runUntil(const std::function<bool()>& done, Clock::duration timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        pump();
        if (done()) return true;
        const auto now = Clock::now();
        if (now >= deadline) return false;
        // Wake for the next timer, a posted task, or at least every 50 ms to re-check.
        auto wakeAt = std::min(deadline, now + std::chrono::milliseconds(50));
        if (auto due = nextTimerDue()) wakeAt = std::min(wakeAt, *due);
        std::unique_lock lock(mutex_);
        // The predicate is checked before sleeping, so a task posted between pump() and this wait
        // ends the wait at once instead of being missed.
        posted_cv_.wait_until(lock, wakeAt, [this] { return !posted_.empty(); });
    }
}

}  // namespace vexil
