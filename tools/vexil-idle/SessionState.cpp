/*
 * Answers SessionState's questions with blocking D-Bus calls capped at kTimeoutMs. locked() reads
 * logind's LockedHint on the session object found at construction. inhibited() checks our own
 * ScreenSaverService, then the power manager, then gnome-session. The constructor turns that
 * session's PropertiesChanged, Lock and Unlock signals into lockedNow and unlockedNow.
 */
#include "SessionState.h"

#include <unistd.h>

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>

#include "ScreenSaverService.h"

namespace vexil::idle {

namespace {
const QString kLogin = QStringLiteral("org.freedesktop.login1");
const QString kSessionInterface = QStringLiteral("org.freedesktop.login1.Session");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
// gnome-session's inhibit flag for "the session may not be marked idle".
constexpr uint kInhibitIdle = 8;
// Answers come quickly or not at all: a hung service must not hold the agent.
constexpr int kTimeoutMs = 2000;

bool has(QDBusConnection& bus, const QString& service) {
    // No bus, no bus interface or an unregistered service all give false, which askBool turns into
    // a plain no.
    return bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(service);
}

// The boolean answer of `method`, false when the call fails.
bool askBool(QDBusConnection& bus, const QString& service, const QString& path,
             const QString& interface, const QString& method, const QVariantList& args = {}) {
    if (!has(bus, service)) return false;
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(args);
    // An error reply, a timeout, or a reply that is not a boolean all give false.
    const QDBusReply<bool> reply = bus.call(message, QDBus::Block, kTimeoutMs);
    return reply.isValid() && reply.value();
}
}  // namespace

SessionState::SessionState(const ScreenSaverService* ownService)
    : session_(QDBusConnection::sessionBus()),
      system_(QDBusConnection::systemBus()),
      ownService_(ownService) {
    sessionPath_ = findSession();
    if (sessionPath_.isEmpty()) return;
    // Subscribed for this session's object only, so lock changes in other sessions are not seen.
    system_.connect(kLogin, sessionPath_, kProperties, QStringLiteral("PropertiesChanged"), this,
                    SLOT(onPropertiesChanged(QString, QVariantMap, QStringList)));
    // "loginctl lock-session": the desktop is asked to lock, LockedHint follows.
    system_.connect(kLogin, sessionPath_, kSessionInterface, QStringLiteral("Lock"), this,
                    SLOT(onLock()));
    system_.connect(kLogin, sessionPath_, kSessionInterface, QStringLiteral("Unlock"), this,
                    SLOT(onUnlock()));
}

QString SessionState::findSession() const {
    // A local copy, because has() takes a non-const reference and this method is const.
    QDBusConnection system = system_;
    if (!has(system, kLogin)) return {};
    const QString manager = QStringLiteral("org.freedesktop.login1.Manager");
    const QString path = QStringLiteral("/org/freedesktop/login1");
    QDBusMessage message;
    const QString id = qEnvironmentVariable("XDG_SESSION_ID");
    // XDG_SESSION_ID names the session directly; without it, logind is asked for the session that
    // holds this process's pid.
    if (!id.isEmpty()) {
        message =
            QDBusMessage::createMethodCall(kLogin, path, manager, QStringLiteral("GetSession"));
        message << id;
    } else {
        message = QDBusMessage::createMethodCall(kLogin, path, manager,
                                                 QStringLiteral("GetSessionByPID"));
        message << uint(::getpid());
    }
    const QDBusReply<QDBusObjectPath> reply = system.call(message, QDBus::Block, kTimeoutMs);
    return reply.isValid() ? reply.value().path() : QString();
}

bool SessionState::inhibited() const {
    // Our own inhibitors need no bus call; gnome-session is asked only when the power manager says
    // no.
    if (ownService_ && ownService_->inhibited()) return true;
    QDBusConnection bus = session_;
    return askBool(bus, QStringLiteral("org.freedesktop.PowerManagement"),
                   QStringLiteral("/org/freedesktop/PowerManagement/Inhibit"),
                   QStringLiteral("org.freedesktop.PowerManagement.Inhibit"),
                   QStringLiteral("HasInhibit")) ||
           askBool(bus, QStringLiteral("org.gnome.SessionManager"),
                   QStringLiteral("/org/gnome/SessionManager"),
                   QStringLiteral("org.gnome.SessionManager"), QStringLiteral("IsInhibited"),
                   {QVariant::fromValue(kInhibitIdle)});
}

bool SessionState::locked() const {
    if (sessionPath_.isEmpty()) return false;
    QDBusConnection system = system_;
    QDBusMessage message =
        QDBusMessage::createMethodCall(kLogin, sessionPath_, kProperties, QStringLiteral("Get"));
    message << kSessionInterface << QStringLiteral("LockedHint");
    // Properties.Get wraps the value in a variant, so the reply is read as a QDBusVariant; any
    // failure counts as unlocked.
    const QDBusReply<QDBusVariant> reply = system.call(message, QDBus::Block, kTimeoutMs);
    return reply.isValid() && reply.value().variant().toBool();
}

void SessionState::onPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                       const QStringList&) {
    // PropertiesChanged fires for any interface on the session object; only a LockedHint change on
    // the Session interface is reported.
    if (interface != kSessionInterface) return;
    const auto it = changed.constFind(QStringLiteral("LockedHint"));
    if (it == changed.cend()) return;
    if (it->toBool())
        emit lockedNow();
    else
        emit unlockedNow();
}

// Lock reports the request before LockedHint changes, so one lock can emit lockedNow twice, once
// here and once from the property.
void SessionState::onLock() {
    emit lockedNow();
}

void SessionState::onUnlock() {
    emit unlockedNow();
}

}  // namespace vexil::idle
