/*
 * Builds picture files in memory whose headers promise more than their data provides, for tests of
 * decoders under hostile input. giflib writes through the appendBytes callback into a vector, and
 * compress wraps a single libjpeg-turbo encode call. CmykJpegClaiming encodes a small real picture
 * and then rewrites its frame size with PatchJpegFrameSize, so the decoder runs out of scan data.
 * LargeJpeg feeds libjpeg one scanline at a time, and MakeSparseFile makes a large file without
 * writing its bytes.
 */
#include "HostileFixtures.h"

#include <fcntl.h>
#include <gif_lib.h>
#include <turbojpeg.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
// clang-format off
#include <jpeglib.h>
// clang-format on

#include <stdexcept>

namespace vexil::test {

namespace {

// giflib writes through this into a byte vector.
int appendBytes(GifFileType* gif, const GifByteType* bytes, int length) {
    // UserData is the vector handed to EGifOpen in HugeScreenGif.
    auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
    out->insert(out->end(), bytes, bytes + length);
    // Returning the full length reports every byte as written, so giflib never sees a short write.
    return length;
}

std::vector<uint8_t> compress(const unsigned char* pixels, int width, int height, int format,
                              int subsampling, int quality, int flags) {
    tjhandle handle = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    // A pitch of 0 tells turbojpeg that rows are packed tightly, width times pixel size bytes
    // apart.
    int rc = tjCompress2(handle, pixels, width, 0, height, format, &jpeg, &size, subsampling,
                         quality, flags);
    tjDestroy(handle);
    if (rc != 0) throw std::runtime_error("tjCompress2 failed");
    std::vector<uint8_t> bytes(jpeg, jpeg + size);
    tjFree(jpeg);
    return bytes;
}

}  // namespace

std::vector<uint8_t> HugeScreenGif(int screenWidth, int screenHeight) {
    std::vector<uint8_t> bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, appendBytes, &error);
    if (!gif) throw std::runtime_error("EGifOpen failed");
    GifColorType colors[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0}};
    ColorMapObject* map = GifMakeMapObject(4, colors);
    // The logical screen carries the caller's size while the only frame below is 4x4, so a decoder
    // that allocates for the screen needs far more memory than the data justifies. Colour
    // resolution 2 matches the 4-entry map.
    EGifPutScreenDesc(gif, screenWidth, screenHeight, 2, 0, map);
    EGifPutImageDesc(gif, 0, 0, 4, 4, false, nullptr);
    for (int y = 0; y < 4; ++y) {
        GifPixelType line[4];
        // Indices cycle through 0, 1 and 2 only, so palette entry 3 is never used; row 1 reads 1,
        // 2, 0, 1.
        for (int x = 0; x < 4; ++x) line[x] = GifPixelType((x + y) % 3);
        EGifPutLine(gif, line, 4);
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return bytes;
}

bool PatchJpegFrameSize(std::vector<uint8_t>& jpeg, int width, int height) {
    // Marker segments from the start of image: FF xx, then a 16-bit length.
    size_t at = 2;
    // Requires bytes up to at + 8, the last width byte of a frame header. The walk stops at the
    // first position that does not begin a marker.
    while (at + 9 < jpeg.size() && jpeg[at] == 0xFF) {
        uint8_t marker = jpeg[at + 1];
        // Big-endian segment length, which counts its own two bytes but not the marker; a segment
        // at 2 with length 16 puts the next marker at 20.
        size_t length = size_t(jpeg[at + 2]) << 8 | jpeg[at + 3];
        bool sof =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof) {
            // After the marker, the length and the 1-byte sample precision come the height, then
            // the width, both big-endian.
            jpeg[at + 5] = uint8_t(height >> 8);
            jpeg[at + 6] = uint8_t(height);
            jpeg[at + 7] = uint8_t(width >> 8);
            jpeg[at + 8] = uint8_t(width);
            return true;
        }
        at += 2 + length;
    }
    return false;
}

std::vector<uint8_t> CmykJpegClaiming(int width, int height, bool progressive) {
    // Noise, so that the scan data is not trivially short.
    std::vector<unsigned char> inks(16 * 16 * 4);
    uint32_t seed = 12345;
    for (unsigned char& ink : inks) {
        // A fixed seed makes every call produce the same noise; the top byte of each state is
        // taken as one ink value.
        seed = seed * 1103515245 + 12345;
        ink = (unsigned char)(seed >> 24);
    }
    // 4:4:4 keeps all four CMYK components at full resolution, and the flag picks progressive or
    // baseline scans.
    std::vector<uint8_t> jpeg = compress(inks.data(), 16, 16, TJPF_CMYK, TJSAMP_444, 75,
                                         progressive ? TJFLAG_PROGRESSIVE : 0);
    // The encoded picture is only 16x16, so its scan data ends within the first rows of the
    // claimed size.
    if (!PatchJpegFrameSize(jpeg, width, height)) throw std::runtime_error("no SOF marker");
    return jpeg;
}

std::vector<uint8_t> LargeJpeg(int width, int height, int quality) {
    // Encoded row by row, so that making even a huge picture takes one row of memory.
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = 3;
    // The colour space has to be set before jpeg_set_defaults, which picks its settings from it.
    cinfo.in_color_space = JCS_EXT_BGR;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    // Only one BGR row is ever held in memory, whatever the height.
    std::vector<unsigned char> row(size_t(width) * 3);
    for (int y = 0; y < height; ++y) {
        unsigned char* p = row.data();
        for (int x = 0; x < width; ++x, p += 3) {
            // The 64-bit product keeps x * 255 from overflowing on wide pictures. The casts wrap
            // the values to a byte, and the small masked terms add fine texture.
            p[0] = (unsigned char)(int64_t(x) * 255 / width + ((x * y) & 15));
            p[1] = (unsigned char)(int64_t(y) * 255 / height + ((x ^ y) & 31));
            p[2] = (unsigned char)((x / 7 + y / 11) * 3);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    // jpeg_mem_dest allocated the output buffer, so it is copied out and then released with
    // std::free.
    std::vector<uint8_t> bytes(out, out + size);
    jpeg_destroy_compress(&cinfo);
    std::free(out);
    return bytes;
}

void MakeSparseFile(const std::string& file, int64_t bytes) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot create " + file);
    // Extending an empty file with ftruncate leaves a hole, so no data blocks are written.
    int rc = ::ftruncate(fd, bytes);
    ::close(fd);
    if (rc != 0) throw std::runtime_error("cannot size " + file);
}

}  // namespace vexil::test
