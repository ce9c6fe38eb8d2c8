#pragma once
// TIFF decoding (the first image) with libtiff.

#include <string>

#include "transition/core/Bitmap.h"
#include "transition/loader/PictureInput.h"
#include "transition/loader/PictureLoader.h"

namespace vexil {

// Grey, palette and RGB pictures in strips are read row by row at any integer depth up
// to 16 bits, 32-bit integers and 16-, 32- and 64-bit floating point (0..1), with alpha
// drawn over `background`; a smaller fit target composes straight at that size and a
// cutting target keeps only its part. Every other layout libtiff knows (tiles, separate
// planes, YCbCr, CMYK, ...) goes through libtiff's RGBA reader, which holds the whole
// picture and so is limited by its own size.
bool LoadTiff(const PictureInput& input, Color background, Bitmap& picture, const FitTarget& fit,
              std::string& error);

}  // namespace vexil
