#pragma once
// SVG pictures through librsvg, drawn with cairo straight at the size they are shown.

#include <string>

#include "transition/core/Bitmap.h"
#include "transition/loader/PictureInput.h"
#include "transition/loader/PictureLoader.h"

namespace vexil {

// Renders an SVG (or gzip-compressed SVGZ) over `background`. The picture's size is its
// width and height in pixels, else its viewBox. A smaller fit target renders straight at
// that size; a cutting target renders only its part. Nothing larger than
// kMaxPicturePixels is made.
//
// Files the picture refers to (images, other SVGs) are read only from the picture's own
// folder or below it, never from an absolute path, another folder or the network; a
// picture given in memory can refer to no file at all.
bool LoadSvg(const PictureInput& input, Color background, Bitmap& picture, const FitTarget& fit,
             std::string& error);

}  // namespace vexil
