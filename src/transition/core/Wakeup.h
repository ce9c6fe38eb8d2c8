#pragma once
// An auto-reset event: one thread waits on it with a time limit, any other thread signals
// it. The pacing thread waits on one between frames, so that Stop, Manual, a new Delay and
// the end of the component reach it at once instead of at its next look.

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace vexil {

class Wakeup {
  public:
    void signal() {
        std::lock_guard lock(mutex_);
        signalled_ = true;
        changed_.notify_all();
    }

    // Waits until signalled or `ms` milliseconds have passed. True when signalled; the
    // signal is used up, so the next wait waits again.
    bool waitFor(int ms) {
        std::unique_lock lock(mutex_);
        bool signalled =
            changed_.wait_for(lock, std::chrono::milliseconds(ms), [&] { return signalled_; });
        signalled_ = false;
        return signalled;
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool signalled_ = false;
};

}  // namespace vexil
