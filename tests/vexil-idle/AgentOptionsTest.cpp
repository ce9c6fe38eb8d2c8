// The idle agent's command line.
#include "AgentOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexil::idle {
namespace {

// An empty argument list must still parse without error, and it leaves both the saver and the help
// flag unset.
TEST(AgentOptionsTest, NothingMeansTheStoredChoice) {
    std::string error;
    const auto options = ParseAgentOptions({}, error);
    ASSERT_TRUE(options);
    EXPECT_FALSE(options->saver);
    EXPECT_FALSE(options->help);
}

// Both orders must give the same saver path and 90 seconds, so where an option stands does not
// matter; `error` is shared by the two runs and only read when a parse fails.
TEST(AgentOptionsTest, SaverAndIdleTimeInEitherOrder) {
    std::string error;
    for (const auto& args : {std::vector<std::string>{"--saver", "/opt/s.scr", "--after", "90"},
                             std::vector<std::string>{"--after", "90", "--saver", "/opt/s.scr"}}) {
        const auto options = ParseAgentOptions(args, error);
        ASSERT_TRUE(options) << error;
        EXPECT_EQ(*options->saver, "/opt/s.scr");
        EXPECT_EQ(*options->afterSeconds, 90);
    }
}

// "s.scr" comes back as current_path() / "s.scr", so a relative saver path is made absolute
// against the working folder at parse time.
TEST(AgentOptionsTest, ARelativeSaverPathIsTakenFromTheWorkingFolder) {
    std::string error;
    const auto options = ParseAgentOptions({"--saver", "s.scr", "--after", "5"}, error);
    ASSERT_TRUE(options);
    EXPECT_EQ(*options->saver, std::filesystem::current_path() / "s.scr");
}

// Arguments are read left to right and the first problem ends the parse: "--after x" fails before
// "--help" is reached, while a leading "--help" succeeds even though "--bogus" follows it.
TEST(AgentOptionsTest, HelpIsTakenWhereItIsReached) {
    std::string error;
    const auto options = ParseAgentOptions({"--after", "x", "--help"}, error);
    // The bad value comes first, so it is reported: help only where it is reached.
    EXPECT_FALSE(options);
    const auto help = ParseAgentOptions({"--help", "--bogus"}, error);
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->help);
}

// Each line must fail and its error must contain the fragment: either option alone is refused, and
// the after values 0, -5, "10s", 86401 and one past int range are each refused as not a whole
// number in range; "/s" is refused as an unknown argument.
TEST(AgentOptionsTest, WrongCommandLinesSayWhy) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--saver", "/s.scr"}, "go together"},
        {{"--after", "10"}, "go together"},
        {{"--saver"}, "needs a value"},
        {{"--saver", "", "--after", "10"}, "program path"},
        {{"--saver", "/s.scr", "--after", "0"}, "whole number"},
        {{"--saver", "/s.scr", "--after", "-5"}, "whole number"},
        {{"--saver", "/s.scr", "--after", "10s"}, "whole number"},
        {{"--saver", "/s.scr", "--after", "86401"}, "whole number"},
        {{"--saver", "/s.scr", "--after", "99999999999"}, "whole number"},
        {{"/s"}, "unknown argument: /s"},
    };
    // A fresh `error` for each case, so one message cannot pass for another.
    for (const auto& [args, message] : cases) {
        std::string error;
        EXPECT_FALSE(ParseAgentOptions(args, error));
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace vexil::idle
