/*
 * Encodes and decodes the frames the installer compiler sends the builder over its socket, filters
 * the compiler's progress lines for the build page, and names the builder's socket. A frame starts
 * with two little-endian words, kind and length, followed by the text. The reader keeps the bytes
 * it has been fed and hands out one whole frame per call, removing each from its buffer.
 */
#include "build/CompilerMessages.h"

#include <unistd.h>

#include "platform/Folders.h"

namespace vexil {

namespace {

// 1 MiB is the cap: a larger length field marks the stream broken.
constexpr std::uint32_t kLongestText = 1 << 20;

void appendWord(std::string& out, std::uint32_t value) {
    // Lowest byte first: 10000 (0x2710) is written as the bytes 10 27 00 00.
    for (int shift = 0; shift < 32; shift += 8) out += char((value >> shift) & 0xff);
}

std::uint32_t wordAt(const std::string& bytes, size_t at) {
    std::uint32_t value = 0;
    // Bytes are read from the highest down, so 10 27 00 00 gives 10000 again; the caller makes
    // sure four bytes are there.
    for (int i = 3; i >= 0; --i) value = (value << 8) | (unsigned char)bytes[at + i];
    return value;
}

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

std::string EncodeCompilerMessage(const CompilerMessage& message) {
    std::string out;
    appendWord(out, message.kind);
    appendWord(out, std::uint32_t(message.text.size()));
    return out + message.text;
}

std::optional<CompilerMessage> CompilerMessageReader::next() {
    // Fewer than eight bytes means the two header words have not all arrived.
    if (broken_ || buffer_.size() < 8) return std::nullopt;
    const std::uint32_t length = wordAt(buffer_, 4);
    if (length > kLongestText) {
        broken_ = true;
        buffer_.clear();
        return std::nullopt;
    }
    // A frame whose text is still incomplete stays buffered until more bytes are fed.
    if (buffer_.size() < 8 + size_t(length)) return std::nullopt;
    CompilerMessage message{wordAt(buffer_, 0), buffer_.substr(8, length)};
    buffer_.erase(0, 8 + size_t(length));
    return message;
}

std::optional<std::string> ShownProgressLine(std::string_view line) {
    std::string text(trimmed(line));
    static constexpr std::string_view kVersionInfo = "Reading version info";
    // Only the first occurrence is replaced.
    if (const size_t at = text.find(kVersionInfo); at != std::string::npos)
        text.replace(at, kVersionInfo.size(), "Reading file");
    // A line holding both brackets, such as the "[Files]" header, is dropped.
    const bool bracketed = contains(text, "[") && contains(text, "]");
    if (bracketed || contains(text, "File: ") || contains(text, "file (") ||
        contains(text, "UNINST.E32") || contains(text, "script file"))
        return std::nullopt;
    return text;
}

std::filesystem::path BuilderSocketPath() {
    // The process id keeps builders that run side by side on separate sockets.
    return Folders::runtime() / ("TVexilConfigForm-" + std::to_string(getpid()));
}

}  // namespace vexil
