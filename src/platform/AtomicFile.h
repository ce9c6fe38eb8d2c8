#pragma once
// Whole-file reads and atomic whole-file writes.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vexil {

// The bytes of a regular file; nothing when it is missing, not a regular file (a folder,
// a pipe, a device) or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Replaces the file by `bytes`: a temporary file in the same folder, synced, then renamed
// over the old one (a symbolic link is followed, so the file it names is replaced). An
// existing file keeps its permissions. On any failure the old file is left as it was, the
// temporary file is removed, and the result is false. A missing folder is not created.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace vexil
