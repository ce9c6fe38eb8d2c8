#pragma once
// Stand-ins for GNOME's idle monitor and a power manager's inhibitor question on a test's
// own session bus, and for logind's session on a bus that stands for the system's, so that
// the agent's D-Bus idle source, inhibitor query and lock watch can be driven without a
// desktop. They answer from the test's event loop.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QObject>
#include <QVariantMap>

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

// logind's session "7" with its LockedHint, and the manager that finds it.
class FakeLoginSession : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")
    Q_PROPERTY(bool LockedHint READ lockedHint)
  public:
    static constexpr const char* kPath = "/org/freedesktop/login1/session/_37";
    explicit FakeLoginSession(QDBusConnection bus) : bus_(bus) {}
    bool lockedHint() const { return locked_; }
    // The hint changes as logind changes it when the desktop's locker comes or goes.
    void setLocked(bool locked) {
        locked_ = locked;
        QDBusMessage changed = QDBusMessage::createSignal(kPath, "org.freedesktop.DBus.Properties",
                                                          "PropertiesChanged");
        changed << QStringLiteral("org.freedesktop.login1.Session")
                << QVariantMap{{QStringLiteral("LockedHint"), locked}} << QStringList{};
        bus_.send(changed);
    }

  signals:
    void Lock();  // "loginctl lock-session"

  private:
    QDBusConnection bus_;
    bool locked_ = false;
};

class FakeLoginManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
  public:
    QString askedFor;

  public slots:
    QDBusObjectPath GetSession(const QString& id) {
        askedFor = id;
        return QDBusObjectPath(FakeLoginSession::kPath);
    }
};

}  // namespace vexil::test
