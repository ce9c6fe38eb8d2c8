// saver-watch: starts a program and watches the X screen from outside, through XDamage.
//
//   saver-watch [--colour RRGGBB] [--tolerance N] [--timeout MS] [--frames]
//               [--background RRGGBB] [--quiet MS] [--gap MS] -- program [arguments...]
//
// Time 0 is just before the program is executed. Every damage rectangle carries the X
// server's own time of the drawing (milliseconds of CLOCK_MONOTONIC, as Xvfb keeps it), so
// the figures do not depend on how quickly this watcher gets to run. The first rectangle
// whose middle row holds pixels of the picture colour (within the tolerance) marks the
// first picture on screen. With --frames the watch goes on until the screen has been still
// for --quiet ms and then reports the frames seen from the first one that showed anything
// but the --background colour (the transition's first frame); damage within --gap ms of
// the previous damage belongs to the same frame.
//
// Output, one key=value per line: first_ms (server time) and first_seen_ms (when this
// watcher saw it); without --frames cpu_ms and runqueue_ms (the program's threads until
// the first picture: time on a CPU, time ready but waiting for one); with --frames frames,
// intervals_ms (a comma list), frame_cpu_ms and frame_runqueue_ms (per frame after the
// first). Exit status 0 when the picture was seen, 1 when not, 2 on a usage error.
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    unsigned long colour = 0x2060C0;
    unsigned long background = 0x000000;
    int tolerance = 40;
    int timeoutMs = 10000;
    bool frames = false;
    int quietMs = 1000;
    double gapMs = 2;
    std::vector<char*> program;
};

bool parse(int argc, char** argv, Options& o) {
    int i = 1;
    for (; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--") {
            ++i;
            break;
        } else if (a == "--frames") {
            o.frames = true;
        } else if (a == "--colour" && (v = value())) {
            o.colour = std::strtoul(v, nullptr, 16);
        } else if (a == "--background" && (v = value())) {
            o.background = std::strtoul(v, nullptr, 16);
        } else if (a == "--tolerance" && (v = value())) {
            o.tolerance = std::atoi(v);
        } else if (a == "--timeout" && (v = value())) {
            o.timeoutMs = std::atoi(v);
        } else if (a == "--quiet" && (v = value())) {
            o.quietMs = std::atoi(v);
        } else if (a == "--gap" && (v = value())) {
            o.gapMs = std::atof(v);
        } else {
            return false;
        }
    }
    for (; i < argc; ++i) o.program.push_back(argv[i]);
    o.program.push_back(nullptr);
    return o.program.size() > 1;
}

double msSince(Clock::time_point t0, Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(t - t0).count();
}

// X server time: milliseconds of the monotonic clock, wrapping at 32 bits.
Time serverTimeOf(Clock::time_point t) {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch());
    return Time(uint32_t(ms.count()));
}

double serverMsSince(Time t0, Time t) {
    return double(int32_t(uint32_t(t) - uint32_t(t0)));
}

bool near(unsigned long pixel, unsigned long colour, int tolerance) {
    for (int shift : {0, 8, 16}) {
        int a = int((pixel >> shift) & 0xFF), b = int((colour >> shift) & 0xFF);
        if (std::abs(a - b) > tolerance) return false;
    }
    return true;
}

// Whether the middle row of `area` shows the picture: at least a few pixels (or the whole
// row when it is shorter) near the colour.
bool showsPicture(Display* display, Window root, const XRectangle& area, const Options& o) {
    if (area.width == 0 || area.height == 0) return false;
    XImage* row = XGetImage(display, root, area.x, area.y + area.height / 2, area.width, 1,
                            AllPlanes, ZPixmap);
    if (!row) return false;
    int hits = 0;
    for (int x = 0; x < area.width; ++x)
        if (near(XGetPixel(row, x, 0) & 0xFFFFFF, o.colour, o.tolerance)) ++hits;
    XDestroyImage(row);
    return hits >= std::min<int>(8, area.width);
}

// Whether `area` shows anything but the background on one of a few rows: the first frame
// of a transition, however little of the picture it shows.
bool showsChange(Display* display, Window root, const XRectangle& area, const Options& o) {
    constexpr int kRows = 7;
    for (int i = 0; i < kRows && area.width > 0; ++i) {
        int y = area.y + int(area.height) * (2 * i + 1) / (2 * kRows);
        XImage* row = XGetImage(display, root, area.x, y, area.width, 1, AllPlanes, ZPixmap);
        if (!row) continue;
        bool changed = false;
        for (int x = 0; x < area.width && !changed; ++x)
            changed = !near(XGetPixel(row, x, 0) & 0xFFFFFF, o.background, 3);
        XDestroyImage(row);
        if (changed) return true;
    }
    return false;
}

pid_t start(std::vector<char*>& program) {
    // For timing prints of a local build: the program's own clock readings minus this
    // give times from the exec.
    const auto t0 =
        std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch());
    const std::string t0Text = std::to_string(t0.count());
    pid_t pid = fork();
    if (pid == 0) {
        setenv("SAVER_WATCH_T0_NS", t0Text.c_str(), 1);
        execv(program[0], program.data());
        std::perror(program[0]);
        _exit(127);
    }
    return pid;
}

void stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// CPU time and run-queue wait of the program's live threads so far, in ms: the part of
// the start that is work, and the part that is only waiting for a busy machine.
std::pair<double, double> schedulerMs(pid_t pid) {
    double cpu = 0, wait = 0;
    std::string folder = "/proc/" + std::to_string(pid) + "/task";
    if (DIR* tasks = opendir(folder.c_str())) {
        while (dirent* task = readdir(tasks)) {
            if (task->d_name[0] == '.') continue;
            std::ifstream in(folder + "/" + task->d_name + "/schedstat");
            double onCpuNs = 0, waitingNs = 0;
            if (in >> onCpuNs >> waitingNs) {
                cpu += onCpuNs / 1e6;
                wait += waitingNs / 1e6;
            }
        }
        closedir(tasks);
    }
    return {cpu, wait};
}

bool exited(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(
            stderr,
            "usage: %s [--colour RRGGBB] [--tolerance N] [--timeout MS] "
            "[--frames] [--background RRGGBB] [--quiet MS] [--gap MS] -- program [arguments...]\n",
            argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XDamageCreate(display, root, XDamageReportRawRectangles);
    XSync(display, False);

    const Clock::time_point t0 = Clock::now();
    const Time serverT0 = serverTimeOf(t0);
    pid_t pid = start(o.program);
    if (pid < 0) return 2;

    std::vector<double> damageTimes;  // from the first change on, for --frames
    double firstMs = -1, firstSeenMs = -1, lastDamageMs = -1;
    std::pair<double, double> firstSched{0, 0}, lastSched{0, 0};
    bool childGone = false;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        const double now = msSince(t0, Clock::now());
        if (firstMs < 0 && now > o.timeoutMs) break;
        if (firstMs >= 0 && (!o.frames || now - lastDamageMs > o.quietMs || now > 60000)) break;
        if (exited(pid)) {
            childGone = true;
            break;
        }
        if (!XPending(display)) {
            poll(&fd, 1, 20);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != damageEvent + XDamageNotify) continue;
        const auto& damage = *reinterpret_cast<XDamageNotifyEvent*>(&event);
        const double at = serverMsSince(serverT0, damage.timestamp);
        lastDamageMs = msSince(t0, Clock::now());
        if (o.frames && (!damageTimes.empty() || showsChange(display, root, damage.area, o))) {
            if (damageTimes.empty()) firstSched = schedulerMs(pid);
            damageTimes.push_back(at);
            lastSched = schedulerMs(pid);
        }
        if (firstMs < 0 && showsPicture(display, root, damage.area, o)) {
            firstMs = at;
            firstSeenMs = lastDamageMs;
            if (!o.frames) firstSched = schedulerMs(pid);
        }
    }
    if (!childGone) stop(pid);
    XCloseDisplay(display);

    if (firstMs < 0) {
        std::printf("first_ms=none\n");
        if (childGone) std::fprintf(stderr, "the program ended before showing the picture\n");
        return 1;
    }
    std::printf("first_ms=%.0f\nfirst_seen_ms=%.1f\n", firstMs, firstSeenMs);
    if (!o.frames)
        std::printf("cpu_ms=%.1f\nrunqueue_ms=%.1f\n", firstSched.first, firstSched.second);
    if (o.frames) {
        std::vector<double> frameStarts;
        for (size_t i = 0; i < damageTimes.size(); ++i)
            if (i == 0 || damageTimes[i] - damageTimes[i - 1] > o.gapMs)
                frameStarts.push_back(damageTimes[i]);
        std::printf("frames=%zu\nintervals_ms=", frameStarts.size());
        for (size_t i = 1; i < frameStarts.size(); ++i)
            std::printf("%s%.0f", i > 1 ? "," : "", frameStarts[i] - frameStarts[i - 1]);
        std::printf("\n");
        // Work and waiting per frame after the first: what the pace costs the program.
        if (frameStarts.size() > 1) {
            const double n = double(frameStarts.size() - 1);
            std::printf("frame_cpu_ms=%.1f\nframe_runqueue_ms=%.1f\n",
                        (lastSched.first - firstSched.first) / n,
                        (lastSched.second - firstSched.second) / n);
        }
    }
    return 0;
}
