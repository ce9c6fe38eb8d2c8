#pragma once
// Stand-ins for GNOME's idle monitor and a power manager's inhibitor question on a test's
// own session bus, so that the agent's D-Bus idle source and inhibitor query can be
// driven without a desktop. They answer from the test's event loop.

#include <QDBusConnection>
#include <QObject>

namespace vexil::test {

class FakeIdleMonitor : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Mutter.IdleMonitor")
  public:
    uint idleWatch = 0, activeWatch = 0;
    qulonglong idleInterval = 0;

  public slots:
    uint AddIdleWatch(qulonglong interval) {
        idleInterval = interval;
        return idleWatch = nextId_++;
    }
    uint AddUserActiveWatch() { return activeWatch = nextId_++; }
    qulonglong GetIdletime() { return 0; }

  signals:
    void WatchFired(uint id);

  private:
    uint nextId_ = 1;
};

class FakePowerManagement : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.PowerManagement.Inhibit")
  public:
    bool inhibited = false;

  public slots:
    bool HasInhibit() { return inhibited; }
};

}  // namespace vexil::test
