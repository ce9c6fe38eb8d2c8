#pragma once
// PNG decoding with libpng, row by row into the result.

#include <string>

#include "transition/core/Bitmap.h"
#include "transition/loader/PictureInput.h"
#include "transition/loader/PictureLoader.h"

namespace vexil {

// Decodes every PNG colour type and depth (16-bit samples rounded to 8, a transparent
// colour or alpha drawn over `background`). A smaller fit target composes straight at
// that size and a cutting target keeps only its part, so a non-interlaced picture costs
// only the result; an interlaced one is held whole and so limited by its own size.
// Damaged or truncated data is refused.
bool LoadPng(const PictureInput& input, Color background, Bitmap& picture, const FitTarget& fit,
             std::string& error);

}  // namespace vexil
