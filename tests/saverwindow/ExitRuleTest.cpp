/*
 * Checks ExitRule, which decides from one input event, the exit options and the moves still
 * forgiven whether the saver should try to exit and whether the event is swallowed. A table covers
 * single events, one test threads each returned allowance into the next call as a caller must, and
 * one checks ExitOptionsFrom and NoExitEventSet on a TSaverSetting. Each constant differs from
 * ExitOptions' defaults only in the fields it names.
 */
#include "saverwindow/ExitRule.h"

#include <gtest/gtest.h>

#include "app/SaverSetting.h"

namespace vexil {
namespace {

constexpr ExitOptions kDefaults{};  // click or any key ends; moving does not
constexpr ExitOptions kMove{.MouseMove = true};
constexpr ExitOptions kMoveOnly{.MouseMove = true, .MousePress = false, .KeyboardPress = false};
// The rows show OnlyEscKeyExit outweighing MouseMove: moves and clicks are ignored, and Escape is
// the only key that exits.
constexpr ExitOptions kEscOnly{.MouseMove = true, .OnlyEscKeyExit = true};
// KeyboardPress is off, yet the rows show any key still exits with ShowCursor, while moves and
// clicks are ignored.
constexpr ExitOptions kCursor{.MouseMove = true, .KeyboardPress = false, .ShowCursor = true};
// No exit event is set; the rows show ExitRule then lets any key end the saver rather than none.
constexpr ExitOptions kNone{.MousePress = false, .KeyboardPress = false};
constexpr ExitOptions kPressOnly{.KeyboardPress = false};

constexpr InputEvent kMoveEvent{InputKind::MouseMove};
constexpr InputEvent kLeft{InputKind::LeftButtonDown};
constexpr InputEvent kRight{InputKind::RightButtonDown};
constexpr InputEvent kMiddle{InputKind::OtherButtonDown};
constexpr InputEvent kKeyA{InputKind::KeyDown, 'A'};
constexpr InputEvent kEsc{InputKind::KeyDown, kEscapeKey};

// One case: `event` under `options` with `allowance` moves left, and the expected decision.
// handled true means the event is swallowed rather than passed on; allowanceAfter is what the
// caller keeps.
struct Row {
    const char* name;
    ExitOptions options;
    InputEvent event;
    int allowance;
    bool tryExit, handled;
    int allowanceAfter;
};

// The allowance falls only when a move counts: 6 becomes 5, 1 becomes 0, and at 0 the move exits
// and it stays 0. Clicks and keys return it unchanged.
const Row kRows[] = {
    // mouse move
    {"move ignored when MouseMove is off", kDefaults, kMoveEvent, 6, false, false, 6},
    {"move uses up the allowance", kMove, kMoveEvent, 6, false, false, 5},
    {"last forgiven move", kMove, kMoveEvent, 1, false, false, 0},
    {"move beyond the allowance exits, passed on", kMove, kMoveEvent, 0, true, false, 0},
    {"move ignored with ShowCursor", kCursor, kMoveEvent, 0, false, false, 0},
    {"move ignored with OnlyEscKeyExit", kEscOnly, kMoveEvent, 0, false, false, 0},
    // buttons
    {"left click exits and is swallowed", kDefaults, kLeft, 6, true, true, 6},
    {"right click exits and is swallowed", kDefaults, kRight, 6, true, true, 6},
    {"middle click never exits", kDefaults, kMiddle, 6, false, false, 6},
    {"click ignored when MousePress is off", kMoveOnly, kLeft, 6, false, false, 6},
    {"click ignored with ShowCursor", kCursor, kLeft, 6, false, false, 6},
    {"click ignored with OnlyEscKeyExit", kEscOnly, kRight, 6, false, false, 6},
    // keys
    {"any key exits by default", kDefaults, kKeyA, 6, true, false, 6},
    {"key ignored when only the mouse ends the saver", kMoveOnly, kKeyA, 6, false, false, 6},
    {"key ignored when only clicks end the saver", kPressOnly, kKeyA, 6, false, false, 6},
    {"any key exits with ShowCursor, KeyboardPress off", kCursor, kKeyA, 6, true, false, 6},
    {"any key exits with no exit option at all", kNone, kKeyA, 6, true, false, 6},
    {"OnlyEscKeyExit: other keys ignored", kEscOnly, kKeyA, 6, false, false, 6},
    {"OnlyEscKeyExit: Escape exits", kEscOnly, kEsc, 6, true, false, 6},
    // the system's screen-saver command
    {"start-saver command swallowed",
     kDefaults,
     {InputKind::SystemCommand, 0xF140},
     6,
     false,
     true,
     6},
    {"other system commands pass",
     kDefaults,
     {InputKind::SystemCommand, 0xF141},
     6,
     false,
     false,
     6},
};

TEST(ExitRule, EveryRow) {
    for (const Row& row : kRows) {
        ExitDecision d = ExitRule(row.event, row.options, row.allowance);
        EXPECT_EQ(d.tryExit, row.tryExit) << row.name;
        EXPECT_EQ(d.handled, row.handled) << row.name;
        EXPECT_EQ(d.mouseAllowance, row.allowanceAfter) << row.name;
    }
}

// Passes only if kMouseAllowance is 6: six forgiven moves count it from 6 down to 0, so the
// seventh finds 0 and exits.
TEST(ExitRule, SeventhMoveInOnePeriodEnds) {
    int allowance = kMouseAllowance;
    for (int move = 1; move <= 6; ++move) {
        ExitDecision d = ExitRule(kMoveEvent, kMove, allowance);
        ASSERT_FALSE(d.tryExit) << move;
        allowance = d.mouseAllowance;
    }
    EXPECT_TRUE(ExitRule(kMoveEvent, kMove, allowance).tryExit);
}

TEST(ExitRule, OptionsFromSettings) {
    TSaverSetting s;
    // A default TSaverSetting has an exit event; clearing MousePress and KeyboardPress leaves
    // none, so MouseMove must default to off.
    EXPECT_FALSE(NoExitEventSet(ExitOptionsFrom(s)));
    s.MousePress = s.KeyboardPress = 0;
    EXPECT_TRUE(NoExitEventSet(ExitOptionsFrom(s)));
    // OnlyEscKeyExit counts as an exit event on its own, even with both presses off.
    s.OnlyEscKeyExit = 1;
    EXPECT_FALSE(NoExitEventSet(ExitOptionsFrom(s)));
    EXPECT_TRUE(ExitOptionsFrom(s).OnlyEscKeyExit);
}

}  // namespace
}  // namespace vexil
