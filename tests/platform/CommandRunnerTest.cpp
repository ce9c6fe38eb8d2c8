// Outside programs run directly: exit codes, output, arguments kept whole whatever they
// hold, the deadline, and the PATH look-up.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/CommandRunner.h"
#include "support/TempFolder.h"

namespace vexil {
namespace {

TEST(CommandRunnerTest, ExitCodesOutputAndWholeArguments) {
    SystemCommandRunner runner;
    EXPECT_EQ(runner.run("true", {}), 0);
    EXPECT_EQ(runner.run("sh", {"-c", "exit 7"}), 7);
    EXPECT_EQ(runner.run("no-such-program-vexil", {}), -1);
    // Text a shell would act on arrives as one literal argument.
    const std::string tricky = "$(touch /tmp/x) `id`; 'a b' \"c\" | > *";
    std::string output;
    EXPECT_EQ(runner.run("printf", {"%s|", tricky, "-n"}, std::chrono::seconds(5), &output), 0);
    EXPECT_EQ(output, tricky + "|-n|");
    // Output larger than a pipe's buffer is read while the program runs.
    std::string big;
    EXPECT_EQ(runner.run("head", {"-c", "300000", "/dev/zero"}, std::chrono::seconds(5), &big), 0);
    EXPECT_EQ(big.size(), 300000u);
}

TEST(CommandRunnerTest, AProgramPastItsDeadlineIsKilled) {
    SystemCommandRunner runner;
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_EQ(runner.run("sleep", {"10"}, std::chrono::milliseconds(300)), -1);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(3));
}

TEST(CommandRunnerTest, StartsDetachedAndFindsProgramsOnPath) {
    test::TempFolder folder;
    SystemCommandRunner runner;
    const auto marker = folder / "started";
    ASSERT_TRUE(runner.start("touch", {marker.string()}));
    for (int i = 0; i < 100 && !std::filesystem::exists(marker); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(std::filesystem::exists(marker));
    EXPECT_FALSE(runner.start("no-such-program-vexil", {}));

    EXPECT_TRUE(runner.available("sh"));
    EXPECT_TRUE(runner.available("/bin/sh"));
    EXPECT_FALSE(runner.available("no-such-program-vexil"));
    const auto plain = folder.write("bin/not-executable", "");
    test::EnvGuard path("PATH", (folder / "bin").c_str());
    EXPECT_FALSE(runner.available("not-executable"));
    EXPECT_FALSE(runner.available("sh"));
}

}  // namespace
}  // namespace vexil
