// The uninstall log: it reads back what was written, and a log that names anything
// outside the installation is refused as a whole, before anything is removed.
#include <gtest/gtest.h>

#include "SetupFixture.h"
#include "tools/vexilsetup/SetupError.h"
#include "tools/vexilsetup/UninstallLog.h"

namespace vexil {
namespace {

namespace fs = std::filesystem;

class UninstallLogTest : public test::SetupWorldTest {
  protected:
    // The log sits inside the folder its app line names, and ReadUninstallLog is only ever pointed
    // at this path unless a case tests a log read from elsewhere.
    fs::path logFile() const { return app() / "unins000.dat"; }
    // Puts the format header and an app record for app() before the given records. Each case then
    // differs only in the records it adds. Fields are tab-separated, one record per line.
    void writeLog(const std::string& records) {
        test::WriteFile(logFile(), "vexilsetup-uninstall-log\t1\napp\t" + app().string() +
                                       "\tMy Saver\n" + records);
    }
};

TEST_F(UninstallLogTest, WhatIsWrittenReadsBack) {
    UninstallLog log;
    log.appFolder = app();
    // The tab and trailing backslash here, and the tabs, newlines and backslashes in the paths and
    // values below, make the round trip prove that the writer escapes the field and line
    // separators and the reader undoes it.
    log.appName = "My\tSaver\\";
    // Each optional field appears once set and once empty: INI previous value, idle agent previous
    // choice and desktop entry. This checks that an absent value comes back absent.
    log.records = {
        LoggedFolder{app() / "sample"},
        LoggedFile{app() / "sample" / "odd\tname\nwith\\breaks"},
        LoggedRegistryKey{RegistryRoot::LocalMachine, "Software\\Quendrel\\My Saver"},
        LoggedIniValue{root() / "windows/system.INI", "boot", "SCRNSAVE.EXE", "a\\b", "old"},
        LoggedIniValue{root() / "windows/system.INI", "boot", "Other", "x", std::nullopt},
        LoggedXScreenSaver{home() / ".xscreensaver",
                           {"\"My Saver\"  'x' -root", true, "", "2", "one", "5", "digest"}},
        LoggedSharedFile{root() / "windows/system32/libmpegdll.so"},
        LoggedIdleAgent{{{root() / "windows/system32/My Saver.scr", 300},
                         IdleAgentChoice{"/opt/Old.scr", 60},
                         "[Desktop Entry]\nExec=/old/vexil-idle\n"}},
        LoggedIdleAgent{
            {{root() / "windows/system32/My Saver.scr", 600}, std::nullopt, std::nullopt}},
    };
    // The app folder must exist before the log can be written into it.
    fs::create_directories(app());
    test::WriteFile(logFile(), UninstallLogText(log));
    const UninstallLog read = ReadUninstallLog(logFile());
    EXPECT_EQ(read.appName, log.appName);
    // Comparing the two serialised texts checks every record in one step. The checks below then
    // pin particular parsed fields: an absent value stays nullopt, and the xscreensaver flag,
    // selection and previous idle time come back typed.
    EXPECT_EQ(UninstallLogText(read), UninstallLogText(log));
    // Record 4 is the second INI value, written with no previous value.
    const auto& ini = std::get<LoggedIniValue>(read.records[4]);
    EXPECT_FALSE(ini.previous);
    const auto& xss = std::get<LoggedXScreenSaver>(read.records[5]).registration;
    EXPECT_TRUE(xss.createdFile);
    EXPECT_EQ(xss.previousSelected, "2");
    // Record 7 is the idle agent with a previous choice and entry; record 8 has neither.
    const auto& agent = std::get<LoggedIdleAgent>(read.records[7]).install;
    EXPECT_EQ(agent.previousChoice->afterSeconds, 60);
    EXPECT_EQ(agent.previousEntry, "[Desktop Entry]\nExec=/old/vexil-idle\n");
    EXPECT_FALSE(std::get<LoggedIdleAgent>(read.records[8]).install.previousEntry);
}

// Every case follows a valid file record, so one bad line must refuse the whole log, not just be
// skipped.
TEST_F(UninstallLogTest, ALogNamingAnythingOutsideIsRefused) {
    fs::create_directories(outside() / "linked");
    fs::create_directories(app());
    // app()/link/x lies under app() by its text but leaves it once the link is resolved.
    fs::create_directory_symlink(outside() / "linked", app() / "link");
    // The cases cover outside absolute paths, a home file, a ".." escape, a link escape, a
    // relative path, the folder's ancestors, INI, xscreensaver and idle agent files in the wrong
    // place, a relative saver, a non-number idle time, an unknown registry root, an unknown record
    // kind and an extra field.
    const std::string cases[] = {
        "file\t/etc/passwd\n",
        "shared\t/usr/lib/libc.so\n",
        "file\t" + (home() / ".bashrc").string() + "\n",
        "file\t" + (app() / "../../../outside/x").string() + "\n",
        "file\t" + (app() / "link/x").string() + "\n",
        "file\trelative/x\n",
        "folder\t" + outside().string() + "\n",
        "folder\t" + root().string() + "\n",
        "ini\t" + (outside() / "x.ini").string() + "\ts\tk\tv\t-\n",
        "xscreensaver\t" + (outside() / ".xscreensaver").string() + "\te\t0\t\t\t\t\t\n",
        "idleagent\t" + (outside() / "idle.ini").string() + "\t" +
            IdleAgentAutostartFile().string() + "\t/s.scr\t60\t-\t0\t-\n",
        "idleagent\t" + IdleAgentSettingsFile().string() + "\t" +
            (outside() / "a.desktop").string() + "\t/s.scr\t60\t-\t0\t-\n",
        "idleagent\t" + IdleAgentSettingsFile().string() + "\t" +
            IdleAgentAutostartFile().string() + "\ts.scr\t60\t-\t0\t-\n",
        "idleagent\t" + IdleAgentSettingsFile().string() + "\t" +
            IdleAgentAutostartFile().string() + "\t/s.scr\tsoon\t-\t0\t-\n",
        "regkey\tHKXX\tSoftware\n",
        "unknown\tx\n",
        "file\t" + (app() / "x").string() + "\textra field\n",
    };
    // A real file at outside/x means the ".." and link cases name something that exists, so the
    // refusal cannot come from a missing target.
    test::WriteFile(outside() / "x", "keep");
    for (const std::string& record : cases) {
        writeLog("file\t" + (app() / "ours").string() + "\n" + record);
        // Streaming the record names the failing case in the test output.
        EXPECT_THROW(ReadUninstallLog(logFile()), SetupError) << record;
    }
    // A log moved to another folder does not speak for the folder it names.
    test::WriteFile(outside() / "unins000.dat", test::ReadFile(logFile()));
    EXPECT_THROW(ReadUninstallLog(outside() / "unins000.dat"), SetupError);
    // With only the valid record the same log reads without error, so the refusals above come from
    // the added records alone.
    writeLog("file\t" + (app() / "ours").string() + "\n");
    EXPECT_NO_THROW(ReadUninstallLog(logFile()));
}

}  // namespace
}  // namespace vexil
