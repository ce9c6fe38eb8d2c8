#pragma once
// BMP decoding of our own, for the variants Qt's reader shows wrongly: OS/2 1.x and 2.x
// headers with their three-byte palettes, 16- and 32-bit pictures with any bit masks
// (with alpha where a mask gives it), and every palette depth.

#include <string>

#include "transition/core/Bitmap.h"
#include "transition/loader/PictureInput.h"
#include "transition/loader/PictureLoader.h"

namespace vexil {

// Uncompressed and bit-field BMPs of 1, 2, 4, 8, 16, 24 and 32 bits, bottom-up or
// top-down. Only the rows the target shows are read. Pixel data cut short is refused;
// palette indices beyond the palette are black. Compressed variants (RLE, embedded JPEG
// or PNG) are declined, left to the generic loader.
DecodeResult DecodeBmp(const PictureInput& input, Color background, Bitmap& picture,
                       const FitTarget& fit, std::string& error);

}  // namespace vexil
