/*
 * Runs every byte through the self-inverse transform, so one routine both scrambles and
 * unscrambles. ScrambleFile transforms a whole file in memory, then replaces the target in one
 * atomic write. ReadScrambledFile checks the file's type and size first, then unscrambles only the
 * head for `headerOk`, and reads the rest only if the head passes.
 */
#include "app/Scramble.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/AtomicFile.h"

namespace vexil {

void ScrambleBytes(std::span<uint8_t> bytes) {
    for (uint8_t& byte : bytes) byte = ScrambleByte(byte);
}

bool ScrambleFile(const std::filesystem::path& source, const std::filesystem::path& target) {
    std::optional<std::string> bytes = ReadWholeFile(source);
    // A read failure throws before anything is written, so the target stays as it was.
    if (!bytes) throw ScrambleError("cannot read " + source.string());
    ScrambleBytes({reinterpret_cast<uint8_t*>(bytes->data()), bytes->size()});
    // The whole source is already in memory, so the target may be the source itself.
    return WriteFileAtomically(target, *bytes);
}

namespace {

// Reads exactly `size` bytes unless the file ends or fails first; the count read.
size_t readFully(int fd, uint8_t* out, size_t size) {
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::read(fd, out + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        // A zero count (end of file) or a real error stops the loop, and the caller sees a short
        // count.
        if (n <= 0) break;
        done += size_t(n);
    }
    return done;
}

struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::optional<std::vector<uint8_t>> ReadScrambledFile(const std::filesystem::path& source,
                                                      int64_t maxBytes,
                                                      const ScrambledHeaderCheck& headerOk) {
    constexpr size_t kHeadBytes = 64;
    Fd file{::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    struct stat info {};
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_size <= 0 || info.st_size > maxBytes)
        return std::nullopt;
    // Example: a 1000-byte file gives a 64-byte head and a 936-byte rest. A 10-byte file gives a
    // 10-byte head and an empty rest.
    std::vector<uint8_t> bytes(std::min(size_t(info.st_size), kHeadBytes));
    if (readFully(file.fd, bytes.data(), bytes.size()) != bytes.size()) return std::nullopt;
    ScrambleBytes(bytes);
    if (headerOk && !headerOk(bytes)) return std::nullopt;
    size_t head = bytes.size();
    bytes.resize(size_t(info.st_size));
    std::span<uint8_t> rest(bytes.data() + head, bytes.size() - head);
    // A file that shrank meanwhile is refused; one that grew is read as long as it was.
    if (readFully(file.fd, rest.data(), rest.size()) != rest.size()) return std::nullopt;
    // Only the rest is transformed here, because the head was already unscrambled.
    ScrambleBytes(rest);
    return bytes;
}

}  // namespace vexil
