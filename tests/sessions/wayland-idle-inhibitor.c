// Holds an idle inhibitor on a Wayland compositor for the given number of seconds (or
// until SIGTERM), as a video player does: a small visible window with a
// zwp_idle_inhibitor_v1 on its surface. Prints "inhibiting" once the window is shown.
#define _GNU_SOURCE
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#include <wayland-client.h>

#include "idle-inhibit-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

// The buffer takes 4 bytes a pixel, so 64 × 64 × 4 = 16384 bytes.
enum { kWidth = 64, kHeight = 64 };

// Filled by the registry listener during the first roundtrip; main stops if any is still null.
static struct wl_compositor* compositor;
static struct wl_shm* shm;
static struct xdg_wm_base* wmBase;
static struct zwp_idle_inhibit_manager_v1* inhibitManager;
// Set once the first xdg_surface configure is acknowledged; the buffer is attached only after
// that.
static int configured;
// volatile sig_atomic_t because a signal handler sets it while the main loop reads it.
static volatile sig_atomic_t stopped;

static void announced(void* data, struct wl_registry* registry, uint32_t name,
                      const char* interface, uint32_t version) {
    (void)data;
    (void)version;
    // Each global is bound at version 1, whatever version is announced.
    if (strcmp(interface, wl_compositor_interface.name) == 0)
        compositor = wl_registry_bind(registry, name, &wl_compositor_interface, 1);
    else if (strcmp(interface, wl_shm_interface.name) == 0)
        shm = wl_registry_bind(registry, name, &wl_shm_interface, 1);
    else if (strcmp(interface, xdg_wm_base_interface.name) == 0)
        wmBase = wl_registry_bind(registry, name, &xdg_wm_base_interface, 1);
    else if (strcmp(interface, zwp_idle_inhibit_manager_v1_interface.name) == 0)
        inhibitManager =
            wl_registry_bind(registry, name, &zwp_idle_inhibit_manager_v1_interface, 1);
}

static void removed(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

// Answering each ping keeps the compositor from treating the client as unresponsive.
static void ping(void* data, struct xdg_wm_base* base, uint32_t serial) {
    (void)data;
    xdg_wm_base_pong(base, serial);
}

// xdg-shell requires acknowledging a configure before the next commit; main waits on the flag
// before attaching the buffer.
static void surfaceConfigured(void* data, struct xdg_surface* surface, uint32_t serial) {
    (void)data;
    xdg_surface_ack_configure(surface, serial);
    configured = 1;
}

// Suggested sizes are ignored; the window stays 64 × 64.
static void toplevelConfigured(void* data, struct xdg_toplevel* toplevel, int32_t width,
                               int32_t height, struct wl_array* states) {
    (void)data, (void)toplevel, (void)width, (void)height, (void)states;
}

// The compositor closing the window ends the main loop as SIGTERM does.
static void toplevelClosed(void* data, struct xdg_toplevel* toplevel) {
    (void)data;
    (void)toplevel;
    stopped = 1;
}

static const struct wl_registry_listener registryListener = {announced, removed};
static const struct xdg_wm_base_listener wmBaseListener = {ping};
static const struct xdg_surface_listener surfaceListener = {surfaceConfigured};
static const struct xdg_toplevel_listener toplevelListener = {toplevelConfigured, toplevelClosed};

// Returns a 64 × 64 XRGB8888 buffer in anonymous shared memory, or NULL when memfd_create,
// ftruncate or mmap fails.
static struct wl_buffer* greyBuffer(void) {
    const int stride = kWidth * 4, size = stride * kHeight;
    int fd = memfd_create("vexil-inhibitor", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, size) != 0) return NULL;
    void* pixels = mmap(NULL, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (pixels == MAP_FAILED) return NULL;
    // Every byte 0x80, so each channel is mid grey; the X byte is ignored.
    memset(pixels, 0x80, size);
    munmap(pixels, size);
    struct wl_shm_pool* pool = wl_shm_create_pool(shm, fd, size);
    struct wl_buffer* buffer =
        wl_shm_pool_create_buffer(pool, 0, kWidth, kHeight, stride, WL_SHM_FORMAT_XRGB8888);
    // Buffers stay valid after their pool is destroyed and the fd closed, since the compositor
    // holds its own mapping.
    wl_shm_pool_destroy(pool);
    close(fd);
    return buffer;
}

static void stop(int signal) {
    (void)signal;
    stopped = 1;
}

int main(int argc, char** argv) {
    // atof gives 0 for a non-number, so the loop ends at once; "2.5" keeps the inhibitor for 2.5
    // seconds.
    const double seconds = argc > 1 ? atof(argv[1]) : 10;
    signal(SIGTERM, stop);
    signal(SIGINT, stop);
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "wayland-idle-inhibitor: no Wayland display\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, NULL);
    wl_display_roundtrip(display);
    if (!compositor || !shm || !wmBase || !inhibitManager) {
        fprintf(stderr, "wayland-idle-inhibitor: the compositor lacks %s\n",
                !inhibitManager ? "zwp_idle_inhibit_manager_v1" : "a shell or shared memory");
        return 1;
    }
    xdg_wm_base_add_listener(wmBase, &wmBaseListener, NULL);
    struct wl_surface* surface = wl_compositor_create_surface(compositor);
    struct xdg_surface* xdgSurface = xdg_wm_base_get_xdg_surface(wmBase, surface);
    xdg_surface_add_listener(xdgSurface, &surfaceListener, NULL);
    struct xdg_toplevel* toplevel = xdg_surface_get_toplevel(xdgSurface);
    xdg_toplevel_add_listener(toplevel, &toplevelListener, NULL);
    xdg_toplevel_set_title(toplevel, "vexil idle inhibitor");
    // The inhibitor takes effect only while the surface is visible, which is why a buffer is
    // attached below.
    zwp_idle_inhibit_manager_v1_create_inhibitor(inhibitManager, surface);
    // The first commit carries no buffer, as xdg-shell requires; it makes the compositor send the
    // configure awaited next.
    wl_surface_commit(surface);
    while (!configured && wl_display_dispatch(display) != -1) {
    }
    struct wl_buffer* buffer = greyBuffer();
    if (!buffer) {
        fprintf(stderr, "wayland-idle-inhibitor: no shared memory\n");
        return 1;
    }
    wl_surface_attach(surface, buffer, 0, 0);
    wl_surface_commit(surface);
    // Ensures the compositor has the buffer commit before "inhibiting" is printed; fflush pushes
    // the line out when stdout is a pipe.
    wl_display_roundtrip(display);
    printf("inhibiting\n");
    fflush(stdout);

    struct timespec start, now;
    clock_gettime(CLOCK_MONOTONIC, &start);
    struct pollfd events = {wl_display_get_fd(display), POLLIN, 0};
    // Waits at most 100 ms at a time so elapsed time and the stopped flag are checked that often;
    // flushing first sends pending requests such as pongs.
    while (!stopped) {
        clock_gettime(CLOCK_MONOTONIC, &now);
        double elapsed = (now.tv_sec - start.tv_sec) + (now.tv_nsec - start.tv_nsec) / 1e9;
        if (elapsed >= seconds) break;
        wl_display_flush(display);
        if (poll(&events, 1, 100) > 0 && wl_display_dispatch(display) == -1) break;
    }
    // Disconnecting destroys the client's objects, the inhibitor with them.
    wl_display_disconnect(display);
    return 0;
}
