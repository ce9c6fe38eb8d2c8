#pragma once
// The idle agent's command line: nothing (the user's stored choice, as the autostart
// entry starts it), "--saver PATH --after SECONDS" (those values, for scripts and tests),
// or "--help". Qt-free.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vexil::idle {

inline constexpr const char* kUsage =
    "Usage: vexil-idle                              run with the chosen saver and idle time\n"
    "       vexil-idle --saver PATH --after SECONDS run PATH /s after SECONDS without input\n"
    "       vexil-idle --help\n"
    "Starts the screensaver after the session has been idle for the given time and ends it\n"
    "on input, on desktops where no XScreenSaver daemon runs.\n";

struct AgentOptions {
    bool help = false;
    // Both set, or neither (the stored choice is then read).
    std::optional<std::filesystem::path> saver;
    std::optional<int> afterSeconds;
};

// The options, or the reason they are wrong in `error` (then nothing).
std::optional<AgentOptions> ParseAgentOptions(const std::vector<std::string>& args,
                                              std::string& error);

}  // namespace vexil::idle
