/*
 * Follows GNOME's idle monitor over the session bus. open() subscribes to WatchFired and adds one
 * idle watch. Each time that watch fires, a one-shot user-active watch is added, and the two
 * firings become becameIdle and becameActive. A change of the monitor's bus owner is reported as
 * lost, since the watch ids then mean nothing.
 */
#include "MutterIdleSource.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

namespace vexil::idle {

namespace {
const QString kService = QStringLiteral("org.gnome.Mutter.IdleMonitor");
const QString kPath = QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core");
const QString kInterface = QStringLiteral("org.gnome.Mutter.IdleMonitor");

QDBusMessage call(const QString& method) {
    return QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
}
}  // namespace

std::unique_ptr<MutterIdleSource> MutterIdleSource::open(int idleMs) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(kService)) return nullptr;
    std::unique_ptr<MutterIdleSource> source(new MutterIdleSource(bus));
    // Connected before the watch is added, so that no firing is missed.
    bus.connect(kService, kPath, kInterface, QStringLiteral("WatchFired"), source.get(),
                SLOT(onWatchFired(uint)));
    // A refused idle watch leaves no source: the caller gets null, as when no monitor answers.
    if (!source->addIdleWatch(idleMs)) return nullptr;
    bus.connect(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameOwnerChanged"),
                source.get(), SLOT(onOwnerChanged(QString, QString, QString)));
    return source;
}

bool MutterIdleSource::addIdleWatch(int idleMs) {
    QDBusMessage message = call(QStringLiteral("AddIdleWatch"));
    // The idle time goes to the monitor in milliseconds, as a 64-bit unsigned value.
    message << quint64(idleMs);
    const QDBusReply<uint> reply = bus_.call(message);
    if (!reply.isValid()) return false;
    idleWatch_ = reply.value();
    return true;
}

void MutterIdleSource::addActiveWatch() {
    const QDBusReply<uint> reply = bus_.call(call(QStringLiteral("AddUserActiveWatch")));
    if (!reply.isValid()) {
        emit lost(QStringLiteral("the idle monitor refused a user-active watch: ") +
                  reply.error().message());
        return;
    }
    activeWatch_ = reply.value();
}

void MutterIdleSource::onWatchFired(uint id) {
    // Zero is the unset id, so a WatchFired carrying 0 matches neither watch; the active watch is
    // added before becameIdle goes out.
    if (id == idleWatch_ && idleWatch_ != 0) {
        addActiveWatch();
        emit becameIdle();
    } else if (id == activeWatch_ && activeWatch_ != 0) {
        activeWatch_ = 0;  // fires once
        emit becameActive();
    }
}

// An empty old owner means the name has just appeared, which is not a loss.
void MutterIdleSource::onOwnerChanged(const QString& name, const QString& oldOwner,
                                      const QString&) {
    // Watches belong to the monitor that took them: a restarted shell knows none of them.
    if (name == kService && !oldOwner.isEmpty())
        emit lost(QStringLiteral("the GNOME idle monitor went away"));
}

}  // namespace vexil::idle
