#pragma once
// SaverForm: what every full-screen saver window shares (image, Flash, video, web). On
// its own it covers the screen (one monitor, mirrored on the others, or all monitors),
// hides the cursor, marks the saver as running and watches every input event of the
// process through the exit rule; an exit event runs the window's exit attempt, which asks
// for the screensaver password where one is set. Hosted by XScreenSaver it only draws
// into the daemon's window: the daemon owns input, locking and exit, so the window
// installs no input filter, checks no password and grabs nothing.
//
// Threading: main thread. Ownership: the window owns its timers, filter and content.

#include <QTimer>
#include <QWidget>

#include <memory>

#include "app/Startup.h"
#include "saverwindow/ExitRule.h"

namespace vexil {

class SaverForm : public QWidget {
    Q_OBJECT
  public:
    explicit SaverForm(StartupGlobals& globals, int mouseTimerMs = 1000);
    ~SaverForm() override;

    // FormShow: places and shows the window, then starts its content.
    virtual void showSaver();
    // The exit attempt: password check (not when hosted), then close.
    virtual void TryExit();

    int MouseAllowance() const { return mouseAllowance_; }
    bool hosted() const { return globals_.hostWindow != 0; }
    // Applies the exit rule to one input event; true when the event is swallowed.
    bool ApplicationEvents1Message(const InputEvent& event);

    QTimer MouseTimer;

  protected:
    // What an exit attempt does with the cursor around the password check.
    enum class ExitCursor {
        ShownForCheck,  // shown first, the check manages it, hidden again on a refusal
        ShownOnce,      // shown first; the check manages it unless "ShowCursor" is set
        LeftToCheck,    // not shown first; the check manages it unless "ShowCursor" is set
    };
    virtual ExitCursor exitCursor() const { return ExitCursor::ShownForCheck; }
    // Whether the show stays on the primary monitor (mirrored on the others). Each saver
    // kind reads its own key ("ImageSameMonitor" here, "VideoSameMonitor", ...).
    virtual bool sameMonitor() const { return globals_.settings.ImageSameMonitor != 0; }
    // Hides the cursor once more where the window hides it (not with "ShowCursor", not
    // hosted, not during an exit attempt): for windows whose players may have shown it.
    void hideCursorAgain();
    // The kind's own content, started after the window is placed and stopped on close.
    virtual void startContent() {}
    virtual void stopContent() {}
    void closeEvent(QCloseEvent* event) override;
    void FormClose();

    StartupGlobals& globals_;

  private:
    class InputFilter;
    void MouseTimerTimer() { mouseAllowance_ = kMouseAllowance; }
    void placeOnMonitors();
    void setInputWatched(bool watched);
    void setCursorHidden(bool hidden);

    std::unique_ptr<InputFilter> filter_;
    int mouseAllowance_ = kMouseAllowance;
    bool inExit_ = false;
    bool running_ = false;  // shown and not yet closed
    bool cursorHidden_ = false;
};

}  // namespace vexil
