/*
 * Loads the primary image of a HEIF file through libheif, which pulls bytes through reader
 * callbacks over a PictureBytes source. The shown and coded sizes are checked before anything is
 * decoded, and the ICC profile is read from the handle before the image is decoded to 8-bit
 * interleaved RGB or RGBA. Only the rows the RowPlacer asks for are then turned into BGR, with
 * transparency blended over the background and the profile applied, and handed to the placer,
 * whose bitmap becomes the result. Any failing step returns false with its message in `error`.
 */
#include "transition/loader/HeifLoader.h"

#include <libheif/heif.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "transition/loader/ColorProfile.h"
#include "transition/loader/PictureBytes.h"
#include "transition/loader/RowPlacer.h"

#include "transition/core/NoBlocking.h"

namespace vexil {

namespace {

// Deleters for the libheif objects, so that each one is released on every early return.
struct ContextFree {
    void operator()(heif_context* c) const { heif_context_free(c); }
};
struct HandleRelease {
    void operator()(heif_image_handle* h) const { heif_image_handle_release(h); }
};
struct ImageRelease {
    void operator()(heif_image* i) const { heif_image_release(i); }
};
struct OptionsFree {
    void operator()(heif_decoding_options* o) const { heif_decoding_options_free(o); }
};

// libheif pulls the file through these, so a file is never read whole into memory here.
int64_t position(void* bytes) {
    return static_cast<PictureBytes*>(bytes)->position;
}
// Reports success only when exactly `count` bytes were delivered; a short read becomes -1 and
// libheif stops reading.
int read(void* out, size_t count, void* bytes) {
    if (count == 0) return 0;  // libheif reads empty boxes into no buffer at all
    return static_cast<PictureBytes*>(bytes)->read(out, count) == count ? 0 : -1;
}
int seek(int64_t to, void* bytes) {
    auto* b = static_cast<PictureBytes*>(bytes);
    // Seeking to exactly size() is allowed and leaves the position at the end; a negative offset
    // or one past the end fails.
    if (to < 0 || to > b->size()) return -1;
    b->position = to;
    return 0;
}
// The whole size of the input is known from the start, so a requested size is either there now or
// never will be, and nothing waits.
heif_reader_grow_status waitForSize(int64_t size, void* bytes) {
    return size > static_cast<PictureBytes*>(bytes)->size()
               ? heif_reader_grow_status_size_beyond_eof
               : heif_reader_grow_status_size_reached;
}
// Reader API version 1, followed by the four callbacks that version uses.
constexpr heif_reader kReader = {1, position, read, seek, waitForSize};

// An empty or missing libheif message is replaced by a generic one, so `error` is never left blank
// on failure.
bool failed(const heif_error& e, std::string& error) {
    if (e.code == heif_error_Ok) return false;
    error = e.message && *e.message ? e.message : "bad HEIF picture";
    return true;
}

// The embedded ICC profile, when the picture has one; a picture described by colour
// primaries only (nclx) is taken as sRGB.
std::vector<uint8_t> iccProfile(const heif_image_handle* handle) {
    const heif_color_profile_type type = heif_image_handle_get_color_profile_type(handle);
    if (type != heif_color_profile_type_prof && type != heif_color_profile_type_rICC) return {};
    std::vector<uint8_t> icc(heif_image_handle_get_raw_color_profile_size(handle));
    // A zero-length profile or a failed copy also gives an empty vector, exactly as when the
    // picture has no profile.
    if (icc.empty() || heif_image_handle_get_raw_color_profile(handle, icc.data()).code) return {};
    return icc;
}

// A colour already multiplied by its alpha, over an opaque background.
uint8_t OverPremultiplied(unsigned value, unsigned alpha, unsigned background) {
    // Adds the background's share, weighted by 255 - alpha and rounded by +127. For example, value
    // 100, alpha 128, background 255 gives 100 + 32512/255 = 100 + 127 = 227. The clamp catches a
    // value larger than its alpha.
    return uint8_t(std::min(255u, value + (background * (255 - alpha) + 127) / 255));
}

using HandlePtr = std::unique_ptr<heif_image_handle, HandleRelease>;
using ImagePtr = std::unique_ptr<heif_image, ImageRelease>;

// The size as shown (turned, mirrored, cropped) and the size as coded: both are held
// whole while decoding, so both are checked before anything is decoded.
bool sizeAcceptable(const heif_image_handle* handle, std::string& error) {
    const int width = heif_image_handle_get_width(handle);
    const int height = heif_image_handle_get_height(handle);
    // A missing or negative coded size becomes 0, and a zero coded size skips the coded-size
    // check.
    const int codedWidth = std::max(heif_image_handle_get_ispe_width(handle), 0);
    const int codedHeight = std::max(heif_image_handle_get_ispe_height(handle), 0);
    const bool alpha = heif_image_handle_has_alpha_channel(handle) != 0;
    const int bits = heif_image_handle_get_luma_bits_per_pixel(handle);
    if (!PictureSizeAcceptable(width, height) ||
        (codedWidth && codedHeight && !PictureSizeAcceptable(codedWidth, codedHeight))) {
        error = "picture too large";
        return false;
    }
    // The larger of the two pixel counts is passed as width, with a height of 1. An 8-bit RGBA
    // picture of 4000x3000 costs 12M pixels x 8 bytes, which is 96 MB.
    const int64_t held = std::max(int64_t(width) * height, int64_t(codedWidth) * codedHeight);
    if (HeifDecodeBytes(held, 1, bits, alpha) > kMaxPicturePixels * 8) {
        error = "picture too large to decode";
        return false;
    }
    return true;
}

// The primary image of the file, checked for its size before it is decoded.
HandlePtr openPrimaryImage(heif_context* context, PictureBytes& bytes, std::string& error) {
    // `bytes` is declared before the context in LoadHeif, so it outlives the context that reads
    // through it.
    if (failed(heif_context_read_from_reader(context, &kReader, &bytes, nullptr), error))
        return nullptr;
    heif_image_handle* rawHandle = nullptr;
    if (failed(heif_context_get_primary_image_handle(context, &rawHandle), error)) return nullptr;
    // Wrapped straight away, so a refused size releases the handle.
    HandlePtr handle(rawHandle);
    if (!sizeAcceptable(handle.get(), error)) return nullptr;
    return handle;
}

ImagePtr decode(const heif_image_handle* handle, bool alpha, std::string& error) {
    std::unique_ptr<heif_decoding_options, OptionsFree> options(heif_decoding_options_alloc());
    // Zero lets libheif apply rotation, mirroring and cropping, so the plane has the shown size.
    // HDR data is reduced to 8 bits, the layout readPlane requires.
    options->ignore_transformations = 0;
    options->convert_hdr_to_8bit = 1;
    heif_image* rawImage = nullptr;
    if (failed(heif_decode_image(handle, &rawImage, heif_colorspace_RGB,
                                 alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB,
                                 options.get()),
               error))
        return nullptr;
    return ImagePtr(rawImage);
}

// The decoded image's interleaved RGB or RGBA rows.
struct Plane {
    const uint8_t* pixels = nullptr;
    int width = 0, height = 0, stride = 0, channels = 3;
    bool alpha = false, premultiplied = false;
};

bool readPlane(heif_image* image, bool alpha, Plane& plane, std::string& error) {
    plane.alpha = alpha;
    plane.channels = alpha ? 4 : 3;
    plane.width = heif_image_get_width(image, heif_channel_interleaved);
    plane.height = heif_image_get_height(image, heif_channel_interleaved);
    plane.pixels = heif_image_get_plane_readonly(image, heif_channel_interleaved, &plane.stride);
    // Refuses any plane whose bits per pixel is not 8 per channel, or whose stride is shorter than
    // a row of pixels.
    if (!plane.pixels || plane.width <= 0 || plane.height <= 0 ||
        heif_image_get_bits_per_pixel(image, heif_channel_interleaved) != plane.channels * 8 ||
        plane.stride < plane.width * plane.channels) {
        error = "unexpected HEIF pixel layout";
        return false;
    }
    plane.premultiplied = alpha && heif_image_is_premultiplied_alpha(image);
    return true;
}

// Columns first..last of an RGB or RGBA row as BGR, transparent pixels over the background.
void rowToBgr(const Plane& plane, const uint8_t* row, int first, int last, Color background,
              uint8_t* bgr) {
    const unsigned backR = RedOf(background), backG = GreenOf(background),
                   backB = BlueOf(background);
    for (int x = first; x < last; ++x) {
        // The offsets are computed in size_t so that wide rows cannot overflow int.
        const uint8_t* p = row + size_t(x) * size_t(plane.channels);
        uint8_t* q = bgr + size_t(x) * 3;
        // Premultiplied colour already carries its alpha, so only the background's share is added;
        // straight alpha goes through Blend instead. Each branch swaps R and B from RGB(A) into
        // BGR.
        if (plane.premultiplied) {
            q[0] = OverPremultiplied(p[2], p[3], backB);
            q[1] = OverPremultiplied(p[1], p[3], backG);
            q[2] = OverPremultiplied(p[0], p[3], backR);
        } else if (plane.alpha) {
            q[0] = Blend(p[2], p[3], backB);
            q[1] = Blend(p[1], p[3], backG);
            q[2] = Blend(p[0], p[3], backR);
        } else {
            q[0] = p[2];
            q[1] = p[1];
            q[2] = p[0];
        }
    }
}

// The rows the placer wants, in sRGB: a profile is applied to the rows as they are
// placed, so only what is kept is converted.
void placeRows(const Plane& plane, const ColorConversion& toSrgb, Color background,
               RowPlacer& placer) {
    // A full-width row, of which only columns first..last are filled for each placed row.
    std::vector<uint8_t> bgr(size_t(plane.width) * 3);
    // This buffer exists only for a transparent picture with a profile. Such a picture is
    // converted in RGBA before the blend, while an opaque picture is converted afterwards, in
    // place, in BGR.
    std::vector<uint8_t> converted(plane.alpha && toSrgb ? size_t(plane.width) * 4 : 0);
    for (int y = 0; y < plane.height; ++y) {
        if (!placer.wanted(y)) continue;
        const uint8_t* row = plane.pixels + size_t(y) * size_t(plane.stride);
        const int first = placer.firstColumn(), last = placer.lastColumn();
        if (!converted.empty()) {  // colours before the blend, so the background stays
            toSrgb.convert(row + size_t(first) * 4, converted.data() + size_t(first) * 4,
                           size_t(last - first));
            // The converted buffer is written only in columns first..last, and these are the only
            // columns rowToBgr reads.
            row = converted.data();
        }
        rowToBgr(plane, row, first, last, background, bgr.data());
        if (toSrgb && !plane.alpha)
            toSrgb.convert(bgr.data() + size_t(first) * 3, bgr.data() + size_t(first) * 3,
                           size_t(last - first));
        placer.put(y, bgr.data());
    }
}

}  // namespace

int64_t HeifDecodeBytes(int64_t width, int64_t height, int bits, bool alpha) {
    // 8-bit samples take one byte; deeper or unknown depths are counted as two.
    const int64_t sampleBytes = bits > 8 || bits <= 0 ? 2 : 1;  // unknown: the wider
    // Coded samples plus the 8-bit interleaved copy. For example, 10-bit RGBA costs 2x4 + 4 = 12
    // bytes per pixel.
    const int64_t perPixel = sampleBytes * (alpha ? 4 : 3) + (alpha ? 4 : 3);
    return width * height * perPixel;
}

bool LoadHeif(const PictureInput& input, Color background, Bitmap& picture, const FitTarget& fit,
              std::string& error) {
    PictureBytes bytes;
    if (!bytes.open(input, error)) return false;
    std::unique_ptr<heif_context, ContextFree> context(heif_context_alloc());
    if (!context) {
        error = "out of memory";
        return false;
    }
    const HandlePtr handle = openPrimaryImage(context.get(), bytes, error);
    if (!handle) return false;
    const bool alpha = heif_image_handle_has_alpha_channel(handle.get()) != 0;
    // The layout matches where the conversion runs: RGBA before the blend for transparent
    // pictures, BGR after it for opaque ones.
    const ColorConversion toSrgb =
        ColorConversion::ToSrgb(iccProfile(handle.get()), alpha ? IccPixels::Rgba : IccPixels::Bgr);
    const ImagePtr image = decode(handle.get(), alpha, error);
    if (!image) return false;
    Plane plane;
    if (!readPlane(image.get(), alpha, plane, error)) return false;
    RowPlacer placer;
    // The placer starts from the decoded size, which already has libheif's rotation and crop
    // applied.
    if (!placer.start({plane.width, plane.height}, fit, background, error)) return false;
    placeRows(plane, toSrgb, background, placer);
    picture = placer.take();
    return true;
}

}  // namespace vexil
