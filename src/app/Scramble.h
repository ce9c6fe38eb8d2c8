#pragma once
// Picture scrambling: a scrambled picture is exactly as long as the picture, each byte
// mapped by one fixed self-inverse transform, with no header. The same routine scrambles
// and unscrambles; the build and the created saver share it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace vexil {

struct ScrambleError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The byte transform; ScrambleByte(ScrambleByte(b)) == b for every byte.
constexpr uint8_t ScrambleByte(uint8_t byte) {
    return byte ^ 0xA5;
}
void ScrambleBytes(std::span<uint8_t> bytes);

// Reads the whole source, transforms it and replaces the target atomically (it may be the
// source itself). Throws ScrambleError when the source cannot be read; a failed write
// leaves the old target as it was and returns false.
bool ScrambleFile(const std::filesystem::path& source, const std::filesystem::path& target);

// Reads a scrambled file into memory, unscrambled; nothing is written anywhere. Nothing is
// returned for a file that is missing, not a regular file, empty or larger than
// `maxBytes`, or whose first bytes, unscrambled, `headerOk` turns down: those are read
// and checked before the rest is.
using ScrambledHeaderCheck = std::function<bool(std::span<const uint8_t> head)>;
std::optional<std::vector<uint8_t>> ReadScrambledFile(const std::filesystem::path& source,
                                                      int64_t maxBytes,
                                                      const ScrambledHeaderCheck& headerOk = {});

}  // namespace vexil
