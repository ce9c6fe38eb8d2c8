#pragma once
// Colour profiles embedded in pictures (ICC), converted to sRGB with Little CMS once per
// picture. A picture without a profile is taken as sRGB already; so is one whose profile
// is damaged, too large, meant for other pixels than the picture has, or equal to sRGB
// (then no work is done at all).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "transition/core/Bitmap.h"
#include "transition/loader/MatrixShaper.h"

namespace vexil {

// The most profile bytes looked at. Real profiles are a few hundred bytes (matrix and
// curves) to a few hundred kilobytes (printer tables).
constexpr size_t kMaxIccProfileBytes = size_t(4) << 20;

// How the pixels that a decoder hands over are laid out, one byte a channel.
enum class IccPixels {
    Bgr,        // blue, green, red; converted in place
    Rgba,       // red, green, blue, straight alpha; the alpha is kept, converted in place
    Cmyk,       // ink amounts, 0 for none; converted to Bgr
    AdobeCmyk,  // inks inverted as Adobe's applications store them (255 for none); to Bgr
};

class ColorConversion {
  public:
    // The conversion of `layout` pixels described by `profile` to sRGB, or an empty one
    // when the profile is unusable or already sRGB.
    static ColorConversion ToSrgb(std::span<const uint8_t> profile, IccPixels layout);

    ColorConversion() = default;
    ColorConversion(ColorConversion&& other) noexcept;
    ColorConversion& operator=(ColorConversion&& other) noexcept;
    ~ColorConversion();

    explicit operator bool() const { return transform_ != nullptr || shaper_ != nullptr; }
    IccPixels layout() const { return layout_; }

    // Converts `count` pixels; `in` and `out` may be the same row for Bgr and Rgba.
    void convert(const uint8_t* in, uint8_t* out, size_t count) const;
    // Converts `area` of a Bgr conversion's bitmap in place.
    void convert(Bitmap& bitmap, Rect area) const;

  private:
    bool keepsColours() const;

    void* transform_ = nullptr;             // Little CMS's transform, or
    std::unique_ptr<MatrixShaper> shaper_;  // the fast one for curves and a matrix
    IccPixels layout_ = IccPixels::Bgr;
};

// Converts `height` rows of `width` Bgr or Rgba pixels, `stride` bytes apart, in place to
// sRGB through `profile`. Returns whether anything was changed.
bool ConvertToSrgb(std::span<const uint8_t> profile, IccPixels layout, uint8_t* pixels, int width,
                   int height, size_t stride);

}  // namespace vexil
