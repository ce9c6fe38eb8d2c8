#include "platform/XScreenSaverSettings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/AtomicFile.h"
#include "support/Process.h"
#include "support/TempFolder.h"
#include "support/XScreenSaverDaemon.h"

namespace vexil {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The system list as XScreenSaver's app-defaults write it: a "*programs:" resource,
// disabled and GL entries, the last entry without a continuation.
const char* const kAppDefaults =
    "! comment\n"
    "*mode:\t\t\trandom\n"
    "*programs:\t\t\t\t\t\t\t\t      \\\n"
    "\t\t\t\tmaze --root\t\t\t\t    \\n\\\n"
    "- GL: \t\t\t\tsuperquadrics --root\t\t\t    \\n\\\n"
    "-\t\t\t\tnoseguy --root\t\t\t\t    \\n\\\n"
    "- GL: \t\t\t\tsquirtorus --root\t\t\t    \\n\n"
    "\n"
    "*hacks.antinspect.name:     Ant Inspect\n";

// A user's file as XScreenSaver's settings program leaves it: comments, keys on both
// sides of the list, a labelled entry, one spread over two lines, a blank line after.
const char* const kUserFile =
    "# XScreenSaver Preferences File\n"
    "# Written by xscreensaver-settings 6.06 for root on Sun Dec 13 06:00:00 2026.\n"
    "# https://www.jwz.org/xscreensaver/\n"
    "\n"
    "timeout:\t0:10:00\n"
    "mode:\t\trandom\n"
    "selected:\t1\n"
    "\n"
    "programs:\t\t\t\t\t\t\t\t      \\\n"
    "\t\t\t\tmaze --root\t\t\t\t    \\n\\\n"
    "  \"Qix (solid)\" \tqix --root -solid -segments 100\t\t    \\n\\\n"
    "- mono: \t  \"Qix (transparent)\" \tqix --root -count 4 -solid\t      \\\n"
    "\t\t\t\t  -transparent\t\t\t\t    \\n\\\n"
    "- GL: \t\t\t\tsuperquadrics --root\t\t\t    \\n\\\n"
    "\n"
    "\n"
    "pointerHysteresis:\t10\n";

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> commandsOf(const fs::path& file) {
    std::vector<std::string> commands;
    for (const auto& program : ReadXScreenSaverPrograms(file)) commands.push_back(program.command);
    return commands;
}

class XScreenSaverSettingsTest : public test::TempFolderTest {
  protected:
    fs::path settings() const { return dir() / ".xscreensaver"; }
    fs::path appDefaults() const { return dir() / "XScreenSaver"; }
    fs::path saver() const { return dir() / "system32" / "My Saver.scr"; }
};

TEST_F(XScreenSaverSettingsTest, ReadsTheListAsXScreenSaverDoes) {
    writeFile(settings(), kUserFile);
    const auto programs = ReadXScreenSaverPrograms(settings());
    ASSERT_EQ(programs.size(), 4u);
    EXPECT_EQ(programs[0].command, "maze --root");
    EXPECT_EQ(programs[1].label, "Qix (solid)");
    EXPECT_EQ(programs[1].command, "qix --root -solid -segments 100");
    EXPECT_EQ(programs[2].label, "Qix (transparent)");
    EXPECT_EQ(programs[2].command, "qix --root -count 4 -solid\t      \t\t\t\t  -transparent");
    EXPECT_FALSE(programs[2].enabled);
    EXPECT_EQ(programs[3].command, "superquadrics --root");
    EXPECT_EQ(ReadXScreenSaverValue(settings(), "selected"), "1");
    EXPECT_EQ(ReadXScreenSaverValue(settings(), "pointerHysteresis"), "10");
}

// A new file keeps the stock hacks ahead of ours, and goes again on unregistration.
TEST_F(XScreenSaverSettingsTest, NewFileIsSeededFromTheSystemListAndRemovedAgain) {
    writeFile(appDefaults(), kAppDefaults);
    const auto registration =
        RegisterXScreenSaverProgram(settings(), "My Saver", saver(), appDefaults());
    EXPECT_TRUE(registration.createdFile);
    EXPECT_EQ(registration.previousMode, "");
    EXPECT_EQ(registration.previousSelected, "");
    const auto programs = ReadXScreenSaverPrograms(settings());
    ASSERT_EQ(programs.size(), 5u);
    EXPECT_EQ(programs[1].command, "superquadrics --root");
    EXPECT_FALSE(programs[2].enabled);
    EXPECT_EQ(programs[4].label, "My Saver");
    EXPECT_EQ(ShellCommandProgram(programs[4].command), saver().string());
    EXPECT_EQ(ReadXScreenSaverValue(settings(), "mode"), "one");
    EXPECT_EQ(ReadXScreenSaverValue(settings(), "selected"), "4");

    UnregisterXScreenSaverProgram(settings(), registration);
    EXPECT_FALSE(fs::exists(settings()));
}

TEST_F(XScreenSaverSettingsTest, NewFileWithoutSystemListHoldsOurEntryAndKeysOnly) {
    const auto registration =
        RegisterXScreenSaverProgram(settings(), "My Saver", saver(), dir() / "none");
    EXPECT_EQ(ReadXScreenSaverPrograms(settings()).size(), 1u);
    EXPECT_EQ(ReadXScreenSaverValue(settings(), "selected"), "0");
    // Something the user set since keeps the file; our entry and keys still go.
    writeFile(settings(), readFile(settings()) + "timeout:\t0:05:00\n");
    UnregisterXScreenSaverProgram(settings(), registration);
    EXPECT_EQ(readFile(settings()), "programs:\t\t\t\t\t\t\t\t      \\\n\ntimeout:\t0:05:00\n");
}

TEST_F(XScreenSaverSettingsTest, TheInstalledSystemListSeedsANewFile) {
    if (!ReadWholeFile(kXScreenSaverAppDefaults)) GTEST_SKIP() << "XScreenSaver is not installed";
    auto expected = commandsOf(kXScreenSaverAppDefaults);
    ASSERT_GT(expected.size(), 20u);
    RegisterXScreenSaverProgram(settings(), "My Saver", saver());
    expected.push_back(XScreenSaverEntryFor("", saver()));
    EXPECT_EQ(commandsOf(settings()), expected);
}

// Our entry goes after the last one, mode and selected change in place, and every other
// line stays as it was; unregistration gives back the very same file.
TEST_F(XScreenSaverSettingsTest, ExistingFileKeepsEveryOtherLineAndComesBackWhole) {
    writeFile(settings(), kUserFile);
    const auto registration =
        RegisterXScreenSaverProgram(settings(), "My Saver", saver(), appDefaults());
    EXPECT_FALSE(registration.createdFile);
    EXPECT_EQ(registration.previousMode, "random");
    EXPECT_EQ(registration.previousSelected, "1");
    EXPECT_EQ(registration.selected, "4");

    const std::string written = readFile(settings());
    auto before = linesOf(kUserFile), after = linesOf(written);
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after[5], "mode:\t\tone");
    EXPECT_EQ(after[6], "selected:\t4");
    after.erase(after.begin() + 14);  // our entry, after the last one
    before[5] = after[5], before[6] = after[6];
    EXPECT_EQ(after, before);
    EXPECT_EQ(ShellCommandProgram(ReadXScreenSaverPrograms(settings()).at(4).command),
              saver().string());

    UnregisterXScreenSaverProgram(settings(), registration);
    EXPECT_EQ(readFile(settings()), kUserFile);
}

// Lists that end in the other shapes a hand-edited file may have.
TEST_F(XScreenSaverSettingsTest, EntryIsAddedToEveryShapeOfListEnd) {
    const struct {
        const char* name;
        const char* file;
    } cases[] = {
        {"last entry without continuation", "programs:\t\\\n  maze --root \\n\nfade: False\n"},
        {"last entry without separator", "programs:\t\\\n  maze --root\nfade: False\n"},
        {"empty list", "programs:\nfade: False\n"},
        {"no list", "fade: False"},
        {"no list, the last line continuing into nothing", "fade: False\nlabel: a \\\n"},
        {"last entry ending in an open escape",
         "programs:\t\\\n  maze --root\\\\\n\nfade: False\n"},
        {"an escape left open on the line before the last",
         "programs:\t\\\n  maze --root\\\\\n\\\\\\\n\nfade: False\n"},
        {"no final line end", "fade: False\nprograms:\t\\\n  maze --root \\n"},
        {"list ending the file in a continuation",
         "fade: False\nprograms:\t\\\n  maze --root \\n\\\n"},
        {"last line ending in a carriage return only",
         "fade: False\nprograms:\t\\\n  maze --root\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(settings(), c.file);
        writeFile(appDefaults(), kAppDefaults);
        const auto before = commandsOf(settings());
        const auto registration =
            RegisterXScreenSaverProgram(settings(), "My Saver", saver(), appDefaults());
        const bool seeded = std::string(c.file).find("programs:") == std::string::npos;
        auto expected = seeded ? commandsOf(appDefaults()) : before;
        expected.push_back(XScreenSaverEntryFor("", saver()));
        EXPECT_EQ(commandsOf(settings()), expected);
        EXPECT_EQ(ReadXScreenSaverValue(settings(), "selected"),
                  std::to_string(expected.size() - 1));
        EXPECT_EQ(ReadXScreenSaverValue(settings(), "fade"), "False");

        UnregisterXScreenSaverProgram(settings(), registration);
        expected.pop_back();
        EXPECT_EQ(commandsOf(settings()), expected);
        EXPECT_EQ(ReadXScreenSaverValue(settings(), "fade"), "False");
        EXPECT_EQ(ReadXScreenSaverValue(settings(), "mode"), "");
    }
}

// Whatever the saver's file name holds, the shell runs that file and nothing else, and
// the label cannot end the entry early.
TEST_F(XScreenSaverSettingsTest, NamesAreQuotedForTheShellAndTheList) {
    const char* const names[] = {
        "My Saver.scr",        "it's \"best\".scr", "$(id) `id` $HOME;.scr",
        "back\\slash \\n.scr", "tab\there.scr",
    };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        fs::remove(settings());
        const fs::path program = dir() / "saver's folder" / name;
        RegisterXScreenSaverProgram(settings(), "A \"quoted\" \\n label", program, appDefaults());
        const auto programs = ReadXScreenSaverPrograms(settings());
        ASSERT_EQ(programs.size(), 1u);
        EXPECT_EQ(programs[0].label, "A 'quoted' n label");
        EXPECT_EQ(ShellCommandProgram(programs[0].command), program.string());
        EXPECT_EQ(programs[0].command, "env " + ShellQuoted(program.string()) + " -root");
    }
    EXPECT_THROW(RegisterXScreenSaverProgram(settings(), "x", dir() / "line\nbreak", appDefaults()),
                 std::invalid_argument);
    // A path the shell takes literally stays bare, so that XScreenSaver's settings program
    // finds the file and does not list the saver as not installed.
    fs::remove(settings());
    RegisterXScreenSaverProgram(settings(), "Garden", "/opt/system32/Garden-2.scr", appDefaults());
    EXPECT_EQ(ReadXScreenSaverPrograms(settings()).at(0).command,
              "/opt/system32/Garden-2.scr -root");
}

// An entry that already runs the program (written some other way, disabled) is reused.
TEST_F(XScreenSaverSettingsTest, RegisteringAgainReusesTheEntry) {
    writeFile(settings(), kUserFile);
    const auto first = RegisterXScreenSaverProgram(settings(), "My Saver", saver(), appDefaults());
    const auto second = RegisterXScreenSaverProgram(settings(), "Renamed", saver(), appDefaults());
    EXPECT_EQ(second.entry, "");
    EXPECT_EQ(second.selected, first.selected);
    EXPECT_EQ(ReadXScreenSaverPrograms(settings()).size(), 5u);

    const std::string handWritten =
        "-  \"Mine\"  " + dir().string() + "/system32/My\\\\ Saver.scr -root \\n\\\n";
    std::string text = kUserFile;
    text.insert(text.find("- GL:"), handWritten);
    writeFile(settings(), text);
    const auto reused = RegisterXScreenSaverProgram(settings(), "My Saver", saver(), appDefaults());
    EXPECT_EQ(reused.entry, "");
    EXPECT_EQ(reused.selected, "3");
    EXPECT_EQ(ReadXScreenSaverPrograms(settings()).size(), 5u);
    UnregisterXScreenSaverProgram(settings(), reused);
    EXPECT_EQ(readFile(settings()), text);
}

// What the user chose after the installation stays chosen.
TEST_F(XScreenSaverSettingsTest, UnregistrationLeavesTheUsersLaterChoices) {
    writeFile(settings(), kUserFile);
    const auto registration =
        RegisterXScreenSaverProgram(settings(), "My Saver", saver(), appDefaults());
    std::string text = readFile(settings());
    text.replace(text.find("selected:\t4"), 11, "selected:\t2");
    text.replace(text.find("mode:\t\tone"), 10, "mode:\t\tblank");
    writeFile(settings(), text);
    UnregisterXScreenSaverProgram(settings(), registration);
    EXPECT_EQ(ReadXScreenSaverValue(settings(), "selected"), "2");
    EXPECT_EQ(ReadXScreenSaverValue(settings(), "mode"), "blank");
    EXPECT_EQ(ReadXScreenSaverPrograms(settings()).size(), 4u);

    // A program added after ours and selected keeps its selection as ours goes.
    writeFile(settings(), kUserFile);
    const auto ours = RegisterXScreenSaverProgram(settings(), "My Saver", saver(), appDefaults());
    const fs::path other = dir() / "Other.scr";
    RegisterXScreenSaverProgram(settings(), "Other", other, appDefaults());
    EXPECT_EQ(ReadXScreenSaverValue(settings(), "selected"), "5");
    UnregisterXScreenSaverProgram(settings(), ours);
    const auto programs = ReadXScreenSaverPrograms(settings());
    ASSERT_EQ(programs.size(), 5u);
    EXPECT_EQ(ReadXScreenSaverValue(settings(), "selected"), "4");
    EXPECT_EQ(ShellCommandProgram(programs[4].command), other.string());
}

// Values ending in a backslash (a blank after it ends their line) are put back so that
// they still end their line, rather than continuing into the list below them.
TEST_F(XScreenSaverSettingsTest, ValuesEndingInABackslashArePutBackOnTheirOwnLine) {
    const std::string file =
        "mode:\todd\\ \nselected:\t2\\\t\nprograms:\t\\\n  maze -root \\n\ntimeout: 1\n";
    writeFile(settings(), file);
    const auto registration =
        RegisterXScreenSaverProgram(settings(), "My Saver", saver(), appDefaults());
    UnregisterXScreenSaverProgram(settings(), registration);
    EXPECT_EQ(ReadXScreenSaverValue(settings(), "mode"), "odd\\");
    EXPECT_EQ(ReadXScreenSaverValue(settings(), "selected"), "2\\");
    EXPECT_EQ(commandsOf(settings()), std::vector<std::string>{"maze -root"});
    EXPECT_EQ(ReadXScreenSaverValue(settings(), "timeout"), "1");
}

TEST_F(XScreenSaverSettingsTest, UnwritableFileIsAnErrorAndStaysAsItWas) {
    writeFile(settings(), kUserFile);
    ::chmod(settings().c_str(), 0444);
    EXPECT_THROW(RegisterXScreenSaverProgram(settings(), "My Saver", saver(), appDefaults()),
                 std::runtime_error);
    EXPECT_EQ(readFile(settings()), kUserFile);

    const fs::path noFolder = dir() / "missing" / ".xscreensaver";
    EXPECT_THROW(RegisterXScreenSaverProgram(noFolder, "My Saver", saver(), appDefaults()),
                 std::runtime_error);
    EXPECT_FALSE(fs::exists(noFolder.parent_path()));

    ::chmod(settings().c_str(), 0644);
    const auto registration =
        RegisterXScreenSaverProgram(settings(), "My Saver", saver(), appDefaults());
    const std::string registered = readFile(settings());
    ::chmod(settings().c_str(), 0444);
    EXPECT_THROW(UnregisterXScreenSaverProgram(settings(), registration), std::runtime_error);
    EXPECT_EQ(readFile(settings()), registered);
}

// XScreenSaver itself reads the file we wrote and starts the saver through its shell:
// the daemon on a private Xvfb, activated by xscreensaver-command. It refuses to start
// hacks as root, so under root both run as nobody.
// XScreenSaver itself runs the program the settings file selects, given by its path.
using RealXScreenSaverTest = XScreenSaverSettingsTest;

TEST_F(RealXScreenSaverTest, TheDaemonRunsTheRegisteredSaver) {
    if (auto missing = test::XScreenSaverDaemon::Missing()) GTEST_SKIP() << *missing;
    if (!ReadWholeFile(kXScreenSaverAppDefaults)) GTEST_SKIP() << "XScreenSaver is not installed";

    const fs::path home = dir() / "home", marker = dir() / "marker";
    fs::create_directories(home);
    const fs::path program = dir() / "it's a $dir" / "my `saver`\\ \"x\".scr";
    writeFile(program,
              "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > " + ShellQuoted(marker.string()) + "\n");
    ::chmod(program.c_str(), 0755);
    RegisterXScreenSaverProgram(home / ".xscreensaver", "My \"Saver\"", program);
    test::XScreenSaverDaemon::HandOver(dir());

    test::XScreenSaverDaemon daemon;
    if (auto failed = daemon.start({{"HOME", home.string()}}, dir())) FAIL() << *failed;
    ASSERT_TRUE(daemon.command("activate")) << daemon.log();
    for (int wait = 0; wait < 300 && test::ReadFile(marker).empty(); ++wait)
        std::this_thread::sleep_for(100ms);
    EXPECT_EQ(test::ReadFile(marker), program.string() + "\n--root\n") << daemon.log();
}

}  // namespace
}  // namespace vexil
