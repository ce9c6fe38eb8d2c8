/*
 * Turns settings into exit options and decides, per input event, whether to try exiting, whether
 * to swallow the event and how much mouse allowance remains. The caller passes that allowance back
 * in on the next call.
 */
#include "saverwindow/ExitRule.h"

#include "app/SaverSetting.h"

namespace vexil {

ExitOptions ExitOptionsFrom(const TSaverSetting& s) {
    return {s.MouseMove != 0, s.MousePress != 0, s.KeyboardPress != 0, s.ShowCursor != 0,
            s.OnlyEscKeyExit != 0};
}

bool NoExitEventSet(const ExitOptions& o) {
    return !o.MouseMove && !o.MousePress && !o.KeyboardPress && !o.OnlyEscKeyExit;
}

ExitDecision ExitRule(const InputEvent& event, const ExitOptions& o, int mouseAllowance) {
    // The allowance carries over unchanged unless a counted mouse move uses it.
    ExitDecision d{false, false, mouseAllowance};
    // With a visible cursor or Escape as the only way out, the mouse never ends the saver.
    const bool mouseIgnored = o.ShowCursor || o.OnlyEscKeyExit;
    switch (event.kind) {
        case InputKind::MouseMove:
            if (mouseIgnored || !o.MouseMove) break;
            // With an allowance of 6, the first six moves only count down; the seventh, at 0, asks
            // to exit.
            if (d.mouseAllowance > 0)
                --d.mouseAllowance;
            else
                d.tryExit = true;
            break;
        case InputKind::LeftButtonDown:
        case InputKind::RightButtonDown:
            if (mouseIgnored || !o.MousePress) break;
            d.tryExit = true;
            d.handled = true;
            break;
        case InputKind::OtherButtonDown:
            break;
        case InputKind::KeyDown:
            if (o.OnlyEscKeyExit)
                d.tryExit = event.code == kEscapeKey;
            else
                d.tryExit = o.ShowCursor || o.KeyboardPress || NoExitEventSet(o);
            break;
        case InputKind::SystemCommand:
            // Only the start-the-saver command is swallowed; every other command passes through.
            d.handled = event.code == kScreenSaveCommand;
            break;
    }
    return d;
}

}  // namespace vexil
