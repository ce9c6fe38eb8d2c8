/*
 * Drives BuildInstallerScript through the builder fixture and checks what it leaves behind: the
 * built settings file builder/Compile/My Saver.002, the packed names in BuildResult::files, the
 * scratch folder used for scrambled pictures, and the errors it raises. Each test fills the
 * builder's lists and TSaverSetting, scripts the random draws used to make names unique, and
 * builds. It then reads sections back through the keys and value helpers. Packing, section copying
 * and refusal rules are checked from their effects alone.
 */
#include "build/BuiltSettings.h"

#include <gtest/gtest.h>

#include "BuildFixture.h"
#include "app/Scramble.h"
#include "build/Packer.h"
#include "support/TinyMount.h"

namespace vexil {
namespace {

namespace fs = std::filesystem;

class BuiltSettingsTest : public test::BuildFixture {
  protected:
    // Reads the settings file named after BuildName (My Saver) in the work folder afresh on each
    // call, so it sees the latest build's output.
    std::vector<std::string> keys(const std::string& section) {
        return IniFile(dir() / "builder" / "Compile" / "My Saver.002").sectionKeys(section);
    }
    // Absent keys read as <missing>, which lets a test tell an empty value from a key that was
    // never written.
    std::string value(const std::string& section, const std::string& key) {
        return IniFile(dir() / "builder" / "Compile" / "My Saver.002")
            .readString(section, key, "<missing>");
    }
};

// Same names in other folders, compared ignoring case, get a random number until unique.
TEST_F(BuiltSettingsTest, PackedNamesAreUniqueIgnoringCase) {
    // The first sun.jpg keeps its name and the next two clash with it ignoring case; d's '=' stays
    // in the packed name but is written as ** in the key.
    list(ListKind::Pictures,
         {{make("a/sun.jpg")}, {make("b/SUN.jpg")}, {make("c/sun.jpg")}, {make("d/x=y.jpg")}});
    // Trace: SUN.jpg clashes, draws 7 and becomes SUN7.jpg; c/sun.jpg clashes, draws 7, and
    // sun7.jpg clashes with SUN7.jpg ignoring case, so it draws 3 and becomes sun3.jpg.
    draws = {7, 7, 3};
    const BuildResult result = BuildInstallerScript(inputs(SaverKind::Image));
    ASSERT_GE(result.files.size(), 4u);
    EXPECT_EQ(result.files[0].destName, "sun.jpg");
    EXPECT_EQ(result.files[1].destName, "SUN7.jpg");
    EXPECT_EQ(result.files[2].destName, "sun3.jpg");  // sun7.jpg was taken
    EXPECT_EQ(result.files[2].source, file("c/sun.jpg"));
    EXPECT_EQ(result.files[3].destName, "x=y.jpg");
    EXPECT_EQ(keys("Pictures"),
              (std::vector<std::string>{"sun.jpg", "SUN7.jpg", "sun3.jpg", "x**y.jpg"}));
    // A ticked item's key holds 1.
    EXPECT_EQ(value("Pictures", "SUN7.jpg"), "1");
}

// A packed name must come back unchanged as a settings key, or the saver never finds it.
TEST_F(BuiltSettingsTest, PackedNamesSurviveAsKeys) {
    // Pairs of file name and packed name: a leading [, ; or # is shielded with _, outer spaces are
    // trimmed, and a literal ** becomes __ so it is not read back as the ** that stands for =.
    const std::pair<const char*, const char*> names[] = {
        {"sun.jpg", "sun.jpg"}, {"[old].jpg", "_[old].jpg"}, {";x.jpg", "_;x.jpg"},
        {"#1.jpg", "_#1.jpg"},  {" pad .jpg ", "pad .jpg"},  {"a**b.jpg", "a__b.jpg"},
        {"x=y.jpg", "x=y.jpg"},
    };
    for (const auto& [name, packed] : names) EXPECT_EQ(PackedName(name), packed) << name;

    // Building with such names must give the same packed keys and destination names, while the
    // source stays the original file.
    list(ListKind::Pictures, {{make("a/[old].jpg")}, {make("a/#1.jpg")}});
    const BuildResult result = BuildInstallerScript(inputs(SaverKind::Image));
    EXPECT_EQ(keys("Pictures"), (std::vector<std::string>{"_[old].jpg", "_#1.jpg"}));
    EXPECT_EQ(result.files[0].destName, "_[old].jpg");
    EXPECT_EQ(result.files[0].source, file("a/[old].jpg"));
}

// Each list starts with no used names: music may reuse a picture's name.
TEST_F(BuiltSettingsTest, UsedNamesStartEmptyForEachList) {
    list(ListKind::Pictures, {{make("a/intro.jpg")}});
    list(ListKind::Music, {{make("m/intro.jpg")}});
    // The 5 is never drawn: without a clash neither item needs a number, as the unchanged names
    // show.
    draws = {5};
    const BuildResult result = BuildInstallerScript(inputs(SaverKind::Image));
    EXPECT_EQ(result.files[0].destName, "intro.jpg");
    EXPECT_EQ(result.files[1].destName, "intro.jpg");
    EXPECT_EQ(keys("Music"), (std::vector<std::string>{"intro.jpg"}));
}

// With ImageEncrypt on, builder/temp is emptied first, each picture is written into it scrambled
// byte by byte, and the installer carries the folder as one wildcard entry.
TEST_F(BuiltSettingsTest, ScrambledPicturesGoToTheEmptiedScratchFolder) {
    const std::string clear = "\xFF\xD8\xFF picture bytes";
    make("a/sun.jpg", clear);
    make("b/sun.jpg", "other");
    make("folder/moon.jpg", "moon");
    make("builder/temp/old.jpg", "stale");
    make("builder/temp/sub/older.jpg", "stale");
    // The trailing / makes this a folder entry, so moon.jpg inside it is packed as well.
    list(ListKind::Pictures,
         {{file("a/sun.jpg")}, {file("b/sun.jpg")}, {dir().string() + "/folder/"}});
    setting.ImageEncrypt = 1;
    // Only the second sun.jpg clashes, so 42 is drawn once and that picture becomes sun42.jpg.
    draws = {42};
    const BuildResult result = BuildInstallerScript(inputs(SaverKind::Image));

    const fs::path scratch = dir() / "builder" / "temp";
    const std::string scrambled = readFile(scratch / "sun.jpg");
    ASSERT_EQ(scrambled.size(), clear.size());
    // Each byte is scrambled on its own, so the sizes match and byte i equals ScrambleByte of
    // clear byte i.
    for (size_t i = 0; i < clear.size(); ++i)
        EXPECT_EQ(uint8_t(scrambled[i]), ScrambleByte(uint8_t(clear[i])));
    EXPECT_TRUE(fs::exists(scratch / "sun42.jpg"));
    EXPECT_TRUE(fs::exists(scratch / "moon.jpg"));
    // The stale old.jpg and the sub folder holding older.jpg were removed before packing.
    EXPECT_FALSE(fs::exists(scratch / "old.jpg"));
    EXPECT_FALSE(fs::exists(scratch / "sub" / "older.jpg"));
    EXPECT_EQ(keys("Pictures"), (std::vector<std::string>{"sun.jpg", "sun42.jpg", "moon.jpg"}));
    EXPECT_EQ(value("set", "ImageEncrypt"), "1");
    ASSERT_EQ(result.files.size(), 1u);
    EXPECT_EQ(result.files[0].source, scratch.string() + "/*.*");
    // The clear pictures are untouched.
    EXPECT_EQ(readFile(dir() / "a" / "sun.jpg"), clear);
}

// A link in place of the scratch folder is not followed: what it points at is kept.
TEST_F(BuiltSettingsTest, ScratchFolderLinkIsNotFollowed) {
    // keep.jpg lies behind the link, where emptying the scratch folder through the link would
    // reach it.
    make("mine/keep.jpg", "keep");
    fs::create_directories(dir() / "builder");
    fs::create_directory_symlink(dir() / "mine", dir() / "builder" / "temp");
    list(ListKind::Pictures, {{make("a/sun.jpg")}});
    setting.ImageEncrypt = 1;
    BuildInstallerScript(inputs(SaverKind::Image));
    EXPECT_EQ(readFile(dir() / "mine" / "keep.jpg"), "keep");
    // The link itself has been replaced by a real folder, which now holds the scrambled picture.
    EXPECT_FALSE(fs::is_symlink(dir() / "builder" / "temp"));
    EXPECT_TRUE(fs::exists(dir() / "builder" / "temp" / "sun.jpg"));
}

// Settings reach the built file under their own keys, some renamed (BuildAuthor to Author,
// BuildEmail to ScrEmail), with files given by their installed names; InstallPassword is not
// copied.
TEST_F(BuiltSettingsTest, SectionsAndKeys) {
    setting.ImageInterval = 7;
    setting.BuildAuthor = "Ann";
    setting.BuildWebsite = "http://ann.example";
    setting.BuildEmail = "ann@example.org";
    setting.HideOrvaneText = 1;
    setting.NoUserSetting = 1;
    setting.Build_UseBanner = 1;
    setting.Build_BannerImage = make("ads/top.gif");
    setting.Build_BannerTips = "Visit";
    setting.Build_BannerURL = "http://ads.example";
    setting.Build_StaticImage = make("ads/still.jpg");  // not used: no static line
    setting.Back_Mode_UseColor = 0;
    setting.Back_Image_Filename = make("backs/wall.jpg");
    setting.ShowSplash = 1;
    setting.SplashImage = make("s/splash.jpg");
    setting.InstallPassword = "secret";
    // Of these three builder sections, Caption and effects are copied across and Unrelated is not.
    builderIni().writeString("Caption", "sun.jpg", "Sunny");
    builderIni().writeString("effects", "sun.jpg", "12,");
    builderIni().writeString("Unrelated", "x", "y");
    list(ListKind::Pictures, {{make("a/sun.jpg")}});

    const BuildResult result = BuildInstallerScript(inputs(SaverKind::Image));
    EXPECT_EQ(value("Set", "ImageInterval"), "7");
    EXPECT_EQ(value("Set", "InstallPassword"), "<missing>");
    EXPECT_EQ(value("set", "HideOrvaneText"), "1");
    EXPECT_EQ(value("set", "NoUserSetting"), "1");
    EXPECT_EQ(value("set", "ImageEncrypt"), "0");
    EXPECT_EQ(value("Set", "Author"), "Ann");
    EXPECT_EQ(value("Set", "Website"), "http://ann.example");
    EXPECT_EQ(value("Set", "ScrEmail"), "ann@example.org");
    EXPECT_EQ(value("set", "Build_UseBanner"), "1");
    // The banner is named BuildName + "banner" + its own extension: My Saver, banner, .gif.
    EXPECT_EQ(value("set", "Build_BannerImage"), "My Saverbanner.gif");
    EXPECT_EQ(value("set", "Build_BannerTips"), "Visit");
    EXPECT_EQ(value("set", "Build_BannerURL"), "http://ads.example");
    EXPECT_EQ(value("set", "Build_UseStaticPreview"), "0");
    // The static image name is written even though Build_UseStaticPreview is 0.
    EXPECT_EQ(value("set", "Build_StaticImage"), "My Saverstatic.jpg");
    // Only the background's file name is kept, without its folder.
    EXPECT_EQ(value("set", "Back_Image_Filename"), "wall.jpg");
    EXPECT_EQ(value("Set", "SplashImage"), "splashimagefile.jpg");
    EXPECT_EQ(value("Set", "ScrName"), "My Saver");
    EXPECT_EQ(value("Caption", "sun.jpg"), "Sunny");
    EXPECT_EQ(value("effects", "sun.jpg"), "12,");
    EXPECT_EQ(value("Unrelated", "x"), "<missing>");
    EXPECT_EQ(value("Pictures", "sun.jpg"), "1");
    // The builder's own file was brought up to date first.
    EXPECT_EQ(IniFile(dir() / "builder" / "VexilPro.002").readString("Set", "ImageInterval", ""),
              "7");
    // Three entries, with the splash second and the banner third.
    ASSERT_EQ(result.files.size(), 3u);
    EXPECT_EQ(result.files[1].destName, "splashimagefile.jpg");
    EXPECT_EQ(result.files[2].destName, "My Saverbanner.gif");
}

// Local files in a list are packed under new names; the section copy carries the rest.
TEST_F(BuiltSettingsTest, SectionCopyFilterKeepsUrlsAndDropsLocalPaths) {
    // A .url file inside the (Favorites) folder below yields its URL as an entry; its = becomes **
    // in the key.
    make("fav/site.url", "[InternetShortcut]\nURL=http://fav.example/?a=1\n");
    list(ListKind::Web, {{make("pages/a.html")},
                         {make("pages/off.html"), false},
                         {"(URL) http://on.example/"},
                         {"(URL) http://off.example/", false},
                         {"(Favorites) " + dir().string() + "/fav/"},
                         {"C:\\Windows\\old.html"}});
    BuildInstallerScript(inputs(SaverKind::Web));
    EXPECT_EQ(keys("Web"),
              (std::vector<std::string>{"a.html", "http://fav.example/?a**1",
                                        "(URL) http://on.example/", "(URL) http://off.example/"}));
    // An unticked URL is kept with the value 0 rather than dropped.
    EXPECT_EQ(value("Web", "(URL) http://off.example/"), "0");
    EXPECT_EQ(value("Web", "http://fav.example/?a**1"), "1");
}

TEST_F(BuiltSettingsTest, VideoCopiesItsPlayerSections) {
    list(ListKind::Video, {{make("clips/a.mp4")}, {"mms://live.example/"}});
    // RealVideo is keyed by a URL and survives the copy; QuickVideo below is keyed by a local
    // path, which the filter drops, leaving that section empty.
    builderIni().writeString("RealVideo", "mms://live.example/", "1");
    builderIni().writeString("QuickVideo", file("clips/a.mp4"), "1");
    BuildInstallerScript(inputs(SaverKind::Video));
    EXPECT_EQ(keys("Video"), (std::vector<std::string>{"a.mp4", "mms://live.example/"}));
    EXPECT_EQ(keys("RealVideo"), (std::vector<std::string>{"mms://live.example/"}));
    EXPECT_TRUE(keys("QuickVideo").empty());
}

TEST_F(BuiltSettingsTest, OldBuiltSettingsAreReplaced) {
    // A stale settings file listing old.jpg exists before the build; none of its keys survive.
    make("builder/Compile/My Saver.002", "[Pictures]\nold.jpg=1\n");
    list(ListKind::Pictures, {{make("a/new.jpg")}});
    BuildInstallerScript(inputs(SaverKind::Image));
    EXPECT_EQ(keys("Pictures"), (std::vector<std::string>{"new.jpg"}));
}

// A saver with nothing to show is refused, with the files that are missing; a list with
// something to show is built, and what is missing is left out and named.
TEST_F(BuiltSettingsTest, NothingToShowIsRefusedAndMissingFilesAreNamed) {
    // This path is never created, so every list entry using it is missing.
    const std::string gone = (dir() / "gone" / "deleted.jpg").string();
    struct Case {
        const char* name;
        SaverKind kind;
        ListKind list;
        std::vector<ListItem> items;
        bool encrypt;
        const char* says;
    };
    // Each case leaves the saver nothing to show; says is text the error must contain, either the
    // kind of content lacking or the missing file's name.
    const Case refused[] = {
        {"empty picture list", SaverKind::Image, ListKind::Pictures, {}, false, "no picture"},
        {"deleted picture", SaverKind::Image, ListKind::Pictures, {{gone}}, false, "deleted.jpg"},
        {"deleted picture, encrypted",
         SaverKind::Image,
         ListKind::Pictures,
         {{gone}},
         true,
         "deleted.jpg"},
        {"unticked picture",
         SaverKind::Image,
         ListKind::Pictures,
         {{make("a/off.jpg"), false}},
         false,
         "no picture"},
        {"empty picture folder",
         SaverKind::Image,
         ListKind::Pictures,
         {{(dir() / "prog").string() + "/"}},
         false,
         "no picture"},
        {"empty Flash list", SaverKind::Flash, ListKind::Flash, {}, false, "no movie"},
        {"deleted video", SaverKind::Video, ListKind::Video, {{gone}}, false, "deleted.jpg"},
        {"empty web list", SaverKind::Web, ListKind::Web, {}, false, "no page"},
    };
    // prog exists but is empty, so the folder case finds no pictures rather than a missing folder.
    fs::create_directories(dir() / "prog");
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        // The picture list is cleared every round, so a video case's deleted.jpg can only come
        // from its own list.
        list(ListKind::Pictures, {});
        list(c.list, c.items);
        setting.ImageEncrypt = c.encrypt;
        try {
            BuildInstallerScript(inputs(c.kind));
            ADD_FAILURE() << "built";
        } catch (const BuildError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("Nothing to build")) << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
        }
        // A refused build writes no temp.iss.
        EXPECT_FALSE(fs::exists(dir() / "builder" / "Compile" / "temp.iss"));
    }

    setting.ImageEncrypt = false;
    // One missing ticked picture, one present, one missing but unticked; the unticked one is not
    // reported.
    list(ListKind::Pictures, {{gone}, {make("a/sun.jpg")}, {"/also/gone.png", false}});
    list(ListKind::Music, {{"/music/gone.mp3"}});
    const BuildResult image = BuildInstallerScript(inputs(SaverKind::Image));
    EXPECT_EQ(keys("Pictures"), (std::vector<std::string>{"sun.jpg"}));
    // leftOut names missing ticked items by full path, pictures before music.
    EXPECT_EQ(image.leftOut, (std::vector<std::string>{gone, "/music/gone.mp3"}));
    EXPECT_EQ(LeftOutLine(gone), "Left out, not found: " + gone);

    // A URL is content of its own.
    list(ListKind::Web, {{"(URL) http://on.example/"}});
    // The Web saver does not use the picture list, so of the missing files only the music one
    // remains in leftOut.
    EXPECT_TRUE(BuildInstallerScript(inputs(SaverKind::Web)).leftOut.size() == 1u)
        << "the music file is still missing";
}

// A work folder that cannot be written stops the build with the file and the reason.
TEST_F(BuiltSettingsTest, AnUnwritableWorkFolderIsNamedWithItsReason) {
    list(ListKind::Pictures, {{make("a/sun.jpg")}});
    const fs::path work = dir() / "builder" / "Compile";
    const fs::path built = work / "My Saver.002";
    // Runs a build and returns the BuildError text, or "built" when nothing was thrown.
    auto messageOf = [&] {
        try {
            BuildInstallerScript(inputs(SaverKind::Image));
        } catch (const BuildError& error) {
            return std::string(error.what());
        }
        return std::string("built");
    };
    // A plain file where the work folder should be makes writing the settings file fail, and the
    // message gives the path and the reason.
    make("builder/Compile", "a file where the work folder should be");
    EXPECT_EQ(messageOf(), "Cannot write \"" + built.string() + "\": Not a directory.");
    fs::remove(work);

    // The read-only case needs a small tmpfs mounted over the work folder; without mount rights
    // the rest is skipped.
    if (!test::MountTinyTmpfs(work, 64)) GTEST_SKIP() << "this process cannot mount a tmpfs";
    ASSERT_TRUE(test::MakeReadOnly(work));
    EXPECT_EQ(messageOf(), "Cannot write \"" + built.string() + "\": Read-only file system.");
}

}  // namespace
}  // namespace vexil
