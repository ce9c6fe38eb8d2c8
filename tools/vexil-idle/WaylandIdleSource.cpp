/*
 * Opens its own Wayland connection, binds the seat and whichever idle protocol the compositor
 * offers, and asks for one notification at the idle time. A first roundtrip collects globals
 * through onGlobal, and a second lets the compositor take the request. After that, a
 * QSocketNotifier on the display fd drives dispatch from the Qt event loop. The listeners turn
 * idled and resumed into becameIdle and becameActive.
 */
#include "WaylandIdleSource.h"

#include <wayland-client.h>

#include <cstring>

// Generated at build time by wayland-scanner.
#include <ext-idle-notify-v1-client-protocol.h>
#include <idle-client-protocol.h>

namespace vexil::idle {

namespace {

// libwayland calls plain functions; the data pointer is the WaylandIdleSource passed to
// add_listener.
void global(void* data, wl_registry* registry, uint32_t id, const char* interface,
            uint32_t version) {
    static_cast<WaylandIdleSource*>(data)->onGlobal(registry, id, interface, version);
}
void globalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistryListener = {global, globalRemove};

void idled(void* data, ext_idle_notification_v1*) {
    static_cast<WaylandIdleSource*>(data)->onIdled();
}
void resumed(void* data, ext_idle_notification_v1*) {
    static_cast<WaylandIdleSource*>(data)->onResumed();
}
const ext_idle_notification_v1_listener kNotificationListener = {idled, resumed};

void kdeIdle(void* data, org_kde_kwin_idle_timeout*) {
    static_cast<WaylandIdleSource*>(data)->onIdled();
}
void kdeResumed(void* data, org_kde_kwin_idle_timeout*) {
    static_cast<WaylandIdleSource*>(data)->onResumed();
}
const org_kde_kwin_idle_timeout_listener kTimeoutListener = {kdeIdle, kdeResumed};

}  // namespace

std::unique_ptr<WaylandIdleSource> WaylandIdleSource::open(int idleMs) {
    // wl_display_connect(nullptr) would fall back to a default socket; checking the variable first
    // gives null where it is unset.
    if (!qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) return nullptr;
    wl_display* display = wl_display_connect(nullptr);
    if (!display) return nullptr;
    std::unique_ptr<WaylandIdleSource> source(new WaylandIdleSource(display));
    // On failure the unique_ptr destroys the half-built source, whose destructor releases whatever
    // was bound and disconnects.
    if (!source->watch(idleMs)) return nullptr;
    return source;
}

WaylandIdleSource::~WaylandIdleSource() {
    // The notifier goes first so nothing reads the fd while proxies are destroyed; the flush sends
    // the destroy requests before disconnecting.
    readable_.reset();
    if (notification_) ext_idle_notification_v1_destroy(notification_);
    if (notifier_) ext_idle_notifier_v1_destroy(notifier_);
    if (kdeTimeout_) org_kde_kwin_idle_timeout_release(kdeTimeout_);
    if (kdeIdle_) org_kde_kwin_idle_destroy(kdeIdle_);
    if (seat_) wl_seat_destroy(seat_);
    if (registry_) wl_registry_destroy(registry_);
    wl_display_flush(display_);
    wl_display_disconnect(display_);
}

QString WaylandIdleSource::name() const {
    // ext-idle-notify-v1 is used whenever it is bound, so the KDE name shows only when the
    // compositor did not offer it.
    return notifier_ ? QStringLiteral("ext-idle-notify-v1 (Wayland)")
                     : QStringLiteral("org_kde_kwin_idle (Wayland)");
}

// Only the first seat and the first of each idle global are bound; later globals with the same
// name are passed over.
void WaylandIdleSource::onGlobal(wl_registry* registry, uint32_t id, const char* interface,
                                 uint32_t) {
    // Version 1 of each: its notifications honour idle inhibitors.
    if (!seat_ && std::strcmp(interface, wl_seat_interface.name) == 0)
        seat_ = static_cast<wl_seat*>(wl_registry_bind(registry, id, &wl_seat_interface, 1));
    else if (!notifier_ && std::strcmp(interface, ext_idle_notifier_v1_interface.name) == 0)
        notifier_ = static_cast<ext_idle_notifier_v1*>(
            wl_registry_bind(registry, id, &ext_idle_notifier_v1_interface, 1));
    else if (!kdeIdle_ && std::strcmp(interface, org_kde_kwin_idle_interface.name) == 0)
        kdeIdle_ = static_cast<org_kde_kwin_idle*>(
            wl_registry_bind(registry, id, &org_kde_kwin_idle_interface, 1));
}

bool WaylandIdleSource::watch(int idleMs) {
    registry_ = wl_display_get_registry(display_);
    wl_registry_add_listener(registry_, &kRegistryListener, this);
    // The first roundtrip runs onGlobal for every global; a failed roundtrip or no seat leaves the
    // source unusable.
    if (wl_display_roundtrip(display_) < 0 || !seat_) return false;
    if (notifier_) {
        notification_ =
            ext_idle_notifier_v1_get_idle_notification(notifier_, uint32_t(idleMs), seat_);
        ext_idle_notification_v1_add_listener(notification_, &kNotificationListener, this);
    } else if (kdeIdle_) {
        kdeTimeout_ = org_kde_kwin_idle_get_idle_timeout(kdeIdle_, seat_, uint32_t(idleMs));
        org_kde_kwin_idle_timeout_add_listener(kdeTimeout_, &kTimeoutListener, this);
    } else {
        return false;
    }
    // The second roundtrip makes sure the compositor has taken the request before the source is
    // handed out.
    if (wl_display_roundtrip(display_) < 0) return false;
    readable_ =
        std::make_unique<QSocketNotifier>(wl_display_get_fd(display_), QSocketNotifier::Read);
    connect(readable_.get(), &QSocketNotifier::activated, this, &WaylandIdleSource::onReadable);
    return true;
}

void WaylandIdleSource::onReadable() {
    // The socket is readable, so this reads without blocking, then runs the listeners.
    if (wl_display_dispatch(display_) < 0) {
        // Disabled so that a dead connection, still readable, does not fire the notifier again.
        readable_->setEnabled(false);
        emit lost(QStringLiteral("the Wayland compositor closed the connection: ") +
                  QString::fromLocal8Bit(std::strerror(wl_display_get_error(display_))));
        return;
    }
    // Requests queued while dispatching go out now.
    wl_display_flush(display_);
}

}  // namespace vexil::idle
