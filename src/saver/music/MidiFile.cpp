/*
 * Checks bytes against the Standard MIDI File layout: a magic test on a file's first four bytes,
 * and a walk over the header and every chunk of a buffer.
 */
#include "saver/music/MidiFile.h"

#include <cstdint>
#include <fstream>

namespace vexil {

namespace {

// Reads `count` bytes at `at` as one big-endian number; callers check the range first.
uint32_t bigEndian(std::string_view bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t i = 0; i < count; ++i) value = (value << 8) | uint8_t(bytes[at + i]);
    return value;
}

}  // namespace

bool StartsLikeMidiFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char magic[4] = {};
    return in.read(magic, sizeof magic) && std::string_view(magic, 4) == "MThd";
}

bool IsPlayableMidiFile(std::string_view bytes) {
    constexpr size_t kChunkHeader = 8;
    if (bytes.size() < kChunkHeader + 6 || bytes.substr(0, 4) != "MThd") return false;
    const uint32_t headerLength = bigEndian(bytes, 4, 4);
    const uint32_t format = bigEndian(bytes, 8, 2);
    const uint32_t division = bigEndian(bytes, 12, 2);
    // Format 2 and SMPTE timing (top bit of the division) are not played by the synthesizer.
    if (headerLength < 6 || format > 1 || division == 0 || (division & 0x8000)) return false;
    // Size is at least 14 here, so this subtraction cannot wrap; with header length 6 the first
    // chunk starts at byte 14.
    if (headerLength > bytes.size() - kChunkHeader) return false;

    size_t at = kChunkHeader + headerLength;
    int tracks = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < kChunkHeader) return false;
        const uint32_t length = bigEndian(bytes, at + 4, 4);
        // Compared with the bytes left, so a huge length cannot overflow `at`; chunks other than
        // MTrk are skipped but must still fit.
        if (length > bytes.size() - at - kChunkHeader) return false;
        if (bytes.substr(at, 4) == "MTrk") ++tracks;
        at += kChunkHeader + length;
    }
    return tracks > 0;
}

}  // namespace vexil
