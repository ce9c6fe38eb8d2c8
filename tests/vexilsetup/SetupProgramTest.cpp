// The real setup program on real setup files, as a child process with its own Windows
// world and home: a silent installation and its uninstaller, and setup files that are
// refused with nothing written.
#include <gtest/gtest.h>
#include <sodium.h>
#include <sys/stat.h>
#include <zstd.h>

#include <cstring>
#include <thread>

#include "SetupFixture.h"
#include "platform/DesktopEntry.h"
#include "platform/ElfDynamic.h"
#include "platform/Folders.h"
#include "platform/IdleAgentSettings.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "platform/XScreenSaverSettings.h"
#include "support/HandMadeSetup.h"
#include "support/Process.h"

namespace vexil {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::WriteFile;

// A setup file made by hand, so that it can hold what the compiler never writes (a name
// with "..").
std::string HandMadeSetup(const std::vector<PayloadFile>& files) {
    // Each name goes into the tar exactly as given, then the tar end, packed and sealed onto the
    // setup program, so names the compiler would refuse reach the setup program.
    std::string tar;
    for (const PayloadFile& file : files) tar += test::TarEntry(file.name, file.bytes);
    return test::Sealed(ReadFile(SETUP_PROGRAM), test::Packed({tar + test::TarEnd()}));
}

// make writes a setup file the way the build does, makeRaw writes any bytes as the setup file, and
// run starts a program as a child with the fixture's environment plus `session`.
class SetupProgramTest : public test::SetupWorldTest {
  protected:
    fs::path setupFile() const { return dist() / "My Saver Setup.run"; }
    void make(const test::ScriptParts& parts) {
        WriteSetupFile(SETUP_PROGRAM, parts.payload(), setupFile());
    }
    void makeRaw(const std::string& bytes) {
        WriteFile(setupFile(), bytes);
        // The file must be executable for run() to start it.
        fs::permissions(setupFile(), fs::perms::owner_all);
    }
    // Runs the program silently; its exit code, its stderr in `errors`.
    int run(const fs::path& program, std::vector<std::string> args = {"--silent"}) {
        test::Process::Env env = childEnv();
        // Session variables come after the fixture's environment, so a test adds a desktop without
        // touching root or home.
        env.insert(env.end(), session.begin(), session.end());
        test::Process process(program, std::move(args), env, dist() / "stderr", dist() / "stdout");
        // The child gets up to 60 seconds; stderr and stdout are read back from files in dist().
        const int code = process.waitExit(std::chrono::seconds(60));
        errors = ReadFile(dist() / "stderr");
        output = ReadFile(dist() / "stdout");
        return code;
    }
    std::string errors, output;
    test::Process::Env session;  // the desktop session the programs run in
};

TEST_F(SetupProgramTest, SilentInstallThenItsUninstallerLeavesTheMachineAsItWas) {
    make(test::RealBuildLike());
    // An existing screensaver value that the uninstaller must put back.
    WriteFile(root() / "windows/system.INI", "[boot]\r\nSCRNSAVE.EXE=old.scr\r\n");
    // An XScreenSaver file with one program, Maze, selected at index 0; installing adds My Saver
    // as the second program and selects it.
    const std::string xscreensaver =
        "mode:\t\toff\nselected:\t0\nprograms:\t\\\n"
        "\t\"Maze\"  maze -root\t\t\t\t\\n\\\n\nlock:\t\tFalse\n";
    WriteFile(home() / ".xscreensaver", xscreensaver);
    // A saver that is not this setup's own, and which must survive the uninstall.
    WriteFile(sys() / "other.scr", "another saver");
    // This snapshot holds only the three files written above.
    const std::vector<std::string> before = writtenFiles();

    ASSERT_EQ(run(setupFile()), 0) << errors;
    EXPECT_EQ(errors, "");
    EXPECT_EQ(ReadFile(sys() / "My Saver.scr"), test::FakeSaverBytes());
    EXPECT_EQ(fs::status(sys() / "My Saver.scr").permissions() & fs::perms::all, fs::perms(0755));
    EXPECT_EQ(ReadFile(sys() / "libvexilpassword.so"), "plugin");
    EXPECT_EQ(ReadFile(app() / "sample/sun.jpg"), "sun picture");
    // The uninstaller is a copy of the setup program itself.
    EXPECT_EQ(ReadFile(app() / "unins000"), ReadFile(SETUP_PROGRAM));
    auto key = Registry::openKey(RegistryRoot::LocalMachine, "Software\\Quendrel\\My Saver");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->readString(""), app().string());
    EXPECT_EQ(IniFile(root() / "windows/system.INI").readString("boot", "SCRNSAVE.EXE", ""),
              (sys() / "MySave~1.scr").string());
    const MenuFolder menu = MenuFolderFor("My Saver");
    EXPECT_TRUE(fs::exists(menu.entriesFolder / "My Saver.desktop"));
    EXPECT_TRUE(fs::exists(Folders::desktop() / "My Saver.desktop"));
    EXPECT_TRUE(fs::exists(app() / "My Saver.desktop"));
    const auto programs = ReadXScreenSaverPrograms(home() / ".xscreensaver");
    ASSERT_EQ(programs.size(), 2u);
    EXPECT_EQ(programs[1].label, "My Saver");
    EXPECT_EQ(ShellCommandProgram(programs[1].command), (sys() / "My Saver.scr").string());
    EXPECT_EQ(ReadXScreenSaverValue(home() / ".xscreensaver", "selected"), "1");
    // The fake saver writes fake-saver-ran when it is started; silent setup skips [Run], so the
    // file must not exist.
    EXPECT_FALSE(fs::exists(home() / "fake-saver-ran"));  // [Run] is skipped when silent

    ASSERT_EQ(run(app() / "unins000"), 0) << errors;
    // After uninstalling, the file list is the one from before plus the two files that are never
    // uninstalled: the uninsneveruninstall entry and the runtime library.
    std::vector<std::string> kept = before;
    kept.push_back("root/windows/system32/VexilSaver.001");
    kept.push_back("root/windows/system32/libvexilpassword.so");
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(writtenFiles(), kept);
    // The XScreenSaver file is restored byte for byte, Maze selected again.
    EXPECT_EQ(ReadFile(home() / ".xscreensaver"), xscreensaver);
    EXPECT_EQ(IniFile(root() / "windows/system.INI").readString("boot", "SCRNSAVE.EXE", ""),
              "old.scr");
    EXPECT_FALSE(Registry::keyExists(RegistryRoot::LocalMachine, "Software\\Quendrel\\My Saver"));
    // The application folder goes too, not just its files.
    EXPECT_FALSE(fs::exists(app()));
}

// GNOME on Wayland: the setup carries the idle agent, sets it up for the saver and starts
// it, and says so; the uninstaller takes it all back.
TEST_F(SetupProgramTest, OnWaylandTheIdleAgentStartsTheSaverUntilUninstalled) {
    test::ScriptParts parts = test::RealBuildLike();
    // The agent is a shell script that appends its own path and its arguments to
    // $HOME/agent-started, which shows whether it was started and how.
    parts.files.push_back(
        test::IdleAgentLine("#!/bin/sh\necho \"$0 $*\" >> \"$HOME/agent-started\"\n"));
    make(parts);
    // These variables make the setup see a GNOME session on Wayland.
    session = {{"WAYLAND_DISPLAY", "wayland-vexil-test"}, {"XDG_CURRENT_DESKTOP", "GNOME"}};
    const std::vector<std::string> before = writtenFiles();

    ASSERT_EQ(run(setupFile()), 0) << errors;
    EXPECT_EQ(errors, "");
    const fs::path agent = sys() / "vexil-idle";
    // find returning 0 means the message opens stdout.
    EXPECT_EQ(output.find("My Saver starts after 10 minutes of idle time through the vexil idle "
                          "agent (GNOME on Wayland runs no XScreenSaver)."),
              0u)
        << output;
    const auto choice = ReadIdleAgentChoice();
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->saver, sys() / "My Saver.scr");
    // The autostart entry starts the installed agent by its full path.
    EXPECT_NE(ReadFile(IdleAgentAutostartFile()).find("\nExec=" + agent.string() + "\n"),
              std::string::npos);
    // On this session the setup does not write an XScreenSaver file.
    EXPECT_FALSE(fs::exists(home() / ".xscreensaver"));
    // The agent was started, without arguments: it reads its choice.
    for (int i = 0; i < 100 && !fs::exists(home() / "agent-started"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // "$0 $*" with no arguments gives the path and a trailing space.
    EXPECT_EQ(ReadFile(home() / "agent-started"), agent.string() + " \n");
    // The agent's trace is removed, or it would show up in the file list after uninstalling.
    fs::remove(home() / "agent-started");

    ASSERT_EQ(run(app() / "unins000"), 0) << errors;
    std::vector<std::string> kept = before;
    kept.push_back("root/windows/system32/VexilSaver.001");
    kept.push_back("root/windows/system32/libvexilpassword.so");
    // No system.INI existed before this install; the uninstall leaves the file the install wrote,
    // so it joins the kept list.
    kept.push_back("root/windows/system.INI");
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(writtenFiles(), kept);
    EXPECT_FALSE(fs::exists(home() / ".config/autostart"));
    EXPECT_FALSE(fs::exists(home() / ".config/vexil"));
}

// Each case must end with exit code 1, name its reason on stderr, and leave root and home without
// a single file.
TEST_F(SetupProgramTest, RefusedSetupFilesWriteNothing) {
    struct Case {
        const char* name;
        std::function<void()> makeSetup;
        const char* reason;  // part of the message on stderr
    };
    const Case cases[] = {
        {"a DestName that leaves its folder",
         [this] {
             test::ScriptParts parts = test::RealBuildLike();
             // The payload file is named "evil" to match, so reading the payload succeeds and the
             // refusal comes from the DestName.
             parts.files[1].text =
                 "Source:\"/x/sun.jpg\"; DestDir: \"{app}\\sample\"; DestName: \"../../evil\"";
             parts.files[1].files[0].name = "evil";
             make(parts);
         },
         "../../evil"},
        {"a payload name with ..",
         [this] {
             test::ScriptParts parts = test::RealBuildLike();
             std::vector<PayloadFile> payload = parts.payload();
             // The payload name climbs out of the entry's folder, and the message for it contains
             // "outside".
             payload.push_back(
                 {"files/" + std::to_string(parts.filesLineOf("sun.jpg")) + "/../../../evil",
                  "evil"});
             makeRaw(HandMadeSetup(payload));
         },
         "outside"},
        {"a truncated setup file",
         [this] {
             make(test::RealBuildLike());
             const std::string bytes = ReadFile(setupFile());
             // Cutting off the last 100 bytes leaves a setup file that reads as damaged.
             makeRaw(bytes.substr(0, bytes.size() - 100));
         },
         "damaged"},
        {"the setup program without files", [this] { makeRaw(ReadFile(SETUP_PROGRAM)); },
         "damaged"},
        {"a saver whose library is missing",
         [this] {
             test::ScriptParts parts = test::RealBuildLike();
             std::string& saver = parts.files[0].files[0].bytes;
             // Each "libstdc++.so.6" becomes "libvexilnone.6", which has the same 14 characters,
             // so the saver program keeps its size but needs a library that does not exist; the
             // setup names that library when it refuses.
             for (size_t at; (at = saver.find("libstdc++.so.6")) != std::string::npos;)
                 saver.replace(at, 14, "libvexilnone.6");
             make(parts);
         },
         "libvexilnone.6"},
    };
    for (const Case& c : cases) {
        // Each case writes its own setup file over the last one, and nothing is installed in
        // between.
        c.makeSetup();
        EXPECT_EQ(run(setupFile()), 1) << c.name;
        EXPECT_NE(errors.find(c.reason), std::string::npos) << c.name << ": " << errors;
        EXPECT_EQ(writtenFiles(), std::vector<std::string>{}) << c.name;
    }
}

TEST_F(SetupProgramTest, ATamperedUninstallLogRemovesNothing) {
    make(test::RealBuildLike());
    ASSERT_EQ(run(setupFile()), 0) << errors;
    WriteFile(outside() / "precious", "keep");
    // unins000.dat is the uninstall log; a "file" line for a path outside the installation is
    // appended to it.
    std::string log = ReadFile(app() / "unins000.dat");
    log += "file\t" + (outside() / "precious").string() + "\n";
    WriteFile(app() / "unins000.dat", log);
    const std::vector<std::string> installed = writtenFiles();

    // The uninstaller refuses the whole log, with exit code 1, before removing any file.
    EXPECT_EQ(run(app() / "unins000"), 1);
    EXPECT_NE(errors.find("outside the installation"), std::string::npos) << errors;
    EXPECT_EQ(writtenFiles(), installed);
    EXPECT_EQ(ReadFile(outside() / "precious"), "keep");
}

// The pages program reads the setup file it is given, installs from it the uninstaller
// that the setup file starts with, and uninstalls beside the uninstaller it is given. Its
// run path points into the bundle that carries it, for Qt's plugins too.
TEST_F(SetupProgramTest, ThePagesProgramWorksOnTheSetupFileItIsGiven) {
    make(test::RealBuildLike());
    // Without --setup-file the pages program exits with 2 and names the missing option.
    EXPECT_EQ(run(PAGES_PROGRAM, {"--silent"}), 2);
    EXPECT_NE(errors.find("--setup-file"), std::string::npos) << errors;

    ASSERT_EQ(run(PAGES_PROGRAM, {"--silent", "--setup-file", setupFile().string()}), 0) << errors;
    EXPECT_EQ(ReadFile(sys() / "My Saver.scr"), test::FakeSaverBytes());
    EXPECT_EQ(ReadFile(app() / "unins000"), ReadFile(SETUP_PROGRAM));
    // For uninstalling, --setup-file names the installed uninstaller, and the files beside it are
    // removed.
    ASSERT_EQ(run(PAGES_PROGRAM,
                  {"--silent", "--uninstall", "--setup-file", (app() / "unins000").string()}),
              0)
        << errors;
    EXPECT_FALSE(fs::exists(app()));
    EXPECT_FALSE(fs::exists(sys() / "My Saver.scr"));

    // The pages program's dynamic section carries one rpath, relative to the program's own folder,
    // and no runpath.
    const ElfDynamic pages = ReadElfDynamic(ReadFile(PAGES_PROGRAM));
    EXPECT_EQ(pages.rpath, std::vector<std::string>{"$ORIGIN/../lib"});
    EXPECT_EQ(pages.runpath, std::vector<std::string>{});
}

TEST_F(SetupProgramTest, ABadCommandLineIsNamed) {
    make(test::RealBuildLike());
    // A misspelled option gives exit code 2 and is named on stderr, and nothing is installed.
    EXPECT_EQ(run(setupFile(), {"--silnet"}), 2);
    EXPECT_NE(errors.find("--silnet"), std::string::npos);
    EXPECT_EQ(writtenFiles(), std::vector<std::string>{});
}

}  // namespace
}  // namespace vexil
