/*
 * Moves the agent between Waiting, Held, Running and Spent on each event, and asks the host
 * through tryStart whether the saver may start.
 */
#include "IdleAgent.h"

namespace vexil::idle {

void IdleAgent::idle() {
    if (state_ == State::Waiting || state_ == State::Held) tryStart();
}

void IdleAgent::active() {
    if (state_ == State::Running) host_.stopSaver();
    state_ = State::Waiting;
    hold_ = Hold::None;
}

void IdleAgent::recheck() {
    if (state_ == State::Held) tryStart();
}

void IdleAgent::sessionLocked() {
    if (state_ != State::Running) return;
    host_.stopSaver();
    state_ = State::Held;
    hold_ = Hold::Locked;
}

void IdleAgent::saverExited() {
    // A saver that ends while Running leaves the agent Spent, so idle() does nothing until
    // active() resets it to Waiting.
    if (state_ == State::Running) state_ = State::Spent;
}

void IdleAgent::tryStart() {
    // The lock first: a locked session is never asked about inhibitors.
    if (host_.sessionLocked()) {
        state_ = State::Held;
        hold_ = Hold::Locked;
    } else if (host_.screenInhibited()) {
        state_ = State::Held;
        hold_ = Hold::Inhibited;
    } else {
        hold_ = Hold::None;
        state_ = host_.startSaver() ? State::Running : State::Spent;
    }
}

}  // namespace vexil::idle
