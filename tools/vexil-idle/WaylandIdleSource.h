#pragma once
// The Wayland idle protocols: ext-idle-notify-v1 (KWin 5.27+, sway 1.8+), else KDE's
// older org_kde_kwin_idle (sway 1.7, older KWin). Both tell "idled" after the timeout
// without input on the seat and "resumed" on the next input; both honour the
// compositor's idle inhibitors. The connection is our own, read from the event loop.

#include <QSocketNotifier>
#include <memory>

#include "IdleSource.h"

struct wl_display;
struct wl_registry;
struct wl_seat;
struct ext_idle_notifier_v1;
struct ext_idle_notification_v1;
struct org_kde_kwin_idle;
struct org_kde_kwin_idle_timeout;

namespace vexil::idle {

class WaylandIdleSource : public IdleSource {
    Q_OBJECT
  public:
    // The source on $WAYLAND_DISPLAY, or null when there is no compositor or it offers
    // neither protocol (or no seat).
    static std::unique_ptr<WaylandIdleSource> open(int idleMs);
    ~WaylandIdleSource() override;
    QString name() const override;

    // Protocol listeners (called from libwayland).
    void onGlobal(wl_registry* registry, uint32_t id, const char* interface, uint32_t version);
    void onIdled() { emit becameIdle(); }
    void onResumed() { emit becameActive(); }

  private:
    explicit WaylandIdleSource(wl_display* display) : display_(display) {}
    bool watch(int idleMs);
    void onReadable();

    wl_display* display_;
    wl_registry* registry_ = nullptr;
    wl_seat* seat_ = nullptr;
    ext_idle_notifier_v1* notifier_ = nullptr;
    ext_idle_notification_v1* notification_ = nullptr;
    org_kde_kwin_idle* kdeIdle_ = nullptr;
    org_kde_kwin_idle_timeout* kdeTimeout_ = nullptr;
    std::unique_ptr<QSocketNotifier> readable_;
};

}  // namespace vexil::idle
