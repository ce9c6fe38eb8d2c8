/*
 * Computes where a saver window goes from a list of monitor rectangles, and reads that list from
 * Qt's screens. The primary index from MonitorRects fits PlaceSaver's primary argument.
 */
#include "saverwindow/qt/Monitors.h"

#include <QGuiApplication>
#include <QScreen>

namespace vexil {

SaverPlacement PlaceSaver(const std::vector<QRect>& monitors, size_t primary, bool sameMonitor) {
    SaverPlacement placement;
    if (monitors.empty()) return placement;
    // An out-of-range primary index falls back to the first monitor; an empty list has already
    // returned an empty placement.
    if (primary >= monitors.size()) primary = 0;
    if (monitors.size() == 1 || sameMonitor) {
        placement.window = monitors[primary];
        placement.fullScreen = true;
        for (size_t i = 0; i < monitors.size(); ++i)
            if (i != primary) placement.mirrors.push_back(monitors[i]);
    } else {
        int width = 0;
        for (const QRect& monitor : monitors) width += monitor.width();
        // The height comes from the primary monitor alone. With 1920x1080 as primary and 1280x1440
        // beside it, the window is 3200x1080, cutting off the taller monitor's bottom.
        placement.window = QRect(0, 0, width, monitors[primary].height());
    }
    return placement;
}

std::vector<QRect> MonitorRects(size_t* primary) {
    std::vector<QRect> rects;
    *primary = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        // If no screen matches the primary, the index stays 0.
        if (screen == QGuiApplication::primaryScreen()) *primary = rects.size();
        rects.push_back(screen->geometry());
    }
    return rects;
}

}  // namespace vexil
