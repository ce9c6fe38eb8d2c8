#include "transition/loader/JpegLoader.h"

#include <sys/stat.h>

// jpeglib.h needs FILE and size_t declared first.
#include <csetjmp>
#include <cstdio>
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "transition/core/CopyPicture.h"
#include "transition/loader/ColorProfile.h"
#include "transition/loader/ExifOrientation.h"
#include "transition/loader/TurnedTarget.h"

#include "transition/core/NoBlocking.h"

namespace vexil {

namespace {

constexpr int64_t kMinWorkingMemory = int64_t(64) << 20;
constexpr int64_t kMaxWorkingMemory = int64_t(1) << 30;
// The reduced decode is kept between pictures up to this size, so a slideshow's loads
// do not pay fresh page faults every time.
constexpr size_t kKeptScratchBytes = size_t(64) << 20;
constexpr size_t kReadBufferBytes = size_t(256) << 10;
// Output rows asked of the decoder at a time.
constexpr int kRowBatch = 16;

// libjpeg reports errors through this: fatal ones and a cut-off file jump back to the
// decode; other warnings (recoverable damage) are remembered and decoding goes on.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void onError(j_common_ptr cinfo) {
    auto* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
    cinfo->err->format_message(cinfo, errors->message);
    std::longjmp(errors->jump, 1);
}

void onMessage(j_common_ptr cinfo, int level) {
    if (level >= 0) return;  // trace output
    int code = cinfo->err->msg_code;
    cinfo->err->num_warnings++;
    // The data ends before the picture does: whatever follows would be invented.
    if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER) onError(cinfo);
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// The largest reduction of 1/2, 1/4 and 1/8 whose decoded size still covers `want`.
int chooseDenominator(Size real, Size want) {
    auto scaled = [](int size, int denom) { return (size + denom - 1) / denom; };
    for (int denom : {8, 4, 2})
        if (scaled(real.width, denom) >= want.width && scaled(real.height, denom) >= want.height)
            return denom;
    return 1;
}

// Adobe applications store inks inverted; the product of ink and black is the channel.
void cmykRowToBgr(const JSAMPLE* in, uint8_t* out, int width) {
    for (int x = 0; x < width; ++x, in += 4, out += 3) {
        out[0] = uint8_t(in[2] * in[3] / 255);
        out[1] = uint8_t(in[1] * in[3] / 255);
        out[2] = uint8_t(in[0] * in[3] / 255);
    }
}

// The pieces of an ICC profile, from APP2 markers ("ICC_PROFILE", a zero, the piece's
// number from 1, the number of pieces, then the bytes). Gathered by our own marker reader
// so that no more than kMaxIccProfileBytes is ever held, whatever the file claims.
struct IccPieces {
    std::vector<std::vector<uint8_t>> pieces;  // by number - 1
    std::vector<bool> seen;
    size_t total = 0;
    bool broken = false;

    // The whole profile, or nothing when pieces are missing, repeated or too many.
    std::vector<uint8_t> profile() const {
        std::vector<uint8_t> whole;
        if (broken || pieces.empty()) return whole;
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (!seen[i]) return {};
            whole.insert(whole.end(), pieces[i].begin(), pieces[i].end());
        }
        return whole;
    }
};

// Everything that must survive a jump back from the decoder lives here, set up before
// the jump point; the decode itself calls only C functions and writes into these.
struct Decode {
    jpeg_decompress_struct cinfo{};
    ErrorManager errors{};
    bool created = false;
    // The first Exif APP1 segment's payload (room made before decoding starts).
    std::vector<uint8_t> exif;
    size_t exifBytes = 0;
    std::vector<JSAMPROW> rows;
    std::vector<JSAMPLE> inks;
    IccPieces icc;
    ColorConversion colours;  // to sRGB, when the picture has a profile
    ~Decode() {
        if (created) jpeg_destroy_decompress(&cinfo);
    }
};

// CMYK inks to BGR: through the picture's profile when it has one.
void inksToBgr(const Decode& d, const JSAMPLE* in, uint8_t* out, int width) {
    if (d.colours)
        d.colours.convert(in, out, size_t(width));
    else
        cmykRowToBgr(in, out, width);
}

}  // namespace

int64_t JpegWorkingMemoryLimit(int64_t fileBytes) {
    return std::clamp(fileBytes * 1024, kMinWorkingMemory, kMaxWorkingMemory);
}

namespace {

// Decodes only `target.part` of the picture onto a `target.size` bitmap. Columns are
// cropped and rows skipped with a margin of a few blocks around the part, so that every
// pixel of the part is upsampled from the same neighbours as in a whole decode.
bool decodePart(Decode& d, const PictureTarget& target, bool cmyk, Bitmap& canvas) {
    constexpr int kMargin = 32;
    const int width = int(d.cinfo.output_width), height = int(d.cinfo.output_height);
    const Rect part = target.part;
    JDIMENSION left = JDIMENSION(std::max(part.left - kMargin, 0));
    JDIMENSION span = JDIMENSION(std::min(part.right + kMargin, width)) - left;
    jpeg_crop_scanline(&d.cinfo, &left, &span);
    const int skip = std::max(part.top - kMargin, 0);
    if (skip > 0) jpeg_skip_scanlines(&d.cinfo, JDIMENSION(skip));
    const size_t pixelBytes = cmyk ? 4 : 3;
    d.inks.resize(size_t(d.cinfo.output_width) * pixelBytes);
    d.rows.assign(1, d.inks.data());
    const size_t partOffset = size_t(part.left - int(left)) * pixelBytes;
    while (int(d.cinfo.output_scanline) < std::min(part.bottom, height)) {
        const int y = int(d.cinfo.output_scanline);
        if (jpeg_read_scanlines(&d.cinfo, d.rows.data(), 1) != 1) return false;
        if (y < part.top) continue;
        uint8_t* out = canvas.row(target.at.y + y - part.top) + size_t(target.at.x) * 3;
        if (cmyk)
            inksToBgr(d, d.inks.data() + partOffset, out, part.width());
        else
            std::memcpy(out, d.inks.data() + partOffset, size_t(part.width()) * 3);
    }
    // The rows below the part are never needed.
    jpeg_abort_decompress(&d.cinfo);
    if (!cmyk && d.colours)
        d.colours.convert(canvas, part.translated(target.at.x - part.left, target.at.y - part.top));
    return true;
}

int nextByte(j_decompress_ptr cinfo) {
    jpeg_source_mgr* source = cinfo->src;
    if (source->bytes_in_buffer == 0 && !source->fill_input_buffer(cinfo))
        ERREXIT(cinfo, JERR_CANT_SUSPEND);
    source->bytes_in_buffer--;
    return *source->next_input_byte++;
}

// Reads an APP1 segment: the first that holds Exif data is kept for its orientation, the
// others (XMP, further Exif copies) are skipped, so a file of many segments costs no more
// memory than one.
boolean readApp1(j_decompress_ptr cinfo) {
    auto* d = static_cast<Decode*>(cinfo->client_data);
    int length = nextByte(cinfo) << 8;
    length = (length | nextByte(cinfo)) - 2;
    if (length <= 0) return TRUE;
    if (d->exifBytes > 0 || size_t(length) > d->exif.size()) {
        cinfo->src->skip_input_data(cinfo, long(length));
        return TRUE;
    }
    for (int i = 0; i < length; ++i) d->exif[size_t(i)] = uint8_t(nextByte(cinfo));
    if (length >= 6 && std::memcmp(d->exif.data(), "Exif\0\0", 6) == 0)
        d->exifBytes = size_t(length);
    return TRUE;
}

// Reads an APP2 segment: the pieces of an ICC profile are gathered, everything else
// is skipped.
boolean readApp2(j_decompress_ptr cinfo) {
    IccPieces* icc = &static_cast<Decode*>(cinfo->client_data)->icc;
    long length = long(nextByte(cinfo)) << 8;
    length = (length | nextByte(cinfo)) - 2;
    constexpr char kTag[] = "ICC_PROFILE";  // with its terminating zero: 12 bytes
    uint8_t head[14];
    int got = 0;
    for (; got < 14 && length > 0; ++got, --length) head[got] = uint8_t(nextByte(cinfo));
    if (got == 14 && std::memcmp(head, kTag, sizeof kTag) == 0 && !icc->broken) {
        const size_t number = head[12], count = head[13];
        if (icc->pieces.empty() && count > 0) {
            icc->pieces.resize(count);
            icc->seen.resize(count);
        }
        icc->total += size_t(length);
        if (number == 0 || count != icc->pieces.size() || number > count || icc->seen[number - 1] ||
            icc->total > kMaxIccProfileBytes) {
            icc->broken = true;
        } else {
            icc->seen[number - 1] = true;
            std::vector<uint8_t>& piece = icc->pieces[number - 1];
            jpeg_source_mgr* src = cinfo->src;
            while (length > 0) {
                if (src->bytes_in_buffer == 0) src->fill_input_buffer(cinfo);
                const size_t n = std::min(size_t(length), src->bytes_in_buffer);
                piece.insert(piece.end(), src->next_input_byte, src->next_input_byte + n);
                src->next_input_byte += n;
                src->bytes_in_buffer -= n;
                length -= long(n);
            }
        }
    }
    if (length > 0) cinfo->src->skip_input_data(cinfo, length);
    return TRUE;
}

// The file or the bytes, checked against the size limits before the decoder sees them.
struct JpegInput {
    // The file's read buffer: glibc ignores a size given without a buffer and reads 4 KiB
    // at a time, a system call per 4 KiB of picture. Declared first, so it outlives the file.
    std::vector<char> readBuffer;
    FileHandle file;
    int64_t bytes = 0;
};

bool openInput(const PictureInput& input, JpegInput& in, std::string& error) {
    in.bytes = int64_t(input.bytes.size());
    if (input.inMemory) {
        if (!input.bytes.empty() && in.bytes <= kMaxPictureFileBytes) return true;
        error = "picture empty or too large";
        return false;
    }
    in.file.reset(std::fopen(input.name.c_str(), "rbe"));
    struct stat info {};
    if (!in.file || fstat(fileno(in.file.get()), &info) != 0) {
        error = "cannot open file";
        return false;
    }
    in.bytes = S_ISREG(info.st_mode) ? int64_t(info.st_size) : 0;
    if (S_ISREG(info.st_mode) && (in.bytes <= 0 || in.bytes > kMaxPictureFileBytes)) {
        error = "file empty or too large";
        return false;
    }
    in.readBuffer.resize(kReadBufferBytes);
    std::setvbuf(in.file.get(), in.readBuffer.data(), _IOFBF, in.readBuffer.size());
    return true;
}

// What the caller's target makes of the picture. Trivially destructible: it lives across
// the decoder's jump point.
struct OutputPlan {
    std::optional<PictureTarget> target;
    Size want;
    bool cut = false;     // only target->part is decoded
    bool shrink = false;  // smaller than the picture: decoded reduced, then fitted
    bool cmyk = false;
};

// The steps below call libjpeg, which may jump back to decodeJpeg past their frames: they
// keep nothing with a destructor in them; what they make lives in `d` and the bitmaps
// decodeJpeg owns.

// Starts the decoder on the input and reads the header, with the Exif orientation and the
// colour profile.
void readHeader(Decode& d, const PictureInput& input, JpegInput& in, TurnedTarget& turned) {
    jpeg_create_decompress(&d.cinfo);
    d.created = true;
    d.cinfo.mem->max_memory_to_use = long(JpegWorkingMemoryLimit(in.bytes));
    if (input.inMemory)
        jpeg_mem_src(&d.cinfo, input.bytes.data(), static_cast<unsigned long>(input.bytes.size()));
    else
        jpeg_stdio_src(&d.cinfo, in.file.get());
    d.cinfo.client_data = &d;
    jpeg_set_marker_processor(&d.cinfo, JPEG_APP0 + 1, readApp1);
    jpeg_set_marker_processor(&d.cinfo, JPEG_APP0 + 2, readApp2);
    jpeg_read_header(&d.cinfo, TRUE);
    if (d.exifBytes > 0) turned.setOrientation(ExifOrientation({d.exif.data(), d.exifBytes}));
}

// The caller's target decides the DCT reduction (none when it is not smaller) or the part
// that is decoded; the output's colours follow the file's.
bool planOutput(Decode& d, TurnedTarget& turned, OutputPlan& plan, std::string& error) {
    const Size real{int(d.cinfo.image_width), int(d.cinfo.image_height)};
    plan.target = turned.stored(real);
    plan.cut = plan.target && plan.target->cut();
    plan.want = plan.target ? plan.target->size : real;
    const Size want = plan.want;
    plan.shrink = plan.target && !plan.cut && want.width > 0 && want.height > 0 &&
                  (want.width < real.width || want.height < real.height);
    if (plan.cut &&
        (want.width <= 0 || want.height <= 0 || !PictureSizeAcceptable(want.width, want.height))) {
        error = "picture too large";
        return false;
    }
    d.cinfo.scale_num = 1;
    d.cinfo.scale_denom = plan.shrink ? unsigned(chooseDenominator(real, want)) : 1;
    plan.cmyk = d.cinfo.jpeg_color_space == JCS_CMYK || d.cinfo.jpeg_color_space == JCS_YCCK;
    d.cinfo.out_color_space = plan.cmyk ? JCS_CMYK : JCS_EXT_BGR;
    // Adobe's marker tells that the inks are stored inverted. A grey picture's profile
    // describes no colours, whatever it says.
    const IccPixels layout = !plan.cmyk                 ? IccPixels::Bgr
                             : d.cinfo.saw_Adobe_marker ? IccPixels::AdobeCmyk
                                                        : IccPixels::Cmyk;
    if (d.cinfo.jpeg_color_space != JCS_GRAYSCALE)
        d.colours = ColorConversion::ToSrgb(d.icc.profile(), layout);
    jpeg_calc_output_dimensions(&d.cinfo);
    if (!plan.cut &&
        !PictureSizeAcceptable(int(d.cinfo.output_width), int(d.cinfo.output_height))) {
        error = "picture too large";
        return false;
    }
    return true;
}

// Reads every row into `decoded`, grown as rows arrive: a file whose data stops early
// costs only what it held.
void readRows(Decode& d, Bitmap& decoded, bool cmyk) {
    const int width = int(d.cinfo.output_width), height = int(d.cinfo.output_height);
    jpeg_start_decompress(&d.cinfo);
    // A kept reduced decode that already holds the rows is used as it is (growing it again
    // would clear every row before the decoder writes it).
    if (decoded.byteSize() >= size_t(width) * size_t(height) * 3)
        decoded.resize(width, height);
    else {
        decoded.clear();
        decoded.reserve(width, height);
    }
    // Several row groups a call: fewer trips through the decoder's output stage.
    const int batch = std::max(int(d.cinfo.rec_outbuf_height), kRowBatch);
    d.rows.resize(size_t(batch));
    if (cmyk) d.inks.resize(size_t(width) * 4 * size_t(batch));
    while (d.cinfo.output_scanline < d.cinfo.output_height) {
        const int y = int(d.cinfo.output_scanline);
        const int count = std::min(batch, height - y);
        if (decoded.height() < y + count) decoded.resize(width, y + count);
        for (int i = 0; i < count; ++i)
            d.rows[size_t(i)] = cmyk ? d.inks.data() + size_t(i) * width * 4 : decoded.row(y + i);
        const int got = int(jpeg_read_scanlines(&d.cinfo, d.rows.data(), JDIMENSION(count)));
        if (cmyk)
            for (int i = 0; i < got; ++i)
                inksToBgr(d, d.rows[size_t(i)], decoded.row(y + i), width);
    }
    jpeg_finish_decompress(&d.cinfo);
}

// The decoded rows at the wanted size, in sRGB; no libjpeg call is left. Colours are
// converted on the smallest bitmap: a pixel's conversion does not depend on its
// neighbours, so converting after the stretch gives the same picture.
void finishPicture(const Decode& d, const OutputPlan& plan, Bitmap& decoded, Bitmap& picture) {
    const bool convert = !plan.cmyk && d.colours;
    const bool reduced = d.cinfo.scale_denom != 1;
    const Size out{int(d.cinfo.output_width), int(d.cinfo.output_height)};
    if (!reduced && (!plan.shrink || out == plan.want)) {
        if (convert) d.colours.convert(decoded, decoded.rect());
        picture = std::move(decoded);
        return;
    }
    Bitmap fitted;
    fitted.resize(plan.want.width, plan.want.height);  // every pixel is written below
    CopyPicture(fitted, fitted.rect(), decoded, decoded.rect());
    if (decoded.byteSize() > kKeptScratchBytes) decoded = Bitmap();
    if (convert) d.colours.convert(fitted, fitted.rect());
    picture = std::move(fitted);
}

// The picture as stored, made to the stored target `turned` gives once it knows the
// orientation. The decoder's jump point: only `d` and the bitmaps are looked at after a
// jump back, and they are set up before it.
bool decodeJpeg(const PictureInput& input, Color background, Bitmap& picture, TurnedTarget& turned,
                std::string& error) {
    thread_local Bitmap scratch;  // the reduced decode, kept between pictures
    JpegInput in;
    if (!openInput(input, in, error)) return false;
    Decode d;
    d.exif.resize(0xFFFF);  // the largest segment payload
    Bitmap full;
    OutputPlan plan;
    d.cinfo.err = jpeg_std_error(&d.errors.pub);
    d.errors.pub.error_exit = onError;
    d.errors.pub.emit_message = onMessage;
    if (setjmp(d.errors.jump)) {
        error = d.errors.message;
        scratch = Bitmap();  // its room may have been reserved for a huge picture
        return false;
    }
    readHeader(d, input, in, turned);
    if (!planOutput(d, turned, plan, error)) return false;
    if (plan.cut) {
        full.reset(plan.want.width, plan.want.height, background);
        jpeg_start_decompress(&d.cinfo);
        if (!decodePart(d, *plan.target, plan.cmyk, full)) {
            error = "picture data ends early";
            return false;
        }
        picture = std::move(full);
        return true;
    }
    Bitmap& decoded = d.cinfo.scale_denom != 1 ? scratch : full;
    readRows(d, decoded, plan.cmyk);
    finishPicture(d, plan, decoded, picture);
    return true;
}

}  // namespace

bool LoadJpeg(const PictureInput& input, Color background, Bitmap& picture, const FitTarget& fit,
              std::string& error) {
    TurnedTarget turned(fit);
    Bitmap stored;
    if (!decodeJpeg(input, background, stored, turned, error)) return false;
    picture = turned.finish(std::move(stored), background);
    return true;
}

}  // namespace vexil
