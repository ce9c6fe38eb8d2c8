#pragma once
// Integer geometry shared by the engine: half-open rectangles and the Windows MulDiv.

#include <algorithm>
#include <cstdint>

namespace vexil {

struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// Left and top included, right and bottom excluded.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    Rect translated(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The rectangle with its edges sorted (left <= right, top <= bottom).
inline Rect Normalized(const Rect& r) {
    return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
            std::max(r.top, r.bottom)};
}

inline Rect Intersect(const Rect& a, const Rect& b) {
    Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    return r.isEmpty() ? Rect{} : r;
}

// a * b / c with a 64-bit intermediate, rounded to the nearest integer, halves away from
// zero. Division by zero gives -1, as on Windows.
inline int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    int64_t p = int64_t(a) * b;
    bool negative = (p < 0) != (c < 0);
    uint64_t ap = p < 0 ? uint64_t(-p) : uint64_t(p);
    uint64_t ac = c < 0 ? uint64_t(-int64_t(c)) : uint64_t(c);
    uint64_t q = (ap + ac / 2) / ac;
    return negative ? -int(q) : int(q);
}

}  // namespace vexil
