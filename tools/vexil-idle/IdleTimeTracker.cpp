#include "IdleTimeTracker.h"

namespace vexil::idle {

IdleTimeTracker::Change IdleTimeTracker::sample(std::uint64_t sinceInputMs) {
    const bool inputCame = sinceInputMs < last_;
    last_ = sinceInputMs;
    if (idle_ && (inputCame || sinceInputMs < idleAfterMs_)) {
        idle_ = false;
        // Input and a full idle period both between two samples: still report the input,
        // the next sample reports the idle period.
        return Change::BecameActive;
    }
    if (!idle_ && sinceInputMs >= idleAfterMs_) {
        idle_ = true;
        return Change::BecameIdle;
    }
    return Change::Same;
}

}  // namespace vexil::idle
