#pragma once
// TAnimateThread: paces the frames of one transition. The worker never draws: each
// frame runs StepFrame on the main thread through a synchronised call, and the worker
// waits for it. When its loop ends it hands AnimationComplete to the main thread the
// same way (the termination handler), then ends.
//
// Synchronised calls are queued to the main thread with the host's postToMainThread.
// WaitFor (main thread) runs the queued call itself while it waits, so stopping a
// transition cannot deadlock against a worker that waits for the main thread.

#include <memory>
#include <thread>

namespace vexil {

class TCustomVexilscreen;
class VexilscreenHost;

enum class TThreadPriority {
    tpIdle,
    tpLowest,
    tpLower,
    tpNormal,
    tpHigher,
    tpHighest,
    tpTimeCritical
};

class TAnimateThread {
  public:
    // Starts the worker at once.
    TAnimateThread(TCustomVexilscreen& owner, VexilscreenHost& host, TThreadPriority priority);
    // Terminates and waits for the worker, except when called from inside this thread's
    // own synchronised call, where the worker is left to end by itself.
    ~TAnimateThread();
    TAnimateThread(const TAnimateThread&) = delete;
    TAnimateThread& operator=(const TAnimateThread&) = delete;

    void Terminate();
    // Terminate, and skip the termination handler: the owner has moved on.
    void Abandon();
    // Ends the wait between two frames early, so that the worker looks again at Manual,
    // Stopping and Delay. Callable from any thread.
    void Wake();
    // True while the main thread runs one of this thread's synchronised calls (so the
    // caller is inside it and must not wait for the thread).
    bool InsideCall() const;
    // Main thread: blocks until the worker has ended, running its synchronised calls
    // (including the termination handler) meanwhile.
    void WaitFor();

    struct Channel;

  private:
    std::shared_ptr<Channel> channel_;
    std::thread worker_;
};

}  // namespace vexil
