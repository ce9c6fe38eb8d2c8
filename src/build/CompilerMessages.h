#pragma once
// What the installer compiler tells the builder while it works, and how the build page
// shows it. The compiler writes framed messages to a local socket whose path the builder
// gives it in the environment variable VEXIL_BUILDER_SOCKET; started without that variable
// (from a terminal, or by `vexilpro --build`) it prints its progress lines instead.
//
// A frame: the kind (32-bit little endian), the text's length (32-bit little endian), the
// text (8-bit, no terminator). Kinds: 10000 a progress line, 0 the setup program was
// written, anything else the build failed.
//
// Qt-free.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vexil {

inline constexpr std::uint32_t kCompilerProgress = 10000;
inline constexpr std::uint32_t kCompilerSucceeded = 0;
inline constexpr std::uint32_t kCompilerFailed = 1;
inline constexpr const char* kBuilderSocketVariable = "VEXIL_BUILDER_SOCKET";

struct CompilerMessage {
    std::uint32_t kind = kCompilerProgress;
    std::string text;
};

std::string EncodeCompilerMessage(const CompilerMessage& message);

// Reassembles frames from a byte stream that arrives in pieces.
class CompilerMessageReader {
  public:
    void feed(std::string_view bytes) { buffer_.append(bytes); }
    // The next whole message, if one has arrived. A frame longer than any progress line
    // can be marks the stream as broken: nothing more is read from it.
    std::optional<CompilerMessage> next();
    bool broken() const { return broken_; }

  private:
    std::string buffer_;
    bool broken_ = false;
};

// A progress line as the build page shows it: trimmed, "Reading version info" read as
// "Reading file"; nothing for the lines the page leaves out (section headers and the
// compiler's per-file chatter).
std::optional<std::string> ShownProgressLine(std::string_view line);

// Where this builder process listens for its compiler: a socket in the user's private
// runtime folder, named after the builder window and the process.
std::filesystem::path BuilderSocketPath();

}  // namespace vexil
