#include "transition/loader/HeifLoader.h"

#include <libheif/heif.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "transition/loader/ColorProfile.h"
#include "transition/loader/PictureBytes.h"
#include "transition/loader/RowPlacer.h"

namespace vexil {

namespace {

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
int read(void* out, size_t count, void* bytes) {
    if (count == 0) return 0;  // libheif reads empty boxes into no buffer at all
    return static_cast<PictureBytes*>(bytes)->read(out, count) == count ? 0 : -1;
}
int seek(int64_t to, void* bytes) {
    auto* b = static_cast<PictureBytes*>(bytes);
    if (to < 0 || to > b->size()) return -1;
    b->position = to;
    return 0;
}
heif_reader_grow_status waitForSize(int64_t size, void* bytes) {
    return size > static_cast<PictureBytes*>(bytes)->size()
               ? heif_reader_grow_status_size_beyond_eof
               : heif_reader_grow_status_size_reached;
}
constexpr heif_reader kReader = {1, position, read, seek, waitForSize};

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
    if (icc.empty() || heif_image_handle_get_raw_color_profile(handle, icc.data()).code) return {};
    return icc;
}

// A colour already multiplied by its alpha, over an opaque background.
uint8_t OverPremultiplied(unsigned value, unsigned alpha, unsigned background) {
    return uint8_t(std::min(255u, value + (background * (255 - alpha) + 127) / 255));
}

}  // namespace

int64_t HeifDecodeBytes(int64_t width, int64_t height, int bits, bool alpha) {
    const int64_t sampleBytes = bits > 8 || bits <= 0 ? 2 : 1;  // unknown: the wider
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
    if (failed(heif_context_read_from_reader(context.get(), &kReader, &bytes, nullptr), error))
        return false;
    heif_image_handle* rawHandle = nullptr;
    if (failed(heif_context_get_primary_image_handle(context.get(), &rawHandle), error))
        return false;
    std::unique_ptr<heif_image_handle, HandleRelease> handle(rawHandle);

    // The size as shown (turned, mirrored, cropped) and the size as coded: both are held
    // whole while decoding, so both are checked before anything is decoded.
    const int width = heif_image_handle_get_width(handle.get());
    const int height = heif_image_handle_get_height(handle.get());
    const int codedWidth = std::max(heif_image_handle_get_ispe_width(handle.get()), 0);
    const int codedHeight = std::max(heif_image_handle_get_ispe_height(handle.get()), 0);
    const bool alpha = heif_image_handle_has_alpha_channel(handle.get()) != 0;
    const int bits = heif_image_handle_get_luma_bits_per_pixel(handle.get());
    if (!PictureSizeAcceptable(width, height) ||
        (codedWidth && codedHeight && !PictureSizeAcceptable(codedWidth, codedHeight))) {
        error = "picture too large";
        return false;
    }
    const int64_t held = std::max(int64_t(width) * height, int64_t(codedWidth) * codedHeight);
    if (HeifDecodeBytes(held, 1, bits, alpha) > kMaxPicturePixels * 8) {
        error = "picture too large to decode";
        return false;
    }

    // A profile is applied to the rows as they are placed: only what is kept is converted.
    const ColorConversion toSrgb =
        ColorConversion::ToSrgb(iccProfile(handle.get()), alpha ? IccPixels::Rgba : IccPixels::Bgr);

    std::unique_ptr<heif_decoding_options, OptionsFree> options(heif_decoding_options_alloc());
    options->ignore_transformations = 0;
    options->convert_hdr_to_8bit = 1;
    heif_image* rawImage = nullptr;
    if (failed(heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB,
                                 alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB,
                                 options.get()),
               error))
        return false;
    std::unique_ptr<heif_image, ImageRelease> image(rawImage);

    const int channels = alpha ? 4 : 3;
    const int decodedWidth = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int decodedHeight = heif_image_get_height(image.get(), heif_channel_interleaved);
    int stride = 0;
    const uint8_t* pixels =
        heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    if (!pixels || decodedWidth <= 0 || decodedHeight <= 0 ||
        heif_image_get_bits_per_pixel(image.get(), heif_channel_interleaved) != channels * 8 ||
        stride < decodedWidth * channels) {
        error = "unexpected HEIF pixel layout";
        return false;
    }

    const bool premultiplied = alpha && heif_image_is_premultiplied_alpha(image.get());
    RowPlacer placer;
    if (!placer.start({decodedWidth, decodedHeight}, fit, background, error)) return false;
    std::vector<uint8_t> bgr(size_t(decodedWidth) * 3);
    std::vector<uint8_t> converted(alpha && toSrgb ? size_t(decodedWidth) * 4 : 0);
    const unsigned backR = RedOf(background), backG = GreenOf(background),
                   backB = BlueOf(background);
    for (int y = 0; y < decodedHeight; ++y) {
        if (!placer.wanted(y)) continue;
        const uint8_t* row = pixels + size_t(y) * size_t(stride);
        const int first = placer.firstColumn(), last = placer.lastColumn();
        if (!converted.empty()) {  // colours before the blend, so the background stays
            toSrgb.convert(row + size_t(first) * 4, converted.data() + size_t(first) * 4,
                           size_t(last - first));
            row = converted.data();
        }
        for (int x = first; x < last; ++x) {
            const uint8_t* p = row + size_t(x) * size_t(channels);
            uint8_t* q = bgr.data() + size_t(x) * 3;
            if (premultiplied) {
                q[0] = OverPremultiplied(p[2], p[3], backB);
                q[1] = OverPremultiplied(p[1], p[3], backG);
                q[2] = OverPremultiplied(p[0], p[3], backR);
            } else if (alpha) {
                q[0] = Blend(p[2], p[3], backB);
                q[1] = Blend(p[1], p[3], backG);
                q[2] = Blend(p[0], p[3], backR);
            } else {
                q[0] = p[2];
                q[1] = p[1];
                q[2] = p[0];
            }
        }
        if (toSrgb && !alpha)
            toSrgb.convert(bgr.data() + size_t(first) * 3, bgr.data() + size_t(first) * 3,
                           size_t(last - first));
        placer.put(y, bgr.data());
    }
    picture = placer.take();
    return true;
}

}  // namespace vexil
