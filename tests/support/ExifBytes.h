#pragma once
// EXIF blocks made by hand for orientation tests, and the containers that carry them: a
// JPEG's APP1 segment, a PNG eXIf chunk, a WebP EXIF chunk.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace vexil::test {

// Appends byte by byte (GCC 12 warns, wrongly, about inserting short lists).
inline void Append(std::vector<uint8_t>& out, std::initializer_list<uint8_t> bytes) {
    for (uint8_t b : bytes) out.push_back(b);
}

// Bare TIFF data with one IFD holding the orientation tag (type 3, SHORT, unless asked).
inline std::vector<uint8_t> ExifTiff(uint16_t orientation, bool bigEndian = false,
                                     uint16_t type = 3) {
    std::vector<uint8_t> out;
    auto put16 = [&](uint16_t v) {
        bigEndian ? Append(out, {uint8_t(v >> 8), uint8_t(v)})
                  : Append(out, {uint8_t(v), uint8_t(v >> 8)});
    };
    auto put32 = [&](uint32_t v) {
        bigEndian ? (put16(uint16_t(v >> 16)), put16(uint16_t(v)))
                  : (put16(uint16_t(v)), put16(uint16_t(v >> 16)));
    };
    out.push_back(bigEndian ? 'M' : 'I');
    out.push_back(bigEndian ? 'M' : 'I');
    put16(42);
    put32(8);  // the first IFD
    put16(1);  // one entry
    put16(0x0112);
    put16(type);
    put32(1);
    if (type == 4)
        put32(orientation);
    else
        put16(orientation), put16(0);
    put32(0);  // no next IFD
    return out;
}

// The same as a JPEG APP1 payload.
inline std::vector<uint8_t> ExifApp1(const std::vector<uint8_t>& tiff) {
    std::vector<uint8_t> out(6 + tiff.size());
    std::memcpy(out.data(), "Exif\0\0", 6);
    std::copy(tiff.begin(), tiff.end(), out.begin() + 6);
    return out;
}

// `jpeg` with an APP1 segment of `payload` right after its start-of-image marker.
inline std::vector<uint8_t> JpegWithApp1(std::vector<uint8_t> jpeg,
                                         const std::vector<uint8_t>& payload) {
    const size_t length = payload.size() + 2;
    std::vector<uint8_t> segment{0xFF, 0xE1, uint8_t(length >> 8), uint8_t(length)};
    segment.insert(segment.end(), payload.begin(), payload.end());
    jpeg.insert(jpeg.begin() + 2, segment.begin(), segment.end());
    return jpeg;
}

inline uint32_t Crc32(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFF;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// `png` with an eXIf chunk of `tiff` after its header chunk.
inline std::vector<uint8_t> PngWithExif(std::vector<uint8_t> png,
                                        const std::vector<uint8_t>& tiff) {
    std::vector<uint8_t> chunk;
    const uint32_t size = uint32_t(tiff.size());
    Append(chunk, {uint8_t(size >> 24), uint8_t(size >> 16), uint8_t(size >> 8), uint8_t(size), 'e',
                   'X', 'I', 'f'});
    chunk.insert(chunk.end(), tiff.begin(), tiff.end());
    const uint32_t crc = Crc32(chunk.data() + 4, chunk.size() - 4);
    Append(chunk, {uint8_t(crc >> 24), uint8_t(crc >> 16), uint8_t(crc >> 8), uint8_t(crc)});
    png.insert(png.begin() + 33, chunk.begin(), chunk.end());  // signature 8, IHDR 25
    return png;
}

// A simple WebP picture (one VP8 or VP8L chunk) of `width` x `height` made extended, with
// an EXIF chunk of `tiff` after the picture data, as cameras' tools write it.
inline std::vector<uint8_t> WebpWithExif(const std::vector<uint8_t>& webp, int width, int height,
                                         const std::vector<uint8_t>& tiff) {
    auto le32 = [](std::vector<uint8_t>& v, uint32_t x) {
        Append(v, {uint8_t(x), uint8_t(x >> 8), uint8_t(x >> 16), uint8_t(x >> 24)});
    };
    auto le24 = [](std::vector<uint8_t>& v, uint32_t x) {
        Append(v, {uint8_t(x), uint8_t(x >> 8), uint8_t(x >> 16)});
    };
    std::vector<uint8_t> body{'W', 'E', 'B', 'P', 'V', 'P', '8', 'X'};
    le32(body, 10);
    Append(body, {0x08, 0, 0, 0});  // flags: EXIF present
    le24(body, uint32_t(width - 1));
    le24(body, uint32_t(height - 1));
    body.insert(body.end(), webp.begin() + 12, webp.end());  // the picture's own chunk
    Append(body, {'E', 'X', 'I', 'F'});
    le32(body, uint32_t(tiff.size()));
    body.insert(body.end(), tiff.begin(), tiff.end());
    if (tiff.size() & 1) body.push_back(0);
    std::vector<uint8_t> out{'R', 'I', 'F', 'F'};
    le32(out, uint32_t(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

}  // namespace vexil::test
