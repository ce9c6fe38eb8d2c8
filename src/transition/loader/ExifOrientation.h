#pragma once
// The orientation a camera recorded in a picture's EXIF block, read with libexif.

#include <cstddef>
#include <cstdint>
#include <span>

#include "transition/loader/PictureInput.h"

namespace vexil {

// Larger blocks are not read: a phone's EXIF block with its thumbnail fits a JPEG APP1
// segment (64 KiB); other containers get room for more.
constexpr size_t kMaxExifBytes = size_t(1) << 20;

// The orientation (1..8, see Orientation.h) in `block`: a JPEG APP1 payload ("Exif\0\0"
// and TIFF data) or bare TIFF data as PNG and WebP store it. A damaged or oversized block,
// or one without a valid orientation, means the picture is shown as stored (1).
int ExifOrientation(std::span<const uint8_t> block);

// The orientation in a WebP picture's EXIF chunk; 1 for a picture that has none or is not
// a WebP picture.
int WebpExifOrientation(const PictureInput& input);

}  // namespace vexil
