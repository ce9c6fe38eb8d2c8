#include "transition/loader/PngLoader.h"

#include <png.h>

#include <csetjmp>
#include <memory>
#include <vector>

#include "transition/loader/ColorProfile.h"
#include "transition/loader/ExifOrientation.h"
#include "transition/loader/PictureBytes.h"
#include "transition/loader/RowPlacer.h"
#include "transition/loader/TurnedTarget.h"

#include "transition/core/NoBlocking.h"

namespace vexil {

namespace {

// Everything that lives across libpng's error jump is held here, on the heap, and none of
// it is changed in the frame that calls setjmp.
struct PngDecode {
    explicit PngDecode(const FitTarget& fit) : turned(fit) {}
    PictureBytes bytes;
    TurnedTarget turned;  // the caller's target, for the picture as stored
    RowPlacer placer;
    std::vector<uint8_t> rgba;  // one row, or the whole picture when interlaced
    std::vector<uint8_t> bgr;   // one row over the background
    std::string error;
    Color background = 0;
    ColorConversion colours;  // to sRGB, when the picture has a profile
};

void readData(png_structp png, png_bytep out, size_t count) {
    auto* decode = static_cast<PngDecode*>(png_get_io_ptr(png));
    if (decode->bytes.read(out, count) != count) png_error(png, "truncated picture data");
}

void onError(png_structp png, png_const_charp message) {
    auto* decode = static_cast<PngDecode*>(png_get_error_ptr(png));
    decode->error = message ? message : "bad PNG picture";
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// One row of 8-bit RGBA drawn over the background, its colours made sRGB first.
void blendRow(PngDecode& d, uint8_t* rgba) {
    const int first = d.placer.firstColumn(), last = d.placer.lastColumn();
    if (d.colours && last > first)
        d.colours.convert(rgba + size_t(first) * 4, rgba + size_t(first) * 4, size_t(last - first));
    const unsigned r = RedOf(d.background), g = GreenOf(d.background), b = BlueOf(d.background);
    for (int x = first; x < last; ++x) {
        const uint8_t* p = rgba + size_t(x) * 4;
        uint8_t* q = d.bgr.data() + size_t(x) * 3;
        q[0] = Blend(p[2], p[3], b);
        q[1] = Blend(p[1], p[3], g);
        q[2] = Blend(p[0], p[3], r);
    }
}

// The part of the decode that libpng may jump out of: only trivially destructible
// locals here.
bool decodeRows(png_structp png, png_infop info, PngDecode& d) {
    png_read_info(png, info);
    // The orientation, from an eXIf chunk before the picture data.
    png_uint_32 exifBytes = 0;
    png_bytep exif = nullptr;
    if (png_get_eXIf_1(png, info, &exifBytes, &exif) && exif)
        d.turned.setOrientation(ExifOrientation({exif, exifBytes}));
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) {
        d.error = "bad picture size";
        return false;
    }
    png_charp profileName = nullptr;
    int compression = 0;
    png_bytep profile = nullptr;
    png_uint_32 profileBytes = 0;
    if (png_get_iCCP(png, info, &profileName, &compression, &profile, &profileBytes) && profile)
        d.colours = ColorConversion::ToSrgb({profile, profileBytes}, IccPixels::Rgba);
    // Every colour type and depth to 8-bit RGBA: palettes and small grey depths expanded,
    // a transparent colour (tRNS) made alpha, 16 bits rounded to 8.
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(width) * 4) {
        d.error = "unexpected PNG row layout";
        return false;
    }
    if (!d.placer.start({int(width), int(height)}, d.turned.storedFit(), d.background, d.error))
        return false;
    d.bgr.resize(size_t(width) * 3);
    const size_t rowBytes = size_t(width) * 4;
    if (passes == 1) {
        d.rgba.resize(rowBytes);
        for (png_uint_32 y = 0; y < height; ++y) {
            png_read_row(png, d.rgba.data(), nullptr);
            if (!d.placer.wanted(int(y))) continue;
            blendRow(d, d.rgba.data());
            d.placer.put(int(y), d.bgr.data());
        }
        return true;
    }
    // Interlaced rows arrive in passes over the whole picture.
    if (!PictureSizeAcceptable(width, height)) {
        d.error = "interlaced picture too large";
        return false;
    }
    d.rgba.resize(rowBytes * height);
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < height; ++y)
            png_read_row(png, d.rgba.data() + rowBytes * y, nullptr);
    for (png_uint_32 y = 0; y < height; ++y) {
        if (!d.placer.wanted(int(y))) continue;
        blendRow(d, d.rgba.data() + rowBytes * y);
        d.placer.put(int(y), d.bgr.data());
    }
    return true;
}

}  // namespace

bool LoadPng(const PictureInput& input, Color background, Bitmap& picture, const FitTarget& fit,
             std::string& error) {
    const auto decode = std::make_unique<PngDecode>(fit);
    decode->background = background;
    if (!decode->bytes.open(input, error)) return false;
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, decode.get(), onError, onWarning);
    if (!png) {
        error = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    volatile bool ok = false;
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, decode.get(), readData);
        // Only the chunks that make the pixels are read. libpng holds any other chunk whole
        // before reading it, so a text chunk claiming gigabytes in a short file would be
        // allocated first; skipped chunks are read past in small pieces.
        // eXIf is held whole too, within libpng's limit on any chunk it holds.
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        // The colour profile is compressed and read in small pieces, its size checked
        // against libpng's chunk limit before it is inflated.
        static constexpr png_byte kKept[] = {'i', 'C', 'C', 'P', 0, 'e', 'X', 'I', 'f', 0};
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_AS_DEFAULT, kKept, 2);
        ok = decodeRows(png, info, *decode);
    }
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (!ok) {
        error = decode->error.empty() ? "bad PNG picture" : decode->error;
        return false;
    }
    picture = decode->turned.finish(decode->placer.take(), background);
    return true;
}

}  // namespace vexil
