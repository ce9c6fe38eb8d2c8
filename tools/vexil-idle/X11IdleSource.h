#pragma once
// X11's MIT-SCREEN-SAVER extension: the server's time since the last input, polled
// (about once a second while waiting, more often while idle so that input ends the saver
// at once). Used only where no XScreenSaver daemon runs: the daemon does this job itself.

#include <QTimer>
#include <memory>

#include "IdleSource.h"
#include "IdleTimeTracker.h"

typedef struct _XDisplay Display;

namespace vexil::idle {

class X11IdleSource : public IdleSource {
    Q_OBJECT
  public:
    enum class Refusal { NotRefused, NoDisplay, NoExtension, DaemonRuns };
    // The source on $DISPLAY, or null with the reason in `refusal`.
    static std::unique_ptr<X11IdleSource> open(int idleMs, Refusal& refusal);
    ~X11IdleSource() override;
    QString name() const override { return QStringLiteral("MIT-SCREEN-SAVER (X11)"); }

  private:
    X11IdleSource(Display* display, int idleMs);
    void poll();

    Display* display_;
    IdleTimeTracker tracker_;
    QTimer timer_;
};

}  // namespace vexil::idle
