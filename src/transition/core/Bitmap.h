#pragma once
// Bitmap: a 24-bit picture, rows top to bottom, each pixel three bytes blue, green, red,
// rows packed (stride = width * 3). Frames are rebuilt from bitmaps of this type many
// times a second, so resizing to the same size keeps the buffer (no page faults).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "transition/core/Geometry.h"

namespace vexil {

// A colour in the 0x00BBGGRR form of the settings file (red in the low byte).
using Color = uint32_t;
constexpr uint8_t RedOf(Color c) {
    return c & 0xFF;
}
constexpr uint8_t GreenOf(Color c) {
    return (c >> 8) & 0xFF;
}
constexpr uint8_t BlueOf(Color c) {
    return (c >> 16) & 0xFF;
}
constexpr Color MakeColor(uint8_t r, uint8_t g, uint8_t b) {
    return r | (g << 8) | (b << 16);
}

class Bitmap {
  public:
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    size_t stride() const { return size_t(width_) * 3; }
    Rect rect() const { return {0, 0, width_, height_}; }

    uint8_t* row(int y) { return data_.data() + size_t(y) * stride(); }
    const uint8_t* row(int y) const { return data_.data() + size_t(y) * stride(); }
    uint8_t* data() { return data_.data(); }
    const uint8_t* data() const { return data_.data(); }
    size_t byteSize() const { return data_.size(); }

    // Changes the size; the content is undefined afterwards unless filled. Keeps the
    // allocation when it is large enough.
    void resize(int width, int height);
    // Makes room for width x height pixels without touching the memory: a bitmap then
    // grown row by row with resize costs only the rows it has reached.
    void reserve(int width, int height) {
        data_.reserve(size_t(std::max(width, 0)) * size_t(std::max(height, 0)) * 3);
    }
    // Resize and fill with one colour.
    void reset(int width, int height, Color fill);
    void fill(Color c);
    void fillRect(const Rect& r, Color c);  // clipped to the bitmap
    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color c);
    void clear() {
        width_ = height_ = 0;
        data_.clear();
    }

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> data_;
};

}  // namespace vexil
