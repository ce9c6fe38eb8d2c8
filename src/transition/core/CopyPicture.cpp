#include "transition/core/CopyPicture.h"

#include <immintrin.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "transition/core/NoBlocking.h"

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
inline void gatherPixels(uint8_t* d, const uint8_t* s, const int* off, int n, bool tailSafe) {
    if (n <= 0) return;
    if (tailSafe) {
        for (int k = 0; k < n - 1; ++k) std::memcpy(d + 3 * k, s + off[k], 4);
    } else {
        for (int k = 0; k < n - 1; ++k) std::memcpy(d + 3 * k, s + off[k], 3);
    }
    std::memcpy(d + 3 * (n - 1), s + off[n - 1], 3);
}

// A stretched row in blocks of up to five destination pixels whose sources lie within 16
// bytes: one unaligned load, one byte shuffle and one 16-byte store per block. A store's
// bytes past its own pixels are garbage that the next block (or the scalar tail)
// overwrites, so only blocks whose 16 bytes end inside the row's span take this path.
struct ShuffleBlock {
    int srcOffset;  // bytes from the source row start
    int pixels;
    alignas(16) uint8_t mask[16];
};

struct StretchPlan {
    std::vector<int> columns;  // source byte offset of each destination pixel
    std::vector<ShuffleBlock> blocks;
    int vectorBlocks = 0;  // leading blocks that may use the 16-byte store
    int vectorPixels = 0;  // destination pixels they cover
    int maxSrcOffset = 0;  // largest srcOffset among the vector blocks
};

void planBlocks(StretchPlan& plan) {
    const std::vector<int>& col = plan.columns;
    const int n = int(col.size());
    plan.blocks.clear();
    for (int i = 0; i < n;) {
        int lo = col[size_t(i)], hi = lo, k = 1;
        while (i + k < n && k < 5) {
            int c = col[size_t(i + k)];
            int nlo = std::min(lo, c), nhi = std::max(hi, c);
            if (nhi - nlo > 13) break;
            lo = nlo, hi = nhi, ++k;
        }
        ShuffleBlock b{lo, k, {}};
        for (int j = 0; j < 16; ++j) b.mask[j] = 0x80;
        for (int j = 0; j < k; ++j)
            for (int c = 0; c < 3; ++c) b.mask[3 * j + c] = uint8_t(col[size_t(i + j)] - lo + c);
        plan.blocks.push_back(b);
        i += k;
    }
    plan.vectorBlocks = 0;
    plan.vectorPixels = 0;
    plan.maxSrcOffset = 0;
    int offset = 0;
    for (const ShuffleBlock& b : plan.blocks) {
        if (offset + 16 > 3 * n) break;
        ++plan.vectorBlocks;
        plan.vectorPixels += b.pixels;
        plan.maxSrcOffset = std::max(plan.maxSrcOffset, b.srcOffset);
        offset += 3 * b.pixels;
    }
}

__attribute__((target("ssse3"))) void shuffleRow(uint8_t* d, const uint8_t* s,
                                                 const StretchPlan& plan) {
    const ShuffleBlock* b = plan.blocks.data();
    for (int j = 0; j < plan.vectorBlocks; ++j, ++b) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + b->srcOffset));
        __m128i m = _mm_load_si128(reinterpret_cast<const __m128i*>(b->mask));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_shuffle_epi8(v, m));
        d += 3 * b->pixels;
    }
}

bool haveSsse3() {
    static const bool yes = __builtin_cpu_supports("ssse3");
    return yes;
}

// One stretched row: vector blocks where the 16-byte load stays inside the source buffer,
// pixel by pixel for the rest.
void stretchRow(uint8_t* d, const Bitmap& src, int sy, const StretchPlan& plan) {
    const uint8_t* s = src.row(sy);
    const int n = int(plan.columns.size());
    const size_t rowsLeft = size_t(src.height() - sy) * src.stride();
    int first = 0;
    if (plan.vectorBlocks > 0 && haveSsse3() && size_t(plan.maxSrcOffset) + 16 <= rowsLeft) {
        shuffleRow(d, s, plan);
        first = plan.vectorPixels;
    }
    gatherPixels(d + 3 * size_t(first), s, plan.columns.data() + first, n - first,
                 sy + 1 < src.height());
}

}  // namespace

Rect CopyPictureArea(const Bitmap& dst, const Rect& dstRect, const Bitmap& src,
                     const Rect& srcRect) {
    AxisMap mx(dstRect.left, dstRect.right, srcRect.left, srcRect.right);
    AxisMap my(dstRect.top, dstRect.bottom, srcRect.top, srcRect.bottom);
    if (mx.empty() || my.empty() || dst.empty() || src.empty()) return {};
    Rect r;
    mx.validRange(dst.width(), src.width(), r.left, r.right);
    my.validRange(dst.height(), src.height(), r.top, r.bottom);
    return r.isEmpty() ? Rect{} : r;
}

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

    // Stretched rows: a plan of source offsets and shuffle blocks, reused between calls.
    thread_local StretchPlan plan;
    plan.columns.resize(size_t(xb - xa));
    for (int x = xa; x < xb; ++x) plan.columns[size_t(x - xa)] = mx.source(x) * 3;
    planBlocks(plan);
    int prevSource = -1;
    for (int y = ya; y < yb; ++y) {
        int sy = my.source(y);
        uint8_t* d = dst.row(y) + size_t(xa) * 3;
        if (sy == prevSource) {  // a repeated source row: copy the row just written
            std::memcpy(d, dst.row(y - 1) + size_t(xa) * 3, bytes);
            continue;
        }
        stretchRow(d, src, sy, plan);
        prevSource = sy;
    }
}

namespace {

// The rectangles MirrorCopy hands to CopyPicture; false when nothing is copied.
bool mirrorRects(const Rect& dstRect, const Rect& srcRect, const Bitmap& src, bool horizontal,
                 Rect& d, Rect& s) {
    s = Intersect(Normalized(srcRect), src.rect());
    if (s.isEmpty()) return false;
    d = dstRect;
    if (horizontal)
        d.left = dstRect.right + 1, d.right = dstRect.left - 1;
    else
        d.top = dstRect.bottom + 1, d.bottom = dstRect.top - 1;
    return true;
}

}  // namespace

void MirrorCopy(Bitmap& dst, const Rect& dstRect, const Bitmap& src, const Rect& srcRect,
                bool horizontal) {
    Rect d, s;
    if (mirrorRects(dstRect, srcRect, src, horizontal, d, s)) CopyPicture(dst, d, src, s);
}

Rect MirrorCopyArea(const Bitmap& dst, const Rect& dstRect, const Bitmap& src, const Rect& srcRect,
                    bool horizontal) {
    Rect d, s;
    return mirrorRects(dstRect, srcRect, src, horizontal, d, s) ? CopyPictureArea(dst, d, src, s)
                                                                : Rect{};
}

void CopyWhole(Bitmap& dst, const Bitmap& src) {
    if (src.empty()) return;
    if (dst.width() == src.width() && dst.height() == src.height()) {
        std::memcpy(dst.data(), src.data(), src.byteSize());
        return;
    }
    CopyPicture(dst, src.rect(), src, src.rect());
}

}  // namespace vexil
