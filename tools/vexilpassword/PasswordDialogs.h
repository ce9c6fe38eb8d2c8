#pragma once
// The plugin's two dialogs, modal and kept above the window they belong to (a window of
// this process or a foreign X11 window given by its id). Each returns what was typed, or
// nothing when cancelled; the caller wipes the text after use.

#include <cstdint>
#include <optional>
#include <string>

namespace vexil {

std::optional<std::string> AskPassword(uint64_t window);
// Asks for the new password twice; nothing when cancelled or the two entries differ.
std::optional<std::string> AskNewPassword(uint64_t window);

}  // namespace vexil
