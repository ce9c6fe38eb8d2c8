// The idle agent's rules, driven through event sequences with a host that records what it
// was asked to do.
#include "IdleAgent.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace vexil::idle {
namespace {

class RecordingHost : public IdleAgentHost {
  public:
    bool sessionLocked() override { return locked; }
    bool screenInhibited() override { return inhibited; }
    bool startSaver() override {
        calls += "start ";
        return startWorks;
    }
    void stopSaver() override { calls += "stop "; }

    bool locked = false, inhibited = false, startWorks = true;
    std::string calls;
};

// Events: I idle, A active, R recheck, L session locks, X saver exits by itself;
// +i/-i an inhibitor is taken/given back, +l/-l the session is locked/unlocked (as the
// host would answer), !s the saver cannot be started.
void Play(IdleAgent& agent, RecordingHost& host, const std::string& script) {
    std::istringstream events(script);
    for (std::string e; events >> e;) {
        if (e == "I")
            agent.idle();
        else if (e == "A")
            agent.active();
        else if (e == "R")
            agent.recheck();
        else if (e == "L")
            agent.sessionLocked();
        else if (e == "X")
            agent.saverExited();
        else if (e == "+i" || e == "-i")
            host.inhibited = e[0] == '+';
        else if (e == "+l" || e == "-l")
            host.locked = e[0] == '+';
        else if (e == "!s")
            host.startWorks = false;
        else
            FAIL() << "unknown event " << e;
    }
}

struct Case {
    const char* name;
    const char* script;
    const char* calls;  // what the host was asked, in order
    IdleAgent::State state;
    IdleAgent::Hold hold = IdleAgent::Hold::None;
};

using S = IdleAgent::State;
using H = IdleAgent::Hold;

const Case kCases[] = {
    {"IdleStartsTheSaver", "I", "start ", S::Running},
    {"InputEndsIt", "I A", "start stop ", S::Waiting},
    {"TheEndOfAStoppedSaverChangesNothing", "I A X", "start stop ", S::Waiting},
    {"NextIdlePeriodStartsItAgain", "I A X I", "start stop start ", S::Running},
    {"InputWhileWaitingDoesNothing", "A A", "", S::Waiting},
    {"RepeatedIdleStartsOnce", "I I R", "start ", S::Running},
    // A saver that saw the key itself is not started again until input and a new idle period.
    {"ASaverEndedByItselfWaitsForInput", "I X I R", "start ", S::Spent},
    {"AfterInputAndIdleItStartsAgain", "I X A I", "start start ", S::Running},
    {"AFailedStartWaitsForInput", "!s I I R", "start ", S::Spent},
    {"AnInhibitorKeepsItAway", "+i I", "", S::Held, H::Inhibited},
    {"ItComesWhenTheInhibitorGoes", "+i I R -i R", "start ", S::Running},
    {"ANewIdleNotificationAsksAgain", "+i I -i I", "start ", S::Running},
    {"InputWhileHeldStartsNothingLater", "+i I A -i R", "", S::Waiting},
    {"ALockedSessionKeepsItAway", "+l I R", "", S::Held, H::Locked},
    {"TheLockOutranksAnInhibitor", "+l +i I", "", S::Held, H::Locked},
    {"AfterUnlockIdleStillStartsIt", "+l I -l R", "start ", S::Running},
    {"ALockWhileItRunsEndsIt", "I +l L", "start stop ", S::Held, H::Locked},
    {"TheLockedSaversEndIsNoOwnEnd", "I +l L X -l R", "start stop start ", S::Running},
    {"ALockWhileWaitingDoesNothing", "L", "", S::Waiting},
    {"AnInhibitorTakenWhileItRunsLeavesIt", "I +i R", "start ", S::Running},
};

class IdleAgentCases : public ::testing::TestWithParam<Case> {};

TEST_P(IdleAgentCases, Play) {
    const Case& c = GetParam();
    RecordingHost host;
    IdleAgent agent(host);
    Play(agent, host, c.script);
    EXPECT_EQ(host.calls, c.calls) << c.script;
    EXPECT_EQ(agent.state(), c.state) << c.script;
    EXPECT_EQ(agent.hold(), c.hold) << c.script;
}

INSTANTIATE_TEST_SUITE_P(Sequences, IdleAgentCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexil::idle
