/*
 * Regions store a set of pixels as horizontal bands. Each band holds spans sorted by x that
 * neither touch nor overlap, and the spans of all bands share one array. A region that is a single
 * rectangle keeps only its extents, with empty arrays. Combine steps through both operands' bands
 * together and builds each output band from their span lists. RegionWriter merges touching spans
 * and joins equal adjacent bands; operator== compares band arrays directly and depends on this
 * form. RegionBuilder turns many rectangles into a region by an edge sweep, and DrawRegion copies
 * the region's 3-byte pixels between bitmaps.
 */
#include "transition/core/Region.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <utility>

#include "transition/core/NoBlocking.h"

namespace vexil {

// Appends bands top to bottom to a region, merging touching spans and coalescing a band
// into the one above it when they meet and hold the same spans.
class RegionWriter {
  public:
    // Clearing the output up front means `out` must not be one of Combine's inputs, whose arrays
    // are read while writing. apply() combines into a separate region for this reason.
    explicit RegionWriter(Region& out) : r_(out) {
        r_.bands_.clear();
        r_.spans_.clear();
    }

    // first_ is the index in the shared span array where the current band's spans start.
    void beginBand() { first_ = uint32_t(r_.spans_.size()); }

    // Spans must come sorted by x1; overlapping or touching ones are merged.
    void addSpan(int x1, int x2) {
        if (x1 >= x2) return;
        auto& spans = r_.spans_;
        // Merging is limited to the current band (spans.size() > first_), so a span never joins
        // the previous band's last span. Touching spans merge: [0,5) then [5,9) becomes [0,9).
        if (spans.size() > first_ && x1 <= spans.back().x2) {
            spans.back().x2 = std::max(spans.back().x2, x2);
            return;
        }
        spans.push_back({x1, x2});
    }

    void endBand(int y1, int y2) {
        auto& spans = r_.spans_;
        auto& bands = r_.bands_;
        uint32_t count = uint32_t(spans.size()) - first_;
        // An empty or zero-height band is dropped, together with any spans it wrote.
        if (count == 0 || y1 >= y2) {
            spans.resize(first_);
            return;
        }
        if (!bands.empty()) {
            Region::Band& prev = bands.back();
            // Example: a band for rows 0..2 holding [0,4), followed by rows 2..3 holding [0,4),
            // becomes one band for rows 0..3.
            if (prev.y2 == y1 && prev.count == count &&
                std::equal(spans.begin() + prev.first, spans.begin() + prev.first + count,
                           spans.begin() + first_)) {
                prev.y2 = y2;
                spans.resize(first_);
                return;
            }
        }
        bands.push_back({y1, y2, first_, count});
    }

    void finish() { r_.recomputeExtents(); }

  private:
    Region& r_;
    uint32_t first_ = 0;
};

namespace {

// A region's bands as arrays, with the one-rectangle form expanded on the side.
struct BandView {
    // Lets Combine read a rectangle-form region like a banded one. The expanded band lives inside
    // the view, so its pointers are valid only while the view exists.
    const Region::Band* bands = nullptr;
    const Span* spans = nullptr;
    size_t count = 0;
    Region::Band single{};
    Span singleSpan{};

    explicit BandView(const Region& r, const std::vector<Region::Band>& b,
                      const std::vector<Span>& s) {
        if (r.isEmpty()) return;
        if (r.isRect()) {
            const Rect& e = r.bounds();
            single = {e.top, e.bottom, 0, 1};
            singleSpan = {e.left, e.right};
            bands = &single;
            spans = &singleSpan;
            count = 1;
            return;
        }
        bands = b.data();
        spans = s.data();
        count = b.size();
    }
};

bool opResult(RegionOp op, bool a, bool b) {
    switch (op) {
        case RegionOp::Union:
            return a || b;
        case RegionOp::Intersect:
            return a && b;
        case RegionOp::Xor:
            return a != b;
        case RegionOp::Subtract:
            return a && !b;
    }
    return false;
}

// Span lists are read as sorted edge sequences x1, x2, x1, x2, ...: a point is inside
// after an odd number of edges. Both sequences are merged and the output toggles
// whenever the operation's result changes.
void combineSpans(const Span* a, size_t na, const Span* b, size_t nb, RegionOp op,
                  RegionWriter& w) {
    // Even edge indices give a span's x1 and odd ones its x2.
    auto edge = [](const Span* s, size_t i) { return (i & 1) ? s[i >> 1].x2 : s[i >> 1].x1; };
    size_t i = 0, j = 0, ea = na * 2, eb = nb * 2;
    bool inA = false, inB = false, inOut = false;
    int start = 0;
    while (i < ea || j < eb) {
        // INT_MAX stands for an exhausted list, so the other list's edges are still taken until
        // both run out.
        int xa = i < ea ? edge(a, i) : INT_MAX;
        int xb = j < eb ? edge(b, j) : INT_MAX;
        int x = std::min(xa, xb);
        // Edges at the same x toggle both flags in one step. For a union of a = [0,5) and b =
        // [5,9), at x = 5 a ends as b starts, the result stays inside, and one span [0,9) comes
        // out.
        if (xa == x) inA = !inA, ++i;
        if (xb == x) inB = !inB, ++j;
        bool o = opResult(op, inA, inB);
        // Only changes in the result emit output, and x never decreases, so spans reach the writer
        // sorted as addSpan requires.
        if (o == inOut) continue;
        if (o)
            start = x;
        else
            w.addSpan(start, x);
        inOut = o;
    }
}

bool overlaps(const Rect& a, const Rect& b) {
    return !Intersect(a, b).isEmpty();
}

bool containsRect(const Rect& outer, const Rect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

// The trivial cases of Combine; true when `out` was written.
bool combineQuick(const Region& a, const Region& b, RegionOp op, Region& out) {
    switch (op) {
        case RegionOp::Intersect:
            if (!overlaps(a.bounds(), b.bounds())) return out.clear(), true;
            if (a.isRect() && b.isRect())
                return out.setRect(Intersect(a.bounds(), b.bounds())), true;
            // Under Intersect, a rectangle that contains b's bounds leaves b unchanged.
            if (a.isRect() && containsRect(a.bounds(), b.bounds())) return out = b, true;
            if (b.isRect() && containsRect(b.bounds(), a.bounds())) return out = a, true;
            return false;
        case RegionOp::Union:
            if (a.isEmpty()) return out = b, true;
            if (b.isEmpty()) return out = a, true;
            if (a.isRect() && containsRect(a.bounds(), b.bounds())) return out = a, true;
            if (b.isRect() && containsRect(b.bounds(), a.bounds())) return out = b, true;
            return false;
        case RegionOp::Xor:
            if (a.isEmpty()) return out = b, true;
            if (b.isEmpty()) return out = a, true;
            return false;
        case RegionOp::Subtract:
            if (a.isEmpty()) return out.clear(), true;
            if (!overlaps(a.bounds(), b.bounds())) return out = a, true;
            // Subtracting a rectangle that contains a's bounds leaves nothing.
            if (b.isRect() && containsRect(b.bounds(), a.bounds())) return out.clear(), true;
            return false;
    }
    return false;
}

}  // namespace

void Region::clear() {
    extents_ = {};
    bands_.clear();
    spans_.clear();
}

// Swapped edges are sorted first, and an empty rectangle gives the empty region.
void Region::setRect(const Rect& r) {
    bands_.clear();
    spans_.clear();
    Rect n = Normalized(r);
    extents_ = n.isEmpty() ? Rect{} : n;
}

void Region::recomputeExtents() {
    if (bands_.empty()) {
        extents_ = {};
        spans_.clear();
        return;
    }
    int left = INT_MAX, right = INT_MIN;
    // Spans are sorted, so a band's leftmost edge is its first span's x1 and its rightmost is its
    // last span's x2.
    for (const Band& b : bands_) {
        left = std::min(left, spans_[b.first].x1);
        right = std::max(right, spans_[b.first + b.count - 1].x2);
    }
    extents_ = {left, bands_.front().y1, right, bands_.back().y2};
    // Keeps every rectangle in the rectangle form, whichever way it was built.
    if (bands_.size() == 1 && bands_[0].count == 1) {  // one rectangle: drop the arrays
        bands_.clear();
        spans_.clear();
    }
}

bool Region::contains(int x, int y) const {
    if (x < extents_.left || x >= extents_.right || y < extents_.top || y >= extents_.bottom)
        return false;
    if (isRect()) return true;
    // This finds the first band ending below y. y is inside that band only when y >= y1. Example:
    // bands [0,2) and [5,8), y = 3 finds [5,8) and returns false, because rows 2..4 are a gap.
    auto band = std::upper_bound(bands_.begin(), bands_.end(), y,
                                 [](int v, const Band& b) { return v < b.y2; });
    if (band == bands_.end() || y < band->y1) return false;
    const Span* s = spans_.data() + band->first;
    const Span* e = s + band->count;
    auto span = std::upper_bound(s, e, x, [](int v, const Span& sp) { return v < sp.x2; });
    return span != e && x >= span->x1;
}

// A shift keeps order and widths, so no re-sorting or merging is needed.
void Region::translate(int dx, int dy) {
    if (isEmpty()) return;
    extents_ = extents_.translated(dx, dy);
    for (Band& b : bands_) b.y1 += dy, b.y2 += dy;
    for (Span& s : spans_) s.x1 += dx, s.x2 += dx;
}

void Region::clipTo(const Rect& r) {
    if (isEmpty()) return;
    // This covers the rectangle form, the case where r holds the whole region (nothing changes),
    // and the case where r misses the region (Intersect gives the empty rectangle).
    if (isRect() || containsRect(r, extents_) || !overlaps(r, extents_)) {
        if (!containsRect(r, extents_)) setRect(Intersect(extents_, r));
        return;
    }
    // Rewrites the arrays in place: output never overtakes input.
    size_t outBands = 0, outSpans = 0;
    for (size_t k = 0; k < bands_.size(); ++k) {
        Band b = bands_[k];
        int y1 = std::max(b.y1, r.top), y2 = std::min(b.y2, r.bottom);
        if (y1 >= y2) continue;
        uint32_t first = uint32_t(outSpans);
        for (uint32_t m = 0; m < b.count; ++m) {
            Span s = spans_[b.first + m];
            int x1 = std::max(s.x1, r.left), x2 = std::min(s.x2, r.right);
            if (x1 < x2) spans_[outSpans++] = {x1, x2};
        }
        uint32_t count = uint32_t(outSpans) - first;
        if (count == 0) continue;
        // Clipping can make adjacent bands that differed only outside r identical, so they are
        // joined here as endBand() would.
        if (outBands > 0) {
            Band& prev = bands_[outBands - 1];
            if (prev.y2 == y1 && prev.count == count &&
                std::equal(spans_.begin() + prev.first, spans_.begin() + prev.first + count,
                           spans_.begin() + first)) {
                prev.y2 = y2;
                // Resetting outSpans drops the spans just written for the joined band.
                outSpans = first;
                continue;
            }
        }
        bands_[outBands++] = {y1, y2, first, count};
    }
    bands_.resize(outBands);
    spans_.resize(outSpans);
    recomputeExtents();
}

Region& Region::apply(const Region& other, RegionOp op) {
    Region result;
    Combine(*this, other, op, result);
    *this = std::move(result);
    return *this;
}

bool operator==(const Region& a, const Region& b) {
    // Equal extents settle it for rectangles and empty regions; otherwise the bands must match one
    // by one.
    if (a.extents_ != b.extents_ || a.bandCount() != b.bandCount()) return false;
    if (a.isRect() || a.isEmpty()) return true;
    for (size_t k = 0; k < a.bands_.size(); ++k) {
        const Region::Band& x = a.bands_[k];
        const Region::Band& y = b.bands_[k];
        if (x.y1 != y.y1 || x.y2 != y.y2 || x.count != y.count ||
            !std::equal(a.spans_.begin() + x.first, a.spans_.begin() + x.first + x.count,
                        b.spans_.begin() + y.first))
            return false;
    }
    return true;
}

// Cuts the y axis at every band edge of either region. Each slice takes the current band of a
// region already inside it, and none from a region whose next band starts lower. Example: a band
// [0,10) and b band [5,15) give slices 0..5 (a only), 5..10 (both) and 10..15 (b only), each
// combined by combineSpans.
void Combine(const Region& a, const Region& b, RegionOp op, Region& out) {
    if (combineQuick(a, b, op, out)) return;
    BandView va(a, a.bands_, a.spans_), vb(b, b.bands_, b.spans_);
    RegionWriter w(out);
    size_t ia = 0, ib = 0;
    int y = INT_MIN;
    while (ia < va.count || ib < vb.count) {
        while (ia < va.count && va.bands[ia].y2 <= y) ++ia;
        while (ib < vb.count && vb.bands[ib].y2 <= y) ++ib;
        if (ia == va.count && ib == vb.count) break;
        int topA = ia < va.count ? va.bands[ia].y1 : INT_MAX;
        int topB = ib < vb.count ? vb.bands[ib].y1 : INT_MAX;
        y = std::max(y, std::min(topA, topB));  // skip rows that neither region has
        bool inA = topA <= y, inB = topB <= y;
        // A slice ends at the nearer of two edges: the bottom of a band it is in, or the top of a
        // band not yet reached.
        int end = std::min(inA ? va.bands[ia].y2 : topA, inB ? vb.bands[ib].y2 : topB);
        // A region not in the slice passes no spans and a count of 0, so combineSpans never reads
        // through the null pointer.
        const Span* sa = inA ? va.spans + va.bands[ia].first : nullptr;
        const Span* sb = inB ? vb.spans + vb.bands[ib].first : nullptr;
        w.beginBand();
        combineSpans(sa, inA ? va.bands[ia].count : 0, sb, inB ? vb.bands[ib].count : 0, op, w);
        w.endBand(y, end);
        y = end;
    }
    w.finish();
}

// Radii are the absolute values clamped to the rectangle's size, and below 2 the plain rectangle
// is returned. Each row gets one span inset by the ellipse half-width at its centre. Example: r =
// 0..10 with ew = eh = 4: row 0 has dy = 1.5 and dx ≈ 1.32, giving the span [1,9). Rows between
// the corners get the full width and join into one band.
Region Region::roundRect(const Rect& rect, int ellipseWidth, int ellipseHeight) {
    Rect r = Normalized(rect);
    Region out;
    if (r.isEmpty()) return out;
    int ew = std::min(std::abs(ellipseWidth), r.width());
    int eh = std::min(std::abs(ellipseHeight), r.height());
    if (ew < 2 || eh < 2) return Region(r);
    // Corner ellipse radii and the rows where the corners bend; a pixel belongs to the
    // region when its centre lies inside.
    double a = ew / 2.0, b = eh / 2.0;
    double topCentre = r.top + b, bottomCentre = r.bottom - b;
    RegionWriter w(out);
    for (int y = r.top; y < r.bottom; ++y) {
        double yc = y + 0.5, dy = 0;
        if (yc < topCentre) dy = topCentre - yc;
        if (yc > bottomCentre) dy = yc - bottomCentre;
        double t = 1.0 - (dy / b) * (dy / b);
        double dx = t > 0 ? a * std::sqrt(t) : 0;
        w.beginBand();
        // ceil(v - 0.5) includes exactly the pixels whose centres lie between the two edge
        // positions.
        w.addSpan(int(std::ceil(r.left + a - dx - 0.5)), int(std::ceil(r.right - a + dx - 0.5)));
        w.endBand(y, y + 1);
    }
    w.finish();
    return out;
}

// Scan-converts at row centres. Horizontal edges never cross a row centre and are skipped. Each
// edge is stored top to bottom, with dir recording whether it ran down (+1) or up (-1). Example:
// the square (0,0),(4,0),(4,4),(0,4) gives crossings at x = 0 and x = 4 in rows 0..3, so each row
// gets [0,4) and the writer joins them into one rectangle.
Region Region::polygon(const Point* points, size_t count, FillMode mode) {
    struct Edge {
        int yTop, yBottom;  // rows [yTop, yBottom) whose centre line crosses the edge
        double x0, y0, slope;
        int dir;
    };
    Region out;
    if (count < 3) return out;
    std::vector<Edge> edges;
    edges.reserve(count);
    for (size_t k = 0; k < count; ++k) {
        Point p = points[k], q = points[(k + 1) % count];
        if (p.y == q.y) continue;
        int dir = q.y > p.y ? 1 : -1;
        if (dir < 0) std::swap(p, q);
        edges.push_back({p.y, q.y, double(p.x), double(p.y), double(q.x - p.x) / (q.y - p.y), dir});
    }
    if (edges.empty()) return out;
    std::sort(edges.begin(), edges.end(),
              [](const Edge& l, const Edge& r) { return l.yTop < r.yTop; });
    int yEnd = INT_MIN;
    for (const Edge& e : edges) yEnd = std::max(yEnd, e.yBottom);

    std::vector<const Edge*> active;
    std::vector<std::pair<double, int>> crossings;
    size_t next = 0;
    RegionWriter w(out);
    for (int y = edges.front().yTop; y < yEnd; ++y) {
        while (next < edges.size() && edges[next].yTop <= y) active.push_back(&edges[next++]);
        // An edge leaves the active list at its bottom row, so a vertex shared by two edges is
        // counted once.
        std::erase_if(active, [y](const Edge* e) { return e->yBottom <= y; });
        crossings.clear();
        double yc = y + 0.5;
        for (const Edge* e : active) crossings.push_back({e->x0 + (yc - e->y0) * e->slope, e->dir});
        std::sort(crossings.begin(), crossings.end());
        w.beginBand();
        int winding = 0;
        double start = 0;
        for (auto [x, dir] : crossings) {
            // Winding mode fills any nonzero count; the other mode fills odd counts only.
            bool wasIn = mode == FillMode::Winding ? winding != 0 : (winding & 1) != 0;
            winding += dir;
            bool isIn = mode == FillMode::Winding ? winding != 0 : (winding & 1) != 0;
            if (!wasIn && isIn) start = x;
            if (wasIn && !isIn) w.addSpan(int(std::ceil(start - 0.5)), int(std::ceil(x - 0.5)));
        }
        w.endBand(y, y + 1);
    }
    w.finish();
    return out;
}

void RegionBuilder::add(const Rect& r) {
    Rect n = Normalized(r);
    // Swapped edges are sorted, and empty rectangles are not stored.
    if (!n.isEmpty()) rects_.push_back(n);
}

void RegionBuilder::add(const Region& r) {
    // Each span becomes one rectangle covering the rows of its band.
    r.forEachBand([this](int y1, int y2, const Span* s, size_t n) {
        for (size_t k = 0; k < n; ++k) rects_.push_back({s[k].x1, y1, s[k].x2, y2});
    });
}

// Fills ys_ with the distinct top and bottom edges in order and order_ with the rectangle
// indices by top edge. Edges usually lie within a picture's rows, so a counting sort over
// that range replaces the comparison sorts whenever the range is small.
void RegionBuilder::sortEdges() {
    const size_t n = rects_.size();
    int lo = INT_MAX, hi = INT_MIN;
    for (const Rect& r : rects_) lo = std::min(lo, r.top), hi = std::max(hi, r.bottom);
    order_.resize(n);
    ys_.clear();
    const int64_t range = int64_t(hi) - lo + 1;
    // A counting sort is used when the edge range is at most 4n + 4096. Beyond that its arrays
    // would cost more than the comparison sorts.
    if (range > int64_t(4 * n + 4096)) {
        for (const Rect& r : rects_) ys_.push_back(r.top), ys_.push_back(r.bottom);
        std::sort(ys_.begin(), ys_.end());
        ys_.erase(std::unique(ys_.begin(), ys_.end()), ys_.end());
        for (uint32_t k = 0; k < n; ++k) order_[k] = k;
        std::stable_sort(order_.begin(), order_.end(),
                         [this](uint32_t a, uint32_t b) { return rects_[a].top < rects_[b].top; });
        return;
    }
    // counts_ is shifted by one index, so after the prefix sum each top's entry is where its first
    // rectangle goes in order_. edges_ marks every top and bottom row that occurs.
    counts_.assign(size_t(range) + 1, 0);
    edges_.assign(size_t(range), 0);
    for (const Rect& r : rects_) {
        ++counts_[size_t(r.top - lo) + 1];
        edges_[size_t(r.top - lo)] = 1;
        edges_[size_t(r.bottom - lo)] = 1;
    }
    for (size_t y = 1; y < counts_.size(); ++y) counts_[y] += counts_[y - 1];
    // Rectangles with the same top keep their insertion order, as in the stable_sort branch.
    for (uint32_t k = 0; k < n; ++k) order_[counts_[size_t(rects_[k].top - lo)]++] = k;
    for (size_t y = 0; y < edges_.size(); ++y)
        if (edges_[y]) ys_.push_back(lo + int(y));
}

// Sweeps the distinct top and bottom edges; between two of them the set of rectangles
// is fixed, and their x ranges, kept sorted by left edge, merge into the band's spans.
void RegionBuilder::build(Region& out) {
    // Zero or one rectangle needs no sweep. rects_ is emptied after every build, so the builder
    // can be reused.
    if (rects_.size() <= 1) {
        if (rects_.empty())
            out.clear();
        else
            out.setRect(rects_[0]);
        rects_.clear();
        return;
    }
    sortEdges();

    auto byLeft = [this](uint32_t a, uint32_t b) { return rects_[a].left < rects_[b].left; };
    active_.clear();
    size_t next = 0;
    RegionWriter w(out);
    for (size_t k = 0; k + 1 < ys_.size(); ++k) {
        int y1 = ys_[k], y2 = ys_[k + 1];
        // Rectangles ending at or above y1 are removed before new ones are added. Inserting by
        // left edge keeps active_ sorted, which addSpan requires.
        std::erase_if(active_, [this, y1](uint32_t i) { return rects_[i].bottom <= y1; });
        while (next < order_.size() && rects_[order_[next]].top <= y1) {
            uint32_t i = order_[next++];
            active_.insert(std::upper_bound(active_.begin(), active_.end(), i, byLeft), i);
        }
        // A gap between rectangles gives no band.
        if (active_.empty()) continue;
        w.beginBand();
        for (uint32_t i : active_) w.addSpan(rects_[i].left, rects_[i].right);
        w.endBand(y1, y2);
    }
    w.finish();
    rects_.clear();
}

namespace {

// Copies n bytes between distinct buffers. The spans of bar and shred regions are a few
// pixels wide, where a library call costs more than the copy itself: short spans move
// as two overlapping loads and stores, or 16-byte pieces with the last one ending at
// the span's end.
inline void copySpan(uint8_t* d, const uint8_t* s, size_t n) {
    // Each piece passes through a local value. Two pieces may overlap in the destination, but both
    // carry the same source bytes, so the result is the same.
    auto move = [&](size_t at, auto piece) {
        std::memcpy(&piece, s + at, sizeof piece);
        std::memcpy(d + at, &piece, sizeof piece);
    };
    struct Block16 {
        uint64_t a, b;
    };
    if (n >= 128) {
        std::memcpy(d, s, n);
    } else if (n >= 16) {
        // Example: n = 40 copies pieces at 0 and 16 in the loop, then the last one at 24, covering
        // bytes 0..39.
        for (size_t at = 0; at + 16 < n; at += 16) move(at, Block16{});
        move(n - 16, Block16{});
    } else if (n >= 8) {
        move(0, uint64_t{}), move(n - 8, uint64_t{});
    } else if (n >= 4) {
        move(0, uint32_t{}), move(n - 4, uint32_t{});
    } else if (n > 0) {
        move(0, uint16_t{}), move(n - 1, uint8_t{});  // n is 3: a region span is whole pixels
    }
}

}  // namespace

// Copies the region's pixels from src to dst, clipped to both bitmaps, at 3 bytes per pixel.
void DrawRegion(Bitmap& dst, const Bitmap& src, const Region& region) {
    Rect clip = Intersect(dst.rect(), src.rect());
    if (clip.isEmpty() || !overlaps(region.bounds(), clip)) return;
    region.forEachBand([&](int y1, int y2, const Span* spans, size_t n) {
        y1 = std::max(y1, clip.top);
        y2 = std::min(y2, clip.bottom);
        if (y1 >= y2) return;
        if (n == 1 && spans[0].x1 <= 0 && spans[0].x2 >= dst.width() &&
            dst.width() == src.width()) {
            // Full rows: the band is one block of memory.
            std::memcpy(dst.row(y1), src.row(y1), size_t(y2 - y1) * dst.stride());
            return;
        }
        // Spans clipped once per band, as byte offsets and lengths.
        size_t first = 0, last = n;
        while (first < last && spans[first].x2 <= clip.left) ++first;
        while (last > first && spans[last - 1].x1 >= clip.right) --last;
        for (int y = y1; y < y2; ++y) {
            uint8_t* d = dst.row(y);
            const uint8_t* s = src.row(y);
            for (size_t k = first; k < last; ++k) {
                const int x1 = std::max(spans[k].x1, clip.left);
                const int x2 = std::min(spans[k].x2, clip.right);
                copySpan(d + size_t(x1) * 3, s + size_t(x1) * 3, size_t(x2 - x1) * 3);
            }
        }
    });
}

}  // namespace vexil
