#pragma once
// JPEG decoding with libjpeg-turbo's TurboJPEG API.

#include <string>

#include "transition/core/Bitmap.h"
#include "transition/loader/PictureLoader.h"

namespace vexil {

// Decodes a JPEG file. With `fit`, a picture much larger than its target is decoded at
// the largest DCT reduction (1/2, 1/4, 1/8) that still covers the target and then
// stretched to exactly the target size. Truncated data is refused; other recoverable
// damage is shown as decoded.
bool LoadJpegFile(const std::string& fileName, Bitmap& picture, const FitTarget& fit,
                  std::string& error);

}  // namespace vexil
