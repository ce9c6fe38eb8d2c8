#pragma once
// Random access to a picture's bytes, from a file (read as asked, never whole) or from
// memory, for the decoders that pull their data through callbacks.

#include <cstddef>
#include <cstdint>
#include <string>

#include "transition/loader/PictureInput.h"

namespace vexil {

class PictureBytes {
  public:
    PictureBytes() = default;
    PictureBytes(const PictureBytes&) = delete;
    PictureBytes& operator=(const PictureBytes&) = delete;
    ~PictureBytes();

    // Refuses a missing, empty or larger than kMaxPictureFileBytes picture.
    bool open(const PictureInput& input, std::string& error);
    int64_t size() const { return size_; }
    // Copies up to `count` bytes at `offset`; returns how many there were.
    size_t readAt(int64_t offset, void* out, size_t count) const;

    // A read position for sequential readers.
    int64_t position = 0;
    size_t read(void* out, size_t count) {
        size_t n = readAt(position, out, count);
        position += int64_t(n);
        return n;
    }

  private:
    int fd_ = -1;
    const uint8_t* memory_ = nullptr;
    int64_t size_ = 0;
};

}  // namespace vexil
