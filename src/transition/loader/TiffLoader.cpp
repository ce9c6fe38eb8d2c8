/*
 * Reads a TIFF through libtiff from bytes held by PictureBytes, with callbacks that serve reads,
 * seeks and size from them and refuse writes. The stored orientation is given to a TurnedTarget,
 * whose stored fit drives a RowPlacer and whose finish turns the stored-order result. Layouts
 * rowFormat accepts are read one scanline at a time and only wanted rows are converted; all others
 * go through libtiff's RGBA raster, which holds the whole picture. Either reader converts colours
 * to sRGB when an ICC profile applies and draws alpha over the background.
 */
#include "transition/loader/TiffLoader.h"

#include <tiffio.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "transition/loader/ColorProfile.h"
#include "transition/loader/PictureBytes.h"
#include "transition/loader/RowPlacer.h"
#include "transition/loader/TurnedTarget.h"

#include "transition/core/NoBlocking.h"

namespace vexil {

namespace {

// The most libtiff may allocate at once (a strip, a row, a colour map).
constexpr tmsize_t kMaxTiffAllocation = tmsize_t(256) << 20;

struct TiffCloser {
    void operator()(TIFF* tif) const { TIFFClose(tif); }
};
using TiffHandle = std::unique_ptr<TIFF, TiffCloser>;

// The client handle is the PictureBytes; a negative request reads nothing.
tsize_t readProc(thandle_t h, tdata_t out, tsize_t n) {
    return tsize_t(static_cast<PictureBytes*>(h)->read(out, size_t(std::max<tsize_t>(n, 0))));
}
// The picture is opened read-only, so every write fails.
tsize_t writeProc(thandle_t, tdata_t, tsize_t) {
    return -1;
}
// Offsets are relative to the start, the current position or the size, as fseek's whence; a target
// before zero returns -1 and leaves the position unchanged.
toff_t seekProc(thandle_t h, toff_t offset, int whence) {
    auto* bytes = static_cast<PictureBytes*>(h);
    int64_t base = whence == SEEK_CUR ? bytes->position : whence == SEEK_END ? bytes->size() : 0;
    int64_t to = base + int64_t(offset);
    if (to < 0) return toff_t(-1);
    bytes->position = to;
    return toff_t(to);
}
int closeProc(thandle_t) {
    return 0;
}
toff_t sizeProc(thandle_t h) {
    return toff_t(static_cast<PictureBytes*>(h)->size());
}
// Returning 0 reports that no mapping was made, so libtiff reads through readProc.
int mapProc(thandle_t, tdata_t*, toff_t*) {
    return 0;
}
void unmapProc(thandle_t, tdata_t, toff_t) {}

// Returning 1 marks a message as handled, so libtiff does not pass it on to its global handlers;
// failures surface through return values instead.
int quiet(TIFF*, void*, const char*, const char*, va_list) {
    return 1;
}

TiffHandle open(PictureBytes& bytes, const std::string& name) {
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, kMaxTiffAllocation);
    TIFFOpenOptionsSetErrorHandlerExtR(options, quiet, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, quiet, nullptr);
    // Mode "rm" opens for reading without memory mapping; the options are freed once the handle is
    // made.
    TiffHandle tif(TIFFClientOpenExt(name.c_str(), "rm", &bytes, readProc, writeProc, seekProc,
                                     closeProc, sizeProc, mapProc, unmapProc, options));
    TIFFOpenOptionsFree(options);
    return tif;
}

// A sample of type T at `index` of a row of bytes.
template <class T>
T sampleAt(const uint8_t* row, size_t index) {
    T v;
    // Copying through memcpy reads samples at any alignment within the row.
    std::memcpy(&v, row + index * sizeof(T), sizeof(T));
    return v;
}

// IEEE half precision: exponent 0 is subnormal (mantissa times 2^-24), 31 is infinity or NaN,
// otherwise (1024 + mantissa) times 2^(exponent - 25); 0x3C00 has exponent 15 and gives 1.0.
float halfToFloat(uint16_t h) {
    const int exponent = (h >> 10) & 0x1F, mantissa = h & 0x3FF;
    float v = exponent == 0    ? std::ldexp(float(mantissa), -24)
              : exponent == 31 ? (mantissa ? NAN : INFINITY)
                               : std::ldexp(float(mantissa | 0x400), exponent - 25);
    return (h & 0x8000) ? -v : v;
}

// Clamps to 0..1 and rounds: 0.5 gives 128.
uint8_t fromUnit(double v) {
    if (!(v > 0)) return 0;  // NaN too
    return v >= 1 ? 255 : uint8_t(v * 255 + 0.5);
}

// How the samples of one strip-organised, interleaved row are read.
struct SampleLayout {
    int bits = 8;
    bool floating = false;
    int perPixel = 1;

    // The raw integer sample `index` of a row (integer samples only).
    uint32_t raw(const uint8_t* row, size_t index) const {
        if (bits == 8) return row[index];
        if (bits == 16) return sampleAt<uint16_t>(row, index);
        if (bits == 32) return sampleAt<uint32_t>(row, index);
        // Packed most significant bit first.
        uint64_t bit = uint64_t(index) * unsigned(bits);
        uint32_t v = 0;
        for (int i = 0; i < bits; ++i, ++bit)
            v = v << 1 | ((row[bit >> 3] >> (7 - (bit & 7))) & 1u);
        return v;
    }

    double floatAt(const uint8_t* row, size_t index) const {
        return bits == 16   ? halfToFloat(sampleAt<uint16_t>(row, index))
               : bits == 32 ? sampleAt<float>(row, index)
                            : sampleAt<double>(row, index);
    }

    // Sample `index` as a palette index. ImageMagick writes the indices of a
    // floating-point palette picture as fractions of the palette's range.
    uint32_t paletteIndex(const uint8_t* row, size_t index) const {
        if (!floating) return raw(row, index);
        const double v = floatAt(row, index), last = double((uint64_t(1) << bits) - 1);
        // A fraction is scaled to the largest index and rounded: 0.5 with 8 bits gives 128; NaN
        // and values at or below zero give 0.
        return v > 0 ? uint32_t(std::lround(std::min(v, 1.0) * last)) : 0;
    }

    // Sample `index` as 0..255.
    uint8_t value(const uint8_t* row, size_t index) const {
        if (floating) return fromUnit(floatAt(row, index));
        const uint64_t max = (uint64_t(1) << bits) - 1;
        // Scales by 255 over the largest raw value with rounding, in 64 bits so 32-bit samples
        // cannot overflow: 7 of a 4-bit sample gives (1785 + 7) / 15 = 119.
        return uint8_t((uint64_t(raw(row, index)) * 255 + max / 2) / max);
    }
};

struct Palette {
    std::vector<uint8_t> red, green, blue;
};

enum class Alpha { None, Straight, Premultiplied };

struct RowFormat {
    uint16_t photometric = PHOTOMETRIC_MINISBLACK;
    SampleLayout samples;
    // -1 while no alpha sample is found, with alpha None.
    int alphaIndex = -1;  // sample within a pixel
    Alpha alpha = Alpha::None;
    Palette palette;
};

// Whether the picture is one this loader reads row by row; fills `format` then.
bool rowFormat(TIFF* tif, RowFormat& format) {
    // libtiff's defaults fill any of the first four tags the file lacks.
    uint16_t bits = 1, perPixel = 1, sampleFormat = SAMPLEFORMAT_UINT, planar = PLANARCONFIG_CONTIG,
             photometric = 0;
    TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &perPixel);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLEFORMAT, &sampleFormat);
    TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
    // Pictures without a photometric tag, tiled ones and separate planes go to the RGBA reader
    // instead.
    if (!TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric) || TIFFIsTiled(tif) ||
        planar != PLANARCONFIG_CONTIG)
        return false;
    const bool palette = photometric == PHOTOMETRIC_PALETTE;
    const bool floating = sampleFormat == SAMPLEFORMAT_IEEEFP;
    // Accepted samples are IEEE floats of 16, 32 or 64 bits, or unsigned integers of 1 to 16 or 32
    // bits; signed integers are not.
    if (floating ? (bits != 16 && bits != 32 && bits != 64)
                 : (sampleFormat != SAMPLEFORMAT_UINT || bits < 1 || (bits > 16 && bits != 32)))
        return false;
    // Any other photometric leaves colours at 0 and the picture goes to the RGBA reader; palettes
    // are limited to 16 bits because their map has 2^bits entries.
    int colours = 0;
    if (photometric == PHOTOMETRIC_MINISBLACK || photometric == PHOTOMETRIC_MINISWHITE)
        colours = 1;
    else if (photometric == PHOTOMETRIC_RGB)
        colours = 3;
    else if (palette && bits <= 16)
        colours = 1;
    if (colours == 0 || perPixel < colours) return false;
    format.photometric = photometric;
    format.samples = {int(bits), floating, int(perPixel)};

    uint16_t extraCount = 0;
    uint16_t* extra = nullptr;
    // The first extra sample that is alpha is used; the loop stops at perPixel so its index stays
    // within a pixel.
    if (TIFFGetField(tif, TIFFTAG_EXTRASAMPLES, &extraCount, &extra) && extra)
        for (int i = 0; i < extraCount && colours + i < perPixel; ++i)
            if (extra[i] == EXTRASAMPLE_ASSOCALPHA || extra[i] == EXTRASAMPLE_UNASSALPHA) {
                format.alphaIndex = colours + i;
                format.alpha =
                    extra[i] == EXTRASAMPLE_ASSOCALPHA ? Alpha::Premultiplied : Alpha::Straight;
                break;
            }

    if (photometric == PHOTOMETRIC_PALETTE) {
        uint16_t *r = nullptr, *g = nullptr, *b = nullptr;
        if (!TIFFGetField(tif, TIFFTAG_COLORMAP, &r, &g, &b) || !r || !g || !b) return false;
        // libtiff's colour map holds 2^bits entries per channel, 256 for 8 bits.
        const size_t count = size_t(1) << bits;
        // Colour maps are 16-bit; some writers put 8-bit values in them.
        bool eightBit = true;
        for (size_t i = 0; i < count; ++i)
            eightBit = eightBit && r[i] < 256 && g[i] < 256 && b[i] < 256;
        auto narrow = [&](const uint16_t* from, std::vector<uint8_t>& to) {
            to.resize(count);
            for (size_t i = 0; i < count; ++i) to[i] = uint8_t(eightBit ? from[i] : from[i] >> 8);
        };
        narrow(r, format.palette.red);
        narrow(g, format.palette.green);
        narrow(b, format.palette.blue);
    }
    return true;
}

// Converts a row's samples to blue, green, red; colours are made sRGB before they are
// drawn over the background.
void convertRow(const RowFormat& f, const uint8_t* row, int first, int last, Color background,
                const ColorConversion& colours, uint8_t* bgr) {
    // Only columns first..last are written, at their full-row positions in bgr, as RowPlacer::put
    // reads them.
    const SampleLayout& s = f.samples;
    for (int x = first; x < last; ++x) {
        const size_t at = size_t(x) * size_t(s.perPixel);
        uint8_t* c = bgr + size_t(x) * 3;  // blue, green, red
        if (f.photometric == PHOTOMETRIC_RGB) {
            c[2] = s.value(row, at);
            c[1] = s.value(row, at + 1);
            c[0] = s.value(row, at + 2);
        } else if (f.photometric == PHOTOMETRIC_PALETTE) {
            // The index is below 2^bits by how raw and paletteIndex compute it, so it stays inside
            // the palette.
            const uint32_t i = s.paletteIndex(row, at);
            c[0] = f.palette.blue[i];
            c[1] = f.palette.green[i];
            c[2] = f.palette.red[i];
        } else {
            uint8_t v = s.value(row, at);
            if (f.photometric == PHOTOMETRIC_MINISWHITE) v = uint8_t(255 - v);
            c[0] = c[1] = c[2] = v;
        }
    }
    // Colours are converted before blending, so the background colour itself is never passed
    // through the profile.
    if (colours && last > first) {
        uint8_t* from = bgr + size_t(first) * 3;
        colours.convert(from, from, size_t(last - first));
    }
    if (f.alpha == Alpha::None) return;
    const unsigned back[3] = {BlueOf(background), GreenOf(background), RedOf(background)};
    for (int x = first; x < last; ++x) {
        const size_t at = size_t(x) * size_t(s.perPixel);
        uint8_t* out = bgr + size_t(x) * 3;
        const unsigned a = s.value(row, at + size_t(f.alphaIndex));
        // Straight alpha is blended with Blend; premultiplied colour gets the background's share
        // added and is clamped: 100 with alpha 128 over 255 gives 100 + 127 = 227.
        for (int i = 0; i < 3; ++i)
            out[i] = f.alpha == Alpha::Straight
                         ? Blend(out[i], a, back[i])
                         : uint8_t(std::min(255u, out[i] + (back[i] * (255 - a) + 127) / 255));
    }
}

bool readRows(TIFF* tif, const RowFormat& format, Size real, RowPlacer& placer, Color background,
              const ColorConversion& colours, std::string& error) {
    const tmsize_t lineBytes = TIFFScanlineSize(tif);
    const uint64_t needed =
        (uint64_t(real.width) * uint64_t(format.samples.perPixel) * uint64_t(format.samples.bits) +
         7) /
        8;
    // The scanline must hold width times samples times bits, rounded up to bytes, so sample reads
    // stay inside `line`: 10 pixels of three 16-bit samples need 60 bytes.
    if (lineBytes <= 0 || uint64_t(lineBytes) < needed || lineBytes > kMaxTiffAllocation) {
        error = "bad TIFF row size";
        return false;
    }
    // bgr spans the full width so column positions match those put expects.
    std::vector<uint8_t> line(static_cast<size_t>(lineBytes)), bgr(size_t(real.width) * 3);
    for (int y = 0; y < real.height; ++y) {
        // Unwanted rows are still read, in order, since libtiff's scanline reading decodes strips
        // sequentially.
        if (TIFFReadScanline(tif, line.data(), uint32_t(y), 0) < 0) {
            error = "truncated or damaged TIFF data";
            return false;
        }
        if (!placer.wanted(y)) continue;
        convertRow(format, line.data(), placer.firstColumn(), placer.lastColumn(), background,
                   colours, bgr.data());
        placer.put(y, bgr.data());
    }
    return true;
}

// libtiff's own conversion of the layouts read above and all others it knows.
static_assert(std::endian::native == std::endian::little, "libtiff's raster is read as bytes");

bool readRgba(TIFF* tif, Size real, RowPlacer& placer, Color background,
              const ColorConversion& colours, std::string& error) {
    char message[1024] = "";
    // The message buffer has the 1024 characters libtiff's RGBA calls expect.
    if (!TIFFRGBAImageOK(tif, message)) {
        error = message[0] ? message : "unsupported TIFF layout";
        return false;
    }
    // The raster holds the whole picture, so its real size must itself be acceptable, not only the
    // result's.
    if (!PictureSizeAcceptable(real.width, real.height)) {
        error = "picture too large";
        return false;
    }
    std::vector<uint32_t> raster(size_t(real.width) * size_t(real.height));
    TIFFRGBAImage image{};
    if (!TIFFRGBAImageBegin(&image, tif, 0, message)) {
        error = message[0] ? message : "unsupported TIFF layout";
        return false;
    }
    // The rows as stored, top row first: the orientation is turned afterwards, as the row
    // path's is (libtiff would only mirror, never turn a quarter).
    image.req_orientation = image.orientation;
    const int got =
        TIFFRGBAImageGet(&image, raster.data(), uint32_t(real.width), uint32_t(real.height));
    // The image state is ended whether or not reading succeeded, before the result is checked.
    TIFFRGBAImageEnd(&image);
    if (!got) {
        error = "damaged TIFF data";
        return false;
    }
    std::vector<uint8_t> bgr(size_t(real.width) * 3);
    const unsigned br = RedOf(background), bg = GreenOf(background), bb = BlueOf(background);
    for (int y = 0; y < real.height; ++y) {
        if (!placer.wanted(y)) continue;
        uint32_t* from = raster.data() + size_t(y) * size_t(real.width);
        const int first = placer.firstColumn(), last = placer.lastColumn();
        if (colours && last > first) {
            // Red, green, blue, alpha in memory; opaque pixels are converted exactly.
            auto* rgba = reinterpret_cast<uint8_t*>(from + first);
            colours.convert(rgba, rgba, size_t(last - first));
        }
        // A pixel with alpha 255 is left as it is; a fully transparent one, whose premultiplied
        // colour is zero, becomes the background.
        for (int x = placer.firstColumn(); x < placer.lastColumn(); ++x) {
            const uint32_t p = from[x];  // premultiplied by libtiff when it has alpha
            const unsigned a = TIFFGetA(p);
            uint8_t* out = bgr.data() + size_t(x) * 3;
            out[0] = uint8_t(std::min(255u, TIFFGetB(p) + (bb * (255 - a) + 127) / 255));
            out[1] = uint8_t(std::min(255u, TIFFGetG(p) + (bg * (255 - a) + 127) / 255));
            out[2] = uint8_t(std::min(255u, TIFFGetR(p) + (br * (255 - a) + 127) / 255));
        }
        placer.put(y, bgr.data());
    }
    return true;
}

// The colour profile of a picture of colour pixels, which both readers make RGB (libtiff's
// own conversion of CMYK pictures takes no profile, and grey ones are left as they are).
std::span<const uint8_t> profileOf(TIFF* tif) {
    // Only photometrics the readers deliver as RGB take a profile; the span points into libtiff's
    // stored tag.
    uint16_t photometric = 0;
    uint32_t bytes = 0;
    void* data = nullptr;
    TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric);
    if (photometric != PHOTOMETRIC_RGB && photometric != PHOTOMETRIC_PALETTE &&
        photometric != PHOTOMETRIC_YCBCR)
        return {};
    if (!TIFFGetField(tif, TIFFTAG_ICCPROFILE, &bytes, &data) || !data) return {};
    return {static_cast<const uint8_t*>(data), bytes};
}

}  // namespace

bool LoadTiff(const PictureInput& input, Color background, Bitmap& picture, const FitTarget& fit,
              std::string& error) {
    PictureBytes bytes;
    if (!bytes.open(input, error)) return false;
    TiffHandle tif = open(bytes, input.name);
    if (!tif) {
        error = "not a TIFF picture";
        return false;
    }
    uint32_t width = 0, height = 0;
    TIFFGetField(tif.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tif.get(), TIFFTAG_IMAGELENGTH, &height);
    // Sides are unsigned in the file and must fit in an int for Size.
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) {
        error = "bad picture size";
        return false;
    }
    const Size real{int(width), int(height)};
    uint16_t orientation = ORIENTATION_TOPLEFT;
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_ORIENTATION, &orientation);
    // The placer works in stored order through storedFit; finish produces the result from that
    // stored-order bitmap.
    TurnedTarget turned(fit);
    turned.setOrientation(orientation);
    RowPlacer placer;
    if (!placer.start(real, turned.storedFit(), background, error)) return false;
    RowFormat format;
    // The chosen reader also fixes the pixel order for conversion: convertRow fills blue, green,
    // red, the raster holds red, green, blue, alpha.
    const bool byRows = rowFormat(tif.get(), format);
    const ColorConversion colours =
        ColorConversion::ToSrgb(profileOf(tif.get()), byRows ? IccPixels::Bgr : IccPixels::Rgba);
    bool ok = byRows ? readRows(tif.get(), format, real, placer, background, colours, error)
                     : readRgba(tif.get(), real, placer, background, colours, error);
    if (!ok) return false;
    // take moves the canvas out of the placer, which is not used afterwards.
    picture = turned.finish(placer.take(), background);
    return true;
}

}  // namespace vexil
