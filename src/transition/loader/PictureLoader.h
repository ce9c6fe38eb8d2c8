#pragma once
// Picture files by extension: ".JPG"/".JPEG" through libjpeg-turbo, ".GIF" (first
// image) through giflib, everything else through the generic loader that the
// application installs (Qt's image reader). Failures are reported by return value;
// the output bitmap is left untouched then.
//
// Pictures are refused before any large allocation when their header announces more
// than kMaxPicturePixels pixels, so a lying or hostile header costs nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "transition/core/Bitmap.h"
#include "transition/core/Size.h"

namespace vexil {

constexpr int64_t kMaxPicturePixels = 100'000'000;
bool PictureSizeAcceptable(int64_t width, int64_t height);

// Tells a decoder, from a picture's real size, the size its caller will shrink it to (or
// nothing to keep it). The JPEG decoder then decodes at a reduced DCT scale and returns
// the picture already at that size.
using FitTarget = std::function<std::optional<Size>(Size real)>;

// Loads formats that have no dedicated decoder. Transparent parts are drawn over
// `background`. Must be callable from the main thread; installed once at start-up.
class GenericPictureLoader {
  public:
    virtual ~GenericPictureLoader() = default;
    virtual bool load(const std::string& fileName, Color background, Bitmap& picture,
                      std::string& error) = 0;
};
void SetGenericPictureLoader(std::shared_ptr<GenericPictureLoader> loader);

// Loads `fileName` into `picture` (on a plain bitmap of `background` where the format
// can be transparent). Returns false, with a reason in `error` when given, on failure.
bool LoadPictureFile(const std::string& fileName, Color background, Bitmap& picture,
                     const FitTarget& fit = {}, std::string* error = nullptr);

// Loads a picture and shrinks it proportionally into maxWidth x maxHeight when it is
// larger (maxima of -1 keep its size). An empty file name leaves `target` unchanged.
// Returns false, leaving `target` unchanged, when the file cannot be loaded.
bool LoadFittedBitmap(Bitmap& target, const std::string& fileName, int maxWidth, int maxHeight,
                      Color background);

}  // namespace vexil
