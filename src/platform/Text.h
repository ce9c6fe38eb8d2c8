#pragma once
// Text helpers shared by the platform layer and the cores: ASCII case folding, the
// Windows-1252 fallback, trimming, splitting.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexil {

bool IEquals(std::string_view a, std::string_view b);
bool IStartsWith(std::string_view text, std::string_view prefix);
bool IEndsWith(std::string_view text, std::string_view suffix);
// Position of `needle` in `text` ignoring ASCII case, or npos.
size_t IFind(std::string_view text, std::string_view needle);
std::string ToUpperAscii(std::string_view text);
std::string ToLowerAscii(std::string_view text);
std::string_view Trim(std::string_view text);
// One to eight hexadecimal digits, nothing else, as a 32-bit value (above 0x7FFFFFFF
// negative); nothing otherwise.
std::optional<int32_t> ParseHex32(std::string_view digits);

bool IsValidUtf8(std::string_view bytes);
std::string Windows1252ToUtf8(std::string_view bytes);

// The pieces of `text` between the `separator`s, empty ones included ("" gives one).
std::vector<std::string_view> SplitText(std::string_view text, char separator);

// Replaces every occurrence of `from` by `to`.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// The file name of a path written on either system ("C:\a\b.jpg" and "/a/b.jpg" give
// "b.jpg").
std::string_view FileNameOf(std::string_view path);
// The extension of the path's file name with its dot, as written ("b.JPG" gives ".JPG"),
// from the last dot; empty when the file name has none.
std::string_view FileExtensionOf(std::string_view path);

}  // namespace vexil
