#pragma once
// GIF decoding (the first image) with giflib.

#include <string>

#include "transition/core/Bitmap.h"
#include "transition/loader/PictureInput.h"
#include "transition/loader/PictureLoader.h"

namespace vexil {

// Decodes the first image of a GIF onto a `background` bitmap of the logical screen
// size, honouring its position, palette, transparent index and interlacing. With `fit`
// giving a smaller size, the screen is composed straight at that size (each pixel the
// screen pixel under its centre, as a nearest-neighbour stretch of the whole screen
// would give), so a small image on a huge announced screen costs only the fitted bitmap.
// A target that cuts a part composes only that part of the screen, onto a `background`
// bitmap of the target's size. The bitmap made is refused beyond kMaxPicturePixels.
bool LoadGif(const PictureInput& input, Color background, Bitmap& picture, const FitTarget& fit,
             std::string& error);

}  // namespace vexil
