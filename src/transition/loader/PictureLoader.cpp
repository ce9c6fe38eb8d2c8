/*
 * Chooses the decoder for a picture and what part of it gets made. LoadPictureInput looks up the
 * decoder by upper-case extension and falls back to the installed generic loader when there is
 * none or it declines. It moves the result into the caller's bitmap only on success. The FitTarget
 * builders turn a view or a backdrop mode into a function of the real size, built from PartTarget
 * and CentredPart. The generic loader is shared state guarded by one mutex.
 */
#include "transition/loader/PictureLoader.h"

#include <algorithm>
#include <filesystem>
#include <mutex>

#include "platform/Text.h"
#include "transition/core/PicturePrep.h"
#include "transition/loader/BmpLoader.h"
#include "transition/loader/GifLoader.h"
#include "transition/loader/HeifLoader.h"
#include "transition/loader/JpegLoader.h"
#include "transition/loader/PngLoader.h"
#include "transition/loader/SvgLoader.h"
#include "transition/loader/TiffLoader.h"

#include "transition/core/NoBlocking.h"

namespace vexil {

namespace {

std::mutex g_genericMutex;
std::shared_ptr<GenericPictureLoader> g_generic;

// A copy of the pointer is returned under the lock, so a loader replaced during a load stays alive
// until that load ends.
std::shared_ptr<GenericPictureLoader> genericLoader() {
    std::lock_guard lock(g_genericMutex);
    return g_generic;
}

// The extension keeps its dot: "photo.jpeg" gives ".JPEG". A name without an extension gives an
// empty string, which no entry matches.
std::string upperExtension(const std::string& fileName) {
    return ToUpperAscii(std::filesystem::path(fileName).extension().string());
}

using LoadFunction = bool (*)(const PictureInput&, Color, Bitmap&, const FitTarget&, std::string&);

// Adapts loaders that only succeed or fail, so these never decline; BMP's decoder is listed
// directly and may decline.
template <LoadFunction Load>
DecodeResult decodeAll(const PictureInput& input, Color background, Bitmap& picture,
                       const FitTarget& fit, std::string& error) {
    return Load(input, background, picture, fit, error) ? DecodeResult::Loaded
                                                        : DecodeResult::Failed;
}

// The decoders by upper-case extension; every other type goes to the generic loader.
struct DecoderEntry {
    const char* extension;
    PictureDecoder decode;
};
constexpr DecoderEntry kDecoders[] = {
    {".JPG", decodeAll<LoadJpeg>},
    {".JPEG", decodeAll<LoadJpeg>},
    {".JPE", decodeAll<LoadJpeg>},
    {".GIF", decodeAll<LoadGif>},
    {".PNG", decodeAll<LoadPng>},
    {".TIF", decodeAll<LoadTiff>},
    {".TIFF", decodeAll<LoadTiff>},
    {".SVG", decodeAll<LoadSvg>},
    {".SVGZ", decodeAll<LoadSvg>},
    {".BMP", DecodeBmp},
    {".DIB", DecodeBmp},
    {".HEIC", decodeAll<LoadHeif>},
    {".HEIF", decodeAll<LoadHeif>},
    {".AVIF", decodeAll<LoadHeif>},
};

}  // namespace

PictureDecoder DecoderFor(const std::string& fileName) {
    const std::string ext = upperExtension(fileName);
    for (const DecoderEntry& entry : kDecoders)
        if (ext == entry.extension) return entry.decode;
    return nullptr;
}

// Returns nothing when the clipped part is empty, or when the target would be the full picture at
// (0, 0) on a canvas of its own size. Example: real 100 x 50, part {80, 0, 200, 50} clips to {80,
// 0, 100, 50}.
std::optional<PictureTarget> PartTarget(Size real, Size canvas, Rect part, Point at) {
    part = Intersect(part, {0, 0, real.width, real.height});
    if (part.isEmpty()) return std::nullopt;
    if (canvas == real && at == Point{} && part == Rect{0, 0, real.width, real.height})
        return std::nullopt;
    return PictureTarget(canvas, part, at);
}

Rect CentredPart(Size real, Size box) {
    // The picture drawn at (box - real) / 2: a larger side loses (real - box) / 2 at its
    // start, the division truncating the same way on both signs.
    int w = std::min(real.width, box.width), h = std::min(real.height, box.height);
    int x = real.width > box.width ? (real.width - box.width) / 2 : 0;
    int y = real.height > box.height ? (real.height - box.height) / 2 : 0;
    // Example: real 1000 x 500 in an 800 x 600 box gives {100, 0, 900, 500}.
    return {x, y, x + w, y + h};
}

FitTarget ShownPictureTarget(const PictureView& view) {
    const Size box = view.box;
    // A box with no area gives an empty target, so the picture is made whole at its own size.
    if (box.width <= 0 || box.height <= 0) return {};
    if (view.fit == PictureFit::Shrink || view.fit == PictureFit::Always)
        return [box, mode = view.fit](Size real) -> std::optional<PictureTarget> {
            return FittedSize(real, box, mode);
        };
    if (view.fit == PictureFit::Crop)
        return [box](Size real) -> std::optional<PictureTarget> {
            if (real.width <= box.width && real.height <= box.height) return std::nullopt;
            // Example: real 1000 x 500 in an 800 x 600 box gives part {100, 0, 900, 500}, drawn at
            // (0, 50) on an 800 x 600 canvas.
            Rect part = CentredPart(real, box);
            return PartTarget(real, box, part,
                              {(box.width - part.width()) / 2, (box.height - part.height()) / 2});
        };
    // The picture keeps its size; a side larger than the box is cut where it is drawn.
    return [view](Size real) -> std::optional<PictureTarget> {
        const Size box = view.box;
        if (real.width <= box.width && real.height <= box.height) return std::nullopt;
        // Random placement counts only when a side is smaller than the box.
        bool random = view.randomPosition && (real.width < box.width || real.height < box.height);
        // The picture goes onto a box sized bitmap when it is placed at random, when the backdrop
        // is not a plain colour, or when there is a caption.
        bool onBox = random || view.backdrop != BackdropFill::Colour || view.caption;
        if (!onBox && view.stretched) return std::nullopt;  // all of it is shown
        Rect part = CentredPart(real, box);
        // A random place puts a side that does not fit at 0; so does an uncentred control.
        if (random || (!onBox && !view.centred)) part = part.translated(-part.left, -part.top);
        // Example, random place, real 1000 x 500, box 800 x 600: the part becomes {0, 0, 800, 500}
        // on an 800 x 500 canvas.
        return PartTarget(real, {part.width(), part.height()}, part, {});
    };
}

FitTarget BackdropTarget(Size box, BackdropFill mode) {
    if (box.width <= 0 || box.height <= 0) return {};
    if (mode == BackdropFill::Stretched)
        return [box](Size) -> std::optional<PictureTarget> { return box; };
    if (mode == BackdropFill::Tiled)
        return [box](Size real) -> std::optional<PictureTarget> {
            // Only the top left corner up to the box is made; a picture within the box gives no
            // target.
            Rect part{0, 0, std::min(real.width, box.width), std::min(real.height, box.height)};
            return PartTarget(real, {part.width(), part.height()}, part, {});
        };
    return {};
}

bool PictureSizeAcceptable(int64_t width, int64_t height) {
    // The product is taken in 64 bits. 10000 x 10000 is accepted; 10001 x 10000 is refused.
    return width > 0 && height > 0 && width * height <= kMaxPicturePixels;
}

void SetGenericPictureLoader(std::shared_ptr<GenericPictureLoader> loader) {
    std::lock_guard lock(g_genericMutex);
    g_generic = std::move(loader);
}

bool LoadPictureInput(const PictureInput& input, Color background, Bitmap& picture,
                      const FitTarget& fit, std::string* error) {
    std::string reason;
    Bitmap loaded;
    DecodeResult result = DecodeResult::Declined;
    // The picture is decoded into a local bitmap, so `picture` stays untouched unless every step
    // succeeds.
    if (PictureDecoder decode = DecoderFor(input.name))
        result = decode(input, background, loaded, fit, reason);
    // Both an unknown extension and a declining decoder reach the generic loader.
    if (result == DecodeResult::Declined) {
        if (auto generic = genericLoader())
            result = generic->load(input, background, loaded, fit, reason) ? DecodeResult::Loaded
                                                                           : DecodeResult::Failed;
        else
            reason = "no loader for this file type";
    }
    bool ok = result == DecodeResult::Loaded;
    if (ok && loaded.empty()) {
        ok = false;
        reason = "empty picture";
    }
    if (!ok) {
        if (error) *error = reason;
        return false;
    }
    picture = std::move(loaded);
    return true;
}

bool PictureHeaderPlausible(std::span<const uint8_t> head, const std::string& name) {
    std::string ext = upperExtension(name);
    // A checked type returns false when the head is shorter than its signature.
    auto startsWith = [&](std::initializer_list<uint8_t> magic) {
        return head.size() >= magic.size() && std::equal(magic.begin(), magic.end(), head.begin());
    };
    if (ext == ".JPG" || ext == ".JPEG" || ext == ".JPE") return startsWith({0xFF, 0xD8, 0xFF});
    if (ext == ".GIF") return startsWith({'G', 'I', 'F', '8'});
    // HEIF files open with their file type box: a size, then "ftyp".
    if (ext == ".HEIC" || ext == ".HEIF" || ext == ".AVIF")
        return head.size() >= 8 && std::equal(head.begin() + 4, head.begin() + 8, "ftyp");
    return true;
}

bool LoadPictureFile(const std::string& fileName, Color background, Bitmap& picture,
                     const FitTarget& fit, std::string* error) {
    return LoadPictureInput(PictureInput::File(fileName), background, picture, fit, error);
}

bool LoadPictureData(std::span<const uint8_t> bytes, const std::string& name, Color background,
                     Bitmap& picture, const FitTarget& fit, std::string* error) {
    return LoadPictureInput(PictureInput::Memory(bytes, name), background, picture, fit, error);
}

bool LoadFittedBitmap(Bitmap& target, const std::string& fileName, int maxWidth, int maxHeight,
                      Color background) {
    if (fileName.empty()) return false;
    Size box{maxWidth, maxHeight};
    // Both maxima must be positive; a 0 or -1 on either side loads the picture at full size.
    bool limited = maxWidth > 0 && maxHeight > 0;
    FitTarget fit;
    if (limited)
        fit = [box](Size real) -> std::optional<PictureTarget> {
            return FittedSize(real, box, PictureFit::Shrink);
        };
    Bitmap picture;
    if (!LoadPictureFile(fileName, background, picture, fit)) return false;
    // The target only bounds what a decoder makes (the generic loader takes it as a hint), so the
    // result is fitted again here.
    if (limited) FitPicture(picture, box, PictureFit::Shrink, background);
    target = std::move(picture);
    return true;
}

}  // namespace vexil
