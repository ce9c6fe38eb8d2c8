/*
 * Checks the naming rules of a build: a typed saver name or the output file's base name becomes
 * the saver's name, ".run" is added to the setup file, an 8.3 short name is cut, and
 * MakeBuildNames combines these with the build folders. SaverName takes a number source as its
 * third argument; the cases here pass fortyTwo.
 */
#include "build/SaverNames.h"

#include <gtest/gtest.h>

#include "build/BuildInputs.h"
#include "platform/IniFile.h"
#include "support/TempFolder.h"

namespace vexil {
namespace {

// Answers 42 only for 100, so the expected names below that end in "42" show SaverName asked it
// for 100.
int fortyTwo(int n) {
    return n == 100 ? 42 : -1;
}

// Typed names are trimmed and lose the characters a file name cannot hold. An empty or blank name
// falls back to the setup file's base name. "..", or nothing left, gives "". A name equal to
// "VexilSaver" in any letter case gets the number appended, while "VexilSaver2" does not.
TEST(SaverName, Rules) {
    struct Case {
        const char* typed;
        const char* setup;
        const char* name;
    } cases[] = {
        {"  My:Saver?  ", "/out/Setup.run", "MySaver"},
        {"", "/out/Garden.run", "Garden"},
        {"   ", "/out/Garden.run", "Garden"},
        {"a\\b/c:d*e?f\"g<h>i|j", "/out/x.run", "abcdefghij"},
        {"Two\r\nLines\t", "/out/x.run", "TwoLines"},
        {"{pf};x", "/out/x.run", "{pf};x"},  // legal in a file name; the script escapes it
        {"..", "/out/x.run", ""},
        {"", "/out/:?.run", ""},
        {"VexilSaver", "/out/x.run", "VexilSaver42"},
        {"vexilSAVER", "/out/x.run", "vexilSAVER42"},
        {"", "/out/vexilsaver.run", "vexilsaver42"},
        {"VexilSaver2", "/out/x.run", "VexilSaver2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SaverName(c.typed, c.setup, fortyTwo), c.name) << c.typed << " / " << c.setup;
}

TEST(SaverName, SetupFileAndBaseName) {
    // ".run" is added unless the name already ends in it, in any case; ".exe" is kept and ".run"
    // goes after it.
    EXPECT_EQ(SetupFileName("/out/Garden"), "/out/Garden.run");
    EXPECT_EQ(SetupFileName("/out/Garden.RUN"), "/out/Garden.RUN");
    EXPECT_EQ(SetupFileName("/out/Garden.exe"), "/out/Garden.exe.run");
    EXPECT_EQ(FileBaseName("/out/Garden.run"), "Garden");
    // Backslash separators count too, and the last extension is dropped.
    EXPECT_EQ(FileBaseName("C:\\Out\\Garden.exe"), "Garden");
    EXPECT_EQ(FileBaseName("/out/Garden"), "Garden");
}

// A name of at most eight characters before ".scr", with no spaces, stays as it is. Otherwise the
// folder and spaces go and the first six characters take "~1", e.g. "Seasons2008" gives
// "Season~1".
TEST(ShortSaverName, Rules) {
    const std::pair<const char*, const char*> cases[] = {
        {"Garden.scr", "Garden.scr"},
        {"Summer Garden.scr", "Summer~1.scr"},
        {"Seasons2008.scr", "Season~1.scr"},
        {"My Saver.scr", "MySave~1.scr"},
        {"Eight888.scr", "Eight888.scr"},
        {"A B.scr", "AB~1.scr"},
        {"/sys/Long name here.scr", "Longna~1.scr"},
        {"Blümchenwiese.scr", "Blümch~1.scr"},  // cut between characters, not bytes
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(ShortSaverName(name), expected) << name;
}

class BuildNamesTest : public test::TempFolderTest {};

TEST_F(BuildNamesTest, FromTypedNameOrOutputFile) {
    TSaverSetting setting;
    IniFile ini(dir() / "VexilPro.002");
    // Changing setting after this still changes what MakeBuildNames sees, so the inputs refer to
    // setting rather than holding a copy.
    BuildInputs in{setting, ini};
    in.folders = BuildFolders::ForBuilder(dir(), dir());
    in.outputFile = dir() / "out" / "Garden";

    // With no BuildName the name comes from the output file "Garden"; the settings file goes in
    // the Compile folder as "<name>.002".
    BuildNames names = MakeBuildNames(in);
    EXPECT_EQ(names.saverName, "Garden");
    EXPECT_EQ(names.saverFileName, "Garden.scr");
    EXPECT_EQ(names.outputFile, dir() / "out" / "Garden.run");
    EXPECT_EQ(names.buildSettingsFile, dir() / "Compile" / "Garden.002");

    setting.BuildName = " My Saver ";
    names = MakeBuildNames(in);
    // Only the outer spaces go; the inner one stays in both names.
    EXPECT_EQ(names.saverName, "My Saver");
    EXPECT_EQ(names.buildSettingsFile, dir() / "Compile" / "My Saver.002");

    // Nothing is left after the illegal characters are removed, so no name can be made.
    setting.BuildName = "*?";
    EXPECT_THROW(MakeBuildNames(in), BuildError);
}

}  // namespace
}  // namespace vexil
