#pragma once
// VexilscreenShow: the image show on a host widget. It places a TVexilscreen display
// filling the host, drives it with a TRunVexilscreen and a QTimer, and runs from the
// moment it is created (first picture after 100 ms).
//
// Threading: main thread. Ownership: the host owns the show; the show owns the display
// widget (a child of the host) and removes it when it goes.

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

#include "app/Startup.h"
#include "saver/driver/RunVexilscreen.h"
#include "transition/qt/TVexilscreen.h"

class QWidget;

namespace vexil {

// The show's view of the start-up globals: settings, settings file, folders, role.
ShowEnvironment ShowEnvironmentFrom(StartupGlobals& globals);

class VexilscreenShow : public QObject {
    Q_OBJECT
  public:
    VexilscreenShow(QWidget* host, ShowEnvironment environment, ShowFlags flags);
    ~VexilscreenShow() override;

    TRunVexilscreen& driver() { return *driver_; }
    TVexilscreen* display() { return display_; }
    // Stops the running transition and the picture timer.
    void Stop();
    // Starts the transition to the loaded picture again (a window shown again).
    void Execute();
    void Repaint();

  private:
    class Display;
    class Timer;

    QPointer<TVexilscreen> display_;
    std::unique_ptr<Display> displayAdapter_;
    std::unique_ptr<Timer> timer_;
    std::unique_ptr<TRunVexilscreen> driver_;
};

}  // namespace vexil
