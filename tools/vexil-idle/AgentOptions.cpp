/*
 * Reads the idle agent's arguments left to right into AgentOptions and stops at the first help
 * flag or the first error. A saver path is made absolute against the current folder, and an idle
 * time must be a plain whole number of seconds up to a day. The two must come together or not at
 * all.
 */
#include "AgentOptions.h"

#include <charconv>

namespace vexil::idle {

namespace {

// The longest idle time: a day. Watches are given in milliseconds as 32-bit numbers.
constexpr int kMaxSeconds = 24 * 60 * 60;

// Requiring ptr to reach the end refuses trailing text and leading spaces, and from_chars reports
// an overflow as an error. Example: "86400" is accepted, while "0", "86401" and "60s" give
// nullopt.
std::optional<int> parseSeconds(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value <= 0 || value > kMaxSeconds) return std::nullopt;
    return value;
}

}  // namespace

std::optional<AgentOptions> ParseAgentOptions(const std::vector<std::string>& args,
                                              std::string& error) {
    AgentOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Help returns at once, so arguments after it are never checked.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            return options;
        }
        if (arg != "--saver" && arg != "--after") {
            error = "unknown argument: " + arg;
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        // The next argument is taken as the value whatever it is. "--saver --after" makes
        // "--after" the saver path.
        const std::string& value = args[++i];
        if (arg == "--saver") {
            if (value.empty()) {
                error = "--saver needs a program path";
                return std::nullopt;
            }
            // A repeated flag replaces the earlier value.
            options.saver = std::filesystem::absolute(value);
        } else {
            options.afterSeconds = parseSeconds(value);
            if (!options.afterSeconds) {
                error = "--after needs a whole number of seconds from 1 to " +
                        std::to_string(kMaxSeconds) + ": " + value;
                return std::nullopt;
            }
        }
    }
    // Neither is fine, since the stored choice is then used; only one of the two is refused.
    if (options.saver.has_value() != options.afterSeconds.has_value()) {
        error = "--saver and --after go together";
        return std::nullopt;
    }
    return options;
}

}  // namespace vexil::idle
