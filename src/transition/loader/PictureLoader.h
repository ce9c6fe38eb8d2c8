#pragma once
// Picture files by extension: ".JPG"/".JPEG" through libjpeg-turbo, ".GIF" (first
// image) through giflib, everything else through the generic loader that the
// application installs (Qt's image reader). Failures are reported by return value;
// the output bitmap is left untouched then.
//
// Every loader reads and checks a picture's header before it reads the rest, and never
// makes a bitmap of more than kMaxPicturePixels pixels. That limit is on what is made:
// given a fit target, a loader that can decode at a reduced size (JPEG) or compose
// straight at the target size (GIF) accepts far larger pictures.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "transition/core/Bitmap.h"
#include "transition/core/Size.h"
#include "transition/loader/PictureInput.h"

namespace vexil {

constexpr int64_t kMaxPicturePixels = 100'000'000;
bool PictureSizeAcceptable(int64_t width, int64_t height);

// Tells a decoder, from a picture's real size, the size its caller will shrink it to (or
// nothing to keep it). The JPEG decoder then decodes at a reduced DCT scale and returns
// the picture already at that size.
using FitTarget = std::function<std::optional<Size>(Size real)>;

// Loads formats that have no dedicated decoder. Transparent parts are drawn over
// `background`; `fit` is a hint that bounds what the decoder may allocate. Must be
// callable from the main thread; installed once at start-up.
class GenericPictureLoader {
  public:
    virtual ~GenericPictureLoader() = default;
    virtual bool load(const PictureInput& input, Color background, Bitmap& picture,
                      const FitTarget& fit, std::string& error) = 0;
};
void SetGenericPictureLoader(std::shared_ptr<GenericPictureLoader> loader);

// Loads `fileName` into `picture` (on a plain bitmap of `background` where the format
// can be transparent). Returns false, with a reason in `error` when given, on failure.
bool LoadPictureFile(const std::string& fileName, Color background, Bitmap& picture,
                     const FitTarget& fit = {}, std::string* error = nullptr);
// The same for a picture from either source.
bool LoadPictureInput(const PictureInput& input, Color background, Bitmap& picture,
                      const FitTarget& fit = {}, std::string* error = nullptr);
// The same for a picture held in memory; `name` gives its type by extension.
bool LoadPictureData(std::span<const uint8_t> bytes, const std::string& name, Color background,
                     Bitmap& picture, const FitTarget& fit = {}, std::string* error = nullptr);

// Whether `head`, the first bytes of a picture, can start a picture of the type `name`
// gives by extension: a JPEG's start-of-image marker, a GIF's signature. Other types are
// left to their loader.
bool PictureHeaderPlausible(std::span<const uint8_t> head, const std::string& name);

// Loads a picture and shrinks it proportionally into maxWidth x maxHeight when it is
// larger (maxima of -1 keep its size). An empty file name leaves `target` unchanged.
// Returns false, leaving `target` unchanged, when the file cannot be loaded.
bool LoadFittedBitmap(Bitmap& target, const std::string& fileName, int maxWidth, int maxHeight,
                      Color background);

}  // namespace vexil
