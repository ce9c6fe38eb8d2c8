// From polled "time since input" samples to idle and active events.
#include "IdleTimeTracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexil::idle {
namespace {

using C = IdleTimeTracker::Change;

struct Case {
    const char* name;
    std::vector<std::uint64_t> samples;  // ms since input, one per poll; idle after 2000
    std::vector<C> changes;
};

const Case kCases[] = {
    {"QuietUntilTheIdleTime", {0, 1000, 1999}, {C::Same, C::Same, C::Same}},
    {"IdleOnceAtTheIdleTime", {1000, 2000, 3000, 4000}, {C::Same, C::BecameIdle, C::Same, C::Same}},
    {"InputEndsTheIdlePeriod", {2000, 3000, 150}, {C::BecameIdle, C::Same, C::BecameActive}},
    // Input between two polls that still left the time above the idle time (a long poll
    // interval): the time went down, so input came.
    {"InputSeenByTheTimeGoingDown", {5000, 2500}, {C::BecameIdle, C::BecameActive}},
    {"AndTheNextPollIsIdleAgain",
     {5000, 2500, 3500},
     {C::BecameIdle, C::BecameActive, C::BecameIdle}},
    {"InputWhileActiveIsNoEvent", {1500, 100, 1900}, {C::Same, C::Same, C::Same}},
    {"AlreadyIdleAtTheFirstPoll", {60000}, {C::BecameIdle}},
};

class IdleTimeTrackerCases : public ::testing::TestWithParam<Case> {};

TEST_P(IdleTimeTrackerCases, Samples) {
    IdleTimeTracker tracker(2000);
    std::vector<C> changes;
    for (std::uint64_t sample : GetParam().samples) changes.push_back(tracker.sample(sample));
    EXPECT_EQ(changes, GetParam().changes);
}

INSTANTIATE_TEST_SUITE_P(Polls, IdleTimeTrackerCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexil::idle
