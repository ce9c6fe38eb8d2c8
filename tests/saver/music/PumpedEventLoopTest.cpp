// PumpedEventLoop: timers by the injected clock, tasks posted from other threads.

#include <gtest/gtest.h>

#include <thread>

#include "saver/music/PumpedEventLoop.h"

namespace vexil {
namespace {

using namespace std::chrono_literals;

// The loop reads time only through the lambda, which captures `now` by reference, so time moves
// only when the test changes `now`, and pump() runs whatever is due at that value. Traced: enabled
// at 0 with a 1000ms interval, the timer is due at 1000. At 999 nothing fires, at 1000 it fires
// once, and at 2000 it fires again, giving 2.
TEST(PumpedEventLoopTest, TimerFiresEveryIntervalWhileEnabled) {
    PumpedEventLoop::Clock::time_point now{};
    PumpedEventLoop loop([&] { return now; });
    int fired = 0;
    auto timer = loop.createTimer([&] { ++fired; });
    timer->setInterval(1000ms);
    loop.pump();
    // An interval alone schedules nothing: nextTimerDue stays empty until the timer is enabled.
    EXPECT_FALSE(loop.nextTimerDue());

    timer->setEnabled(true);
    EXPECT_EQ(loop.nextTimerDue(), now + 1000ms);
    now += 999ms;
    loop.pump();
    EXPECT_EQ(fired, 0);
    now += 1ms;
    loop.pump();
    now += 1000ms;
    loop.pump();
    EXPECT_EQ(fired, 2);

    // Once disabled, the timer stays silent even after five more intervals pass.
    timer->setEnabled(false);
    now += 5000ms;
    loop.pump();
    EXPECT_EQ(fired, 2);
}

// The first handler destroys the second timer while both are due in the same pump. The loop must
// then skip the second timer's handler instead of calling into a destroyed timer.
TEST(PumpedEventLoopTest, HandlerMayDestroyAnotherTimer) {
    PumpedEventLoop::Clock::time_point now{};
    PumpedEventLoop loop([&] { return now; });
    std::unique_ptr<Timer> second;
    int secondFired = 0;
    auto first = loop.createTimer([&] { second.reset(); });
    second = loop.createTimer([&] { ++secondFired; });
    for (Timer* t : {first.get(), second.get()}) {
        t->setInterval(10ms);
        t->setEnabled(true);
    }
    now += 10ms;
    loop.pump();
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(secondFired, 0);
}

TEST(PumpedEventLoopTest, TasksPostedFromAnotherThreadRunOnThePumpingThread) {
    PumpedEventLoop loop;
    const auto mainThread = std::this_thread::get_id();
    std::vector<int> order;
    std::thread::id ranOn;
    std::thread poster([&] {
        loop.post([&] { order.push_back(1); });
        loop.post([&] {
            order.push_back(2);
            ranOn = std::this_thread::get_id();
        });
    });
    // runUntil pumps on the calling thread until the predicate holds or 5s pass, and reports
    // whether it held. So both tasks run here, in the order they were posted.
    EXPECT_TRUE(loop.runUntil([&] { return order.size() == 2; }, 5s));
    // The poster thread may still be running when runUntil returns, so it is joined before its
    // captures go out of scope.
    poster.join();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(ranOn, mainThread);
}

}  // namespace
}  // namespace vexil
