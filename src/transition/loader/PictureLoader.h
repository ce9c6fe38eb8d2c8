#pragma once
// Picture files by extension, each type through its own decoder (a table of extensions:
// JPEG through libjpeg-turbo, GIF through giflib, PNG through libpng, TIFF through
// libtiff, SVG through librsvg, HEIC and AVIF through libheif, BMP through our own
// reader), everything else through the generic loader that the application installs
// (Qt's image reader). Failures are reported by return value; the output bitmap is left
// untouched then.
//
// A picture comes out as it is shown: turned by the orientation it records (EXIF in JPEG,
// PNG and WebP, the TIFF tag), and targets speak of it turned. A damaged orientation
// record leaves the picture as stored.
//
// Every loader reads and checks a picture's header before it reads the rest, and never
// makes a bitmap of more than kMaxPicturePixels pixels. That limit is on what is made:
// given a fit target, a loader that can decode at a reduced size (JPEG) or compose
// straight at the target size (GIF) accepts far larger pictures, and one that can decode
// a part only (JPEG, GIF, Qt formats with a clip rectangle) accepts any picture whose
// visible part is within the limit. A picture that can only be decoded whole (HEIF) is
// limited by its own size whatever the target. A load with no target (a picture for no
// control) is limited by the picture's own size.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "transition/core/Bitmap.h"
#include "transition/core/Geometry.h"
#include "transition/core/PictureLook.h"
#include "transition/core/Size.h"
#include "transition/loader/PictureInput.h"

namespace vexil {

constexpr int64_t kMaxPicturePixels = 100'000'000;
bool PictureSizeAcceptable(int64_t width, int64_t height);

// What a decoder makes of a picture, chosen from the picture's real size: either the
// whole picture stretched to `size` (an empty `part`), or only `part` of it at its own
// size, placed at `at` on a `size` bitmap of the background colour. A part is what stays
// visible of a picture that the control cuts (crop mode, a picture centred in a smaller
// control, the piece of a tile that fits the control), so nothing else is decoded.
struct PictureTarget {
    Size size;
    Rect part;
    Point at;
    PictureTarget(Size fitted) : size(fitted) {}  // NOLINT: a fitted size is a target
    PictureTarget(Size canvas, Rect visible, Point where)
        : size(canvas), part(visible), at(where) {}
    bool cut() const { return !part.isEmpty(); }
};

// Tells a decoder, from a picture's real size, what to make of it (or nothing to keep it
// whole at its size). Given a smaller size, the JPEG decoder decodes at a reduced DCT
// scale and returns the picture already at that size.
using FitTarget = std::function<std::optional<PictureTarget>(Size real)>;

// The target for a part of a picture: nothing when the part is the whole picture at its
// own place. `part` is clipped to the picture first.
std::optional<PictureTarget> PartTarget(Size real, Size canvas, Rect part, Point at);

// The `box` sized part at the centre of a picture of `real` size, as the control shows a
// centred picture (a side that is not larger is kept whole).
Rect CentredPart(Size real, Size box);

// How the control will show a picture prepared from what is loaded: what decides which
// part of it can ever be seen.
struct PictureView {
    Size box;  // the control's client size
    PictureFit fit = PictureFit::Shrink;
    BackdropFill backdrop = BackdropFill::Colour;
    bool randomPosition = false;
    bool caption = false;    // a caption is burned in (the picture goes on a box sized bitmap)
    bool centred = true;     // the control centres its picture
    bool stretched = false;  // the control stretches its picture over the client area
};

// The target that makes only what the preparation steps and the control can show of a
// picture: fitted by the fit mode, cut to the box in crop mode, and a picture left at
// its size larger than the box cut to the part that is drawn on the box or in the
// control. In crop mode the result equals a whole decode followed by the crop. A picture
// left at its size comes back as its drawn part: the control shows the same pixels, but
// the picture is that part's size, so the border that covers the previous picture and a
// transition's geometry follow the part.
FitTarget ShownPictureTarget(const PictureView& view);

// The target for a backdrop picture drawn on a `box` sized bitmap: a tile only up to the
// box (tiles start at the top left corner), a stretched backdrop decoded fitted to the box.
FitTarget BackdropTarget(Size box, BackdropFill mode);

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

// A decoder may decline a picture, a variant of its type that it leaves to the generic
// loader; it then has not touched `picture`.
enum class DecodeResult { Loaded, Failed, Declined };
using PictureDecoder = DecodeResult (*)(const PictureInput& input, Color background,
                                        Bitmap& picture, const FitTarget& fit, std::string& error);
// The decoder for a file name's extension, or none when the generic loader reads it.
PictureDecoder DecoderFor(const std::string& fileName);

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
// gives by extension: a JPEG's start-of-image marker, a GIF's signature, a HEIF file's
// file type box. Other types are left to their loader.
bool PictureHeaderPlausible(std::span<const uint8_t> head, const std::string& name);

// Loads a picture and shrinks it proportionally into maxWidth x maxHeight when it is
// larger (maxima of -1 keep its size). An empty file name leaves `target` unchanged.
// Returns false, leaving `target` unchanged, when the file cannot be loaded.
bool LoadFittedBitmap(Bitmap& target, const std::string& fileName, int maxWidth, int maxHeight,
                      Color background);

}  // namespace vexil
