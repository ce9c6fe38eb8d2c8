/*
 * Checks three choices made for the saver: which picture index follows the current one for each
 * sequence code, which effect is drawn from an EffectSet, and the step and delay a speed setting
 * maps to. The tests that draw at random call RandomSeed first.
 */
#include "saver/driver/ShowChoices.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/Random.h"

namespace vexil {
namespace {

TEST(NextPictureIndex, InOrderAndIntelligentRandomStepAndWrap) {
    // Codes 0, 2, 5 and 255 must all step the same way, so only code 1 gets its own test below.
    for (int sequence : {0, 2, 5, 255}) {  // a code outside the three shows in order
        int index = -1;
        std::vector<int> seen;
        // Starting from -1, the index goes -1→0→1→2, and with a count of 3 it wraps back to 0; the
        // chained assignment feeds each result into the next call.
        for (int i = 0; i < 7; ++i) seen.push_back(index = NextPictureIndex(sequence, index, 3));
        EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0, 1, 2, 0})) << "sequence " << sequence;
        // An index beyond the list (the list shrank) starts over.
        EXPECT_EQ(NextPictureIndex(sequence, 9, 3), 0);
    }
}

TEST(NextPictureIndex, ShuffleNeverRepeatsAndReachesEveryPicture) {
    RandomSeed(7);
    // With a single picture, the rule that a draw differs from the last one gives way: index 0
    // follows 0.
    EXPECT_EQ(NextPictureIndex(1, 0, 1), 0);  // one picture repeats
    int index = -1;
    for (int i = 0; i < 20; ++i) {
        // Two pictures leave only one other index, so a correct shuffle must alternate on every
        // step after the first.
        int next = NextPictureIndex(1, index, 2);
        if (index >= 0) {
            EXPECT_NE(next, index);  // two pictures alternate
        }
        index = next;
    }
    std::set<int> seen;
    // 500 draws over 5 pictures must each differ from the previous index and stay in [0, 5);
    // together they must reach all five.
    for (int i = 0; i < 500; ++i) {
        int next = NextPictureIndex(1, index, 5);
        ASSERT_NE(next, index);
        ASSERT_GE(next, 0);
        ASSERT_LT(next, 5);
        seen.insert(index = next);
    }
    EXPECT_EQ(seen.size(), 5u);
}

TEST(ChooseEffect, DrawsOnlyMembersOfOneToHundredFifty) {
    RandomSeed(3);
    // An empty set yields 0, which the tests treat as "no effect".
    EXPECT_EQ(ChooseEffect(EffectSet{}), 0);
    EXPECT_EQ(ChooseEffect(ParseEffectList("0,151,")), 0);  // nothing drawable: no effect
    EXPECT_EQ(ChooseEffect(ParseEffectList("7,")), 7);
    EXPECT_EQ(ChooseEffect(ParseEffectList("0,7,151,")), 7);

    EffectSet all = ParseEffectList("");
    for (int e = 1; e <= 150; ++e) all.set(e);
    std::vector<int> counts(151);
    // 30000 draws over 150 effects come to about 200 per effect, so a floor of 100 catches an
    // effect that is never or rarely drawn without making the test flaky.
    for (int i = 0; i < 30000; ++i) ++counts[ChooseEffect(all)];
    EXPECT_EQ(counts[0], 0);
    for (int e = 1; e <= 150; ++e) EXPECT_GT(counts[e], 100) << e;  // about 200 each
}

TEST(SpeedFor, TableAndOtherValues) {
    // Rows are {step, delay} for speeds 1 through 5, indexed by speed - 1.
    const int expected[][2] = {{10, 1}, {6, 20}, {4, 30}, {2, 30}, {1, 30}};
    for (int speed = 1; speed <= 5; ++speed) {
        auto s = SpeedFor(speed);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->step, expected[speed - 1][0]);
        EXPECT_EQ(s->delay, expected[speed - 1][1]);
    }
    // Speeds outside 1..5 give a false result rather than a table row.
    EXPECT_FALSE(SpeedFor(0));
    EXPECT_FALSE(SpeedFor(9));
}

}  // namespace
}  // namespace vexil
