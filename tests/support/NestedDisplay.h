#pragma once
// An X display of a test's own with monitors side by side: Xephyr, whose monitors are set
// through RandR (Qt reports each as a screen), nested in a private Xvfb, so nothing
// depends on the display the suite runs under. Include it after the test framework's
// headers: Xlib's macros would clash with their names.

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/Process.h"
#include "support/TempFolder.h"
#include "support/XServer.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace vexil::test {

struct MonitorRect {
    int x, y, width, height;
    auto operator<=>(const MonitorRect&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const MonitorRect& r) {
    return out << r.width << "x" << r.height << "+" << r.x << "+" << r.y;
}

class NestedDisplay {
  public:
    ~NestedDisplay() {
        if (display_) XCloseDisplay(display_);
    }

    // Starts both servers at the monitors' bounding box and gives the display these
    // monitors (one monitor keeps the server's own), `primary` among them. The servers'
    // logs go to `folder`. Returns what failed, or nothing.
    std::optional<std::string> start(const std::vector<MonitorRect>& monitors, size_t primary,
                                     const std::filesystem::path& folder) {
        for (const MonitorRect& m : monitors) {
            root_.width = std::max(root_.width, m.x + m.width);
            root_.height = std::max(root_.height, m.y + m.height);
        }
        const std::string size = std::to_string(root_.width) + "x" + std::to_string(root_.height);
        const std::string host =
            host_.start("Xvfb", {"-screen", "0", size + "x24", "-nolisten", "tcp"}, {},
                        (folder / "xvfb.log").string());
        if (host.empty()) return "Xvfb: " + ReadFile(folder / "xvfb.log");
        name_ = nested_.start("Xephyr", {"-screen", size, "-nolisten", "tcp"}, {{"DISPLAY", host}},
                              (folder / "xephyr.log").string());
        if (name_.empty()) return "Xephyr: " + ReadFile(folder / "xephyr.log");
        display_ = XOpenDisplay(name_.c_str());
        if (!display_) return "cannot open " + name_;
        if (monitors.size() > 1) return setMonitors(monitors, primary);
        return std::nullopt;
    }

    Display* display() const { return display_; }
    const std::string& name() const { return name_; }
    // The root window's size (x and y are 0).
    MonitorRect root() const { return root_; }

  private:
    // Replaces the server's one automatic monitor by the given ones.
    std::optional<std::string> setMonitors(const std::vector<MonitorRect>& monitors,
                                           size_t primary) {
        Window root = DefaultRootWindow(display_);
        int count = 0;
        XRRMonitorInfo* current = XRRGetMonitors(display_, root, False, &count);
        if (!current || count != 1) return "the server has no single monitor to replace";
        const RROutput output = current[0].noutput ? current[0].outputs[0] : None;
        XRRFreeMonitors(current);
        for (size_t i = 0; i < monitors.size(); ++i) {
            const bool first = i == 0;
            XRRMonitorInfo* info = XRRAllocateMonitor(display_, first && output ? 1 : 0);
            const std::string name = "MONITOR" + std::to_string(i);
            info->name = XInternAtom(display_, name.c_str(), False);
            info->primary = i == primary;
            info->x = monitors[i].x;
            info->y = monitors[i].y;
            info->width = monitors[i].width;
            info->height = monitors[i].height;
            info->mwidth = monitors[i].width / 4;
            info->mheight = monitors[i].height / 4;
            if (first && output) info->outputs[0] = output;  // takes the automatic one's place
            XRRSetMonitor(display_, root, info);
            XRRFreeMonitors(info);
        }
        XSync(display_, False);
        XRRFreeMonitors(XRRGetMonitors(display_, root, True, &count));
        if (size_t(count) != monitors.size()) return "the server took no monitors";
        return std::nullopt;
    }

    XServer host_, nested_;  // destroyed nested first
    std::string name_;
    Display* display_ = nullptr;
    MonitorRect root_{0, 0, 0, 0};
};

}  // namespace vexil::test
