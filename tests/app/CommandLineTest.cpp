/*
 * Tests how ParseCommandLine turns the saver's arguments into a run mode, a parent window and a
 * host window. Also tests the helpers around it: the saver kind found in the program path, reading
 * a window number and the single-instance rule. The parametrised suite also checks that the
 * foreground-window callback is called once when the parse records it and is not called otherwise.
 * The host test passes the daemon's window as text in the last argument.
 */
#include <gtest/gtest.h>

#include "app/Startup.h"

namespace vexil {
namespace {

// A value no parse produces by itself, so the test can tell a recorded foreground window from the
// default zero.
constexpr uint64_t kForeground = 77;

// One command line and its expected result. recordsForeground says the callback is called and its
// value stored.
struct CommandLineCase {
    std::vector<std::string> args;
    RunMode mode;
    uint64_t parent;
    bool recordsForeground;
};

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, DecidesModeAndParent) {
    const CommandLineCase& c = GetParam();
    StartupGlobals g;
    int asked = 0;
    // No host window text is given, so no case may set hostWindow.
    ParseCommandLine(
        g, "/opt/vexilpro", c.args,
        [&] {
            ++asked;
            return kForeground;
        },
        nullptr);
    EXPECT_EQ(g.runMode, c.mode);
    EXPECT_EQ(g.parentWindow, c.parent);
    EXPECT_EQ(g.previousForegroundWindow, c.recordsForeground ? kForeground : 0);
    EXPECT_EQ(asked, c.recordsForeground ? 1 : 0);
    EXPECT_EQ(g.hostWindow, 0u);
}

// A switch counts in either case and after '/' or '-'. The first character is dropped and the next
// one decides: an unknown letter, a bare "/" or an empty argument all run. A missing number after
// /p or /a falls back to Configure, while an unreadable number keeps the mode with parent 0.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    ::testing::Values(
        CommandLineCase{{}, RunMode::Configure, 0, false},
        CommandLineCase{{"/c"}, RunMode::ConfigureRequest, 0, true},
        CommandLineCase{{"/C:1234"}, RunMode::ConfigureRequest, 0, true},
        CommandLineCase{{"-c"}, RunMode::ConfigureRequest, 0, true},
        CommandLineCase{{"/s"}, RunMode::Run, 0, true},
        CommandLineCase{{"/S"}, RunMode::Run, 0, true},
        CommandLineCase{{"s2"}, RunMode::Run, 0, true},  // "2" after the dropped first letter
        CommandLineCase{{"Execute"}, RunMode::Run, 0, true},
        CommandLineCase{{"/"}, RunMode::Run, 0, true}, CommandLineCase{{""}, RunMode::Run, 0, true},
        CommandLineCase{{"/p", "1234"}, RunMode::Preview, 1234, false},
        CommandLineCase{{"/p"}, RunMode::Configure, 0, false},
        CommandLineCase{{"/p", "abc"}, RunMode::Preview, 0, false},
        CommandLineCase{{"/a", "1234"}, RunMode::ChangePassword, 1234, false},
        CommandLineCase{{"/a"}, RunMode::Configure, 0, false},
        CommandLineCase{{"/a", "abc"}, RunMode::ChangePassword, 0, false},
        CommandLineCase{{"-window-id", "0x1e00004"}, RunMode::Preview, 0x1e00004, false},
        CommandLineCase{{"--window-id", "4242"}, RunMode::Preview, 4242, false},
        CommandLineCase{{"-window-id", "junk"}, RunMode::Preview, 0, false},
        // XScreenSaver's settings program previews with both flags: the window wins.
        CommandLineCase{{"--root", "--window-id", "0x1e00004"}, RunMode::Preview, 0x1e00004, false},
        CommandLineCase{{"-root", "-window-id", "77"}, RunMode::Preview, 77, false},
        CommandLineCase{{"-root"}, RunMode::Run, 0, true},
        CommandLineCase{{"--root"}, RunMode::Run, 0, true}));

TEST(CommandLineHost, RootRunIsHostedInTheDaemonsWindow) {
    StartupGlobals g;
    // The host window arrives as text, here in hex, and is read like a window number.
    ParseCommandLine(
        g, "/x/saver", {"-root"}, [] { return uint64_t(0); }, "0x400007");
    EXPECT_EQ(g.runMode, RunMode::Run);
    EXPECT_EQ(g.hostWindow, 0x400007u);

    StartupGlobals preview;  // the settings program's preview is no hosted run
    ParseCommandLine(
        preview, "/x/saver", {"--root", "--window-id", "99"}, [] { return uint64_t(0); },
        "0x400007");
    EXPECT_EQ(preview.runMode, RunMode::Preview);
    EXPECT_EQ(preview.parentWindow, 99u);
    EXPECT_EQ(preview.hostWindow, 0u);

    StartupGlobals own;  // "/s" runs on its own even when the variable is set
    ParseCommandLine(
        own, "/x/saver", {"/s"}, [] { return uint64_t(0); }, "0x400007");
    EXPECT_EQ(own.hostWindow, 0u);
}

// The whole path is searched without regard to case. Flash is found before web and video before
// web, and a path naming none of them is an image saver.
TEST(SaverKindFromPath, SearchesTheWholePathInOrder) {
    const std::pair<const char*, SaverKind> cases[] = {
        {"/usr/bin/vexilpro", SaverKind::Image},
        {"/sys32/Image Saver(Orvane).scr", SaverKind::Image},
        {"/sys32/Flash Saver(Orvane).scr", SaverKind::Flash},
        {"/sys32/Video Saver(Orvane).scr", SaverKind::Video},
        {"/sys32/Web Saver(Orvane).scr", SaverKind::Web},
        {"/home/u/MyFLASHstuff/saver.scr", SaverKind::Flash},  // the folder counts too
        {"/opt/web/flash.scr", SaverKind::Flash},              // flash before web
        {"/opt/VIDEO-web", SaverKind::Video},
        {"/opt/Webcam", SaverKind::Web},
    };
    for (const auto& [path, kind] : cases) EXPECT_EQ(SaverKindFromPath(path), kind) << path;
}

// Reads decimal or 0x-prefixed hex. Stray characters, an empty string or a sign give 0.
TEST(ReadParentWindow, NumbersOnly) {
    EXPECT_EQ(ReadParentWindow("1234"), 1234u);
    EXPECT_EQ(ReadParentWindow("0x10"), 16u);
    EXPECT_EQ(ReadParentWindow("12ab"), 0u);
    EXPECT_EQ(ReadParentWindow(""), 0u);
    EXPECT_EQ(ReadParentWindow("-5"), 0u);
}

// A single instance is needed only for a Run that is not a video saver and has no host window.
TEST(SingleInstance, OnlyRunningSaversOtherThanVideo) {
    StartupGlobals g;
    g.runMode = RunMode::Run;
    for (SaverKind kind : {SaverKind::Image, SaverKind::Flash, SaverKind::Web}) {
        g.saverKind = kind;
        EXPECT_TRUE(NeedsSingleInstance(g));
    }
    g.saverKind = SaverKind::Video;
    EXPECT_FALSE(NeedsSingleInstance(g));
    g.saverKind = SaverKind::Image;
    g.hostWindow = 0x400007;  // XScreenSaver runs one saver per screen itself
    EXPECT_FALSE(NeedsSingleInstance(g));
    g.hostWindow = 0;
    g.runMode = RunMode::Preview;
    EXPECT_FALSE(NeedsSingleInstance(g));
}

}  // namespace
}  // namespace vexil
