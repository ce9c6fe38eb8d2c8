// Installing a plan and uninstalling it again, in this process: what the installation
// writes, what the uninstaller removes and keeps, and a failure half-way that leaves the
// machine as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "SetupFixture.h"
#include "platform/DesktopEntry.h"
#include "platform/Folders.h"
#include "platform/IdleAgentInstall.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "platform/XScreenSaverSettings.h"
#include "support/FakeCommandRunner.h"
#include "tools/vexilsetup/Installer.h"
#include "tools/vexilsetup/SetupError.h"
#include "tools/vexilsetup/Uninstaller.h"

namespace vexil {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::WriteFile;

// The registry key path that installation is expected to create under both CurrentUser and
// LocalMachine, and that uninstalling must remove from both.
constexpr const char* kKey = "Software\\Quendrel\\My Saver";
// Bytes handed to Install as the uninstaller program; the first test checks they land unchanged in
// app()/unins000 with mode 0755.
constexpr const char* kStub =
    "\x7f"
    "ELF the setup program";

// Each test starts with a source read from a RealBuildLike payload and a plan aimed at the default
// app folder; tests needing another payload or folder build their own plan beside it.
class InstallTest : public test::SetupWorldTest {
  protected:
    void SetUp() override {
        SetupWorldTest::SetUp();
        source_ = ReadSetupSource(test::RealBuildLike().payload());
        // DefaultAppFolder needs the source that was just read, so the source has to be read
        // before the plan can be made.
        plan_ = MakeSetupPlan(source_, DefaultAppFolder(source_));
    }
    // Only the permission bits are kept, so 0755 and 0644 compare directly; the result of stat is
    // not checked, so a missing file yields 0 from the zeroed struct.
    mode_t modeOf(const fs::path& path) {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return st.st_mode & 0777;
    }
    std::string iniValue() {
        return IniFile(root() / "windows/system.INI").readString("boot", "SCRNSAVE.EXE", "<none>");
    }
    SetupSource source_;
    SetupPlan plan_;
};

TEST_F(InstallTest, InstallWritesEverythingAndTheUninstallerTakesItAllBack) {
    // What was there before: another saver in the INI file, the user's XScreenSaver file,
    // their own files beside ours, an older copy of the plugin.
    WriteFile(root() / "windows/system.INI", "[boot]\r\nSCRNSAVE.EXE=old.scr\r\nshell=x\r\n");
    // Before installing: mode random, selected 3 and a single program, Maze; after installing,
    // ours is expected as the second program, selected 1 and mode one; after uninstalling, the
    // file must match these bytes exactly.
    const std::string xscreensaver =
        "mode:\t\trandom\nselected:\t3\nprograms:\t\\\n"
        "\t\"Maze\"  maze -root\t\t\t\t\\n\\\n\nlock:\t\tFalse\n";
    WriteFile(home() / ".xscreensaver", xscreensaver);
    WriteFile(sys() / "other.scr", "another saver");
    // An older copy of the plugin already in place must neither be overwritten by the installation
    // nor be removed by the uninstaller.
    WriteFile(sys() / "libvexilpassword.so", "older plugin");
    WriteFile(app() / "sample/mine.jpg", "the user's own");

    Install(plan_, kStub);

    EXPECT_EQ(ReadFile(sys() / "My Saver.scr"), test::FakeSaverBytes());
    EXPECT_EQ(modeOf(sys() / "My Saver.scr"), 0755u);
    EXPECT_EQ(ReadFile(app() / "sample/sun.jpg"), "sun picture");
    EXPECT_EQ(modeOf(app() / "sample/sun.jpg"), 0644u);
    EXPECT_EQ(ReadFile(sys() / "libvexilpassword.so"), "older plugin");  // kept as it was
    EXPECT_EQ(ReadFile(app() / "unins000"), kStub);
    EXPECT_EQ(modeOf(app() / "unins000"), 0755u);
    auto key = Registry::openKey(RegistryRoot::CurrentUser, kKey);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->readString(""), app().string());
    EXPECT_TRUE(Registry::keyExists(RegistryRoot::LocalMachine, kKey));
    // The INI value is expected to be the shortened saver name, not the long "My Saver.scr".
    EXPECT_EQ(iniValue(), (sys() / "MySave~1.scr").string());
    const MenuFolder menu = MenuFolderFor("My Saver");
    for (const fs::path& launcher :
         {menu.entriesFolder / "My Saver.desktop", menu.entriesFolder / "Uninstall.desktop",
          menu.entriesFolder / "Readme.desktop", Folders::desktop() / "My Saver.desktop",
          app() / "My Saver.desktop", menu.menuFile, menu.directoryFile})
        EXPECT_TRUE(fs::exists(launcher)) << launcher;
    EXPECT_NE(ReadFile(menu.entriesFolder / "Readme.desktop").find("xdg-open"), std::string::npos);
    const auto programs = ReadXScreenSaverPrograms(home() / ".xscreensaver");
    ASSERT_EQ(programs.size(), 2u);
    EXPECT_EQ(programs[1].label, "My Saver");
    // Two programs with ours at index 1, so selected 1 picks ours while Maze stays in the list.
    EXPECT_EQ(ReadXScreenSaverValue(home() / ".xscreensaver", "selected"), "1");
    EXPECT_EQ(ReadXScreenSaverValue(home() / ".xscreensaver", "mode"), "one");

    const UninstallLog log = ReadUninstallLog(app() / "unins000.dat");
    EXPECT_EQ(log.appName, "My Saver");
    // Uninstall returns a message; an empty English text means it reported nothing left behind.
    EXPECT_EQ(EnglishText(Uninstall(log, app() / "unins000.dat")), "");

    // writtenFiles gives paths below the fixture's home and root folders, sorted; the shared
    // catalogue VexilSaver.001 stays although the installation created it, and system.INI stays
    // with the earlier value restored.
    const std::vector<std::string> expectedLeft = {"home/.xscreensaver",
                                                   "root/Program Files/My Saver/sample/mine.jpg",
                                                   "root/windows/system.INI",
                                                   "root/windows/system32/VexilSaver.001",
                                                   "root/windows/system32/libvexilpassword.so",
                                                   "root/windows/system32/other.scr"};
    EXPECT_EQ(writtenFiles(), expectedLeft);
    EXPECT_EQ(ReadFile(home() / ".xscreensaver"), xscreensaver);
    EXPECT_EQ(iniValue(), "old.scr");
    EXPECT_FALSE(Registry::keyExists(RegistryRoot::CurrentUser, kKey));
    EXPECT_FALSE(Registry::keyExists(RegistryRoot::LocalMachine, kKey));
    EXPECT_FALSE(fs::exists(menu.entriesFolder));
    EXPECT_TRUE(fs::exists(app() / "sample"));  // the user's file keeps its folder
}

// Nothing of the user is in the app folder here, so uninstalling removes the folder; an INI value
// changed after installing is not ours any more and is kept.
TEST_F(InstallTest, AnEmptiedAppFolderGoesAndAChangedIniValueStays) {
    Install(plan_, kStub);
    IniFile ini(root() / "windows/system.INI");
    // The new value only counts once flush has put it on disk, so that must succeed before the
    // uninstaller runs.
    ini.writeString("boot", "SCRNSAVE.EXE", "chosen since.scr");
    ASSERT_TRUE(ini.flush());
    EXPECT_TRUE(
        Uninstall(ReadUninstallLog(app() / "unins000.dat"), app() / "unins000.dat").empty());
    EXPECT_FALSE(fs::exists(app()));
    EXPECT_EQ(iniValue(), "chosen since.scr");
    // The XScreenSaver file did not exist: it was created and goes again.
    EXPECT_FALSE(fs::exists(home() / ".xscreensaver"));
}

TEST_F(InstallTest, OneUninstallUndoesTwoInstallationsIntoTheSameFolder) {
    WriteFile(root() / "windows/system.INI", "[boot]\r\nSCRNSAVE.EXE=old.scr\r\n");
    const std::string xscreensaver =
        "mode:\t\trandom\nprograms:\t\\\n"
        "\t\"Maze\"  maze -root\t\t\t\t\\n\\\n\nlock:\t\tFalse\n";
    WriteFile(home() / ".xscreensaver", xscreensaver);
    // Snapshot of the world before either installation; a single uninstall should return to it,
    // plus the two shared system files.
    const std::vector<std::string> before = writtenFiles();
    Install(plan_, kStub);
    // The second version has no icon any more.
    test::ScriptParts parts = test::RealBuildLike();
    // Dropping the last files line removes the icon from the second version's payload.
    parts.files.pop_back();
    const SetupSource second = ReadSetupSource(parts.payload());
    // The plan is aimed at app() rather than the default folder, so that both versions share one
    // folder and one uninstall log.
    Install(MakeSetupPlan(second, app()), kStub);
    // The second installation does not delete the first one's icon, so the single uninstall must
    // also remove it.
    ASSERT_TRUE(fs::exists(app() / "icon.ico"));

    EXPECT_TRUE(
        Uninstall(ReadUninstallLog(app() / "unins000.dat"), app() / "unins000.dat").empty());
    std::vector<std::string> kept = before;
    kept.push_back("root/windows/system32/VexilSaver.001");
    kept.push_back("root/windows/system32/libvexilpassword.so");
    // writtenFiles is sorted, so the extended list has to be sorted as well before comparing.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(writtenFiles(), kept);
    EXPECT_EQ(iniValue(), "old.scr");
    EXPECT_EQ(ReadFile(home() / ".xscreensaver"), xscreensaver);
}

// Two savers with music share the MP3 library of the system folder: it goes with the last
// of them, and never when it was there before either (the builder's own copy).
TEST_F(InstallTest, ASharedFileStaysUntilItsLastUserIsUninstalled) {
    // Builds a saver named name: every "My Saver" in the script lines and the file names is
    // replaced, and a sharedfile line for the MP3 library is added to the payload.
    const auto saver = [](const std::string& name) {
        const auto renamed = [&name](std::string text) {
            // 8 is the length of "My Saver"; each pass replaces the first match that is left, e.g.
            // "My Saver.scr" becomes "First.scr".
            for (size_t at; (at = text.find("My Saver")) != std::string::npos;)
                text.replace(at, 8, name);
            return text;
        };
        test::ScriptParts parts = test::RealBuildLike();
        for (std::string& line : parts.head) line = renamed(line);
        for (std::string& line : parts.tail) line = renamed(line);
        for (test::FilesLine& line : parts.files) {
            line.text = renamed(line.text);
            for (PayloadFile& file : line.files) file.name = renamed(file.name);
        }
        parts.files.push_back(
            {"Source:\"/home/maker/sys/libmpegdll.so\"; DestDir: \"{sys}\\\"; flags: sharedfile",
             {{"libmpegdll.so", "mp3 library"}}});
        return ReadSetupSource(parts.payload());
    };
    const SetupSource first = saver("First"), second = saver("Second");
    const fs::path library = sys() / "libmpegdll.so";
    // The plan's app folder is returned, because each saver's uninstall log is read from its own
    // folder.
    const auto install = [](const SetupSource& source) {
        const SetupPlan plan = MakeSetupPlan(source, DefaultAppFolder(source));
        Install(plan, kStub);
        return plan.appFolder;
    };
    const auto uninstall = [](const fs::path& appFolder) {
        return Uninstall(ReadUninstallLog(appFolder / "unins000.dat"), appFolder / "unins000.dat");
    };
    // Both passes run in the same world; the first ends with the library removed, so the second
    // starts clean and writes the builder's copy first.
    for (const bool presentBefore : {false, true}) {
        SCOPED_TRACE(presentBefore ? "present before" : "absent before");
        if (presentBefore) WriteFile(library, "the builder's own");
        const fs::path firstApp = install(first);
        const fs::path secondApp = install(second);
        install(first);  // a reinstallation is no new user

        EXPECT_EQ(EnglishText(uninstall(firstApp)), "");
        // With the builder's copy there, the content is still "mp3 library": the installation
        // replaced it, and the first uninstall keeps it.
        EXPECT_EQ(ReadFile(library), "mp3 library") << "the second saver still plays music";
        EXPECT_TRUE(fs::exists(sys() / "Second.scr"));
        EXPECT_EQ(EnglishText(uninstall(secondApp)), "");
        EXPECT_EQ(fs::exists(library), presentBefore);
        // The user found before stays counted.
        EXPECT_EQ(SharedFileUsers(library), presentBefore ? std::optional(1) : std::nullopt);
    }
}

// Without XScreenSaver the idle agent, carried along, starts the saver: its choice and
// autostart entry are set, and the uninstaller puts back what was there, unless another
// saver was chosen since.
TEST_F(InstallTest, WithoutXScreenSaverTheIdleAgentStartsTheSaverUntilUninstalled) {
    test::ScriptParts parts = test::RealBuildLike();
    parts.files.push_back(test::IdleAgentLine("#!/bin/sh\n"));
    const SetupSource source = ReadSetupSource(parts.payload());
    SetupPlan plan = MakeSetupPlan(source, app());
    const fs::path agent = sys() / "vexil-idle", saver = sys() / "My Saver.scr";
    // The payload's agent line puts the agent into the system folder.
    EXPECT_EQ(plan.idleAgent, agent);
    EXPECT_FALSE(plan.usesIdleAgent());  // XScreenSaver unless the session says otherwise
    // The host is forced to the agent here; the plan's own default is XScreenSaver.
    plan.saverHost = SaverHost::IdleAgent;
    // plan_ has no agent line, so even with the agent chosen as host it keeps XScreenSaver.
    plan_.saverHost = SaverHost::IdleAgent;
    EXPECT_FALSE(plan_.usesIdleAgent()) << "a setup without the agent keeps XScreenSaver";
    const fs::path entry = home() / ".config/autostart/vexil-idle.desktop";
    const std::string oldEntry = "[Desktop Entry]\nExec=/old/vexil-idle\n";

    for (const bool otherSetSince : {false, true}) {
        SCOPED_TRACE(otherSetSince ? "another saver set since" : "ours to the end");
        // Each pass starts from an older saver chosen at 120 seconds and an existing autostart
        // entry, which the uninstaller must put back when nothing changed them since.
        WriteFile(sys() / "Old.scr", "an older saver");
        ASSERT_TRUE(WriteIdleAgentChoice({sys() / "Old.scr", 120}));
        WriteFile(entry, oldEntry);
        const std::vector<std::string> before = writtenFiles();

        Install(plan, kStub);
        EXPECT_EQ(modeOf(agent), 0755u);
        EXPECT_EQ(SharedFileUsers(agent), 1);
        auto choice = ReadIdleAgentChoice();
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->saver, saver);
        // The installation replaces the saver but keeps the user's idle time.
        EXPECT_EQ(choice->afterSeconds, 120);  // the user's idle time stays
        EXPECT_NE(ReadFile(entry).find("\nExec=" + agent.string() + "\n"), std::string::npos);
        EXPECT_FALSE(fs::exists(home() / ".xscreensaver"));

        test::FakeCommandRunner runner;
        runner.installed = {agent.string()};
        // 120 seconds from the earlier choice appear as "2 minutes" in the message; the runner is
        // told the agent is installed and must record just one start of it.
        EXPECT_EQ(EnglishText(StartSaverHost(plan, runner, {true, "GNOME", false})),
                  "My Saver starts after 2 minutes of idle time through the vexil idle agent "
                  "(GNOME on Wayland runs no XScreenSaver). Keep that time shorter than the "
                  "desktop's screen blank time; the idle time is set in " +
                      (home() / ".config/vexil/idle.ini").string() + ".");
        EXPECT_EQ(runner.lines(), std::vector<std::string>{"start " + agent.string()});

        // Another installation of the agent chooses Old.scr at 60 seconds from another path, so
        // the settings and autostart entry are no longer ours when uninstalling.
        if (otherSetSince) InstallIdleAgent({sys() / "Old.scr", 60}, "/opt/other/vexil-idle");
        // Snapshots of what the other installation wrote, compared after uninstalling to show they
        // were left alone.
        const std::string settingsThen = ReadFile(home() / ".config/vexil/idle.ini");
        const std::string entryThen = ReadFile(entry);
        EXPECT_TRUE(
            Uninstall(ReadUninstallLog(app() / "unins000.dat"), app() / "unins000.dat").empty());
        EXPECT_FALSE(fs::exists(agent));
        EXPECT_EQ(ReadFile(entry), otherSetSince ? entryThen : oldEntry);
        choice = ReadIdleAgentChoice();
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->saver, sys() / "Old.scr");
        // Without another choice since, the earlier 120 seconds come back; with one, its 60
        // seconds stay.
        EXPECT_EQ(choice->afterSeconds, otherSetSince ? 60 : 120);
        if (otherSetSince) {
            EXPECT_EQ(ReadFile(home() / ".config/vexil/idle.ini"), settingsThen);
        } else {
            // The shared catalogue and plugin stay, and system.INI, emptied of ours.
            std::vector<std::string> kept = before;
            // system.INI did not exist before this test; the installation creates it and it stays,
            // emptied of our value, together with the shared catalogue and the plugin.
            for (const char* file :
                 {"root/windows/system.INI", "root/windows/system32/VexilSaver.001",
                  "root/windows/system32/libvexilpassword.so"})
                kept.push_back(file);
            std::sort(kept.begin(), kept.end());
            EXPECT_EQ(writtenFiles(), kept);
        }
    }
}

TEST_F(InstallTest, AFailureHalfWayUndoesEverythingWritten) {
    WriteFile(sys() / "My Saver.002", "the settings of an earlier install");
    WriteFile(home() / ".xscreensaver", "mode:\t\toff\n");
    // A directory in place of system.INI makes the INI step fail after earlier steps have already
    // written files.
    fs::create_directories(root() / "windows/system.INI");  // the INI step cannot write
    // Keys that existed before must survive the rollback, which is why they are part of the world
    // before installing.
    Registry::createKey(RegistryRoot::CurrentUser, "Software\\Other");
    Registry::createKey(RegistryRoot::LocalMachine, "Software\\Other");
    const std::vector<std::string> before = writtenFiles();

    try {
        Install(plan_, kStub);
        // Reaching this line means Install did not throw, which counts as a failure.
        ADD_FAILURE() << "installed";
    } catch (const SetupError& error) {
        // The error text has to name system.INI, the file the failing step could not write.
        EXPECT_NE(std::string(error.what()).find("system.INI"), std::string::npos) << error.what();
    }
    EXPECT_EQ(writtenFiles(), before);
    // A file the installation would have replaced gets its earlier content back.
    EXPECT_EQ(ReadFile(sys() / "My Saver.002"), "the settings of an earlier install");
    EXPECT_FALSE(fs::exists(app()));
    EXPECT_FALSE(Registry::keyExists(RegistryRoot::CurrentUser, kKey));
    EXPECT_FALSE(Registry::keyExists(RegistryRoot::LocalMachine, kKey));
    // No dot-prefixed file may remain in the system folder after the rollback.
    for (const auto& item : fs::directory_iterator(sys()))
        EXPECT_FALSE(item.path().filename().string().starts_with(".")) << item.path();
}

}  // namespace
}  // namespace vexil
