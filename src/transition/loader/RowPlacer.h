#pragma once
// Where the rows of a picture go as a decoder produces them, in any order: the whole
// picture, the picture composed straight at a smaller fitted size (each pixel the one
// under its centre, the same rule as a nearest-neighbour stretch of the whole picture),
// or only the part of it that a cutting target keeps, placed on a background bitmap.
// Only the bitmap of the result is ever allocated.

#include <cstdint>
#include <string>
#include <vector>

#include "transition/core/Bitmap.h"
#include "transition/loader/PictureLoader.h"

namespace vexil {

// The widest picture taken (decoders hold a few rows of it) and the most pixels one may
// have when it is composed at a smaller size: as many as a JPEG decoded at 1/8 scale.
constexpr int kMaxRowPixels = 1 << 20;
constexpr int64_t kMaxStreamedPixels = kMaxPicturePixels * 64;

// The picture coordinate under the centre of each of `out` pixels when `in` pixels are
// stretched onto them (the same rule as CopyPicture).
std::vector<int> SampleGrid(int out, int in);

class RowPlacer {
  public:
    // Chooses the result for a picture of `real` size; false, with a reason, when the
    // picture is beyond the limits above, the result would be larger than
    // kMaxPicturePixels or the target is unusable.
    bool start(Size real, const FitTarget& fit, Color background, std::string& error);

    // Whether picture row `y` shows in the result (others need not be converted).
    bool wanted(int y) const;
    // The picture columns a row must have converted: [first, last).
    int firstColumn() const { return columns_.empty() ? 0 : columns_.front(); }
    int lastColumn() const { return columns_.empty() ? 0 : columns_.back() + 1; }
    // Places picture row `y`, given as blue, green, red bytes of the full picture width
    // (only firstColumn..lastColumn are read).
    void put(int y, const uint8_t* bgr);

    Bitmap take() { return std::move(canvas_); }

  private:
    Bitmap canvas_;
    Point at_;
    std::vector<int> rows_, columns_;  // the picture row / column behind each result one
};

// Straight alpha over an opaque background, per channel.
inline uint8_t Blend(unsigned value, unsigned alpha, unsigned background) {
    return uint8_t((value * alpha + background * (255 - alpha) + 127) / 255);
}

}  // namespace vexil
