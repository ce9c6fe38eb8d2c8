#pragma once
// GIF decoding (the first image) with giflib.

#include <string>

#include "transition/core/Bitmap.h"

namespace vexil {

// Decodes the first image of a GIF onto a `background` bitmap of the logical screen
// size, honouring its position, palette, transparent index and interlacing.
bool LoadGifFile(const std::string& fileName, Color background, Bitmap& picture,
                 std::string& error);

}  // namespace vexil
