#pragma once
// IdleTimeTracker: turns samples of "milliseconds since the last input" (what X11's
// MIT-SCREEN-SAVER extension reports when polled) into the idle and active events an
// event-driven idle source gives. Qt-free.

#include <cstdint>

namespace vexil::idle {

class IdleTimeTracker {
  public:
    enum class Change { Same, BecameIdle, BecameActive };

    explicit IdleTimeTracker(std::uint64_t idleAfterMs) : idleAfterMs_(idleAfterMs) {}

    // A new sample. Input since the last sample shows as an idle time that went down.
    Change sample(std::uint64_t sinceInputMs);
    bool idle() const { return idle_; }

  private:
    std::uint64_t idleAfterMs_;
    std::uint64_t last_ = 0;
    bool idle_ = false;
};

}  // namespace vexil::idle
