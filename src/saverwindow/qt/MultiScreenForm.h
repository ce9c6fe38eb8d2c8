#pragma once
// Mirror windows: when a saver shows on one monitor, every other monitor gets a
// borderless, topmost TMultiScreenForm that copies the saver window's picture every 25 ms,
// scaled to its own monitor. A copy is made only when the saver window has repainted
// since the last one, so a still picture costs nothing.
//
// Threading: main thread. Ownership: the process-wide mirror list owns the windows; the
// mirrored window must call FreeMirrorWindows before it goes.

#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace vexil {

class TMultiScreenForm : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kCopyIntervalMs = 25;
    explicit TMultiScreenForm(QWidget* mirrored);
    ~TMultiScreenForm() override;

    QTimer Timer1;
    void Timer1Timer();

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<QWidget> mirrored_;
    QPixmap copy_;
    bool dirty_ = true;
};

// The window the mirrors copy; set by the saver window before it creates them.
void SetMirroredWindow(QWidget* window);
// One mirror on each of the given monitors (every monitor but the saver's); nothing when
// they exist already.
void CreateMirrorWindows(const std::vector<QRect>& monitors);
void FreeMirrorWindows();
// The mirror windows that exist now (for tests and diagnostics).
const std::vector<TMultiScreenForm*>& MirrorWindows();

}  // namespace vexil
