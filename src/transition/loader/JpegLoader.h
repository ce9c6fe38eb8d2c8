#pragma once
// JPEG decoding with libjpeg-turbo, straight into the bitmap's rows.

#include <string>

#include "transition/core/Bitmap.h"
#include "transition/loader/PictureInput.h"
#include "transition/loader/PictureLoader.h"

namespace vexil {

// Decodes a JPEG from a file (read as decoding goes) or from memory. With `fit`, a picture
// much larger than its target is decoded at the largest DCT reduction (1/2, 1/4, 1/8)
// that still covers the target and then stretched to exactly the target size; the
// reduced decode is the largest bitmap made, and it is refused beyond kMaxPicturePixels.
// A target that cuts a part decodes only the rows and block columns around that part
// (the rest is entropy-decoded, never transformed or stored) onto a bitmap of
// `background`; the limit then applies to that bitmap.
// Truncated data is refused, as the moment it shows; other recoverable damage is shown as
// decoded. The picture is turned by its EXIF orientation after the (reduced or cut)
// decode, so only the fitted picture or the part is turned. The decoder's working memory for
// multi-scan (progressive) files is bounded by what the file's size can describe (see
// JpegWorkingMemoryLimit).
bool LoadJpeg(const PictureInput& input, Color background, Bitmap& picture, const FitTarget& fit,
              std::string& error);

// The most working memory a JPEG of `fileBytes` bytes may have the decoder hold. A
// multi-scan file keeps all of its DCT coefficients (128 bytes per 8x8 block); every
// block costs at least one bit of Huffman-coded data, so a file that is not cut short
// needs at most 1024 bytes of coefficients per byte of file. The floor leaves room for
// arithmetic-coded files, the ceiling for nothing beyond the largest accepted picture.
int64_t JpegWorkingMemoryLimit(int64_t fileBytes);

}  // namespace vexil
