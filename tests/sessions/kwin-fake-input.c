// Moves the pointer of a KWin session a little through org_kde_kwin_fake_input, as a
// user's hand would: the input a test needs to end an idle period. KWin grants the
// interface to any client when started with KWIN_WAYLAND_NO_PERMISSION_CHECKS=1.
#include <stdio.h>
#include <string.h>

#include <wayland-client.h>

#include "fake-input-client-protocol.h"

static struct org_kde_kwin_fake_input* fakeInput;

static void announced(void* data, struct wl_registry* registry, uint32_t name,
                      const char* interface, uint32_t version) {
    (void)data;
    (void)version;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0)
        fakeInput = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 1);
}

static void removed(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener listener = {announced, removed};

int main(void) {
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "kwin-fake-input: no Wayland display\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, NULL);
    wl_display_roundtrip(display);
    if (!fakeInput) {
        fprintf(stderr, "kwin-fake-input: the compositor offers no org_kde_kwin_fake_input\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fakeInput, "vexil tests", "idle tests");
    org_kde_kwin_fake_input_pointer_motion(fakeInput, wl_fixed_from_int(10), wl_fixed_from_int(10));
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
