/*
 * Clipped copies and tiling of bitmaps, done row by row with memcpy.
 */
#include "transition/core/Blit.h"

#include <cstring>

#include "transition/core/NoBlocking.h"

namespace vexil {

void DrawBitmap(Bitmap& dst, int x, int y, const Bitmap& src, const Rect& clip) {
    // Cut by the clip and by both bitmaps, so every row copied lies inside both source and
    // destination.
    Rect area = Intersect(Intersect(src.rect().translated(x, y), clip), dst.rect());
    if (area.isEmpty()) return;
    size_t bytes = size_t(area.width()) * 3;
    for (int row = area.top; row < area.bottom; ++row)
        std::memcpy(dst.row(row) + size_t(area.left) * 3,
                    src.row(row - y) + size_t(area.left - x) * 3, bytes);
}

void TileBitmap(Bitmap& dst, const Bitmap& tile, const Rect& clip) {
    if (tile.empty()) return;
    Rect area = Intersect(clip, dst.rect());
    if (area.isEmpty()) return;
    // Starts at the tile multiple at or below the area's corner, aligning tiles with the
    // destination's origin: with tile height 64 and top 100, the first row of tiles starts at 64.
    for (int y = area.top - area.top % tile.height(); y < area.bottom; y += tile.height())
        for (int x = area.left - area.left % tile.width(); x < area.right; x += tile.width())
            DrawBitmap(dst, x, y, tile, area);
}

}  // namespace vexil
