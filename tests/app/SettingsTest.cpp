/*
 * Checks how TSaverSetting is read from and written to a .002 settings file through IniFile.
 * LoadSettings fills the fields, takes a default for a missing or unreadable value, and completes
 * relative paths with the install folder passed in. SaveSettings writes its keys back in a fixed
 * order and leaves other keys and sections in place. The helpers for the effect list and for line
 * breaks are checked alongside. Each test uses its own temporary folder, so no file carries over
 * between tests.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/SaverSetting.h"
#include "platform/IniFile.h"
#include "support/TempFolder.h"

namespace vexil {
namespace {

using test::ReadFile;
using test::TempFolder;

TEST(Settings, EmptyFileGivesEveryDefault) {
    TempFolder dir;
    IniFile ini(dir / "none.002");
    TSaverSetting s;
    // The 99 shows that a missing key resets a field to its default instead of keeping the old
    // value.
    s.ImageInterval = 99;  // overwritten by the load
    LoadSettings(s, ini, dir / "install");
    EXPECT_EQ(s.ImageInterval, 3);
    EXPECT_EQ(s.ImageSequence, 1);
    EXPECT_EQ(s.EffectSpeed2, 3);
    EXPECT_EQ(s.FontName, "MS Sans Serif");
    EXPECT_EQ(s.FontColor, 16777215u);
    EXPECT_EQ(s.X, 10);
    EXPECT_TRUE(s.MousePress && s.KeyboardPress && !s.MouseMove);
    EXPECT_TRUE(s.PlayMusic && s.LoopMusic && !s.RandomMusic);
    EXPECT_TRUE(s.Back_Mode_UseColor && s.Back_Image_UseTiled);
    EXPECT_EQ(s.ScrName, "Screensaver Setting");
    EXPECT_EQ(s.Build_BannerImage, "orvanebanner.jpg");
    EXPECT_EQ(s.WebMaxInterval, 15);
    EXPECT_EQ(s.FlashQuality, 1);
    EXPECT_EQ(s.title, "Orvane Screensaver Builder");
    // By default the background path is the install folder's "background" folder, with a trailing
    // slash.
    EXPECT_EQ(s.Back_Image_Path, (dir / "install" / "background").string() + "/");
    // A missing useeffects key gives a default set of 105 effects, with 59 and 144 on and 1 off.
    EXPECT_EQ(s.useeffects.count(), 105u);
    EXPECT_TRUE(s.useeffects.test(59) && s.useeffects.test(144) && !s.useeffects.test(1));
    EXPECT_EQ(s.saverFileNames[1], "Flash Saver(Orvane).scr");
}

TEST(Settings, ValuesAreReadAsStoredOrDefaulted) {
    TempFolder dir;
    // Section and key names match regardless of case, CRLF line ends are read, and a second [set]
    // section still supplies USEEFFECTS.
    auto file =
        dir.write("s.002",
                  "[SET]\r\nimageinterval=12abc\r\nEffectSpeed2=fast\r\nPlayMusic=7\r\n"
                  "LoopMusic=no\r\nImageSequence=9\r\nBack_Image_Filename=background/sky.jpg\r\n"
                  "SplashImage=/abs/splash.jpg\r\nresell=1\r\n"
                  "[caption]\r\nPosition=9\r\nFontSize=14\r\n"
                  "[set]\r\nUSEEFFECTS=152,3,x,7,\r\n");
    IniFile ini(file);
    TSaverSetting s;
    LoadSettings(s, ini, "/inst");
    // "12abc" gives the default 3 where "12" would give 12: only a whole number is taken.
    EXPECT_EQ(s.ImageInterval, 3);  // not wholly a number → default
    EXPECT_EQ(s.EffectSpeed2, 3);   // text → default
    EXPECT_EQ(s.PlayMusic, 1);      // any non-zero integer is true
    EXPECT_EQ(s.LoopMusic, 1);      // no number → default
    EXPECT_EQ(s.ImageSequence, 9);  // an unknown code is kept: its users treat it as "other"
    EXPECT_EQ(s.Position, 0);       // outside 1..5 → off
    EXPECT_EQ(s.FontSize, 14);
    EXPECT_EQ(s.Back_Image_Filename, "/inst/background/sky.jpg");
    EXPECT_EQ(s.SplashImage, "/abs/splash.jpg");
    // 152 is past the largest accepted effect, 151, and "x" is no number, so only 3 and 7 remain.
    EXPECT_EQ(s.useeffects.count(), 2u);
    EXPECT_TRUE(s.useeffects.test(3) && s.useeffects.test(7));
    EXPECT_EQ(s.saverFileNames[0], "Image Saver.scr");
    EXPECT_EQ(s.saverFileNames[3], "Web Saver.scr");
}

// Codes outside the listed values keep their own meaning downstream ("ImageSize" 3: the
// picture as it is; a sequence 5: in order), so they are read as stored, not as defaults.
TEST(Settings, OpenCodesKeepTheirValueAndPositionTurnsOff) {
    // Numbers outside 0..255, 256 and -1 alike, become 255 for the codes and 0 for Position; hex,
    // a trailing space and quotes are still read as numbers, unlike "3x" below.
    struct Case {
        const char* text;
        int code;      // "ImageSize", "ImageSequence", "WebSequence"
        int position;  // "Position"
    } cases[] = {
        {"0", 0, 0},   {"2", 2, 2},     {"3", 3, 3},     {"5", 5, 5},
        {"6", 6, 0},   {"255", 255, 0}, {"256", 255, 0}, {"-1", 255, 0},
        {"0x2", 2, 2}, {"2 ", 2, 2},    {"\"4\"", 4, 4},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        std::string v = c.text;
        auto file =
            dir.write("s.002", "[Set]\nImageSize=" + v + "\nImageSequence=" + v +
                                   "\nWebSequence=" + v + "\n[Caption]\nPosition=" + v + "\n");
        IniFile ini(file);
        TSaverSetting s;
        LoadSettings(s, ini, dir / "install");
        EXPECT_EQ(s.ImageSize, c.code) << c.text;
        EXPECT_EQ(s.ImageSequence, c.code) << c.text;
        EXPECT_EQ(s.WebSequence, c.code) << c.text;
        EXPECT_EQ(s.Position, c.position) << c.text;
        // Saved back as read.
        ASSERT_TRUE(SaveSettings(s, ini));
        IniFile again(file);
        // The default -9 would show a key that was not written.
        EXPECT_EQ(again.readInteger("Set", "ImageSize", -9), c.code) << c.text;
    }
    // Unreadable text is the default.
    TempFolder dir;
    IniFile ini(dir.write("s.002", "[Set]\nImageSize=big\nImageSequence=3x\n"));
    TSaverSetting s;
    LoadSettings(s, ini, dir / "install");
    // The two codes default differently: 0 for ImageSize and 1 for ImageSequence.
    EXPECT_EQ(s.ImageSize, 0);
    EXPECT_EQ(s.ImageSequence, 1);
}

TEST(Settings, BackgroundFileNameIsCompletedWithTheInstallFolder) {
    // Backslashes become slashes and doubled separators collapse; a drive-letter name or an
    // absolute path is kept as stored, and an empty name stays empty instead of becoming the
    // install folder.
    const std::pair<const char*, const char*> cases[] = {
        {"background/sky.jpg", "/inst/background/sky.jpg"},
        {"sample\\back.jpg", "/inst/sample/back.jpg"},  // written on Windows
        {"a\\\\b//c.jpg", "/inst/a/b/c.jpg"},
        {"back.jpg", "/inst/back.jpg"},
        {"C:\\pics\\back.jpg", "C:\\pics\\back.jpg"},  // a drive letter: complete already
        {"/pics/back.jpg", "/pics/back.jpg"},
        {"", ""},
    };
    for (const auto& [stored, expected] : cases) {
        TempFolder dir;
        IniFile ini(dir.write("s.002", std::string("[Set]\nBack_Image_Filename=") + stored + "\n"));
        TSaverSetting s;
        LoadSettings(s, ini, "/inst");
        EXPECT_EQ(s.Back_Image_Filename, expected) << stored;
    }
    // The completed name is a file that exists.
    TempFolder dir;
    // The name stored in Windows form must lead to a real file under the install folder.
    dir.write("install/sample/back.jpg", "x");
    IniFile ini(dir.write("s.002", "[Set]\nBack_Image_Filename=sample\\back.jpg\n"));
    TSaverSetting s;
    LoadSettings(s, ini, dir / "install");
    EXPECT_TRUE(std::filesystem::is_regular_file(s.Back_Image_Filename)) << s.Back_Image_Filename;
}

TEST(Settings, ParseEffectList) {
    // Only numbers followed by a comma count, so a lone "4" or the 7 in "5,7" is dropped; 152, -1,
    // text and empty fields are skipped, spaces around a number are allowed, and repeats set one
    // bit.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"12,40,", {12, 40}},
        {"", {}},
        {"4", {}},
        {"5,7", {5}},
        {"152,3,x,7,", {3, 7}},
        {"0,151,", {0, 151}},
        {"3,3,3,", {3}},
        {" 8 ,-1,,9,", {8, 9}},
    };
    for (const auto& [text, numbers] : cases) {
        EffectSet expected;
        for (int n : numbers) expected.set(size_t(n));
        EXPECT_EQ(ParseEffectList(text), expected) << text;
    }
    // Formatting writes the numbers in ascending order, each followed by a comma, which is the
    // form the parser expects.
    EXPECT_EQ(FormatEffectList(ParseEffectList("40,12,")), "12,40,");
}

TEST(Settings, SaveWritesKeysInOrderAndRoundTrips) {
    TempFolder dir;
    auto file = dir / "round.002";
    TSaverSetting s;
    s.ImageInterval = 42;
    s.BackgroundColor = 0x123456;
    s.FontName = "DejaVu Sans";
    s.Position = 4;
    s.WebStopPopup = 0;
    s.ScrName = "Holiday";
    s.Build_ReadmeText = "a\r\nb";
    s.Back_Image_Filename = "/pics/back.jpg";
    // Author, like resell and title, is never written, so this value must not reach the file.
    s.Author = "not written";
    {
        IniFile ini(file);
        // These entries are written before the save to show that SaveSettings leaves other keys
        // and sections alone.
        ini.writeString("set", "useeffects", "5,");
        ini.writeString("Pictures", "/p/a.jpg", "1");
        ASSERT_TRUE(SaveSettings(s, ini));
    }
    std::string text = ReadFile(file);
    // The CRLF in the text is written as $$, so the value stays on one line.
    EXPECT_NE(text.find("Build_ReadmeText=a$$b"), std::string::npos);
    EXPECT_EQ(text.find("\nAuthor="), std::string::npos);
    EXPECT_EQ(text.find("\nresell="), std::string::npos);
    EXPECT_EQ(text.find("\ntitle="), std::string::npos);
    // The image options lead, the monitor keys close the section.
    size_t first = text.find("ImageSize=");
    EXPECT_LT(first, text.find("ImageSequence="));
    EXPECT_LT(text.find("ImageSequence="), text.find("WebSequence="));
    EXPECT_LT(text.find("WebSequence="), text.find("AllowReverseTransition="));
    EXPECT_LT(text.find("MusicPath="), text.find("MouseMove="));
    EXPECT_LT(text.find("NoUserSetting="), text.find("Build_UseBanner="));
    EXPECT_LT(text.find("Build_LicenseText="), text.find("Build_ReadmeText="));
    EXPECT_LT(text.find("Build_ReadmeText="), text.find("Back_Mode_UseColor="));
    EXPECT_LT(text.find("SplashImage="), text.find("WebSameMonitor="));
    EXPECT_NE(text.find("[Caption]"), std::string::npos);

    IniFile again(file);
    EXPECT_EQ(again.readString("set", "useeffects", ""), "5,");  // untouched
    EXPECT_TRUE(again.valueExists("Pictures", "/p/a.jpg"));
    TSaverSetting loaded;
    LoadSettings(loaded, again, dir / "install");
    EXPECT_EQ(loaded.ImageInterval, 42);
    EXPECT_EQ(loaded.BackgroundColor, 0x123456u);
    EXPECT_EQ(loaded.FontName, "DejaVu Sans");
    EXPECT_EQ(loaded.Position, 4);
    EXPECT_EQ(loaded.WebStopPopup, 0);
    EXPECT_EQ(loaded.ScrName, "Holiday");
    // Loading keeps the $$ as it is; DecodeLineBreaks turns it back into CRLF.
    EXPECT_EQ(loaded.Build_ReadmeText, "a$$b");
    EXPECT_EQ(loaded.Back_Image_Filename, "/pics/back.jpg");
    EXPECT_EQ(loaded.Author, "");
}

TEST(Settings, LongTextsStayOutOfTheFile) {
    TempFolder dir;
    auto file = dir / "long.002";
    TSaverSetting s;
    // A 2500-character readme is left out and reads back empty, while the 1999-character licence
    // is kept.
    s.Build_ReadmeText = std::string(2500, 'r');
    s.Build_LicenseText = std::string(1999, 'l');
    s.ScrName = "two\nlines";  // must not break the file
    IniFile ini(file);
    ASSERT_TRUE(SaveSettings(s, ini));
    IniFile again(file);
    EXPECT_EQ(again.readString("Set", "Build_ReadmeText", "x"), "");
    EXPECT_EQ(again.readString("Set", "Build_LicenseText", ""), std::string(1999, 'l'));
    // A newline inside a value is written as a space.
    EXPECT_EQ(again.readString("Set", "ScrName", ""), "two lines");
    // Checks that the text after the newline did not become an entry of its own.
    EXPECT_FALSE(again.valueExists("lines", ""));
}

TEST(Settings, LicenceFileFillsAnEmptyLicenceText) {
    TempFolder dir;
    // An empty licence text is filled from licensetext.txt in the install folder, with its CRLF
    // encoded as $$.
    dir.write("install/licensetext.txt", "line one\r\nline two");
    IniFile ini(dir / "s.002");
    TSaverSetting s;
    LoadSettings(s, ini, dir / "install");
    EXPECT_EQ(s.Build_LicenseText, "line one$$line two");
    EXPECT_EQ(DecodeLineBreaks(s.Build_LicenseText), "line one\r\nline two");
}

TEST(Settings, SaveFailureReportsAndKeepsTheOldFile) {
    TempFolder dir;
    auto folder = dir / "settings-is-a-folder.002";
    // With a folder in place of the file, the load reads nothing and gives the defaults, and the
    // save returns false while the folder stays as it was.
    std::filesystem::create_directories(folder);
    IniFile ini(folder);
    TSaverSetting s;
    LoadSettings(s, ini, dir / "install");  // reads as empty: defaults
    EXPECT_EQ(s.ImageInterval, 3);
    EXPECT_FALSE(SaveSettings(s, ini));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

}  // namespace
}  // namespace vexil
