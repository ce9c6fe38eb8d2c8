#include "transition/loader/JpegLoader.h"

#include <turbojpeg.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include "transition/core/CopyPicture.h"

namespace vexil {

namespace {

// A JPEG of the largest accepted size is far below this even at top quality.
constexpr std::streamoff kMaxFileBytes = std::streamoff(1) << 30;
// Scratch buffers (file bytes, reduced decode) are kept between pictures up to this
// size, so a slideshow's loads do not pay fresh page faults every time.
constexpr size_t kKeptScratchBytes = size_t(64) << 20;

// Per-thread scratch space of one load; oversized buffers are dropped afterwards.
struct Scratch {
    std::vector<unsigned char> file;
    Bitmap decoded;
    void trim() {
        if (file.capacity() > kKeptScratchBytes) std::vector<unsigned char>().swap(file);
        if (decoded.byteSize() > kKeptScratchBytes) decoded.clear();
    }
};

bool readFile(const std::string& fileName, std::vector<unsigned char>& data, std::string& error) {
    std::ifstream in(fileName, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot open file";
        return false;
    }
    std::streamoff size = in.tellg();
    if (size <= 0 || size > kMaxFileBytes) {
        error = "file empty or too large";
        return false;
    }
    data.resize(size_t(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(data.data()), size)) {
        error = "read failed";
        return false;
    }
    return true;
}

struct HandleCloser {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

// The largest reduction of 1/2, 1/4 and 1/8 whose decoded size still covers `want`.
tjscalingfactor chooseScale(Size real, Size want) {
    static const tjscalingfactor kReductions[] = {{1, 8}, {1, 4}, {1, 2}};
    for (const tjscalingfactor& f : kReductions) {
        if (TJSCALED(real.width, f) >= want.width && TJSCALED(real.height, f) >= want.height)
            return f;
    }
    return {1, 1};
}

bool isTruncation(const char* message) {
    return message &&
           (std::strstr(message, "Premature end") || std::strstr(message, "premature end"));
}

// Decodes into `out` (already sized). Recoverable damage is accepted, a cut-off file is
// not. CMYK pictures are decoded as CMYK and converted: the values are stored
// inverted, as Adobe applications write them.
bool decode(tjhandle handle, const std::vector<unsigned char>& data, bool cmyk, Bitmap& out,
            std::string& error) {
    std::vector<unsigned char> inks;
    if (cmyk) inks.resize(size_t(out.width()) * out.height() * 4);
    unsigned char* target = cmyk ? inks.data() : out.data();
    int pitch = cmyk ? out.width() * 4 : int(out.stride());
    if (tjDecompress2(handle, data.data(), data.size(), target, out.width(), pitch, out.height(),
                      cmyk ? TJPF_CMYK : TJPF_BGR, 0) != 0) {
        bool warning = tjGetErrorCode(handle) == TJERR_WARNING;
        const char* message = tjGetErrorStr2(handle);
        if (!warning || isTruncation(message)) {
            error = message ? message : "decode failed";
            return false;
        }
    }
    if (cmyk) {
        const unsigned char* in = inks.data();
        unsigned char* p = out.data();
        for (size_t n = size_t(out.width()) * out.height(); n > 0; --n, in += 4, p += 3) {
            p[0] = uint8_t(in[2] * in[3] / 255);
            p[1] = uint8_t(in[1] * in[3] / 255);
            p[2] = uint8_t(in[0] * in[3] / 255);
        }
    }
    return true;
}

}  // namespace

bool LoadJpegFile(const std::string& fileName, Bitmap& picture, const FitTarget& fit,
                  std::string& error) {
    thread_local Scratch scratch;
    struct Trim {
        Scratch& s;
        ~Trim() { s.trim(); }
    } trim{scratch};
    std::vector<unsigned char>& data = scratch.file;
    if (!readFile(fileName, data, error)) return false;
    Handle handle(tjInitDecompress());
    if (!handle) {
        error = "decoder unavailable";
        return false;
    }
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(handle.get(), data.data(), data.size(), &width, &height, &subsampling,
                            &colorspace) != 0) {
        error = tjGetErrorStr2(handle.get());
        return false;
    }
    if (!PictureSizeAcceptable(width, height)) {
        error = "picture too large";
        return false;
    }
    // The caller's target decides the DCT reduction; none when it is not smaller.
    std::optional<Size> want = fit ? fit({width, height}) : std::nullopt;
    if (want &&
        (want->width <= 0 || want->height <= 0 || (want->width >= width && want->height >= height)))
        want.reset();
    tjscalingfactor scale = want ? chooseScale({width, height}, *want) : tjscalingfactor{1, 1};
    bool reduced = scale.num != scale.denom;
    Bitmap full;
    Bitmap& decoded = reduced ? scratch.decoded : full;
    decoded.resize(TJSCALED(width, scale), TJSCALED(height, scale));
    bool cmyk = colorspace == TJCS_CMYK || colorspace == TJCS_YCCK;
    if (!decode(handle.get(), data, cmyk, decoded, error)) return false;
    if (!reduced) {
        picture = std::move(full);
        return true;
    }
    Bitmap fitted;
    fitted.resize(want->width, want->height);  // every pixel is written below
    CopyPicture(fitted, fitted.rect(), decoded, decoded.rect());
    picture = std::move(fitted);
    return true;
}

}  // namespace vexil
