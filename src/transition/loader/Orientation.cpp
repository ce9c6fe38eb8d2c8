/*
 * Maps between a picture's stored pixels and the way its orientation value shows them. storedPoint
 * gives the stored pixel behind each shown one, and StoredRect carries rectangles back through it.
 * TurnBitmap rewrites a bitmap of 3-byte pixels: in place for the mirrors and the half turn, and
 * into a new bitmap through transposed for values 5 to 8.
 */
#include "transition/loader/Orientation.h"

#include <cstring>
#include <utility>

#include "transition/core/NoBlocking.h"

namespace vexil {

namespace {

// The stored pixel shown at (x, y), for a stored picture of w x h.
Point storedPoint(int x, int y, int w, int h, int orientation) {
    // w and h are the stored sides, so for 5 to 8 shown x runs along the stored height. Example, 6
    // on a 4 x 2 picture: shown (0, 0) is stored (0, 1).
    switch (orientation) {
        case 2:
            return {w - 1 - x, y};
        case 3:
            return {w - 1 - x, h - 1 - y};
        case 4:
            return {x, h - 1 - y};
        case 5:
            return {y, x};
        case 6:
            return {y, h - 1 - x};
        case 7:
            return {w - 1 - y, h - 1 - x};
        case 8:
            return {w - 1 - y, x};
        default:
            return {x, y};
    }
}

// Swaps 3-byte pixels from both ends inwards; the middle pixel of an odd width stays where it is.
void mirrorRow(uint8_t* row, int width) {
    for (int l = 0, r = width - 1; l < r; ++l, --r)
        std::swap_ranges(row + l * 3, row + l * 3 + 3, row + r * 3);
}

// Rows become columns. Done in tiles, so that both pictures are walked a few cache lines
// at a time rather than one pixel per line of the written picture.
Bitmap transposed(const Bitmap& stored, int orientation) {
    constexpr int kTile = 32;
    const int w = stored.width(), h = stored.height();
    Bitmap shown;
    shown.resize(h, w);  // every pixel is written below
    // Where stored pixel (x, y) lands: origin + x * stepX + y * stepY bytes into `shown`.
    const ptrdiff_t row = ptrdiff_t(shown.stride());
    ptrdiff_t origin = 0, stepX = 0, stepY = 0;
    // Example, 6 on a 4 x 2 picture: origin 3 puts stored (0, 0) at shown row 0, column 1, and
    // each next stored x one shown row lower.
    switch (orientation) {
        case 5:
            origin = 0, stepX = row, stepY = 3;
            break;
        case 6:
            origin = ptrdiff_t(h - 1) * 3, stepX = row, stepY = -3;
            break;
        case 7:
            origin = ptrdiff_t(w - 1) * row + ptrdiff_t(h - 1) * 3, stepX = -row, stepY = -3;
            break;
        default:
            origin = ptrdiff_t(w - 1) * row, stepX = -row, stepY = 3;
            break;  // 8
    }
    uint8_t* out = shown.data();
    // `to` is worked out afresh for each stored row, so along a row only stepX is added.
    for (int ty = 0; ty < h; ty += kTile)
        for (int tx = 0; tx < w; tx += kTile)
            for (int y = ty; y < std::min(ty + kTile, h); ++y) {
                const uint8_t* in = stored.row(y) + size_t(tx) * 3;
                ptrdiff_t to = origin + ptrdiff_t(tx) * stepX + ptrdiff_t(y) * stepY;
                for (int x = tx; x < std::min(tx + kTile, w); ++x, in += 3, to += stepX)
                    std::memcpy(out + to, in, 3);
            }
    return shown;
}

}  // namespace

int OrientationFrom(long value) {
    // 0, 9 and negative values all become 1.
    return value >= 1 && value <= 8 ? int(value) : kUpright;
}

bool SwapsSides(int orientation) {
    return orientation >= 5 && orientation <= 8;
}

Size ShownSize(Size stored, int orientation) {
    return SwapsSides(orientation) ? Size{stored.height, stored.width} : stored;
}

Rect StoredRect(Rect shown, Size stored, int orientation) {
    if (shown.isEmpty()) return {};
    // Each mapping mirrors each axis on its own, so two inclusive corners bound the rectangle;
    // min, max and +1 make it half-open again. Example, 6 on 4 x 2, shown {0, 0, 1, 4}: stored {0,
    // 1, 4, 2}, the bottom row.
    const Point a = storedPoint(shown.left, shown.top, stored.width, stored.height, orientation);
    const Point b =
        storedPoint(shown.right - 1, shown.bottom - 1, stored.width, stored.height, orientation);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1};
}

void TurnBitmap(Bitmap& picture, int orientation) {
    const int w = picture.width(), h = picture.height();
    if (picture.empty()) return;
    if (SwapsSides(orientation)) {
        picture = transposed(picture, orientation);
        return;
    }
    // Orientation 3 does both steps: the rows are mirrored, then whole rows are swapped, stride
    // bytes each.
    if (orientation == 2 || orientation == 3)
        for (int y = 0; y < h; ++y) mirrorRow(picture.row(y), w);
    if (orientation == 3 || orientation == 4)
        for (int top = 0, bottom = h - 1; top < bottom; ++top, --bottom)
            std::swap_ranges(picture.row(top), picture.row(top) + picture.stride(),
                             picture.row(bottom));
}

}  // namespace vexil
