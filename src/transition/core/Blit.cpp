#include "transition/core/Blit.h"

#include <cstring>
#include <vector>

namespace vexil {

void DrawBitmap(Bitmap& dst, int x, int y, const Bitmap& src, const Rect& clip) {
    Rect area = Intersect(Intersect(src.rect().translated(x, y), clip), dst.rect());
    if (area.isEmpty()) return;
    size_t bytes = size_t(area.width()) * 3;
    for (int row = area.top; row < area.bottom; ++row)
        std::memcpy(dst.row(row) + size_t(area.left) * 3,
                    src.row(row - y) + size_t(area.left - x) * 3, bytes);
}

namespace {

// Source coordinate of destination coordinate `d` for a span mapped from
// [srcFrom, srcFrom + srcLen) onto [dstFrom, dstFrom + dstLen); works for mirrored
// (negative) lengths too. Pixel centres are mapped, so a shrink picks evenly spread pixels.
int sourceOf(int d, int dstFrom, int dstLen, int srcFrom, int srcLen) {
    int64_t num = (2 * int64_t(d - dstFrom) + 1) * srcLen;
    int64_t den = 2 * int64_t(dstLen);
    int64_t q = num / den;
    if ((num % den != 0) && ((num < 0) != (den < 0))) --q;  // floor
    return srcFrom + int(q);
}

}  // namespace

void StretchBitmap(Bitmap& dst, const Rect& dstRect, const Bitmap& src, const Rect& srcRect,
                   const Rect& clip) {
    if (dstRect.width() == 0 || dstRect.height() == 0 || srcRect.width() == 0 ||
        srcRect.height() == 0 || src.empty())
        return;
    if (dstRect.width() == srcRect.width() && dstRect.height() == srcRect.height()) {
        Rect c = Intersect(Intersect(clip, dstRect), dst.rect());
        int dx = dstRect.left - srcRect.left, dy = dstRect.top - srcRect.top;
        DrawBitmap(dst, dx, dy, src, Intersect(c, src.rect().translated(dx, dy)));
        return;
    }
    Rect area = Intersect(Intersect(Normalized(dstRect), clip), dst.rect());
    if (area.isEmpty()) return;
    // Column table: source byte offset per destination column, -1 when outside.
    std::vector<int> columns(size_t(area.width()));
    for (int x = area.left; x < area.right; ++x) {
        int sx = sourceOf(x, dstRect.left, dstRect.width(), srcRect.left, srcRect.width());
        columns[size_t(x - area.left)] = (sx >= 0 && sx < src.width()) ? sx * 3 : -1;
    }
    for (int y = area.top; y < area.bottom; ++y) {
        int sy = sourceOf(y, dstRect.top, dstRect.height(), srcRect.top, srcRect.height());
        if (sy < 0 || sy >= src.height()) continue;
        const uint8_t* in = src.row(sy);
        uint8_t* out = dst.row(y) + size_t(area.left) * 3;
        for (int offset : columns) {
            if (offset >= 0) {
                out[0] = in[offset];
                out[1] = in[offset + 1];
                out[2] = in[offset + 2];
            }
            out += 3;
        }
    }
}

void TileBitmap(Bitmap& dst, const Bitmap& tile, const Rect& clip) {
    if (tile.empty()) return;
    Rect area = Intersect(clip, dst.rect());
    if (area.isEmpty()) return;
    for (int y = area.top - area.top % tile.height(); y < area.bottom; y += tile.height())
        for (int x = area.left - area.left % tile.width(); x < area.right; x += tile.width())
            DrawBitmap(dst, x, y, tile, area);
}

}  // namespace vexil
