#pragma once
// Whole-file reads and atomic whole-file writes.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vexil {

// The bytes of a regular file; nothing when it is missing, not a regular file (a folder,
// a pipe, a device) or cannot be read, with errno telling why.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Replaces the file by `bytes` so that readers see the old or the new content, never a
// part: the content goes into an unnamed file in the same folder (O_TMPFILE), is synced,
// then linked under a fresh name and renamed over the old file. Where the file system has
// no unnamed files, a named temporary file (created exclusively, never through a link) takes
// its place. A symbolic link is followed, so the file it names is replaced. An existing file
// keeps its permissions. Temporary files left by writers that died are removed. On any
// failure the old file is left as it was, no temporary file remains, and the result is
// false, with errno telling why (the failing call's). A missing folder is not created.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Appends bytes to a file being written; false when the write failed.
using AtomicFileSink = std::function<bool(std::string_view bytes)>;

// WriteFileAtomically for content too large to hold in memory: `produce` writes the content
// through the sink in pieces and returns whether it is complete. When it returns false, or a
// write fails, the result is false; an exception from `produce` passes through. Either way
// the old file is left as it was and no temporary file remains. `produce` is called a second
// time when an unnamed file was written but could not be given a name (no /proc): it must
// then write the same content again from the start, into a named temporary file.
bool StreamFileAtomically(const std::filesystem::path& path,
                          const std::function<bool(const AtomicFileSink&)>& produce);

// Copies `source` over `target` (its permissions too) through a temporary name in the
// target's folder, so that `target` is never seen half-written. False, with no temporary
// file left and `target` as it was, when the copy fails.
bool CopyFileAtomically(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace vexil
