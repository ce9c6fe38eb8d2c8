#pragma once
// The exit rule every saver window applies to the input of its process: which input ends
// the saver (through the window's exit attempt), which input is swallowed, and how many
// mouse moves are forgiven per timer period. Pure: the caller keeps the allowance.

#include <cstdint>

namespace vexil {

struct TSaverSetting;

inline constexpr int kMouseAllowance = 6;  // moves ignored per MouseTimer period
inline constexpr int kEscapeKey = 27;
inline constexpr int kScreenSaveCommand = 0xF140;  // the system's "start the saver" command

enum class InputKind {
    MouseMove,
    LeftButtonDown,
    RightButtonDown,
    OtherButtonDown,
    KeyDown,
    SystemCommand
};

struct InputEvent {
    InputKind kind;
    int code = 0;  // virtual key for KeyDown, command code for SystemCommand
};

struct ExitOptions {
    bool MouseMove = false;
    bool MousePress = true;
    bool KeyboardPress = true;
    bool ShowCursor = false;
    bool OnlyEscKeyExit = false;
};

ExitOptions ExitOptionsFrom(const TSaverSetting& settings);
// True when none of the four exit options is set (then any key ends the saver).
bool NoExitEventSet(const ExitOptions& options);

struct ExitDecision {
    bool tryExit = false;  // run the window's exit attempt
    bool handled = false;  // swallow the event
    int mouseAllowance = kMouseAllowance;
};

ExitDecision ExitRule(const InputEvent& event, const ExitOptions& options, int mouseAllowance);

}  // namespace vexil
