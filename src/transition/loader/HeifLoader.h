#pragma once
// HEIC and AVIF pictures through libheif.

#include <cstdint>
#include <string>

#include "transition/core/Bitmap.h"
#include "transition/loader/PictureInput.h"
#include "transition/loader/PictureLoader.h"

namespace vexil {

// What libheif holds while it decodes a picture of `width` x `height` whose samples have
// `bits` bits (the coded planes, an alpha plane, the 8-bit interleaved copy it converts
// them to), in bytes.
int64_t HeifDecodeBytes(int64_t width, int64_t height, int bits, bool alpha);

// Decodes the primary picture of a HEIF file (HEIC, AVIF), turned, mirrored and cropped as
// its own properties say, transparent parts drawn over `background`. libheif decodes only
// whole pictures, so the fit target is applied after the decode: a picture is refused
// before any pixel is decoded when it is larger than kMaxPicturePixels (turned or not) or
// when HeifDecodeBytes exceeds eight bytes for each of kMaxPicturePixels. The result is
// at most the target's size.
bool LoadHeif(const PictureInput& input, Color background, Bitmap& picture, const FitTarget& fit,
              std::string& error);

}  // namespace vexil
