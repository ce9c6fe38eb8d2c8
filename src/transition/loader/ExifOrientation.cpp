#include "transition/loader/ExifOrientation.h"

#include <libexif/exif-data.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "transition/loader/Orientation.h"
#include "transition/loader/PictureBytes.h"

#include "transition/core/NoBlocking.h"

namespace vexil {

namespace {

constexpr uint8_t kExifHeader[] = {'E', 'x', 'i', 'f', 0, 0};

// A WebP file is a RIFF list of chunks; the EXIF chunk usually follows the picture data,
// so only the chunk headers before it are read. Animations have a chunk a frame: the walk
// gives up after this many.
constexpr int kMaxWebpChunks = 4096;

uint32_t littleEndian32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

struct ExifDataUnref {
    void operator()(ExifData* data) const { exif_data_unref(data); }
};

}  // namespace

int ExifOrientation(std::span<const uint8_t> block) {
    if (block.size() < 8 || block.size() > kMaxExifBytes) return kUpright;
    // libexif looks for the APP1 header; bare TIFF data gets one.
    std::vector<uint8_t> withHeader;
    if (std::memcmp(block.data(), kExifHeader, sizeof kExifHeader) != 0) {
        withHeader.assign(std::begin(kExifHeader), std::end(kExifHeader));
        withHeader.insert(withHeader.end(), block.begin(), block.end());
        block = withHeader;
    }
    std::unique_ptr<ExifData, ExifDataUnref> data(exif_data_new());
    if (!data) return kUpright;
    // Read the block as it is: no entries added or corrected.
    exif_data_unset_option(data.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_load_data(data.get(), block.data(), unsigned(block.size()));
    ExifEntry* entry = exif_content_get_entry(data->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    if (!entry || entry->format != EXIF_FORMAT_SHORT || entry->components < 1 || !entry->data ||
        entry->size < 2)
        return kUpright;
    return OrientationFrom(exif_get_short(entry->data, exif_data_get_byte_order(data.get())));
}

int WebpExifOrientation(const PictureInput& input) {
    PictureBytes bytes;
    std::string error;
    uint8_t head[12];
    if (!bytes.open(input, error) || bytes.readAt(0, head, sizeof head) != sizeof head ||
        std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WEBP", 4) != 0)
        return kUpright;
    int64_t at = sizeof head;
    for (int i = 0; i < kMaxWebpChunks; ++i) {
        uint8_t chunk[8];
        if (bytes.readAt(at, chunk, sizeof chunk) != sizeof chunk) break;
        const uint32_t size = littleEndian32(chunk + 4);
        if (std::memcmp(chunk, "EXIF", 4) == 0) {
            if (size > kMaxExifBytes) break;
            std::vector<uint8_t> block(size);
            if (bytes.readAt(at + 8, block.data(), size) != size) break;
            return ExifOrientation(block);
        }
        at += 8 + int64_t(size) + (size & 1);  // chunks are padded to an even size
    }
    return kUpright;
}

}  // namespace vexil
