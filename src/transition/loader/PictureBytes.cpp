/*
 * Serves a picture's bytes by offset. They are copied either from the caller's memory or read with
 * pread from a file descriptor that stays open until destruction.
 */
#include "transition/loader/PictureBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "transition/core/NoBlocking.h"

namespace vexil {

PictureBytes::~PictureBytes() {
    if (fd_ >= 0) ::close(fd_);
}

bool PictureBytes::open(const PictureInput& input, std::string& error) {
    // Only the pointer is kept, so the input's bytes must outlive this object.
    if (input.inMemory) {
        memory_ = input.bytes.data();
        size_ = int64_t(input.bytes.size());
    } else {
        fd_ = ::open(input.name.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat info {};
        // A non-regular file (a directory, a pipe) is refused, and a descriptor already opened is
        // closed by the destructor.
        if (fd_ < 0 || ::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
            error = "cannot open file";
            return false;
        }
        size_ = info.st_size;
    }
    if (size_ <= 0 || size_ > kMaxPictureFileBytes) {
        error = "picture empty or too large";
        return false;
    }
    return true;
}

size_t PictureBytes::readAt(int64_t offset, void* out, size_t count) const {
    if (offset < 0 || offset >= size_) return 0;
    count = size_t(std::min<int64_t>(int64_t(count), size_ - offset));
    if (memory_) {
        std::memcpy(out, memory_ + offset, count);
        return count;
    }
    size_t done = 0;
    // pread may return fewer bytes than asked. An error or the end of the file ends the loop, and
    // the bytes read so far are returned.
    while (done < count) {
        ssize_t n = ::pread(fd_, static_cast<uint8_t*>(out) + done, count - done,
                            off_t(offset + int64_t(done)));
        if (n <= 0) break;
        done += size_t(n);
    }
    return done;
}

}  // namespace vexil
