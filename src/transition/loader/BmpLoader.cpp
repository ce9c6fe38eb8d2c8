/*
 * Decodes uncompressed and bit-field BMP files into BGR rows, answering Declined for the
 * compressions and OS/2 variants it leaves to another loader. readHeader reads the file and info
 * headers into one zero-filled buffer and checks size and depth; readMasks then fixes the channel
 * masks, which may move the palette's offset, and readPalette builds a full-size palette.
 * DecodeBmp reads only the rows the RowPlacer wants, maps each display row to its file row
 * (bottom-up unless the height is negative), and has convertRow turn the wanted columns into BGR,
 * blending any alpha over the background. The placer assembles the result.
 */
#include "transition/loader/BmpLoader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "transition/loader/PictureBytes.h"
#include "transition/loader/RowPlacer.h"

#include "transition/core/NoBlocking.h"

namespace vexil {

namespace {

constexpr int kFileHeaderBytes = 14;
constexpr int kCoreHeaderBytes = 12;  // OS/2 1.x: 16-bit sizes, three-byte palette
constexpr int kInfoHeaderBytes = 40;
constexpr int kMaxHeaderBytes = 124;  // version 5

// The compression codes of the BMP info header that this decoder handles itself.
enum Compression : uint32_t { kRgb = 0, kBitFields = 3, kAlphaBitFields = 6 };

uint32_t le16(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8;
}
uint32_t le32(const uint8_t* p) {
    return le16(p) | le16(p + 2) << 16;
}

// One colour channel held in a bit mask, read as 0..255.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    uint64_t max = 0;

    // Shift and max come from the mask: 16-bit green 0x3E0 gives shift 5 and max 31.
    explicit Channel(uint32_t m = 0) : mask(m) {
        if (!m) return;
        shift = std::countr_zero(m);
        max = (uint64_t(m) >> shift);
    }
    // Scales the field to 0..255 with rounding: a green field of 16 gives (16 * 255 + 15) / 31 =
    // 132.
    uint8_t read(uint32_t v) const {
        if (!max) return 0;
        return uint8_t(((uint64_t(v & mask) >> shift) * 255 + max / 2) / max);
    }
};

struct BmpHeader {
    int width = 0, height = 0;
    bool topDown = false;
    int bits = 0;
    uint32_t compression = kRgb;
    uint32_t dataOffset = 0;
    Channel red, green, blue, alpha;
    std::vector<uint8_t> palette;  // blue, green, red triples
    // Each file row is padded to a multiple of four bytes.
    int64_t rowBytes = 0;
};

bool fail(std::string& error, const char* why) {
    error = why;
    return false;
}

// The channel masks of a 16 or 32 bit picture: inside a version 2 or later header, else
// just after a 40-byte one (the palette's place `paletteAt` moves past them).
bool readMasks(const uint8_t* info, uint32_t infoBytes, size_t got, BmpHeader& h, size_t& paletteAt,
               std::string& error) {
    // Masks are only valid on 16- and 32-bit pictures; other depths keep no channels.
    if (h.bits != 16 && h.bits != 32) {
        if (h.compression != kRgb)
            return fail(error, "bit masks on a picture without 16 or 32 bits");
        return true;
    }
    // Without bit fields, 16 bits mean 5-5-5 and 32 bits mean 8-8-8, with no alpha.
    uint32_t masks[4] = {h.bits == 16 ? 0x7C00u : 0xFF0000u, h.bits == 16 ? 0x3E0u : 0xFF00u,
                         h.bits == 16 ? 0x1Fu : 0xFFu, 0};
    if (h.compression != kRgb) {
        const int count = h.compression == kAlphaBitFields ? 4 : 3;
        const uint8_t* from = info + 40;
        // After a 40-byte header the masks sit where the palette would start, so they must lie
        // inside the bytes read and the palette's offset moves past them.
        if (infoBytes == kInfoHeaderBytes) {
            if (got < paletteAt + size_t(count) * 4) return fail(error, "bad BMP header");
            paletteAt += size_t(count) * 4;
        } else if (infoBytes < 40 + uint32_t(count) * 4) {
            return fail(error, "bad BMP header");
        }
        for (int i = 0; i < count; ++i) masks[i] = le32(from + i * 4);
        // A later header carries an alpha mask of its own.
        if (count == 3 && infoBytes >= 56) masks[3] = le32(info + 52);
    }
    h.red = Channel(masks[0]), h.green = Channel(masks[1]), h.blue = Channel(masks[2]);
    h.alpha = Channel(masks[3]);
    return true;
}

// The palette of a picture of 8 bits or fewer: `used` entries (all when 0), as many as
// fit before the pixels; the entries the file lacks are black.
void readPalette(const PictureBytes& bytes, size_t paletteAt, size_t paletteEntry, uint32_t used,
                 BmpHeader& h) {
    if (h.bits > 8) return;
    // A full palette is 2^bits entries; a smaller nonzero `used` and the gap before the pixel data
    // can only lower that count.
    int64_t count = int64_t(1) << h.bits;
    if (used > 0 && used < count) count = used;
    if (h.dataOffset > paletteAt)
        count = std::min<int64_t>(count, (h.dataOffset - paletteAt) / int64_t(paletteEntry));
    std::vector<uint8_t> raw(size_t(count) * paletteEntry);
    // The count is reset from the bytes actually read, so a short file keeps fewer entries.
    count = int64_t(bytes.readAt(int64_t(paletteAt), raw.data(), raw.size()) / paletteEntry);
    // The palette always has all 2^bits entries, zero-filled, so every index convertRow can
    // extract is in range.
    h.palette.assign(size_t(int64_t(1) << h.bits) * 3, 0);
    for (int64_t i = 0; i < count; ++i)
        std::memcpy(&h.palette[size_t(i) * 3], &raw[size_t(i) * paletteEntry], 3);
}

// Reads and checks the headers and the palette. Declines (sets `declined`) what it
// leaves to the generic loader.
bool readHeader(const PictureBytes& bytes, BmpHeader& h, bool& declined, std::string& error) {
    // Zero-filled, so bytes past `got` read as zero.
    uint8_t head[kFileHeaderBytes + kMaxHeaderBytes + 16] = {};
    const size_t got = bytes.readAt(0, head, sizeof head);
    // Needs the file header plus the smallest info header, and the "BM" signature.
    if (got < kFileHeaderBytes + kCoreHeaderBytes || head[0] != 'B' || head[1] != 'M')
        return fail(error, "not a BMP picture");
    h.dataOffset = le32(head + 10);
    const uint32_t infoBytes = le32(head + 14);
    const uint8_t* info = head + kFileHeaderBytes;
    if (infoBytes < kCoreHeaderBytes || infoBytes > kMaxHeaderBytes ||
        got < kFileHeaderBytes + infoBytes)
        return fail(error, "bad BMP header");
    int64_t width = 0, height = 0;
    size_t paletteEntry = 4;
    uint32_t used = 0;
    if (infoBytes == kCoreHeaderBytes) {
        width = le16(info + 4);
        height = le16(info + 6);  // unsigned: always bottom-up
        h.bits = int(le16(info + 10));
        paletteEntry = 3;
    } else {
        // A header shorter than 16 bytes does not reach the bit count.
        if (infoBytes < 16) return fail(error, "bad BMP header");
        width = int32_t(le32(info + 4));
        height = int32_t(le32(info + 8));
        h.bits = int(le16(info + 14));
        // The compression field exists from 20 bytes and the colours-used count from 36.
        h.compression = infoBytes >= 20 ? le32(info + 16) : kRgb;
        used = infoBytes >= 36 ? le32(info + 32) : 0;
    }
    // OS/2 2.x headers (16 to 64 bytes, not 40) number their compressions differently.
    const bool os2 = infoBytes > kCoreHeaderBytes && infoBytes < 40;
    const bool os2v2 = infoBytes == 64 || os2;
    if (os2v2 && h.compression != kRgb) {
        declined = true;
        return false;
    }
    if (h.compression != kRgb && h.compression != kBitFields && h.compression != kAlphaBitFields) {
        declined = true;  // run-length coded, embedded JPEG or PNG
        return false;
    }
    // INT32_MIN is refused because negating it overflows an int.
    if (width <= 0 || height == 0 || height == INT32_MIN) return fail(error, "bad picture size");
    h.topDown = height < 0;
    h.width = int(width);
    h.height = int(height < 0 ? -height : height);
    static constexpr int kDepths[] = {1, 2, 4, 8, 16, 24, 32};
    if (std::find(std::begin(kDepths), std::end(kDepths), h.bits) == std::end(kDepths))
        return fail(error, "bad BMP depth");

    size_t paletteAt = kFileHeaderBytes + infoBytes;
    if (!readMasks(info, infoBytes, got, h, paletteAt, error)) return false;
    readPalette(bytes, paletteAt, paletteEntry, used, h);

    // Bits per row rounded up to 32-bit words: 3 pixels at 24 bits is 72 bits, giving 12 bytes.
    h.rowBytes = (int64_t(h.width) * h.bits + 31) / 32 * 4;
    if (h.rowBytes > bytes.size() ||  // also keeps the product below from overflowing
        int64_t(h.dataOffset) + h.rowBytes * h.height > bytes.size())
        return fail(error, "truncated picture data");
    return true;
}

// Converts only columns first..last - 1, each written at its own x in `bgr`.
void convertRow(const BmpHeader& h, const uint8_t* row, int first, int last, Color background,
                uint8_t* bgr) {
    // The background in the same blue, green, red order as the output.
    const unsigned back[3] = {BlueOf(background), GreenOf(background), RedOf(background)};
    for (int x = first; x < last; ++x) {
        uint8_t* out = bgr + size_t(x) * 3;
        if (h.bits <= 8) {
            const size_t bit = size_t(x) * size_t(h.bits);
            // Pixels pack from the high bits down: at 4 bits, x = 3 is bit 12, byte 1, shifted by
            // 8 - 4 - 4 = 0, the low nibble.
            const unsigned index =
                (row[bit >> 3] >> (8 - h.bits - (bit & 7))) & ((1u << h.bits) - 1);
            std::memcpy(out, &h.palette[index * 3], 3);
        } else if (h.bits == 24) {
            // 24-bit pixels are already stored as blue, green, red.
            std::memcpy(out, row + size_t(x) * 3, 3);
        } else {
            const uint32_t v = h.bits == 16 ? le16(row + size_t(x) * 2) : le32(row + size_t(x) * 4);
            const uint8_t c[3] = {h.blue.read(v), h.green.read(v), h.red.read(v)};
            // Without an alpha mask the pixel is opaque.
            if (!h.alpha.mask) {
                std::memcpy(out, c, 3);
                continue;
            }
            const unsigned a = h.alpha.read(v);
            // The channel is blended with the background by the alpha.
            for (int i = 0; i < 3; ++i) out[i] = Blend(c[i], a, back[i]);
        }
    }
}

}  // namespace

DecodeResult DecodeBmp(const PictureInput& input, Color background, Bitmap& picture,
                       const FitTarget& fit, std::string& error) {
    PictureBytes bytes;
    if (!bytes.open(input, error)) return DecodeResult::Failed;
    BmpHeader h;
    bool declined = false;
    // Declined lets the caller try another loader; any other failure carries `error`.
    if (!readHeader(bytes, h, declined, error))
        return declined ? DecodeResult::Declined : DecodeResult::Failed;
    RowPlacer placer;
    if (!placer.start({h.width, h.height}, fit, background, error)) return DecodeResult::Failed;
    std::vector<uint8_t> row(size_t(h.rowBytes)), bgr(size_t(h.width) * 3);
    for (int y = 0; y < h.height; ++y) {
        // Rows the placer does not want are never read.
        if (!placer.wanted(y)) continue;
        const int fileRow = h.topDown ? y : h.height - 1 - y;
        const int64_t at = int64_t(h.dataOffset) + h.rowBytes * fileRow;
        // A short read still fails the decode rather than converting partial data.
        if (bytes.readAt(at, row.data(), row.size()) != row.size()) {
            error = "truncated picture data";
            return DecodeResult::Failed;
        }
        convertRow(h, row.data(), placer.firstColumn(), placer.lastColumn(), background,
                   bgr.data());
        placer.put(y, bgr.data());
    }
    // The placer holds the assembled picture and hands it over here.
    picture = placer.take();
    return DecodeResult::Loaded;
}

}  // namespace vexil
