#include "transition/core/Bitmap.h"

#include <cstring>

#include "transition/core/NoBlocking.h"

namespace vexil {

namespace {

// Fills `count` pixels starting at `p` with one colour: the first pixel is written by
// hand, then the filled part is doubled with memcpy, so wide rows cost a few calls.
void fillPixels(uint8_t* p, size_t count, Color c) {
    if (count == 0) return;
    p[0] = BlueOf(c);
    p[1] = GreenOf(c);
    p[2] = RedOf(c);
    size_t done = 1;
    while (done < count) {
        size_t n = std::min(done, count - done);
        std::memcpy(p + done * 3, p, n * 3);
        done += n;
    }
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill) {
    reset(width, height, fill);
}

void Bitmap::resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    if (width_ == 0 || height_ == 0) width_ = height_ = 0;
    data_.resize(size_t(width_) * height_ * 3);
}

void Bitmap::reset(int width, int height, Color fill) {
    resize(width, height);
    this->fill(fill);
}

void Bitmap::fill(Color c) {
    fillRect(rect(), c);
}

void Bitmap::fillRect(const Rect& r, Color c) {
    Rect clip = Intersect(r, rect());
    if (clip.isEmpty()) return;
    uint8_t* first = row(clip.top) + size_t(clip.left) * 3;
    fillPixels(first, size_t(clip.width()), c);
    for (int y = clip.top + 1; y < clip.bottom; ++y)
        std::memcpy(row(y) + size_t(clip.left) * 3, first, size_t(clip.width()) * 3);
}

Color Bitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const uint8_t* p = row(y) + size_t(x) * 3;
    return MakeColor(p[2], p[1], p[0]);
}

void Bitmap::setPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = row(y) + size_t(x) * 3;
    p[0] = BlueOf(c);
    p[1] = GreenOf(c);
    p[2] = RedOf(c);
}

}  // namespace vexil
