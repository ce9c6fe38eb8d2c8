#pragma once
// IdleAgent: when the idle agent starts and ends the saver. Fed by an idle source (the
// session became idle / input came back) and by the saver process (it ended); asks its
// host whether the session is locked or an inhibitor holds the screen awake, and has the
// host start and stop the saver. Qt-free: the program's adapters drive it.
//
// A saver that ends on its own (it saw a key) is not started again in the same idle
// period: the agent waits for input and a new idle period first.

namespace vexil::idle {

class IdleAgentHost {
  public:
    virtual ~IdleAgentHost() = default;
    virtual bool sessionLocked() = 0;
    virtual bool screenInhibited() = 0;
    // Starts the saver; false when it could not be started.
    virtual bool startSaver() = 0;
    // Ends the running saver; its end is reported later through IdleAgent::saverExited.
    virtual void stopSaver() = 0;
};

class IdleAgent {
  public:
    enum class State {
        Waiting,  // input came lately: waiting for the session to become idle
        Held,     // idle, but the lock or an inhibitor keeps the saver away
        Running,  // the saver runs
        Spent,    // idle, the saver ended (or did not start): waiting for input
    };
    enum class Hold { None, Locked, Inhibited };

    explicit IdleAgent(IdleAgentHost& host) : host_(host) {}

    void idle();
    void active();
    // Asks again whether the saver may start (an inhibitor ended, the session unlocked,
    // or the host's periodic look while held).
    void recheck();
    void sessionLocked();
    void saverExited();

    State state() const { return state_; }
    Hold hold() const { return hold_; }

  private:
    void tryStart();

    IdleAgentHost& host_;
    State state_ = State::Waiting;
    Hold hold_ = Hold::None;
};

}  // namespace vexil::idle
