/*
 * Works out once, in start, which picture row and column lies behind each row and column of the
 * result, then lets a decoder feed rows in any order through wanted and put. start must run before
 * the other members; it fills rows_ and columns_ as non-decreasing lists and allocates the only
 * bitmap, already painted with the background, so rows that never arrive stay background. put
 * copies the chosen columns of one picture row into every result row that maps to it.
 */
#include "transition/loader/RowPlacer.h"

#include <algorithm>
#include <cstring>

#include "transition/core/NoBlocking.h"

namespace vexil {

namespace {

std::vector<int> identity(int from, int to) {
    std::vector<int> v;
    v.reserve(size_t(std::max(to - from, 0)));
    for (int i = from; i < to; ++i) v.push_back(i);
    return v;
}

}  // namespace

// Entry i is floor((i + 0.5) * in / out), computed in 64-bit integers: out 3 and in 10 give 1, 5
// and 8. The entries never decrease, which the binary searches in wanted and put rely on; when out
// exceeds in, neighbouring entries repeat.
std::vector<int> SampleGrid(int out, int in) {
    std::vector<int> grid(static_cast<size_t>(out));
    for (int i = 0; i < out; ++i)
        grid[size_t(i)] = int(((2 * int64_t(i) + 1) * in) / (2 * int64_t(out)));
    return grid;
}

bool RowPlacer::start(Size real, const FitTarget& fit, Color background, std::string& error) {
    if (real.width <= 0 || real.height <= 0) {
        error = "bad picture size";
        return false;
    }
    // The width is limited first because decoders hold whole rows of the picture, whatever the
    // result size.
    if (real.width > kMaxRowPixels || int64_t(real.width) * real.height > kMaxStreamedPixels) {
        error = "picture too large";
        return false;
    }
    // Without a fit, or when it yields nothing, the whole picture is placed one to one.
    std::optional<PictureTarget> target = fit ? fit(real) : std::nullopt;
    Size out = real;
    // Reset here so a non-cutting result starts at the canvas corner even if this placer was
    // started before.
    at_ = {};
    if (target && target->cut()) {
        out = target->size;
        at_ = target->at;
        // The kept part is clipped to the picture, then must fit inside the result at at_, or the
        // target is refused.
        const Rect part = Intersect(target->part, {0, 0, real.width, real.height});
        if (out.width <= 0 || out.height <= 0 || part.isEmpty() || at_.x < 0 || at_.y < 0 ||
            at_.x + part.width() > out.width || at_.y + part.height() > out.height) {
            error = "bad picture target";
            return false;
        }
        if (!PictureSizeAcceptable(out.width, out.height)) {
            error = "picture too large";
            return false;
        }
        rows_ = identity(part.top, part.bottom);
        columns_ = identity(part.left, part.right);
    } else {
        // The fitted size is used only when both sides are positive and at least one is smaller;
        // the other side may then be larger, and SampleGrid repeats rows or columns for it.
        if (target && target->size.width > 0 && target->size.height > 0 &&
            (target->size.width < real.width || target->size.height < real.height))
            out = target->size;
        if (!PictureSizeAcceptable(out.width, out.height)) {
            error = "picture too large";
            return false;
        }
        rows_ = out.height == real.height ? identity(0, out.height)
                                          : SampleGrid(out.height, real.height);
        columns_ =
            out.width == real.width ? identity(0, out.width) : SampleGrid(out.width, real.width);
    }
    canvas_ = Bitmap(out.width, out.height, background);
    return true;
}

bool RowPlacer::wanted(int y) const {
    return std::binary_search(rows_.begin(), rows_.end(), y);
}

void RowPlacer::put(int y, const uint8_t* bgr) {
    auto first = std::lower_bound(rows_.begin(), rows_.end(), y);
    auto last = std::upper_bound(first, rows_.end(), y);
    const size_t width = columns_.size();
    // Columns are ascending, so their span equals their count only when there are no gaps or
    // repeats; then one copy moves the whole run.
    const bool contiguous = width > 0 && columns_.back() - columns_.front() + 1 == int(width);
    for (auto r = first; r != last; ++r) {
        // Position k in rows_ is result row k, offset by at_ for a cut.
        uint8_t* row = canvas_.row(at_.y + int(r - rows_.begin())) + size_t(at_.x) * 3;
        if (r != first) {  // a stretched row repeats the one just placed
            std::memcpy(row, row - canvas_.stride(), width * 3);
        } else if (contiguous) {
            std::memcpy(row, bgr + size_t(columns_.front()) * 3, width * 3);
        } else {
            for (size_t x = 0; x < width; ++x)
                std::memcpy(row + x * 3, bgr + size_t(columns_[x]) * 3, 3);
        }
    }
}

}  // namespace vexil
