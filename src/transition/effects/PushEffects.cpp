// The push effects (128..135): the old screen moves out (or is squeezed) while the new
// picture moves in. Between them they write every pixel, so a composed frame hands them
// the old screen (ctx.oldScreen) instead of restoring it first, and both parts are
// rectangle copies into the screen. Without it the old screen exists only in the screen
// bitmap itself, and its copy is done in place, in an order that reads every source
// pixel before it is overwritten.
#include <cstring>
#include <vector>

#include "transition/core/CopyPicture.h"
#include "transition/effects/ShapeEffects.h"

#include "transition/core/NoBlocking.h"

namespace vexil {

namespace {

// Destination pixel i of a run of `dn` pixels takes source pixel (2i + 1) sn div 2dn of
// a run of `sn`: the pixel under its centre, as the framework's stretched copies do.
int squeezed(int i, int dn, int sn) {
    return int(((2 * int64_t(i) + 1) * sn) / (2 * int64_t(dn)));
}

// Squeezes a whole row of `width` pixels into its first `kept` (toward the left) or its
// last (toward the right), in place: pixel i of the run takes the row's pixel src[i]
// (byte offsets). The source lies at or behind the destination in the direction of the
// copy, and moves on by at least a pixel per pixel, so pixels move as four bytes: the
// spare byte lands on a pixel still to be written or rewrites a byte with its own value.
void squeezeRow(uint8_t* row, const int* src, int kept, int width, bool toRight) {
    if (toRight) {  // right to left, each move also writing the byte before the pixel
        uint8_t* d = row + size_t(width - kept) * 3;
        for (int i = kept - 1; i >= 1; --i) std::memmove(d + 3 * i - 1, row + src[i] - 1, 4);
        std::memmove(d, row + src[0], 3);
    } else {  // left to right, each move also writing the byte after the pixel
        for (int i = 0; i + 1 < kept; ++i) std::memmove(row + 3 * i, row + src[i], 4);
        std::memmove(row + 3 * (kept - 1), row + src[kept - 1], 3);
    }
}

}  // namespace

// Horizontal pushes: the old screen moves (or is squeezed) right or left by ex, the new
// picture's far edge follows it in.
void PushColumns(EffectContext& c, bool toRight, bool squeeze) {
    const int W = c.g.W, H = c.g.H, ex = c.g.ex, kept = W - ex;
    const int oldTo = toRight ? ex : 0;               // where the old screen goes
    const int oldFrom = toRight || squeeze ? 0 : ex;  // where it comes from (unsqueezed)
    const int newTo = toRight ? 0 : kept;
    const int newFrom = toRight ? kept : 0;
    if (c.oldScreen) {
        const Rect oldSource = squeeze ? c.rect : Rect{oldFrom, 0, oldFrom + kept, H};
        if (kept > 0) CopyPicture(c.screen, {oldTo, 0, oldTo + kept, H}, *c.oldScreen, oldSource);
        CopyPicture(c.screen, {newTo, 0, newTo + ex, H}, c.picture, {newFrom, 0, newFrom + ex, H});
        return;
    }

    thread_local std::vector<int> columns;
    if (squeeze && kept > 0) {
        columns.resize(size_t(kept));
        for (int i = 0; i < kept; ++i) columns[size_t(i)] = squeezed(i, kept, W) * 3;
    }
    for (int y = 0; y < H; ++y) {
        uint8_t* row = c.screen.row(y);
        if (kept > 0 && (!squeeze || kept == W))
            std::memmove(row + size_t(oldTo) * 3, row + size_t(oldFrom) * 3, size_t(kept) * 3);
        else if (kept > 0)
            squeezeRow(row, columns.data(), kept, W, toRight);
        std::memcpy(row + size_t(newTo) * 3, c.picture.row(y) + size_t(newFrom) * 3,
                    size_t(ex) * 3);
    }
}

// Vertical pushes, row by row: down copies from the bottom up, since every destination
// row lies at or below its source row; up copies from the top down.
void PushRows(EffectContext& c, bool down, bool squeeze) {
    const int W = c.g.W, H = c.g.H, ey = c.g.ey, kept = H - ey;
    const int newTo = down ? 0 : kept, newFrom = down ? kept : 0;
    if (c.oldScreen) {
        const int oldTo = down ? ey : 0;
        const Rect oldSource = squeeze ? c.rect : Rect{0, down ? 0 : ey, W, (down ? 0 : ey) + kept};
        if (kept > 0) CopyPicture(c.screen, {0, oldTo, W, oldTo + kept}, *c.oldScreen, oldSource);
        CopyPicture(c.screen, {0, newTo, W, newTo + ey}, c.picture, {0, newFrom, W, newFrom + ey});
        return;
    }
    const size_t stride = c.screen.stride();
    auto moveRow = [&](int to, int from) {
        if (to != from) std::memcpy(c.screen.row(to), c.screen.row(from), stride);
    };
    for (int i = 0; i < kept; ++i) {
        const int k = down ? kept - 1 - i : i;  // destination row index inside the run
        const int source = squeeze ? squeezed(k, kept, H) : (down ? k : k + ey);
        moveRow(down ? ey + k : k, source);
    }
    for (int i = 0; i < ey; ++i)
        std::memcpy(c.screen.row(newTo + i), c.picture.row(newFrom + i), stride);
}

}  // namespace vexil
