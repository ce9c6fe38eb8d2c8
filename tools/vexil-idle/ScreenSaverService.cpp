/*
 * Serves org.freedesktop.ScreenSaver once claim() wins the name, keeping each Inhibit as a cookie
 * mapped to its caller's bus name. A service watcher follows every caller that holds a cookie.
 * When that caller leaves the bus, or UnInhibit returns a cookie, drop() removes the entries and
 * emits released once the map is empty.
 */
#include "ScreenSaverService.h"

#include <QDBusConnectionInterface>

namespace vexil::idle {

namespace {
const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QStringList kPaths = {QStringLiteral("/org/freedesktop/ScreenSaver"),
                            QStringLiteral("/ScreenSaver")};
}  // namespace

ScreenSaverService::ScreenSaverService(QDBusConnection bus) : bus_(bus) {
    callers_.setConnection(bus_);
    callers_.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    connect(&callers_, &QDBusServiceWatcher::serviceUnregistered, this,
            &ScreenSaverService::onCallerLeft);
}

ScreenSaverService::~ScreenSaverService() {
    if (!claimed_) return;
    for (const QString& path : kPaths) bus_.unregisterObject(path);
    bus_.unregisterService(kService);
}

bool ScreenSaverService::claim() {
    QDBusConnectionInterface* daemon = bus_.interface();
    // The name already being taken means another service answers it, so nothing is claimed.
    if (!bus_.isConnected() || !daemon || daemon->isServiceRegistered(kService)) return false;
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        daemon->registerService(kService, QDBusConnectionInterface::DontQueueService,
                                QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered)
        return false;
    claimed_ = true;
    for (const QString& path : kPaths)
        bus_.registerObject(path, this, QDBusConnection::ExportAllSlots);
    return true;
}

uint ScreenSaverService::Inhibit(const QString& application, const QString& reason) {
    // A call from outside D-Bus records no caller, so its inhibitor goes only by UnInhibit, never
    // by the watcher.
    const QString caller = calledFromDBus() ? message().service() : QString();
    // Cookies count up from 1; after the largest uint the counter wraps and restarts at 1.
    uint cookie = nextCookie_++;
    if (nextCookie_ == 0) nextCookie_ = 1;  // 0 is no cookie
    inhibitors_.insert(cookie, {caller, application, reason});
    if (!caller.isEmpty()) callers_.addWatchedService(caller);
    return cookie;
}

void ScreenSaverService::UnInhibit(uint cookie) {
    drop(cookie);
}

bool ScreenSaverService::GetActive() {
    // Without a saverActive callback, GetActive answers false.
    return saverActive_ && saverActive_();
}

void ScreenSaverService::drop(uint cookie) {
    const auto it = inhibitors_.find(cookie);
    if (it == inhibitors_.end()) return;
    const QString caller = it->caller;
    inhibitors_.erase(it);
    bool callerHoldsMore = false;
    // The watch stays while the same caller still holds another cookie.
    for (const Inhibitor& other : inhibitors_) callerHoldsMore |= other.caller == caller;
    if (!callerHoldsMore && !caller.isEmpty()) callers_.removeWatchedService(caller);
    if (inhibitors_.isEmpty()) emit released();
}

void ScreenSaverService::onCallerLeft(const QString& caller) {
    // Cookies are gathered first because drop() erases from the map being walked.
    QList<uint> cookies;
    for (auto it = inhibitors_.cbegin(); it != inhibitors_.cend(); ++it)
        if (it->caller == caller) cookies.append(it.key());
    for (uint cookie : cookies) drop(cookie);
}

}  // namespace vexil::idle
