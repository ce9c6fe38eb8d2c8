#pragma once
// RGB profiles made of three tone curves and a matrix (what phones and cameras embed:
// Display P3, Adobe RGB) converted to sRGB by their numbers, which Little CMS reads from
// the profile. A picture is converted in a few milliseconds where a general transform
// takes many times that; profiles with tables go through Little CMS's own transform.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace vexil {

class MatrixShaper {
  public:
    // The conversion for `profile` (an open Little CMS profile) to sRGB, or none when the
    // profile is not described by curves and a matrix alone.
    static std::unique_ptr<MatrixShaper> ToSrgb(void* profile);

    // Converts `count` pixels of `pixelBytes` bytes (3: blue, green, red; 4: red, green,
    // blue, alpha, the alpha copied). `in` and `out` may be the same.
    void convert(const uint8_t* in, uint8_t* out, size_t count, int pixelBytes) const;

  private:
    std::array<std::array<float, 256>, 3> linear_{};  // red, green, blue
    float matrix_[3][3] = {};                         // linear picture RGB to linear sRGB
};

}  // namespace vexil
