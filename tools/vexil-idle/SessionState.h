#pragma once
// What the session says about the screen, asked just before the saver would start:
// whether an inhibitor holds it awake (the power manager's HasInhibit, gnome-session's
// idle inhibitors, and our own org.freedesktop.ScreenSaver where we serve it), and
// whether the session is locked (logind's LockedHint). Watches logind for a lock while
// the saver runs. A service that is not there counts as "no".

#include <QDBusConnection>
#include <QObject>
#include <QString>

namespace vexil::idle {

class ScreenSaverService;

class SessionState : public QObject {
    Q_OBJECT
  public:
    // `ownService` may be null (we do not serve org.freedesktop.ScreenSaver).
    explicit SessionState(const ScreenSaverService* ownService);

    bool inhibited() const;
    bool locked() const;
    // The logind session object, empty when there is none (no system bus, no session).
    const QString& sessionPath() const { return sessionPath_; }

  signals:
    void lockedNow();
    void unlockedNow();

  private slots:
    void onPropertiesChanged(const QString& interface, const QVariantMap& changed,
                             const QStringList& invalidated);
    void onLock();
    void onUnlock();

  private:
    QString findSession() const;

    QDBusConnection session_;
    QDBusConnection system_;
    const ScreenSaverService* ownService_;
    QString sessionPath_;
};

}  // namespace vexil::idle
