#pragma once
// org.freedesktop.ScreenSaver for an X11 session where nobody answers it: browsers and
// players take their inhibitors here (Inhibit, UnInhibit). An inhibitor lasts until it is
// given back or its caller leaves the bus. Served at /org/freedesktop/ScreenSaver and
// /ScreenSaver, where the callers look for it.

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusServiceWatcher>
#include <QMap>
#include <QObject>
#include <QString>
#include <functional>

namespace vexil::idle {

class ScreenSaverService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
  public:
    explicit ScreenSaverService(QDBusConnection bus);
    // What GetActive answers: whether the saver runs.
    void setSaverActive(std::function<bool()> saverActive) {
        saverActive_ = std::move(saverActive);
    }
    ~ScreenSaverService() override;
    // Takes the name and serves it; false when someone else has it (or the bus refuses).
    bool claim();
    bool inhibited() const { return !inhibitors_.isEmpty(); }

  public slots:
    uint Inhibit(const QString& application, const QString& reason);
    void UnInhibit(uint cookie);
    bool GetActive();

  signals:
    // The last inhibitor went: the saver may start now.
    void released();

  private:
    void drop(uint cookie);
    void onCallerLeft(const QString& caller);

    struct Inhibitor {
        QString caller, application, reason;
    };
    QDBusConnection bus_;
    std::function<bool()> saverActive_;
    QDBusServiceWatcher callers_;
    QMap<uint, Inhibitor> inhibitors_;
    uint nextCookie_ = 1;
    bool claimed_ = false;
};

}  // namespace vexil::idle
