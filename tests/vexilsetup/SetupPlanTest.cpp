// The plan of an installation: where each entry of a built script goes, and the entries
// that are refused before anything is written.
#include <gtest/gtest.h>

#include "SetupFixture.h"
#include "platform/Folders.h"
#include "tools/vexilsetup/SetupError.h"
#include "tools/vexilsetup/SetupPlan.h"

namespace vexil {
namespace {

namespace fs = std::filesystem;

class SetupPlanTest : public test::SetupWorldTest {
  protected:
    // Reads the payload of `parts` into `source_` and plans it, into `folder` when one is given
    // and otherwise into the script's own default folder; each call replaces the source kept from
    // the call before.
    SetupPlan planOf(const test::ScriptParts& parts, std::optional<fs::path> folder = {}) {
        source_ = ReadSetupSource(parts.payload());
        return MakeSetupPlan(source_, folder ? *folder : DefaultAppFolder(source_));
    }
    SetupSource source_;
};

// The whole built script is planned in one pass, so every section's entries are checked against
// where they end up under root and home.
TEST_F(SetupPlanTest, EveryEntryOfABuiltScriptHasItsPlace) {
    const SetupPlan plan = planOf(test::RealBuildLike());
    EXPECT_EQ(plan.appFolder, app());
    // Collecting target, mode and uninstall flag as tuples compares all planned files at once, in
    // planning order.
    std::vector<std::tuple<fs::path, mode_t, bool>> files;
    for (const PlannedFile& file : plan.files)
        files.emplace_back(file.target, file.mode, file.uninstall);
    // The six [Files] entries come in script order, then the runtime library, planned into {sys}.
    // Only the saver and the library are executable (0755). VexilSaver.001 carries
    // uninsneveruninstall and the library is never uninstalled either, so both have false.
    const std::vector<std::tuple<fs::path, mode_t, bool>> expected = {
        {sys() / "My Saver.scr", 0755, true},        {app() / "sample/sun.jpg", 0644, true},
        {app() / "Readme.txt", 0644, true},          {sys() / "My Saver.002", 0644, true},
        {sys() / "VexilSaver.001", 0644, false},     {app() / "icon.ico", 0644, true},
        {sys() / "libvexilpassword.so", 0755, false}};
    EXPECT_EQ(files, expected);
    // The last planned file is the runtime library, which is written only when no file is there
    // yet.
    EXPECT_TRUE(plan.files.back().onlyIfAbsent);

    // Both [Registry] lines are planned; only the HKLM one is checked in full here, and the HKCU
    // one is checked in the next test.
    ASSERT_EQ(plan.registry.size(), 2u);
    EXPECT_EQ(plan.registry[0].root, RegistryRoot::LocalMachine);
    EXPECT_EQ(plan.registry[0].subkey, "Software\\Quendrel\\My Saver");
    EXPECT_EQ(plan.registry[0].data, app().string());
    EXPECT_TRUE(plan.registry[0].deleteKeyOnUninstall);
    ASSERT_EQ(plan.ini.size(), 1u);
    // {win} resolves to root/windows, so the script's system.INI lands there.
    EXPECT_EQ(plan.ini[0].file, root() / "windows/system.INI");
    // The INI value "{sys}\MySave~1.scr" is resolved to a path under sys(), just as a file target
    // is.
    EXPECT_EQ(plan.ini[0].value, (sys() / "MySave~1.scr").string());

    // The saver program is the .scr entry's target, and the readme is the entry carrying the
    // isreadme flag.
    EXPECT_EQ(plan.saverProgram, sys() / "My Saver.scr");
    EXPECT_EQ(plan.readme, app() / "Readme.txt");
    ASSERT_TRUE(plan.menu);
    // Each of the five [Icons] lines becomes one launcher, in script order.
    ASSERT_EQ(plan.launchers.size(), 5u);
    const PlannedLauncher& inMenu = plan.launchers[0];
    // A {group} launcher goes into the menu folder's entries and takes its category.
    EXPECT_EQ(inMenu.folder, plan.menu->entriesFolder);
    EXPECT_EQ(inMenu.launcher.category, plan.menu->category);
    EXPECT_EQ(inMenu.launcher.program, sys() / "My Saver.scr");
    EXPECT_EQ(plan.launchers[1].launcher.program, app() / "unins000");
    // {userdesktop} resolves to the desktop folder of the session's home.
    EXPECT_EQ(plan.launchers[2].folder, Folders::desktop());
    EXPECT_EQ(plan.launchers[2].launcher.icon, app() / "icon.ico");
    EXPECT_EQ(plan.launchers[3].folder, app());
    // "readme.txt" names the installed "Readme.txt"; a text file opens through xdg-open.
    EXPECT_EQ(plan.launchers[4].launcher.program, "xdg-open");
    EXPECT_EQ(plan.launchers[4].launcher.arguments,
              std::vector<std::string>{(app() / "Readme.txt").string()});

    // The single [Run] line keeps its parameters, its description and both its flags.
    ASSERT_EQ(plan.runs.size(), 1u);
    EXPECT_EQ(plan.runs[0].program, sys() / "My Saver.scr");
    EXPECT_EQ(plan.runs[0].arguments, std::vector<std::string>{"Execute"});
    EXPECT_EQ(plan.runs[0].description, "Run Screensaver");
    EXPECT_TRUE(plan.runs[0].postInstall && plan.runs[0].skipIfSilent);
}

// When a folder is chosen, every {app} value follows it: file targets, registry data and the
// uninstaller's path.
TEST_F(SetupPlanTest, AnotherFolderMovesEveryAppValue) {
    const SetupPlan plan = planOf(test::RealBuildLike(), home() / "Savers/Mine");
    // files[1] is the sun.jpg entry with DestDir {app}\sample.
    EXPECT_EQ(plan.files[1].target, home() / "Savers/Mine/sample/sun.jpg");
    // registry[1] is the HKCU line, whose ValueData is {app}.
    EXPECT_EQ(plan.registry[1].data, (home() / "Savers/Mine").string());
    EXPECT_EQ(plan.uninstaller(), home() / "Savers/Mine/unins000");
}

// A picture's own name is its DestName; a colon in it is an ordinary character here.
TEST_F(SetupPlanTest, AColonIsPartOfAName) {
    test::ScriptParts parts = test::RealBuildLike();
    test::FilesLine& picture = parts.files[1];
    // Only the DestName text is replaced, so the entry still goes into {app}\sample.
    picture.text.replace(picture.text.find("destname: \"sun.jpg\""), 20, "destname: \"12:30.jpg\"");
    // The payload file is renamed to match, so the payload still fits the changed script.
    picture.files[0].name = "12:30.jpg";
    EXPECT_EQ(planOf(parts).files[1].target, app() / "sample/12:30.jpg");
}

// Each case changes one script line or adds a section, and planning must throw a SetupError whose
// message contains `mentions`.
TEST_F(SetupPlanTest, EntriesThatLeaveTheirFolderAreRefusedNamingThem) {
    struct Case {
        const char* name;
        std::string files0;     // replaces the first [Files] line ("" keeps it)
        std::string extraTail;  // added at the end of the script
        const char* mentions;   // in the message
    };
    const Case cases[] = {
        {"DestName up two folders", "Source:\"x\"; DestDir: \"{sys}\\\"; DestName: \"../../evil\"",
         "", "../../evil"},
        {"DestName with backslashes up",
         "Source:\"x\"; DestDir: \"{sys}\\\"; DestName: \"..\\..\\evil\"", "", "evil"},
        {"absolute DestName", "Source:\"x\"; DestDir: \"{sys}\\\"; DestName: \"/tmp/evil\"", "",
         "/tmp/evil"},
        {"DestDir up", "Source:\"x\"; DestDir: \"{app}\\..\\..\"; DestName: \"evil\"", "",
         "leaves"},
        {"DestDir without a constant", "Source:\"x\"; DestDir: \"/tmp\"; DestName: \"evil\"", "",
         "folder constant"},
        {"unknown constant", "Source:\"x\"; DestDir: \"{tmp}\\\"; DestName: \"evil\"", "", "{tmp}"},
        {"INI file up", "",
         "[INI]\r\nFilename: \"{win}\\..\\..\\evil.ini\"; Section: \"a\"; Key: "
         "\"b\"; String: \"c\"",
         "evil.ini"},
        {"launcher up", "", "[Icons]\r\nName: \"{userdesktop}\\..\\evil\"; Filename: \"{app}\\x\"",
         "evil"},
        {"launcher in a sub-folder", "",
         "[Icons]\r\nName: \"{group}\\sub\\evil\"; Filename: \"{app}\\x\"", "one name"},
    };
    for (const Case& c : cases) {
        test::ScriptParts parts = test::RealBuildLike();
        // files[0] is the saver's line; its Source path is never read, so "x" serves.
        if (!c.files0.empty()) parts.files[0].text = c.files0;
        // The extra text adds a whole section after [Icons], with CR LF between its lines as in
        // the rest of the script.
        if (!c.extraTail.empty()) parts.tail.push_back(c.extraTail);
        try {
            planOf(parts);
            // Control reaches this only if planning returned without throwing.
            ADD_FAILURE() << c.name << ": not refused";
        } catch (const SetupError& error) {
            EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos)
                << c.name << ": " << error.what();
        }
    }
    // Planning, whether refused or not, writes nothing under root or home.
    EXPECT_EQ(writtenFiles(), std::vector<std::string>{});
}

// A planned target that passes through a link leading out of its folder is refused, both for a
// folder inside {app} and for the INI file itself.
TEST_F(SetupPlanTest, ALinkOutOfTheFolderIsRefused) {
    fs::create_directories(app());
    fs::create_directory_symlink(outside(), app() / "sample");
    EXPECT_THROW(planOf(test::RealBuildLike()), SetupError);
    // The first link is removed, so the second throw can come only from the INI link.
    fs::remove(app() / "sample");
    fs::create_symlink(outside() / "evil.INI", root() / "windows/system.INI");
    EXPECT_THROW(planOf(test::RealBuildLike()), SetupError);
}

// Refused folders: a system folder, a relative path, the home folder itself, the Windows root, the
// home folder's parent and a folder beside home.
TEST_F(SetupPlanTest, AFolderOutsideTheUsersOwnIsRefused) {
    for (const fs::path& folder : {fs::path("/usr/share/My Saver"), fs::path("relative/folder"),
                                   home(), root(), home() / "..", outside() / "x"})
        EXPECT_THROW(planOf(test::RealBuildLike(), folder), SetupError) << folder;
}

// Reading the payload refuses files that no script entry accounts for; only the last case gets
// through reading and is refused by the plan.
TEST_F(SetupPlanTest, APayloadThatDoesNotFitTheScriptIsRefused) {
    const auto refused = [](std::vector<PayloadFile> payload) {
        EXPECT_THROW(ReadSetupSource(std::move(payload)), SetupError);
    };
    test::ScriptParts parts = test::RealBuildLike();
    std::vector<PayloadFile> payload = parts.payload();
    // The first payload file is setup.iss, so this payload has no script.
    refused({payload.begin() + 1, payload.end()});  // no script
    std::vector<PayloadFile> extra = payload;
    extra.push_back({"files/2/evil", "x"});  // line 2 is a directive
    refused(extra);
    extra = payload;
    // Payload names must lie under files/ or runtime/, and any other top-level name is refused.
    extra.push_back({"elsewhere/evil", "x"});
    refused(extra);
    extra = payload;
    // Runtime files are stored flat, so a sub-folder under runtime/ is refused.
    extra.push_back({"runtime/sub/evil.so", "x"});
    refused(extra);
    // Two files for an entry with one DestName.
    extra = payload;
    extra.push_back({"files/" + std::to_string(parts.filesLineOf("sun.jpg")) + "/moon.jpg", "x"});
    source_ = ReadSetupSource(extra);
    EXPECT_THROW(MakeSetupPlan(source_, DefaultAppFolder(source_)), SetupError);
}

}  // namespace
}  // namespace vexil
