#pragma once
// Where a picture's bytes come from: a file, read as the decoder goes, or bytes already
// in memory (an unscrambled picture), whose name then only tells their type.

#include <cstdint>
#include <span>
#include <string>

namespace vexil {

struct PictureInput {
    std::string name;
    std::span<const uint8_t> bytes;  // the picture when inMemory
    bool inMemory = false;

    static PictureInput File(std::string fileName) { return {std::move(fileName), {}, false}; }
    static PictureInput Memory(std::span<const uint8_t> bytes, std::string name) {
        return {std::move(name), bytes, true};
    }
};

// Files larger than this are refused before anything is read. The largest picture that
// can be shown stays far below it even as an uncompressed bitmap.
constexpr int64_t kMaxPictureFileBytes = int64_t(1) << 30;

}  // namespace vexil
