#include "transition/core/AnimateThread.h"

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>

#include "transition/core/Vexilscreen.h"
#include "transition/core/VexilscreenHost.h"
#include "transition/core/Wakeup.h"

#include "transition/core/NoBlocking.h"

namespace vexil {

// State shared by the worker, the main thread and calls still queued on the main
// thread; it outlives whichever of them ends last.
struct TAnimateThread::Channel {
    std::mutex mutex;
    std::condition_variable changed;
    std::function<void()> pending;  // the synchronised call waiting for the main thread
    bool callDone = false;
    bool callFailed = false;
    bool inCall = false;    // the main thread is running a call right now
    bool finished = false;  // the worker has left its loop and handler
    std::atomic<bool> terminated{false};
    std::atomic<bool> abandoned{false};
    Wakeup wake;  // signalled when the reasons to end or the pace may have changed

    // Main thread: runs the pending call, if any, and releases the worker.
    void runPending() {
        std::function<void()> call;
        {
            std::lock_guard lock(mutex);
            if (!pending) return;
            call = std::move(pending);
            pending = nullptr;
            inCall = true;
        }
        bool failed = false;
        try {
            call();
        } catch (...) {
            // Reported to the worker, which swallows it: one failed frame must not end
            // the transition.
            failed = true;
        }
        std::lock_guard lock(mutex);
        inCall = false;
        callDone = true;
        callFailed = failed;
        changed.notify_all();
    }

    // Worker: runs `call` on the main thread and waits for it. False when it failed.
    bool synchronize(VexilscreenHost& host, std::shared_ptr<Channel> self,
                     std::function<void()> call) {
        {
            std::lock_guard lock(mutex);
            pending = std::move(call);
            callDone = false;
            changed.notify_all();  // a WaitFor on the main thread runs it at once
        }
        host.postToMainThread([weak = std::weak_ptr<Channel>(self)] {
            if (auto channel = weak.lock()) channel->runPending();
        });
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return callDone; });
        return !callFailed;
    }
};

namespace {

void applyPriority(TThreadPriority priority) {
    // Only lowering works without privileges; a refused raise leaves the default.
    static const int kNice[] = {19, 10, 5, 0, -5, -10, -15};
    int nice = kNice[static_cast<int>(priority)];
    if (nice != 0) setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), nice);
}

bool atEnd(const TCustomVexilscreen& owner) {
    return owner.Reverse() ? owner.Progress() == 0 : owner.Progress() == 100;
}

// Waits out the rest of Delay since t0. Terminate, Manual, Stop and a new Delay signal
// the wake-up, so the wait ends as soon as one of them happens.
void pace(VexilscreenHost& host, const TCustomVexilscreen& owner, TAnimateThread::Channel& channel,
          uint64_t t0) {
    for (;;) {
        if (channel.terminated || owner.Manual() || owner.Stopping()) return;
        int64_t left = int64_t(owner.Delay()) - int64_t(host.tickCount() - t0);
        if (left <= 0) return;
        host.waitMs(int(left), channel.wake);
    }
}

void run(std::shared_ptr<TAnimateThread::Channel> channel, TCustomVexilscreen& owner,
         VexilscreenHost& host, TThreadPriority priority) {
    applyPriority(priority);
    while (!channel->terminated && !owner.Manual() && !owner.Stopping()) {
        uint64_t t0 = host.tickCount();
        channel->synchronize(host, channel, [&owner, channel] {
            if (!channel->terminated && !owner.Stopping()) owner.StepFrame();
        });
        if (channel->terminated) break;  // the owner may have let go of us
        if (atEnd(owner))
            channel->terminated = true;
        else
            pace(host, owner, *channel, t0);
    }
    // An abandoned thread touches neither its owner nor the host again: they may be gone.
    if (!channel->abandoned) {
        channel->synchronize(host, channel, [&owner, channel] {
            if (!channel->abandoned) owner.AnimationComplete();
        });
    }
    std::lock_guard lock(channel->mutex);
    channel->finished = true;
    channel->changed.notify_all();
}

}  // namespace

TAnimateThread::TAnimateThread(TCustomVexilscreen& owner, VexilscreenHost& host,
                               TThreadPriority priority)
    : channel_(std::make_shared<Channel>()) {
    worker_ = std::thread(run, channel_, std::ref(owner), std::ref(host), priority);
}

TAnimateThread::~TAnimateThread() {
    if (InsideCall()) {
        // The worker waits for the call we are inside; it ends once that returns.
        Abandon();
        worker_.detach();
        return;
    }
    Terminate();
    WaitFor();
}

void TAnimateThread::Terminate() {
    channel_->terminated = true;
    channel_->wake.signal();
}

void TAnimateThread::Abandon() {
    channel_->abandoned = true;
    Terminate();
}

void TAnimateThread::Wake() {
    channel_->wake.signal();
}

bool TAnimateThread::InsideCall() const {
    std::lock_guard lock(channel_->mutex);
    return channel_->inCall;
}

void TAnimateThread::WaitFor() {
    std::unique_lock lock(channel_->mutex);
    for (;;) {
        channel_->changed.wait(lock, [&] { return channel_->pending || channel_->finished; });
        if (channel_->pending) {
            lock.unlock();
            channel_->runPending();
            lock.lock();
            continue;
        }
        break;
    }
    lock.unlock();
    if (worker_.joinable()) worker_.join();
}

}  // namespace vexil
