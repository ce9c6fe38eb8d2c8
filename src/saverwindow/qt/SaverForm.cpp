#include "saverwindow/qt/SaverForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include "app/Password.h"
#include "platform/Random.h"
#include "platform/SaverRunning.h"
#include "saverwindow/qt/ForeignWindow.h"
#include "saverwindow/qt/Monitors.h"
#include "saverwindow/qt/MultiScreenForm.h"
#include "saverwindow/qt/WindowLook.h"

namespace vexil {

namespace {

// Escape is virtual key 27; no other Qt key may look like it.
int virtualKey(int qtKey) {
    return qtKey == Qt::Key_Escape ? kEscapeKey : (qtKey == kEscapeKey ? -1 : qtKey);
}

// The exit rule's view of a Qt event; nothing for events the rule does not watch. Only
// events addressed to native windows count, so that an event forwarded on to a widget
// is not seen twice; and only those from the window system: the browser engine sends its
// own windows key presses (a Tab each time a page moves to a new renderer process).
std::optional<InputEvent> inputEventOf(QObject* receiver, QEvent* event) {
    if (!receiver->isWindowType() || !event->spontaneous()) return std::nullopt;
    switch (event->type()) {
        case QEvent::MouseMove:
            return InputEvent{InputKind::MouseMove};
        case QEvent::MouseButtonPress:
            switch (static_cast<QMouseEvent*>(event)->button()) {
                case Qt::LeftButton:
                    return InputEvent{InputKind::LeftButtonDown};
                case Qt::RightButton:
                    return InputEvent{InputKind::RightButtonDown};
                default:
                    return InputEvent{InputKind::OtherButtonDown};
            }
        case QEvent::KeyPress:
            return InputEvent{InputKind::KeyDown,
                              virtualKey(static_cast<QKeyEvent*>(event)->key())};
        default:
            return std::nullopt;
    }
}

}  // namespace

// ApplicationEvents1: every event of the process passes here first.
class SaverForm::InputFilter : public QObject {
  public:
    explicit InputFilter(SaverForm& form) : form_(form) {}
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (auto input = inputEventOf(receiver, event))
            return form_.ApplicationEvents1Message(*input);
        return false;
    }

  private:
    SaverForm& form_;
};

SaverForm::SaverForm(StartupGlobals& globals, int mouseTimerMs) : globals_(globals) {
    setWindowTitle(tr("Screensaver"));
    PaintSolid(this, 0);
    RandomizeFromClock();  // FormCreate
    MouseTimer.setInterval(mouseTimerMs);
    connect(&MouseTimer, &QTimer::timeout, this, [this] { MouseTimerTimer(); });
    MouseTimer.start();
}

SaverForm::~SaverForm() {
    setInputWatched(false);
    if (running_) FormClose();
}

void SaverForm::showSaver() {
    if (hosted() && !EmbedInForeignWindow(this, globals_.hostWindow)) {
        EndForGoneHost();
        return;
    }
    running_ = true;
    if (!hosted()) {
        SetSaverRunning(globals_.parentWindow == 0);
        setCursorHidden(!globals_.settings.ShowCursor && SaverRunning());
        placeOnMonitors();
    }
    startContent();
    if (!hosted()) {
        setInputWatched(true);
        grabKeyboard();
    }
}

void SaverForm::placeOnMonitors() {
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    size_t primary = 0;
    const SaverPlacement placement = PlaceSaver(MonitorRects(&primary), primary, sameMonitor());
    setGeometry(placement.window);
    if (placement.fullScreen)
        showFullScreen();
    else
        show();
    if (!placement.mirrors.empty()) {
        SetMirroredWindow(this);
        CreateMirrorWindows(placement.mirrors);
    }
    SetTopmost(this, true);
    activateWindow();
}

void SaverForm::setInputWatched(bool watched) {
    if (watched && !filter_) {
        filter_ = std::make_unique<InputFilter>(*this);
        qApp->installEventFilter(filter_.get());
    } else if (!watched && filter_) {
        qApp->removeEventFilter(filter_.get());
        filter_.reset();
    }
}

bool SaverForm::ApplicationEvents1Message(const InputEvent& event) {
    // Input for the password dialog of a running exit attempt, or for a message box the
    // window shows, passes untouched. The window itself may be the modal one: the builder
    // shows its Flash and video previews modally.
    const QWidget* modal = QApplication::activeModalWidget();
    if (!isVisible() || inExit_ || (modal && modal != this)) return false;
    ExitDecision d = ExitRule(event, ExitOptionsFrom(globals_.settings), mouseAllowance_);
    mouseAllowance_ = d.mouseAllowance;
    if (d.tryExit) TryExit();
    return d.handled;
}

void SaverForm::TryExit() {
    if (hosted()) {
        close();
        return;
    }
    inExit_ = true;
    SetTopmost(this, false);  // lets the password dialog come above the window
    releaseKeyboard();
    const ExitCursor cursor = exitCursor();
    if (cursor != ExitCursor::LeftToCheck) setCursorHidden(false);
    const bool checkShowsCursor =
        cursor == ExitCursor::ShownForCheck || !globals_.settings.ShowCursor;
    const auto showCursor = [](bool show) { ShowCursorCounted(show); };
    const bool mayEnd =
        checkShowsCursor ? VerifyPassword(winId(), showCursor) : VerifyPassword(winId());
    inExit_ = false;
    if (mayEnd) {
        close();
        return;
    }
    SetTopmost(this, true);
    // The other kinds leave it to their next tick (hideCursorAgain).
    if (cursor == ExitCursor::ShownForCheck) setCursorHidden(!globals_.settings.ShowCursor);
    grabKeyboard();
    mouseAllowance_ = kMouseAllowance;
}

void SaverForm::closeEvent(QCloseEvent* event) {
    if (running_) FormClose();
    QWidget::closeEvent(event);
}

void SaverForm::FormClose() {
    running_ = false;
    setInputWatched(false);
    releaseKeyboard();
    FreeMirrorWindows();
    stopContent();
    if (!hosted()) SetSaverRunning(false);
    setCursorHidden(false);
    hide();
}

void SaverForm::hideCursorAgain() {
    if (running_ && !inExit_ && !hosted() && !globals_.settings.ShowCursor && SaverRunning())
        setCursorHidden(true);
}

void SaverForm::setCursorHidden(bool hidden) {
    // Every hide is undone exactly once, however often an exit attempt is refused, so the
    // cursor is back when the window goes (also when the builder opens it again).
    if (hidden != cursorHidden_) ShowCursorCounted(!hidden);
    cursorHidden_ = hidden;
}

}  // namespace vexil
