#pragma once
// PumpedEventLoop: an EventLoop that does its work only inside pump(), on the thread
// that calls it (the main thread). A GUI window drives it from its own event loop
// (setWakeup tells it when a task was posted, nextTimerDue when to pump next); a
// program without one, and the tests, use runUntil. The clock is injectable, so tests
// move time by hand.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "saver/music/EventLoop.h"

namespace vexil {

class PumpedEventLoop : public EventLoop {
  public:
    using Clock = std::chrono::steady_clock;

    explicit PumpedEventLoop(std::function<Clock::time_point()> clock = Clock::now);
    ~PumpedEventLoop() override;

    std::unique_ptr<Timer> createTimer(std::function<void()> onTimer) override;
    void post(std::function<void()> task) override;

    // Called from the posting thread after each post(); keep it short and thread-safe.
    void setWakeup(std::function<void()> wakeup);

    // Runs the posted tasks, then every timer that is due by the clock.
    void pump();
    // Earliest time an enabled timer is due; none when no timer is enabled.
    std::optional<Clock::time_point> nextTimerDue() const;
    // Pumps, sleeping between due times, until done() holds or the timeout runs out.
    // Only for a loop on the real steady clock.
    // Returns done().
    bool runUntil(const std::function<bool()>& done, Clock::duration timeout);

  private:
    class LoopTimer;
    void runPosted();
    void runDueTimers();

    std::function<Clock::time_point()> clock_;
    std::vector<LoopTimer*> timers_;
    mutable std::mutex mutex_;  // guards posted_ and wakeup_
    std::condition_variable posted_cv_;
    std::deque<std::function<void()>> posted_;
    std::function<void()> wakeup_;
};

}  // namespace vexil
