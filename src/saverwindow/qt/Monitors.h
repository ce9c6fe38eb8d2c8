#pragma once
// Where a saver window goes on the monitors of the display.
//
// Threading: main thread only.

#include <QRect>

#include <cstddef>
#include <vector>

namespace vexil {

// With one monitor, or when the show stays on one, the primary monitor, mirrored on every
// other; otherwise one window from the origin across the summed width of all monitors,
// as high as the primary one.
struct SaverPlacement {
    QRect window;
    bool fullScreen = false;
    std::vector<QRect> mirrors;
};
SaverPlacement PlaceSaver(const std::vector<QRect>& monitors, size_t primary, bool sameMonitor);
// The monitors of the display, and which one is the primary.
std::vector<QRect> MonitorRects(size_t* primary);

}  // namespace vexil
