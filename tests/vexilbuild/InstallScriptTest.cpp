// The compiler's reader of the installer script: everything the build writes is read
// back field for field, and every line it cannot understand is refused with its number.
#include <gtest/gtest.h>

#include "build/BuildFixture.h"
#include "tools/vexilbuild/InstallScript.h"

namespace vexil {
namespace {

// The fixture adds nothing of its own; list, make, setting and inputs below come from
// test::BuildFixture.
class InstallScriptTest : public test::BuildFixture {};

// A build with every kind of line, read back: each line of the script lands in its section
// with the values the build meant, quotes and braces undone.
TEST_F(InstallScriptTest, ReadsEveryLineTheBuildWrites) {
    // A quote and a pair of braces in the file names drive the escaping that the quoted and braced
    // checks look for below.
    list(ListKind::Pictures, {{make("pics/sun \"bright\".jpg")}, {make("pics/{moon}.jpg")}});
    list(ListKind::Music, {{make("music/song.mp3")}});
    setting.Build_ReadmeText = "Read$$me";
    setting.Build_ShowInstallLicense = 1;
    setting.Build_LicenseText = "Line 1$$Line 2";
    setting.IconFile = make("icon.ico");
    const BuildResult result = BuildInstallerScript(inputs(SaverKind::Image));
    std::string text;
    // The build returns separate lines, so they are joined with CRLF to give the parser one text,
    // as if read from a file.
    for (const std::string& line : result.script) text += line + "\r\n";

    const InstallScript script = ParseInstallScript(text);
    EXPECT_EQ(script.directive("appname"), "My Saver");
    EXPECT_EQ(script.directive("outputbasefilename"), "Setup");
    EXPECT_FALSE(script.directive("licensefile").empty());
    EXPECT_EQ(script.registry.size(), 2u);
    EXPECT_EQ(script.ini.size(), 1u);
    EXPECT_EQ(script.ini[0].field("key"), "SCRNSAVE.EXE");
    ASSERT_EQ(script.run.size(), 1u);
    EXPECT_TRUE(script.run[0].flag("postinstall"));
    EXPECT_TRUE(script.run[0].flag("SkipIfSilent"));
    EXPECT_FALSE(script.icons.empty());

    // Each content file's source names the real file, the odd names intact. (The saver
    // program, the catalogue and the MP3 library come from the installation.)
    bool quoted = false, braced = false, readme = false;
    for (const ScriptEntry& file : script.files) {
        const std::string& source = file.field("source");
        EXPECT_FALSE(file.field("destdir").empty()) << "line " << file.line;
        // No constants are given here, so any {name} left in a source would throw, as the refusing
        // test shows for {tmp}. A doubled brace still comes out as a single one.
        const std::string path = ExpandConstants(source, {}, file.line);
        // Only these files were made by the test, so only they are looked for on disk.
        if (path.find("/pics/") != std::string::npos || path.find("/music/") != std::string::npos) {
            EXPECT_TRUE(std::filesystem::exists(path)) << path;
        }
        quoted = quoted || source.find("sun \"bright\"") != std::string::npos ||
                 file.field("destname").find("sun \"bright\"") != std::string::npos;
        // Fields are read raw, so the brace is still doubled here.
        braced = braced || source.find("{{moon}") != std::string::npos ||
                 file.field("destname").find("{{moon}") != std::string::npos;
        readme = readme || file.flag("isreadme");
    }
    EXPECT_TRUE(quoted);
    EXPECT_TRUE(braced) << "braces stay escaped until the constants are expanded";
    EXPECT_TRUE(readme);
    const std::map<std::string, std::string> constants = {{"app", "/a"}};
    // Worked example: "{app}/{{moon}.jpg" with app=/a. {app} becomes "/a" and "{{" collapses to
    // "{", giving "/a/{moon}.jpg".
    EXPECT_EQ(ExpandConstants("{app}/{{moon}.jpg", constants, 1), "/a/{moon}.jpg");
}

TEST_F(InstallScriptTest, RefusesWhatItCannotReadWithTheLineNumber) {
    struct Case {
        const char* text;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"AppName=x\n", 1, "before the first section"},
        {"\xEF\xBB\xBF\xEF\xBB\xBF[Setup]\n", 1, "before the first section"},
        {"\xEF\xBB\xBF[Setup]\nAppName=x\nColour=red\n", 3, "unknown directive"},
        {"[Setup]\nAppName=x\nColour=red\n", 3, "unknown directive"},
        {"[Setup]\nAppName x\n", 2, "Name=Value"},
        {"[Setup]\n[Tasks]\n", 2, "unknown section"},
        {"[Files\n", 1, "not closed"},
        {"[Files]\nSource: \"a; DestDir: b\n", 2, "quoted value is not closed"},
        {"[Files]\nSource: a; Target: b\n", 2, "unknown field"},
        {"[Files]\nSource: a; Source: b\n", 2, "given twice"},
        {"[Files]\nSource a\n", 2, "Field: value"},
        {"[Icons]\r\n; a comment\r\n\r\nName: \"x\" y; Filename: z\r\n", 4, "after a quoted value"},
    };
    // An exception other than ScriptError is not caught, so it escapes and fails the test.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ParseInstallScript(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.line(), c.line);
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    const std::map<std::string, std::string> constants = {{"app", "/a"}};
    // Errors are raised for a constant missing from the map and for a brace never closed, each
    // with the line number passed in.
    EXPECT_THROW(ExpandConstants("{tmp}/x", constants, 7), ScriptError);
    EXPECT_THROW(ExpandConstants("{app", constants, 7), ScriptError);
}

// This test has no fixture, only the parser. Section, directive, field and flag names match in any
// case, and spaces around "=", ":" and ";" are dropped.
TEST(InstallScript, ValuesQuotedOrBareNamesInAnyCase) {
    const InstallScript script = ParseInstallScript(
        "[SETUP]\r\nappname = \"Say \"\"hi\"\"\"\r\nDisableDirPage=yes\r\n"
        "[files]\r\nSOURCE:\"/p/a b.jpg\"; destdir: \"{app}\\sample\\\" ; Flags: IsReadme\r\n");
    // Inside a quoted value a doubled quote stands for one quote.
    EXPECT_EQ(script.directive("appname"), "Say \"hi\"");
    EXPECT_TRUE(script.yes("disabledirpage"));
    // A directive the script never sets reads as not yes.
    EXPECT_FALSE(script.yes("disablereadypage"));
    ASSERT_EQ(script.files.size(), 1u);
    EXPECT_EQ(script.files[0].field("source"), "/p/a b.jpg");
    // A backslash before the closing quote stays in the value, since only a doubled quote is an
    // escape.
    EXPECT_EQ(script.files[0].field("destdir"), "{app}\\sample\\");
    EXPECT_TRUE(script.files[0].flag("isreadme"));
    // SOURCE is the fifth line: three lines of [SETUP], then [files] on the fourth.
    EXPECT_EQ(script.files[0].line, 5);

    // The byte-order mark an editor may put before the first header.
    const InstallScript marked = ParseInstallScript("\xEF\xBB\xBF[Setup]\r\nAppName=x\r\n");
    EXPECT_EQ(marked.directive("appname"), "x");
}

}  // namespace
}  // namespace vexil
