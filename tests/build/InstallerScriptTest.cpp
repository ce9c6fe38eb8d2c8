/*
 * Builds installer scripts for each saver kind and compares them line by line with expected text,
 * whose %R%, %W%, %P% and %S% the fixture expands. The shared [Setup] head, the
 * [Registry]/[INI]/[Run] block and the plain [Icons] list are joined into a full script by plus
 * and withRegistryToRun. Tests vary the lists and settings to show which [Files] lines appear, how
 * outside names are escaped, when a build fails without a script, and what the License and Readme
 * files hold.
 */
#include "build/InstallerScript.h"

#include <gtest/gtest.h>

#include "BuildFixture.h"
#include "app/Scramble.h"

namespace vexil {
namespace {

class InstallerScriptTest : public test::BuildFixture {
  protected:
    // Builds and checks every script line and the saved file's CR LF line ends.
    void expectScript(SaverKind kind, const std::vector<std::string>& expected) {
        // Builds once; the same result supplies the in-memory lines and the saved file.
        const BuildResult result = BuildInstallerScript(inputs(kind));
        std::vector<std::string> want;
        std::string file;
        for (const std::string& line : expected) {
            want.push_back(expand(line));
            // In the saved file every line, the last included, ends in CR LF.
            file += want.back() + "\r\n";
        }
        ASSERT_EQ(result.script.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(result.script[i], want[i]) << i;
        // The script goes to temp.iss in the work folder builder/Compile.
        EXPECT_EQ(result.scriptFile, dir() / "builder" / "Compile" / "temp.iss");
        EXPECT_EQ(readFile(result.scriptFile), file);
    }

    // Follows the [Files] lines in each expected script here; with BuildName My Saver the saver
    // runs from {sys}\My Saver.scr and is recorded under its short name in system.INI.
    const std::vector<std::string> registryToRun = {
        "[Registry]",
        "Root: HKLM; Subkey: \"Software\\Quendrel\\My Saver\"; ValueType: string; ValueName: "
        "\"\"; ValueData: {app}; flags: uninsdeletekey",
        "Root: HKCU; Subkey: \"Software\\Quendrel\\My Saver\"; ValueType: string; ValueName: "
        "\"\"; ValueData: {app}; flags: uninsdeletekey",
        "[INI]",
        "Filename: \"{win}\\system.INI\"; Section: \"boot\"; Key: \"SCRNSAVE.EXE\"; String: "
        "\"{sys}\\MySave~1.scr\"",
        "[Run]",
        "Filename: \"{sys}\\My Saver.scr\"; Parameters: \"Execute\"; Description: \"Run "
        "Screensaver\"; Flags: postinstall nowait skipifsilent",
    };
    // Gives head, then the registry-to-run block, then tail, so [Icons] lines passed as tail come
    // last.
    std::vector<std::string> withRegistryToRun(std::vector<std::string> head,
                                               const std::vector<std::string>& tail) const {
        head.insert(head.end(), registryToRun.begin(), registryToRun.end());
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    }
    // The icons when no icon file is set, so without IconFilename fields.
    const std::vector<std::string> plainIcons = {
        "[Icons]",
        "Name: \"{group}\\My Saver\"; Filename: \"{sys}\\My Saver.scr\"",
        "Name: \"{group}\\Uninstall\"; Filename: \"{app}\\unins000\"",
        "Name: \"{userdesktop}\\My Saver\"; Filename: \"{sys}\\My Saver.scr\"",
        "Name: \"{app}\\My Saver\"; Filename: \"{sys}\\My Saver.scr\"",
    };
    // The seven opening lines; outputdir is the output file's folder and OutputBaseFilename its
    // stem, Setup from out/Setup.run.
    const std::vector<std::string> setupHead = {
        "[Setup]",
        "AppName=My Saver",
        "AppVerName=My Saver",
        "DefaultDirName={pf}\\My Saver",
        "DefaultGroupName=My Saver",
        "outputdir=\"%R%/out/\"",
        "OutputBaseFilename=\"Setup\"",
    };
    std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
};

TEST_F(InstallerScriptTest, ImageWithEverything) {
    // Only the two ticked, existing pictures get [Files] lines; off.jpg is unticked and gone.jpg
    // is never made.
    list(ListKind::Pictures, {{make("pics/sun.jpg")},
                              {make("pics/moon.jpg")},
                              {make("pics/off.jpg"), false},
                              {dir().string() + "/gone.jpg"}});
    // Music makes the script carry libmpegdll.so from the system folder as a shared file.
    list(ListKind::Music, {{make("music/song.mp3")}});
    setting.Back_Mode_UseColor = 0;
    setting.Back_Image_Filename = make("bg.jpg");
    // The icon file is installed to {app} and named on the desktop and {app} icons only, not on
    // the group ones.
    setting.IconFile = make("icon.ico");
    setting.Build_ReadmeText = "Read$$me";
    setting.Build_ShowInstallLicense = 1;
    setting.Build_LicenseText = "Line 1$$Line 2";
    // This adds the seven Disable lines right after the head.
    setting.Build_DisableSetupPrompt = 1;

    expectScript(
        SaverKind::Image,
        withRegistryToRun(
            plus(setupHead,
                 {
                     "DisableStartupPrompt=yes",
                     "DisableReadyPage=yes",
                     "DisableAppendDir=yes",
                     "DisableDirPage=yes",
                     "DisableFinishedPage=yes",
                     "DisableProgramGroupPage=yes",
                     "DisableReadyMemo=yes",
                     "LicenseFile=\"%W%License.txt\"",
                     "[Files]",
                     "Source:\"%W%CreatedImageSaver.scr\"; DestDir: \"{sys}\\\"; DestName: \"My "
                     "Saver.scr\"",
                     "Source:\"%R%/pics/sun.jpg\"; DestDir: \"{app}\\sample\"; destname: "
                     "\"sun.jpg\"",
                     "Source:\"%R%/pics/moon.jpg\"; DestDir: \"{app}\\sample\"; destname: "
                     "\"moon.jpg\"",
                     "Source:\"%R%/music/song.mp3\"; DestDir: \"{app}\\sample\"; destname: "
                     "\"song.mp3\"",
                     "Source:\"%S%libmpegdll.so\"; DestDir: \"{sys}\\\"; flags: sharedfile",
                     "Source:\"%W%Readme.txt\"; DestDir: \"{app}\\\"; flags: isreadme",
                     "Source:\"%W%My Saver.002\"; DestDir: \"{sys}\\\"; DestName: \"My Saver.002\"",
                     "Source:\"%P%VexilSaver.001\"; DestDir: \"{sys}\\\"; flags: "
                     "uninsneveruninstall",
                     "Source:\"%R%/icon.ico\"; DestDir: \"{app}\\\"; DestName: \"icon.ico\"",
                     "Source:\"%R%/bg.jpg\"; DestDir: \"{app}\\\"",
                 }),
            {
                "[Icons]",
                "Name: \"{group}\\My Saver\"; Filename: \"{sys}\\My Saver.scr\"",
                "Name: \"{group}\\Uninstall\"; Filename: \"{app}\\unins000\"",
                "Name: \"{userdesktop}\\My Saver\"; Filename: \"{sys}\\My Saver.scr\"; "
                "IconFilename: \"{app}\\icon.ico\"",
                "Name: \"{app}\\My Saver\"; Filename: \"{sys}\\My Saver.scr\"; IconFilename: "
                "\"{app}\\icon.ico\"",
                "Name: \"{group}\\Readme\"; Filename: \"{app}\\readme.txt\"",
            }));
    // Both texts have $$ replaced by CR LF, with no line end after the last line.
    EXPECT_EQ(readFile(dir() / "builder/Compile/License.txt"), "Line 1\r\nLine 2");
    EXPECT_EQ(readFile(dir() / "builder/Compile/Readme.txt"), "Read\r\nme");
}

TEST_F(InstallerScriptTest, ImageScrambledWithSplashBannerStaticAndNoIcons) {
    list(ListKind::Pictures, {{make("pics/sun.jpg")}});
    setting.ImageEncrypt = 1;
    setting.ShowSplash = 1;
    setting.SplashImage = make("splash.gif");
    setting.Build_UseBanner = 1;
    setting.Build_BannerImage = make("ads/top.jpg");
    setting.Build_UseStaticPreview = 1;
    setting.Build_StaticImage = make("ads/still.bmp");
    // No icons means no [Icons] section at all, so the tail is empty.
    setting.Build_NotCreateIcons = 1;
    setting.Back_Mode_UseColor = 0;
    setting.Back_Image_Filename = dir().string() + "/missing.jpg";  // left out

    expectScript(
        SaverKind::Image,
        withRegistryToRun(
            plus(setupHead,
                 {
                     "[Files]",
                     "Source:\"%W%CreatedImageSaver.scr\"; DestDir: \"{sys}\\\"; DestName: \"My "
                     "Saver.scr\"",
                     "Source:\"%R%/builder/temp/*.*\"; DestDir: \"{app}\\sample\"",
                     "Source:\"%R%/splash.gif\"; DestDir: \"{app}\\sample\"; destname: "
                     "\"splashimagefile.gif\"",
                     "Source:\"%R%/ads/top.jpg\"; DestDir: \"{app}\\sample\"; destname: \"My "
                     "Saverbanner.jpg\"",
                     "Source:\"%R%/ads/still.bmp\"; DestDir: \"{app}\\sample\"; destname: \"My "
                     "Saverstatic.bmp\"",
                     "Source:\"%W%My Saver.002\"; DestDir: \"{sys}\\\"; DestName: \"My Saver.002\"",
                     "Source:\"%P%VexilSaver.001\"; DestDir: \"{sys}\\\"; flags: "
                     "uninsneveruninstall",
                 }),
            {}));
}

TEST_F(InstallerScriptTest, Flash) {
    // The (External) movie is carried under its own name without destname; the http entry gets no
    // line and the unticked one is dropped.
    list(ListKind::Flash, {{make("swf/a.swf")},
                           {make("swf/off.swf"), false},
                           {"(External) " + make("ext/big.swf")},
                           {"http://example.org/m.swf"}});
    list(ListKind::Music, {{make("music/song.mp3")}});  // not carried by a Flash saver
    expectScript(SaverKind::Flash,
                 withRegistryToRun(
                     plus(setupHead,
                          {
                              "[Files]",
                              "Source:\"%W%CreatedFlashSaver.scr\"; DestDir: \"{sys}\\\"; "
                              "DestName: \"My Saver.scr\"",
                              "Source:\"%R%/swf/a.swf\"; DestDir: \"{app}\\sample\"; destname: "
                              "\"a.swf\"",
                              "Source:\"%R%/ext/big.swf\"; DestDir: \"{app}\\sample\"",
                              "Source:\"%W%My Saver.002\"; DestDir: \"{sys}\\\"; DestName: \"My "
                              "Saver.002\"",
                              "Source:\"%P%VexilSaver.001\"; DestDir: \"{sys}\\\"; flags: "
                              "uninsneveruninstall",
                          }),
                     plainIcons));
}

TEST_F(InstallerScriptTest, Video) {
    // The mms address is not a file, so only a.mp4 gets a line.
    list(ListKind::Video, {{make("clips/a.mp4")}, {"mms://example.org/live"}});
    setting.Back_Mode_UseColor = 0;  // a background picture is the image saver's only
    setting.Back_Image_Filename = make("bg.jpg");
    setting.Build_ShowInstallLicense = 1;  // no text: no licence page
    expectScript(SaverKind::Video,
                 withRegistryToRun(
                     plus(setupHead,
                          {
                              "[Files]",
                              "Source:\"%W%CreatedVideoSaver.scr\"; DestDir: \"{sys}\\\"; "
                              "DestName: \"My Saver.scr\"",
                              "Source:\"%R%/clips/a.mp4\"; DestDir: \"{app}\\sample\"; destname: "
                              "\"a.mp4\"",
                              "Source:\"%W%My Saver.002\"; DestDir: \"{sys}\\\"; DestName: \"My "
                              "Saver.002\"",
                              "Source:\"%P%VexilSaver.001\"; DestDir: \"{sys}\\\"; flags: "
                              "uninsneveruninstall",
                          }),
                     plainIcons));
}

TEST_F(InstallerScriptTest, WebWithUrlsOnlyAndUntickedMusic) {
    // With only URLs and the music unticked, [Files] holds just the saver, the settings file and
    // VexilSaver.001, with no libmpegdll line.
    list(ListKind::Web, {{"(URL) http://example.org/"}, {"(URL) http://example.com/", false}});
    list(ListKind::Music, {{make("music/song.mp3"), false}});
    expectScript(SaverKind::Web,
                 withRegistryToRun(plus(setupHead,
                                        {
                                            "[Files]",
                                            "Source:\"%W%CreatedWebSaver.scr\"; DestDir: "
                                            "\"{sys}\\\"; DestName: \"My Saver.scr\"",
                                            "Source:\"%W%My Saver.002\"; DestDir: \"{sys}\\\"; "
                                            "DestName: \"My Saver.002\"",
                                            "Source:\"%P%VexilSaver.001\"; DestDir: \"{sys}\\\"; "
                                            "flags: uninsneveruninstall",
                                        }),
                                   plainIcons));
}

TEST_F(InstallerScriptTest, WebResourcesAndMusic) {
    // A (Resource) file is carried without a destname, unlike the packed page.
    list(ListKind::Web, {{make("site/index.html")}, {"(Resource) " + make("site/logo.png")}});
    list(ListKind::Music, {{make("music/song.mp3")}});
    const BuildResult result = BuildInstallerScript(inputs(SaverKind::Web));
    const std::vector<std::string> files(result.script.begin() + 9, result.script.begin() + 14);
    EXPECT_EQ(files,
              (std::vector<std::string>{
                  expand("Source:\"%R%/site/index.html\"; DestDir: \"{app}\\sample\"; "
                         "destname: \"index.html\""),
                  expand("Source:\"%R%/site/logo.png\"; DestDir: \"{app}\\sample\""),
                  expand("Source:\"%R%/music/song.mp3\"; DestDir: \"{app}\\sample\"; "
                         "destname: \"song.mp3\""),
                  expand("Source:\"%S%libmpegdll.so\"; DestDir: \"{sys}\\\"; flags: sharedfile"),
                  expand("Source:\"%W%My Saver.002\"; DestDir: \"{sys}\\\"; DestName: "
                         "\"My Saver.002\""),
              }));
}

// Names and paths from outside cannot end a quoted field, name a constant or add a line.
TEST_F(InstallerScriptTest, OutsideTextIsInert) {
    // The quote is dropped from the saver name, and { is doubled wherever outside text lands in
    // the script.
    setting.BuildName = "{sys}\"x";
    list(ListKind::Pictures, {{make("pics/a\"b{c}.jpg")}});
    const BuildResult result = BuildInstallerScript(inputs(SaverKind::Image));
    EXPECT_EQ(result.names.saverName, "{sys}x");
    EXPECT_EQ(result.script[1], "AppName={{sys}x");
    EXPECT_EQ(result.script[3], "DefaultDirName={pf}\\{{sys}x");
    // In a path, a quote is doubled as "" inside the quoted field and { becomes {{ while } is left
    // alone; index 9 is the first content line.
    EXPECT_EQ(result.script[9], expand("Source:\"%R%/pics/a\"\"b{{c}.jpg\"; DestDir: "
                                       "\"{app}\\sample\"; destname: \"a\"\"b{{c}.jpg\""));
}

TEST_F(InstallerScriptTest, LineBreakInAPathFailsWithoutAScript) {
    // An old temp.iss exists before the build; the failed build must not leave it behind.
    writeFile(dir() / "builder" / "Compile" / "temp.iss", "old");
    // The folder entry below picks up this file, whose name holds a line break.
    make("pics/two\nlines.jpg");
    list(ListKind::Pictures, {{dir().string() + "/pics/"}});
    EXPECT_THROW(BuildInstallerScript(inputs(SaverKind::Image)), BuildError);
    EXPECT_FALSE(std::filesystem::exists(dir() / "builder" / "Compile" / "temp.iss"));
}

// The idle agent beside the builder goes with every saver, shared between the savers.
TEST_F(InstallerScriptTest, TheIdleAgentBesideTheBuilderIsCarried) {
    list(ListKind::Web, {{"http://example.org/"}});
    // Each call runs a fresh build, so the second call sees the agent written in between.
    const auto linesWith = [&](const std::string& part) {
        std::vector<std::string> found;
        for (const std::string& line : BuildInstallerScript(inputs(SaverKind::Web)).script)
            if (line.find(part) != std::string::npos) found.push_back(line);
        return found;
    };
    // Without the file in the program folder, no line mentions it.
    EXPECT_TRUE(linesWith("vexil-idle").empty());
    writeFile(dir() / "prog" / "vexil-idle", "#!/bin/sh\n");
    EXPECT_EQ(linesWith("vexil-idle"),
              std::vector<std::string>{
                  expand("Source:\"%P%vexil-idle\"; DestDir: \"{sys}\\\"; flags: sharedfile")});
}

}  // namespace
}  // namespace vexil
