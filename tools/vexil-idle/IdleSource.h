#pragma once
// An idle source: tells when the session has gone without input for the idle time and
// when input comes back. Each kind of desktop has its own; the program takes the first
// that answers.

#include <QObject>
#include <QString>

namespace vexil::idle {

class IdleSource : public QObject {
    Q_OBJECT
  public:
    // The name the program prints, e.g. "ext-idle-notify-v1 (Wayland)".
    virtual QString name() const = 0;

  signals:
    void becameIdle();
    void becameActive();
    // The source stopped answering (the compositor or the X server went away).
    void lost(const QString& why);
};

}  // namespace vexil::idle
