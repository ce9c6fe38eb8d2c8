#include "transition/core/CopyPicture.h"

#include <cstring>
#include <vector>

namespace vexil {

namespace {

// One axis of a stretch: destination pixels d0 .. d0 + dn - 1 take source pixels
// s0 .. s0 + sn - 1, reversed when `flip`.
struct AxisMap {
    int d0, dn, s0, sn;
    bool flip;

    AxisMap(int dFrom, int dTo, int sFrom, int sTo)
        : d0(std::min(dFrom, dTo)),
          dn(std::abs(dTo - dFrom)),
          s0(std::min(sFrom, sTo)),
          sn(std::abs(sTo - sFrom)),
          flip((dTo < dFrom) != (sTo < sFrom)) {}

    bool empty() const { return dn == 0 || sn == 0; }

    // Source coordinate of destination coordinate d (inside d0 .. d0 + dn - 1).
    int source(int d) const {
        int64_t i = d - d0;
        int j = int(((2 * i + 1) * sn) / (2 * int64_t(dn)));
        return s0 + (flip ? sn - 1 - j : j);
    }

    // The destination range [from, to) that lies inside a destination of size dSize and
    // whose source lies inside a source of size sSize. The map is monotone, so trimming
    // both ends is enough.
    void validRange(int dSize, int sSize, int& from, int& to) const {
        from = std::max(d0, 0);
        to = std::min(d0 + dn, dSize);
        auto ok = [&](int d) {
            int s = source(d);
            return s >= 0 && s < sSize;
        };
        if (sn == dn && !flip) {  // 1:1, no search needed
            from = std::max(from, d0 - s0);
            to = std::min(to, d0 - s0 + sSize);
            return;
        }
        while (from < to && !ok(from)) ++from;
        while (to > from && !ok(to - 1)) --to;
    }
};

// Gathers n pixels from `s` at the byte offsets `off` into `d`. Each pixel is moved as
// four bytes (the fourth is overwritten by the next pixel), the last one as three;
// `tailSafe` says whether reading one byte past any source pixel stays in the buffer.
inline void gatherRow(uint8_t* d, const uint8_t* s, const int* off, int n, bool tailSafe) {
    if (n <= 0) return;
    if (tailSafe) {
        for (int k = 0; k < n - 1; ++k) std::memcpy(d + 3 * k, s + off[k], 4);
    } else {
        for (int k = 0; k < n - 1; ++k) std::memcpy(d + 3 * k, s + off[k], 3);
    }
    std::memcpy(d + 3 * (n - 1), s + off[n - 1], 3);
}

}  // namespace

void CopyPicture(Bitmap& dst, const Rect& dstRect, const Bitmap& src, const Rect& srcRect) {
    AxisMap mx(dstRect.left, dstRect.right, srcRect.left, srcRect.right);
    AxisMap my(dstRect.top, dstRect.bottom, srcRect.top, srcRect.bottom);
    if (mx.empty() || my.empty() || dst.empty() || src.empty()) return;
    int xa, xb, ya, yb;
    mx.validRange(dst.width(), src.width(), xa, xb);
    my.validRange(dst.height(), src.height(), ya, yb);
    if (xa >= xb || ya >= yb) return;
    const size_t bytes = size_t(xb - xa) * 3;

    if (mx.sn == mx.dn && !mx.flip) {  // rows at 1:1: one memcpy each
        const size_t sx = size_t(xa - mx.d0 + mx.s0) * 3;
        for (int y = ya; y < yb; ++y)
            std::memcpy(dst.row(y) + size_t(xa) * 3, src.row(my.source(y)) + sx, bytes);
        return;
    }

    // Stretched rows: a table of source byte offsets, reused between calls.
    thread_local std::vector<int> columns;
    columns.resize(size_t(xb - xa));
    for (int x = xa; x < xb; ++x) columns[size_t(x - xa)] = mx.source(x) * 3;
    int prevSource = -1;
    for (int y = ya; y < yb; ++y) {
        int sy = my.source(y);
        uint8_t* d = dst.row(y) + size_t(xa) * 3;
        if (sy == prevSource) {  // a repeated source row: copy the row just written
            std::memcpy(d, dst.row(y - 1) + size_t(xa) * 3, bytes);
            continue;
        }
        gatherRow(d, src.row(sy), columns.data(), xb - xa, sy + 1 < src.height());
        prevSource = sy;
    }
}

void MirrorCopy(Bitmap& dst, const Rect& dstRect, const Bitmap& src, const Rect& srcRect,
                bool horizontal) {
    Rect s = Intersect(Normalized(srcRect), src.rect());
    if (s.isEmpty()) return;
    Rect d = dstRect;
    if (horizontal)
        d.left = dstRect.right + 1, d.right = dstRect.left - 1;
    else
        d.top = dstRect.bottom + 1, d.bottom = dstRect.top - 1;
    CopyPicture(dst, d, src, s);
}

void CopyWhole(Bitmap& dst, const Bitmap& src) {
    if (dst.width() == src.width() && dst.height() == src.height()) {
        std::memcpy(dst.data(), src.data(), src.byteSize());
        return;
    }
    CopyPicture(dst, src.rect(), src, src.rect());
}

}  // namespace vexil
