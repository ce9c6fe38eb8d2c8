// The installer compiler's core: a real build's script becomes one setup file whose
// payload holds the script and every file it names under the names the setup program
// reads; every fault fails here with its line and leaves no setup file.
#include <gtest/gtest.h>

#include <map>

#include "build/BuildFixture.h"
#include "build/CompilerMessages.h"
#include "platform/Folders.h"
#include "tools/vexilbuild/Compiler.h"
#include "tools/vexilbuild/SetupPayload.h"

namespace vexil {
namespace {

namespace fs = std::filesystem;

class CompilerTest : public test::BuildFixture {
  protected:
    void SetUp() override {
        BuildFixture::SetUp();
        // The literal is split so that `\x7f` does not take the hex digit `E` into its escape. The
        // stub is nine bytes long: 0x7f followed by "ELF stub".
        writeFile(dir() / "stub",
                  "\x7f"
                  "ELF stub");
        // What the build names from the installation: the saver program in the work
        // folder, the catalogue in the program folder, the MP3 library in the system folder.
        writeFile(dir() / "builder/Compile/CreatedImageSaver.scr", "saver program");
        writeFile(dir() / "prog/VexilSaver.001", "catalogue");
        writeFile(Folders::system() / "libmpegdll.so", "mp3 library");
        writeFile(dir() / "runtime/libvexilpassword.so", "password plugin");
    }

    // Clears `progress` first, so each call's lines stand alone. It passes the runtime folder, so
    // the password plugin is packed.
    CompileResult compile(const fs::path& script) {
        progress.clear();
        return CompileInstallScript(script, dir() / "stub", dir() / "runtime",
                                    [this](const std::string& line) { progress.push_back(line); });
    }

    // Maps each payload name to its bytes; a repeated name would keep only its last bytes.
    std::map<std::string, std::string> payload(const fs::path& setup) {
        std::map<std::string, std::string> files;
        for (PayloadFile& file : ReadSetupPayload(setup)) files[file.name] = std::move(file.bytes);
        return files;
    }

    // The payload folder of the script line that mentions `text`: "files/<N>/".
    static std::string folderOfLine(const BuildResult& build, const std::string& text) {
        // The first script line holding `text` gives the folder number, counted from 1.
        for (size_t i = 0; i < build.script.size(); ++i)
            if (build.script[i].find(text) != std::string::npos)
                return "files/" + std::to_string(i + 1) + "/";
        ADD_FAILURE() << "no script line holds " << text;
        return {};
    }

    std::vector<std::string> progress;
};

TEST_F(CompilerTest, PacksTheScriptAndEveryFileTheBuildNames) {
    list(ListKind::Pictures,
         {{make("pics/sun \"bright\".jpg", "sun")}, {make("pics/{moon}.jpg", "moon")}});
    list(ListKind::Music, {{make("music/song.mp3", "song")}});
    setting.Build_ReadmeText = "Read$$me";
    setting.Build_ShowInstallLicense = 1;
    setting.Build_LicenseText = "Line 1$$Line 2";
    setting.IconFile = make("icon.ico", "icon");
    const BuildResult build = BuildInstallerScript(inputs(SaverKind::Image));

    const CompileResult result = compile(build.scriptFile);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.setupFile, dir() / "out/Setup.run");
    // The setup file starts with the nine bytes of the stub.
    EXPECT_EQ(readFile(result.setupFile).substr(0, 9), readFile(dir() / "stub"));

    const auto files = payload(result.setupFile);
    // The lookup texts use the script's own escaping, with doubled quotes and a doubled opening
    // brace. The payload names keep the plain file names.
    const std::map<std::string, std::string> expected = {
        {"setup.iss", readFile(build.scriptFile)},
        {"license.txt", readFile(dir() / "builder/Compile/License.txt")},
        {folderOfLine(build, "CreatedImageSaver.scr") + "My Saver.scr", "saver program"},
        {folderOfLine(build, "sun \"\"bright") + "sun \"bright\".jpg", "sun"},
        {folderOfLine(build, "{{moon}") + "{moon}.jpg", "moon"},
        {folderOfLine(build, "song.mp3") + "song.mp3", "song"},
        {folderOfLine(build, "libmpegdll.so") + "libmpegdll.so", "mp3 library"},
        {folderOfLine(build, "My Saver.002\"") + "My Saver.002",
         readFile(build.names.buildSettingsFile)},
        {folderOfLine(build, "VexilSaver.001") + "VexilSaver.001", "catalogue"},
        {folderOfLine(build, "Readme.txt") + "Readme.txt",
         readFile(dir() / "builder/Compile/Readme.txt")},
        {folderOfLine(build, "icon.ico\"; DestDir") + "icon.ico", "icon"},
        {"runtime/libvexilpassword.so", "password plugin"},
    };
    // Comparing the whole map also fails on any file the payload should not hold.
    EXPECT_EQ(files, expected);
    // The script keeps its CRLF line ends in the payload.
    EXPECT_NE(files.at("setup.iss").find("\r\n"), std::string::npos)
        << "the script's bytes, unchanged";

    // The build page shows the useful lines: each one survives its filter unchanged.
    ASSERT_GE(progress.size(), 4u);
    EXPECT_EQ(progress.front(), "Compiling " + build.scriptFile.string());
    EXPECT_EQ(progress[progress.size() - 2], "Writing setup program: " + result.setupFile.string());
    EXPECT_TRUE(progress.back().starts_with("Setup program written: ")) << progress.back();
    EXPECT_NE(std::find(progress.begin(), progress.end(),
                        "Reading file: " + (dir() / "pics/{moon}.jpg").string()),
              progress.end());
    // The total covers the twelve files in `expected`, which is the count the "Compressing" line
    // must report.
    std::uintmax_t total = 0;
    for (const auto& [name, bytes] : files) total += bytes.size();
    EXPECT_NE(
        std::find(progress.begin(), progress.end(), "Compressing 12 files, " + SizeText(total)),
        progress.end());
    // No progress line may be changed by the filter the build page applies.
    for (const std::string& line : progress) EXPECT_EQ(ShownProgressLine(line), line);
}

// Scrambled pictures are named by a wildcard source: every file of the scratch folder, by
// name, without its subfolders.
TEST_F(CompilerTest, AWildcardSourceTakesTheFilesOfItsFolderSortedByName) {
    // The pictures are listed out of order, b, a, c, so the sorted result shows that the payload
    // orders them by name.
    list(ListKind::Pictures,
         {{make("pics/b.jpg", "bbb")}, {make("pics/a.jpg", "aa")}, {make("pics/c.jpg", "c")}});
    setting.ImageEncrypt = 1;
    const BuildResult build = BuildInstallerScript(inputs(SaverKind::Image));
    // This file is written into a subfolder after the script is built, so a wildcard that took
    // subfolders would pick it up.
    writeFile(dir() / "builder/temp/sub/left out.jpg", "x");

    const CompileResult result = compile(build.scriptFile);
    ASSERT_TRUE(result.ok) << result.error;
    const std::string folder = folderOfLine(build, "*.*");
    std::vector<std::string> names;
    for (const PayloadFile& file : ReadSetupPayload(result.setupFile))
        if (file.name.starts_with(folder)) {
            names.push_back(file.name.substr(folder.size()));
            // Each packed picture must match its copy in the scratch folder.
            EXPECT_EQ(file.bytes, readFile(dir() / "builder/temp" / names.back()));
        }
    EXPECT_EQ(names, (std::vector<std::string>{"a.jpg", "b.jpg", "c.jpg"}));
}

// A hand-written script: LF line ends, a relative source and output folder taken from the
// script's folder, no password plugin to carry.
TEST_F(CompilerTest, RelativePathsAreTakenFromTheScriptsFolder) {
    writeFile(dir() / "work/pics/a.jpg", "a");
    writeFile(dir() / "work/temp.iss",
              "[Setup]\nAppName=x\nOutputDir=out\nOutputBaseFilename=My Setup\n[Files]\n"
              "Source: pics/a.jpg; DestDir: {app}\\sample\n");
    // An empty runtime folder means no password plugin is packed.
    const CompileResult result = CompileInstallScript(dir() / "work/temp.iss", dir() / "stub", {},
                                                      [](const std::string&) {});
    ASSERT_TRUE(result.ok) << result.error;
    // The output folder "out" is resolved against work/, the script's folder.
    EXPECT_EQ(result.setupFile, dir() / "work/out/My Setup.run");
    const auto files = payload(result.setupFile);
    // Only the script and the one picture.
    EXPECT_EQ(files.size(), 2u);
    // The Source line is the sixth line of the script, hence files/6/.
    EXPECT_EQ(files.at("files/6/a.jpg"), "a");
}

// Sources are read only while the setup file is written: one removed after it was checked
// fails the compile, and the output folder holds nothing, not even a temporary file.
TEST_F(CompilerTest, ASourceRemovedBeforeItIsWrittenFailsAndLeavesNothing) {
    writeFile(dir() / "pics/a.jpg", "a");
    writeFile(dir() / "temp.iss",
              "[Setup]\r\nAppName=x\r\nOutputDir=\"" + (dir() / "out").string() +
                  "\"\r\nOutputBaseFilename=Setup\r\n[Files]\r\nSource: \"" +
                  (dir() / "pics/a.jpg").string() + "\"; DestDir: \"{app}\"\r\n");
    std::vector<std::string> lines;
    const CompileResult result =
        CompileInstallScript(dir() / "temp.iss", dir() / "stub", {}, [&](const std::string& line) {
            // The source is removed only when writing starts, after the compiler has already
            // checked that it exists.
            if (line.starts_with("Writing setup program")) fs::remove(dir() / "pics/a.jpg");
            lines.push_back(line);
        });
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find((dir() / "pics/a.jpg").string()), std::string::npos)
        << result.error;
    EXPECT_EQ(lines.back(), "Error: " + result.error);
    // The output folder exists but must be empty.
    EXPECT_TRUE(fs::is_empty(dir() / "out"));
}

TEST_F(CompilerTest, EveryFaultFailsWithItsLineAndLeavesNoSetupFile) {
    writeFile(dir() / "pics/a.jpg", "a");
    const std::string head = "[Setup]\r\nAppName=x\r\nOutputDir=\"" + (dir() / "out").string() +
                             "\"\r\nOutputBaseFilename=Setup\r\n";
    const std::string pics = (dir() / "pics").string();
    struct Case {
        const char* name;
        std::string script;
        std::string says;  // the whole error starts with this
        // An empty stub means the working stub written in SetUp.
        fs::path stub = {};
    };
    const Case cases[] = {
        {"unknown section", head + "[Tasks]\r\n", "Line 5: unknown section [Tasks]"},
        {"unreadable line", head + "[Files]\r\nSource \"a\"\r\n", "Line 6: expected"},
        {"missing source",
         head + "[Files]\r\nSource: \"" + pics + "/b.jpg\"; DestDir: \"{app}\"\r\n",
         "Line 6: source file not found: " + pics + "/b.jpg"},
        {"missing wildcard folder",
         head + "[Files]\r\nSource: \"" + pics + "/none/*.*\"; DestDir: \"{app}\"\r\n",
         "Line 6: source folder not found"},
        {"source without DestDir", head + "[Files]\r\nSource: \"" + pics + "/a.jpg\"\r\n",
         "Line 6: the entry has no DestDir"},
        {"DestDir of no folder",
         head + "[Files]\r\nSource: \"" + pics + "/a.jpg\"; DestDir: \"C:\\x\"\r\n",
         "Line 6: DestDir \"C:\\x\" does not start with a folder constant"},
        {"no AppName",
         "[Setup]\r\nOutputDir=" + (dir() / "out").string() + "\r\nOutputBaseFilename=Setup\r\n",
         "the script has no AppName"},
        {"no output folder", "[Setup]\r\nOutputBaseFilename=Setup\r\n",
         "the script has no OutputDir"},
        {"no base name", "[Setup]\r\nOutputDir=/tmp\r\n", "the script has no OutputBaseFilename"},
        {"base name with a folder", head + "OutputBaseFilename=../Setup\r\n",
         "Line 5: OutputBaseFilename must be a file name"},
        {"output folder that cannot be", head + "OutputDir=" + pics + "/a.jpg/out\r\n",
         "Line 5: the output folder cannot be created"},
        {"unknown constant in a DestDir",
         head + "[Files]\r\nSource: \"" + pics + "/a.jpg\"; DestDir: \"{tmp}\"\r\n",
         "Line 6: unknown constant {tmp}"},
        {"unknown constant in an icon",
         head + "[Icons]\r\nName: \"{commondesktop}\\x\"; Filename: \"{app}\\x\"\r\n",
         "Line 6: unknown constant {commondesktop}"},
        {"unknown constant in DefaultDirName", head + "DefaultDirName={localappdata}\\x\r\n",
         "Line 5: unknown constant {localappdata}"},
        {"DestName leaving its folder",
         head + "[Files]\r\nSource: \"" + pics +
             "/a.jpg\"; DestDir: \"{app}\"; DestName: \"..\\x.jpg\"\r\n",
         "Line 6: DestName must be a plain file name"},
        {"DestName \"..\"",
         head + "[Files]\r\nSource: \"" + pics +
             "/a.jpg\"; DestDir: \"{app}\"; DestName: \"..\"\r\n",
         "Line 6: DestName must be a plain file name"},
        {"DestName with a constant",
         head + "[Files]\r\nSource: \"" + pics +
             "/a.jpg\"; DestDir: \"{app}\"; DestName: \"{sys}\"\r\n",
         "Line 6: DestName must be a plain file name"},
        {"wildcard with DestName",
         head + "[Files]\r\nSource: \"" + pics +
             "/*.*\"; DestDir: \"{app}\"; DestName: \"x.jpg\"\r\n",
         "Line 6: a DestName cannot name"},
        {"missing licence", head + "LicenseFile=" + pics + "/License.txt\r\n",
         "Line 5: license file not found: " + pics + "/License.txt"},
        {"missing setup stub", head, "the setup program stub is missing", dir() / "no stub"},
        // A UTF-8 byte-order mark does not shift the line numbers or hide the first header.
        {"marked script, unknown directive", "\xEF\xBB\xBF" + head + "Colour=red\r\n",
         "Line 5: unknown directive"},
        {"marked script, bad base name", "\xEF\xBB\xBF" + head + "OutputBaseFilename=../Setup\r\n",
         "Line 5: OutputBaseFilename must be a file name"},
    };
    // Every case rewrites the same temp.iss.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(dir() / "temp.iss", c.script);
        std::vector<std::string> lines;
        const CompileResult result =
            CompileInstallScript(dir() / "temp.iss", c.stub.empty() ? dir() / "stub" : c.stub, {},
                                 [&lines](const std::string& line) { lines.push_back(line); });
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.starts_with(c.says)) << result.error;
        ASSERT_FALSE(lines.empty());
        // Only the part of the expected text before any '[' must follow "Error: "; without a '['
        // the whole text is compared.
        EXPECT_TRUE(lines.back().starts_with("Error: " + c.says.substr(0, c.says.find('['))))
            << lines.back();
        EXPECT_EQ(ShownProgressLine(lines.back()), lines.back()) << "the build page shows it";
        // A failed compile must not even create the output folder.
        EXPECT_FALSE(fs::exists(dir() / "out"));
        EXPECT_FALSE(fs::exists(dir() / "Setup.run"));
    }
}

}  // namespace
}  // namespace vexil
