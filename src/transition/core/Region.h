#pragma once
// Region: a set of pixels kept as y-x banded rectangles.
//
// The plane is cut into horizontal bands [y1, y2). Inside a band every row has the same
// pixels, listed as spans [x1, x2) sorted by x, disjoint and not touching (touching
// spans are merged). Bands are sorted by y, do not overlap, and two bands that meet
// (one's y2 is the next one's y1) never have equal span lists: they are coalesced into
// one. So every set of pixels has exactly one representation, and equality of regions
// is equality of their arrays.
//
// Cheap cases take no arrays: the empty region has no bands and an empty extent, and a
// region of one rectangle keeps only its extent. Every other region keeps its bands and
// spans in two vectors, which are reused when a region is rebuilt, so building regions
// frame after frame allocates nothing once the vectors have grown.
//
// Drawing through a region (DrawRegion) is one memcpy per span and row.
//
// Set operations (union, intersection, exclusive-or, difference) share one band walker
// (Combine) that merges the two band lists and, per band, the two span lists by their
// edges. Building a region from many rectangles (one per strip or cell) goes through
// RegionBuilder, which collects rectangles and normalises once instead of uniting
// regions one by one.
//
// Coordinates are pixels; rectangles are half-open (right and bottom excluded). As with
// the Windows region calls, a rectangle given with its edges swapped is normalised.

#include <cstdint>
#include <vector>

#include "transition/core/Bitmap.h"
#include "transition/core/Geometry.h"

namespace vexil {

struct Span {
    int x1, x2;
    friend bool operator==(const Span&, const Span&) = default;
};

enum class RegionOp { Union, Intersect, Xor, Subtract };
enum class FillMode { Winding, Alternate };

class Region {
  public:
    struct Band {
        int y1, y2;
        uint32_t first, count;  // into spans()
    };

    Region() = default;
    explicit Region(const Rect& r) { setRect(r); }

    static Region rect(const Rect& r) { return Region(r); }
    // The rounded rectangle of the Windows RoundRect geometry: corners are quarters of an
    // ellipse `ellipseWidth` wide and `ellipseHeight` high (clamped to the rectangle).
    static Region roundRect(const Rect& r, int ellipseWidth, int ellipseHeight);
    // A polygon (implicitly closed). A pixel belongs to it when its centre is inside by
    // the fill rule; edges through a centre count for the left and top sides only.
    static Region polygon(const Point* points, size_t count, FillMode mode = FillMode::Winding);
    static Region polygon(const std::vector<Point>& points, FillMode mode = FillMode::Winding) {
        return polygon(points.data(), points.size(), mode);
    }

    void clear();
    void setRect(const Rect& r);

    bool isEmpty() const { return extents_.isEmpty(); }
    bool isRect() const { return !isEmpty() && bands_.empty(); }
    // The smallest rectangle holding every pixel; empty for the empty region.
    const Rect& bounds() const { return extents_; }
    bool contains(int x, int y) const;
    size_t bandCount() const { return isEmpty() ? 0 : isRect() ? 1 : bands_.size(); }

    // Calls f(y1, y2, spans, count) for every band, top to bottom.
    template <class F>
    void forEachBand(F&& f) const {
        if (isEmpty()) return;
        if (isRect()) {
            Span s{extents_.left, extents_.right};
            f(extents_.top, extents_.bottom, &s, size_t(1));
            return;
        }
        for (const Band& b : bands_) f(b.y1, b.y2, spans_.data() + b.first, size_t(b.count));
    }

    void translate(int dx, int dy);

    // In-place operations (they use a temporary; for per-frame work prefer Combine
    // with a reused output).
    Region& unite(const Region& other) { return apply(other, RegionOp::Union); }
    Region& intersect(const Region& other) { return apply(other, RegionOp::Intersect); }
    Region& xorWith(const Region& other) { return apply(other, RegionOp::Xor); }
    Region& subtract(const Region& other) { return apply(other, RegionOp::Subtract); }
    // Intersection with a rectangle, in place and without a temporary.
    void clipTo(const Rect& r);

    friend bool operator==(const Region& a, const Region& b);

  private:
    friend class RegionWriter;
    friend void Combine(const Region& a, const Region& b, RegionOp op, Region& out);
    Region& apply(const Region& other, RegionOp op);
    void recomputeExtents();

    Rect extents_;
    std::vector<Band> bands_;
    std::vector<Span> spans_;
};

// out = a op b. `out` must be neither `a` nor `b`; its storage is reused.
void Combine(const Region& a, const Region& b, RegionOp op, Region& out);

// Collects rectangles (and regions) and builds their union in one pass. Keep one
// builder per user to reuse its storage between frames.
class RegionBuilder {
  public:
    void clear() { rects_.clear(); }
    void add(const Rect& r);  // edges normalised; empty rectangles are ignored
    void add(const Region& r);
    bool empty() const { return rects_.empty(); }
    size_t size() const { return rects_.size(); }
    // Writes the union of everything added into `out` (reusing its storage) and clears
    // the builder.
    void build(Region& out);
    Region build() {
        Region r;
        build(r);
        return r;
    }

  private:
    void sortEdges();

    std::vector<Rect> rects_;
    std::vector<int> ys_;
    std::vector<uint32_t> order_;
    std::vector<uint32_t> active_;
    std::vector<uint32_t> counts_;
    std::vector<uint8_t> edges_;
};

// Copies the pixels of `src` inside `region` to the same place in `dst` (both bitmaps
// the same size; the region is clipped to them).
void DrawRegion(Bitmap& dst, const Bitmap& src, const Region& region);

}  // namespace vexil
