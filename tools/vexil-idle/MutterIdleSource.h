#pragma once
// GNOME's idle monitor on the session bus (org.gnome.Mutter.IdleMonitor), on Wayland and
// X11 alike: an idle watch for the idle time, and a one-shot user-active watch set each
// time the idle watch fires.

#include <QDBusConnection>
#include <memory>

#include "IdleSource.h"

namespace vexil::idle {

class MutterIdleSource : public IdleSource {
    Q_OBJECT
  public:
    // The source, or null when no idle monitor answers on the session bus.
    static std::unique_ptr<MutterIdleSource> open(int idleMs);
    QString name() const override { return QStringLiteral("Mutter IdleMonitor (GNOME)"); }

  private:
    explicit MutterIdleSource(QDBusConnection bus) : bus_(bus) {}
    bool addIdleWatch(int idleMs);
    void addActiveWatch();
  private slots:
    void onWatchFired(uint id);
    void onOwnerChanged(const QString& name, const QString& oldOwner, const QString& newOwner);

  private:
    QDBusConnection bus_;
    uint idleWatch_ = 0;
    uint activeWatch_ = 0;
};

}  // namespace vexil::idle
