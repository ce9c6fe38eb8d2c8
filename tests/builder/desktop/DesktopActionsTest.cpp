// The builder's work on the desktop: the default-screensaver values in system.INI and the
// registry, the XScreenSaver registration and the XFCE/MATE theme entries, the password
// value, the wallpaper's registry values and bitmap copy, and the commands each desktop
// gets (through a recording runner), with GNOME's, XFCE's and MATE's settings also set for
// real.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <QColor>
#include <QImage>

#include "builder/desktop/DesktopActions.h"
#include "builder/desktop/qt/WallpaperBitmap.h"
#include "platform/Folders.h"
#include "platform/IdleAgentSettings.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "platform/XScreenSaverSettings.h"
#include "support/ExifBytes.h"
#include "support/FakeCommandRunner.h"
#include "support/Process.h"
#include "support/TempFolder.h"
#include "support/XServer.h"

namespace vexil::desktop {
namespace {

namespace fs = std::filesystem;
using Status = WallpaperResult::Status;
using Lines = std::vector<std::string>;

// Returns nullopt when the current user's Desktop key cannot be opened; otherwise returns whatever
// readString gives for the name.
std::optional<std::string> DesktopValue(const char* name) {
    auto key = Registry::openKey(RegistryRoot::CurrentUser, "Control Panel\\Desktop");
    return key ? key->readString(name) : std::nullopt;
}

// HOME, XDG_DATA_HOME and XDG_CONFIG_HOME point into the test folder, so desktop entries,
// autostart entries, keyfile settings and the idle agent's choice land there.
class DesktopActionsTest : public test::TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        // The guards are optional so they can be built in SetUp; TearDown resets them in reverse
        // order so each restores the value it found.
        home_.emplace("HOME", file("home").c_str());
        dataHome_.emplace("XDG_DATA_HOME", file("home/.local/share").c_str());
        configHome_.emplace("XDG_CONFIG_HOME", file("home/.config").c_str());
        fs::create_directories(dir() / "home");
    }
    void TearDown() override {
        configHome_.reset();
        dataHome_.reset();
        home_.reset();
        TempFolderTest::TearDown();
    }
    // A 40 x 30 single-colour picture in the format of the name's extension. Parent folders are
    // created, so names with subfolders and spaces work.
    fs::path picture(const std::string& name) {
        const fs::path path = dir() / name;
        fs::create_directories(path.parent_path());
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(QColor(200, 40, 10));
        EXPECT_TRUE(image.save(QString::fromStdString(path.string())));
        return path;
    }
    std::optional<test::EnvGuard> home_, dataHome_, configHome_;
};

TEST_F(DesktopActionsTest, DefaultSaverValuesUseTheShortName) {
    // In these cases the short name is the name with spaces removed, cut to six characters, then
    // "~1" and the extension. For example, "Web Saver.scr" becomes "WebSaver", then
    // "WebSav~1.scr".
    const std::pair<const char*, const char*> cases[] = {
        {"Image Saver(Orvane).scr", "ImageS~1.scr"},
        {"Flash Saver(Orvane).scr", "FlashS~1.scr"},
        {"Web Saver.scr", "WebSav~1.scr"},
    };
    for (const auto& [saver, shortName] : cases) {
        // One call writes the INI's boot entry and two registry values.
        RegisterDefaultSaver(saver);
        IniFile ini(Folders::windows() / "system.INI");
        EXPECT_EQ(ini.readString("boot", "SCRNSAVE.EXE", ""), shortName) << saver;
        EXPECT_EQ(DesktopValue("SCRNSAVE.EXE"), shortName) << saver;
        EXPECT_EQ(DesktopValue("ScreenSaveActive"), "1");
    }
    // Other sections and keys of system.INI stay.
    writeFile(Folders::windows() / "system.INI", "[drivers]\nwave=x\n[boot]\nshell=y\n");
    RegisterDefaultSaver("Video Saver(Orvane).scr");
    IniFile ini(Folders::windows() / "system.INI");
    EXPECT_EQ(ini.readString("drivers", "wave", ""), "x");
    EXPECT_EQ(ini.readString("boot", "shell", ""), "y");
    EXPECT_EQ(ini.readString("boot", "SCRNSAVE.EXE", ""), "VideoS~1.scr");
}

TEST_F(DesktopActionsTest, DefaultSaverErrorsAreSwallowed) {
    fs::create_directories(Folders::windows());
    // A folder at the INI's path makes the INI write fail. The call still returns normally and the
    // registry value is written.
    fs::create_directories(Folders::windows() / "system.INI");  // a folder: cannot be written
    RegisterDefaultSaver("Image Saver(Orvane).scr");
    EXPECT_EQ(DesktopValue("SCRNSAVE.EXE"), "ImageS~1.scr");
}

TEST_F(DesktopActionsTest, PasswordValueOnlyWhereTheKeyExists) {
    // With no Desktop key, nothing is created.
    StorePasswordUse(0);
    EXPECT_FALSE(Registry::keyExists(RegistryRoot::CurrentUser, "Control Panel\\desktop"));
    Registry::createKey(RegistryRoot::CurrentUser, "Control Panel\\Desktop");
    auto read = [] {
        return Registry::openKey(RegistryRoot::CurrentUser, "Control Panel\\desktop")
            ->readInteger("ScreenSaveUsePassword");
    };
    // Once the key exists, the argument 0 stores 1, while -1 and 1 both store 0.
    StorePasswordUse(0);
    EXPECT_EQ(read(), 1);
    StorePasswordUse(-1);
    EXPECT_EQ(read(), 0);
    StorePasswordUse(1);
    EXPECT_EQ(read(), 0);
}

TEST_F(DesktopActionsTest, WallpaperRegistryValuesAndBitmapCopy) {
    test::FakeCommandRunner runner;
    const fs::path jpg = picture("pics/sea.jpg");
    const fs::path bmp = picture("pics/own.bmp");
    // The converted copy is always written under this one name in the windows folder.
    const fs::path copy = Folders::windows() / "wallpapers2.bmp";
    struct Case {
        WallpaperMode mode;
        fs::path picture;
        const char *tile, *style;
        fs::path value;
    };
    // JPEGs tiled or stretched go through the bitmap copy, while a BMP is stored by its own path
    // with no copy. Tiled gives TileWallPaper 1, and stretched gives WallpaperStyle 2.
    const Case cases[] = {
        {WallpaperMode::Tiled, jpg, "1", "0", copy},
        {WallpaperMode::Centered, bmp, "0", "0", bmp},
        {WallpaperMode::Stretch, jpg, "0", "2", copy},
    };
    for (const Case& c : cases) {
        // The copy is removed first, so the exists check reflects this call alone.
        fs::remove(copy);
        const auto result = SetWallpaper(runner, c.mode, c.picture.string(), SaveAsBitmap, {});
        EXPECT_EQ(result.status, Status::NoDesktop);  // the fake has no desktop tool
        EXPECT_EQ(DesktopValue("TileWallPaper"), c.tile);
        EXPECT_EQ(DesktopValue("WallpaperStyle"), c.style);
        EXPECT_EQ(DesktopValue("Wallpaper"), c.value.string());
        EXPECT_EQ(fs::exists(copy), c.value == copy);
    }
    // The copy is a real bitmap of the picture at its own size.
    SetWallpaper(runner, WallpaperMode::Tiled, jpg.string(), SaveAsBitmap, {});
    QImage written;
    ASSERT_TRUE(written.load(QString::fromStdString(copy.string()), "BMP"));
    EXPECT_EQ(written.size(), QSize(40, 30));
    // A BMP file begins with the bytes "BM".
    EXPECT_EQ(readFile(copy).substr(0, 2), "BM");

    // A photograph stored on its side (EXIF orientation 8) is copied upright.
    const std::string stored = readFile(jpg);
    // The EXIF block carrying orientation 8 is put into the same JPEG bytes, so the picture's
    // pixels stay the same.
    const std::vector<uint8_t> turned =
        test::JpegWithApp1({stored.begin(), stored.end()}, test::ExifApp1(test::ExifTiff(8)));
    writeFile(dir() / "pics/phone.jpg", std::string(turned.begin(), turned.end()));
    SetWallpaper(runner, WallpaperMode::Tiled, file("pics/phone.jpg"), SaveAsBitmap, {});
    ASSERT_TRUE(written.load(QString::fromStdString(copy.string()), "BMP"));
    // The 40 x 30 picture is written 30 x 40 once turned upright.
    EXPECT_EQ(written.size(), QSize(30, 40));

    // Clear empties the picture only.
    EXPECT_EQ(SetWallpaper(runner, WallpaperMode::Clear, "", SaveAsBitmap, {}).status,
              Status::NoDesktop);
    // Clear empties Wallpaper, while TileWallPaper keeps the 1 of the last tiled call and the
    // style keeps 0.
    EXPECT_EQ(DesktopValue("Wallpaper"), "");
    EXPECT_EQ(DesktopValue("TileWallPaper"), "1");
    EXPECT_EQ(DesktopValue("WallpaperStyle"), "0");
}

TEST_F(DesktopActionsTest, WallpaperNeedsAReadablePictureFile) {
    test::FakeCommandRunner runner;
    // gsettings is present, so any refusal comes from the picture check rather than from a missing
    // desktop tool.
    runner.installed = {"gsettings"};
    fs::create_directories(dir() / "pics/folder.jpg");
    writeFile(dir() / "pics/broken.jpg", "not a picture");
    // An empty path, a folder or a missing file gives NoPicture; an existing file that does not
    // decode gives Unreadable.
    const std::pair<std::string, Status> cases[] = {
        {"", Status::NoPicture},
        {file("pics/folder.jpg"), Status::NoPicture},
        {file("pics/missing.jpg"), Status::NoPicture},
        {file("pics/broken.jpg"), Status::Unreadable},
    };
    for (const auto& [path, status] : cases) {
        EXPECT_EQ(
            SetWallpaper(runner, WallpaperMode::Centered, path, SaveAsBitmap, {"GNOME"}).status,
            status)
            << path;
    }
    // A refused picture runs no command and writes no Wallpaper value.
    EXPECT_TRUE(runner.calls.empty());
    EXPECT_FALSE(DesktopValue("Wallpaper").has_value());
}

TEST_F(DesktopActionsTest, EachDesktopGetsItsOwnCommands) {
    // A name a shell or GVariant parser would act on: it must arrive as plain text.
    const fs::path pic = picture("my pics/it's $(id).bmp");
    const std::string path = pic.string();
    // gsettings receives the file URI as a single-quoted string.
    const std::string uri = "'" + FileUri(pic) + "'";
    const std::string gnome = "org.gnome.desktop.background";
    const std::string cinnamon = "org.cinnamon.desktop.background";
    // MATE takes a file path rather than a URI, so the path goes through GVariantString.
    const std::string quotedPath = GVariantString(path);
    struct Case {
        std::vector<std::string> desktops;
        WallpaperMode mode;
        std::set<std::string> installed;
        std::string shownOn;  // "" = none
        Lines expected;
    };
    // Each case lists the desktop names, the mode, the tools present, the label expected in the
    // result and the exact command lines. "UBUNTU" before "GNOME" is still treated as GNOME.
    const Case cases[] = {
        {{"UBUNTU", "GNOME"},
         WallpaperMode::Tiled,
         {"gsettings"},
         "GNOME",
         {"run gsettings set " + gnome + " picture-uri " + uri,
          "run gsettings set " + gnome + " picture-uri-dark " + uri,
          "run gsettings set " + gnome + " picture-options 'wallpaper'"}},
        {{"GNOME"},
         WallpaperMode::Clear,
         {"gsettings"},
         "GNOME",
         {"run gsettings set " + gnome + " picture-uri ''",
          "run gsettings set " + gnome + " picture-uri-dark ''",
          "run gsettings set " + gnome + " picture-options 'none'"}},
        {{"X-CINNAMON"},
         WallpaperMode::Centered,
         {"gsettings"},
         "Cinnamon",
         {"run gsettings set " + cinnamon + " picture-uri " + uri,
          "run gsettings set " + cinnamon + " picture-options 'centered'"}},
        {{"MATE"},
         WallpaperMode::Stretch,
         {"gsettings"},
         "MATE",
         {"run gsettings set org.mate.background picture-filename " + quotedPath,
          "run gsettings set org.mate.background picture-options 'stretched'"}},
        {{"KDE"},
         WallpaperMode::Stretch,
         {"plasma-apply-wallpaperimage"},
         "KDE Plasma",
         {"run plasma-apply-wallpaperimage --fill-mode stretch -- " + path}},
        {{"KDE"}, WallpaperMode::Clear, {"plasma-apply-wallpaperimage", "gdbus"}, "", {}},
        {{"XFCE"},
         WallpaperMode::Tiled,
         {"xfconf-query"},
         "XFCE",
         {"run xfconf-query -c xfce4-desktop -l",
          "run xfconf-query -c xfce4-desktop -p "
          "/backdrop/screen0/monitorHDMI-1/workspace0/last-image -n -t string -s " +
              path,
          "run xfconf-query -c xfce4-desktop -p "
          "/backdrop/screen0/monitorHDMI-1/workspace0/image-style -n -t int -s 2",
          "run xfconf-query -c xfce4-desktop -p "
          "/backdrop/screen0/monitorHDMI-1/workspace1/last-image -n -t string -s " +
              path,
          "run xfconf-query -c xfce4-desktop -p "
          "/backdrop/screen0/monitorHDMI-1/workspace1/image-style -n -t int -s 2"}},
        {{"XFCE"},
         WallpaperMode::Clear,
         {"xfconf-query"},
         "XFCE",
         {"run xfconf-query -c xfce4-desktop -l",
          "run xfconf-query -c xfce4-desktop -p "
          "/backdrop/screen0/monitorHDMI-1/workspace0/image-style -n -t int -s 0",
          "run xfconf-query -c xfce4-desktop -p "
          "/backdrop/screen0/monitorHDMI-1/workspace1/image-style -n -t int -s 0"}},
        // Unknown desktop, or the desktop's tool missing: the portal.
        {{"SWAY"},
         WallpaperMode::Centered,
         {"gdbus", "gsettings"},
         "portal",
         {"run gdbus call --session --dest org.freedesktop.portal.Desktop --object-path "
          "/org/freedesktop/portal/desktop --method "
          "org.freedesktop.portal.Wallpaper.SetWallpaperURI '' " +
          uri + " {}"}},
        {{"GNOME"}, WallpaperMode::Centered, {}, "", {}},
        {{}, WallpaperMode::Clear, {"gdbus"}, "", {}},
    };
    for (const Case& c : cases) {
        test::FakeCommandRunner runner;
        runner.installed = c.installed;
        // Every runner gets the xfconf listing, but only the XFCE cases ask for it. The two
        // last-image paths found under monitorHDMI-1 decide the workspaces written; the
        // color-style line adds none.
        runner.outputs["xfconf-query|-c|xfce4-desktop|-l"] =
            "/backdrop/screen0/monitorHDMI-1/workspace0/color-style\n"
            "/backdrop/screen0/monitorHDMI-1/workspace0/last-image\n"
            "/backdrop/screen0/monitorHDMI-1/workspace1/last-image\n";
        const auto result = SetWallpaper(runner, c.mode, path, SaveAsBitmap, c.desktops);
        // A name for failure messages: the last desktop and the mode's number.
        const std::string name = (c.desktops.empty() ? "none" : c.desktops.back()) + " mode " +
                                 std::to_string(int(c.mode));
        EXPECT_EQ(result.desktop, c.shownOn) << name;
        // An empty label means NoDesktop, any label means Done.
        EXPECT_EQ(result.status, c.shownOn.empty() ? Status::NoDesktop : Status::Done) << name;
        EXPECT_EQ(runner.lines(), c.expected) << name;
    }
}

TEST_F(DesktopActionsTest, FallbacksWhenATryFails) {
    const fs::path pic = picture("a.bmp");
    test::FakeCommandRunner runner;
    runner.installed = {"plasma-apply-wallpaperimage"};
    // The call with "--fill-mode pad" exits 1; the runner then retries without --fill-mode, which
    // is the last command recorded.
    runner.exitCodes[test::FakeCommandRunner::Key("plasma-apply-wallpaperimage",
                                                  {"--fill-mode", "pad", "--", pic.string()})] = 1;
    EXPECT_EQ(
        SetWallpaper(runner, WallpaperMode::Centered, pic.string(), SaveAsBitmap, {"KDE"}).desktop,
        "KDE Plasma");
    EXPECT_EQ(runner.lines().back(), "run plasma-apply-wallpaperimage -- " + pic.string());

    // A desktop that never had a picture lists none: the first monitor's is created.
    test::FakeCommandRunner xfce;
    xfce.installed = {"xfconf-query"};
    SetWallpaper(xfce, WallpaperMode::Centered, pic.string(), SaveAsBitmap, {"XFCE"});
    EXPECT_EQ(
        xfce.lines().at(1),
        "run xfconf-query -c xfce4-desktop -p /backdrop/screen0/monitor0/workspace0/last-image "
        "-n -t string -s " +
            pic.string());

    // GNOME's tool refusing (no such schema): the portal is asked.
    test::FakeCommandRunner refused;
    refused.installed = {"gsettings", "gdbus"};
    // The first gsettings set for GNOME fails, so the call goes to the portal instead.
    refused.exitCodes[test::FakeCommandRunner::Key(
        "gsettings",
        {"set", "org.gnome.desktop.background", "picture-uri", "'" + FileUri(pic) + "'"})] = 1;
    EXPECT_EQ(SetWallpaper(refused, WallpaperMode::Centered, pic.string(), SaveAsBitmap, {"GNOME"})
                  .desktop,
              "portal");
}

// The desktops that keep their wallpaper in GSettings, each on its own schema: real
// gsettings, stored in the test's folder.
TEST_F(DesktopActionsTest, WallpaperThroughRealGSettings) {
    // The keyfile backend keeps settings under XDG_CONFIG_HOME/glib-2.0/settings/keyfile, which is
    // checked after the loop.
    test::EnvGuard backend("GSETTINGS_BACKEND", "keyfile");
    test::EnvGuard config("XDG_CONFIG_HOME", file("config").c_str());
    SystemCommandRunner runner;
    ASSERT_TRUE(runner.available("gsettings"));
    auto get = [&](const std::string& schema, const std::string& key) {
        std::string out;
        runner.run("gsettings", {"get", schema, key}, std::chrono::seconds(10), &out);
        while (!out.empty() && out.back() == '\n') out.pop_back();
        return out;
    };
    const fs::path pic = picture("my pics/it's here.jpg");
    // The URI escapes the space as %20 and the apostrophe as %27, inside single quotes as
    // gsettings prints a string.
    const std::string uri = "'file://" + file("my%20pics/it%27s%20here.jpg") + "'";
    struct Case {
        const char* desktop;
        const char* schema;
        const char* label;
        std::vector<std::pair<std::string, std::string>> set, cleared;  // key, value
    };
    // Clearing leaves MATE's picture-options at 'stretched', and MATE's filename prints in double
    // quotes because it contains a single quote.
    const Case cases[] = {
        {"GNOME",
         "org.gnome.desktop.background",
         "GNOME",
         {{"picture-uri", uri}, {"picture-uri-dark", uri}, {"picture-options", "'stretched'"}},
         {{"picture-uri", "''"}, {"picture-options", "'none'"}}},
        {"X-CINNAMON",  // as CurrentDesktops() gives it
         "org.cinnamon.desktop.background",
         "Cinnamon",
         {{"picture-uri", uri}, {"picture-options", "'stretched'"}},
         {{"picture-uri", "''"}, {"picture-options", "'none'"}}},
        {"MATE",
         "org.mate.background",
         "MATE",
         {{"picture-filename", "\"" + pic.string() + "\""}, {"picture-options", "'stretched'"}},
         {{"picture-filename", "''"}, {"picture-options", "'stretched'"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktop);
        const fs::path schema =
            fs::path("/usr/share/glib-2.0/schemas") / (std::string(c.schema) + ".gschema.xml");
        // A missing schema fails that case but lets the other cases run.
        if (!fs::exists(schema)) {
            ADD_FAILURE() << schema << " is missing: scripts/install-deps installs it";
            continue;
        }
        const auto result =
            SetWallpaper(runner, WallpaperMode::Stretch, pic.string(), SaveAsBitmap, {c.desktop});
        EXPECT_EQ(result.status, Status::Done);
        EXPECT_EQ(result.desktop, c.label);
        for (const auto& [key, value] : c.set) EXPECT_EQ(get(c.schema, key), value) << key;

        EXPECT_EQ(SetWallpaper(runner, WallpaperMode::Clear, "", SaveAsBitmap, {c.desktop}).desktop,
                  c.label);
        for (const auto& [key, value] : c.cleared) EXPECT_EQ(get(c.schema, key), value) << key;
    }
    EXPECT_TRUE(fs::exists(dir() / "config/glib-2.0/settings/keyfile"));

    // Quotes and backslashes in a value reach the setting as plain text.
    ASSERT_EQ(runner.run("gsettings", {"set", "org.gnome.desktop.background", "picture-uri",
                                       GVariantString("it's a\\b $(id)")}),
              0);
    // gsettings prints the stored value in double quotes with the backslash doubled, so it read
    // the GVariantString text back as the original characters.
    EXPECT_EQ(get("org.gnome.desktop.background", "picture-uri"), "\"it's a\\\\b $(id)\"");
}

// XFCE keeps its settings in xfconfd, which D-Bus starts on demand: a session bus of the
// test's own, and the settings in the test's config folder.
TEST_F(DesktopActionsTest, XfceWallpaperThroughRealXfconf) {
    if (!test::OnPath("xfconf-query") || !test::OnPath("dbus-daemon"))
        GTEST_SKIP() << "xfconf or dbus-daemon is not installed";
    const fs::path bus = dir() / "bus";
    // A private dbus-daemon listens on a socket in the test folder. --nofork keeps it as the child
    // that Process controls.
    test::Process daemon(
        "dbus-daemon",
        {"--session", "--nofork", "--nopidfile", "--address=unix:path=" + bus.string()}, {},
        dir() / "dbus.log");
    // Waits at most 100 x 50 ms = 5 s for the socket, stopping early if the daemon exits.
    for (int wait = 0; wait < 100 && daemon.running() && !fs::exists(bus); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(fs::exists(bus)) << "no session bus";
    // xfconf-query, and the xfconfd it starts on demand, use this bus and keep their settings in
    // the test's config folder.
    test::EnvGuard address("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + bus.string()).c_str());
    test::EnvGuard config("XDG_CONFIG_HOME", file("config").c_str());
    SystemCommandRunner runner;
    auto query = [&](const std::string& property) {
        std::string out;
        runner.run("xfconf-query", {"-c", "xfce4-desktop", "-p", property},
                   std::chrono::seconds(10), &out);
        while (!out.empty() && out.back() == '\n') out.pop_back();
        return out;
    };
    // A second monitor that already had a wallpaper.
    const std::string first = "/backdrop/screen0/monitor0/workspace0";
    const std::string second = "/backdrop/screen0/monitorHDMI-1/workspace0";
    // -n creates the property, so the second monitor already has a wallpaper before the call.
    ASSERT_EQ(runner.run("xfconf-query", {"-c", "xfce4-desktop", "-p", second + "/last-image", "-n",
                                          "-t", "string", "-s", "/old.png"}),
              0);

    const fs::path pic = picture("my pics/it's here.jpg");
    const auto result =
        SetWallpaper(runner, WallpaperMode::Tiled, pic.string(), SaveAsBitmap, {"XFCE"});
    EXPECT_EQ(result.status, Status::Done);
    EXPECT_EQ(result.desktop, "XFCE");
    EXPECT_EQ(query(second + "/last-image"), pic.string());
    EXPECT_EQ(query(second + "/image-style"), "2");
    // monitor0 gets nothing, because the listing found monitorHDMI-1.
    EXPECT_EQ(query(first + "/last-image"), "");  // only monitors the desktop has

    EXPECT_EQ(SetWallpaper(runner, WallpaperMode::Clear, "", SaveAsBitmap, {"XFCE"}).status,
              Status::Done);
    EXPECT_EQ(query(second + "/image-style"), "0");
    // The daemon is stopped so it does not outlive the test.
    daemon.stopBy(SIGTERM);
}

TEST_F(DesktopActionsTest, SaverIsRegisteredWithXScreenSaverAndItsSettingsOpen) {
    const fs::path running = dir() / "bin/vexilpro";
    writeFile(running, "");
    const fs::path own = Folders::system() / "Image Saver(Orvane).scr";
    struct Case {
        bool ownFileThere;
        std::set<std::string> installed;
        fs::path program;
        std::string settings;
    };
    // When the saver's own file is present in the system folder it is registered; otherwise the
    // running program is. xscreensaver-settings is chosen over xscreensaver-demo, and with neither
    // tool present nothing is started.
    const Case cases[] = {
        {true, {"xscreensaver-settings", "xscreensaver-demo"}, own, "xscreensaver-settings"},
        {false, {"xscreensaver-demo"}, running, "xscreensaver-demo"},
        {false, {}, running, ""},
    };
    for (const Case& c : cases) {
        // Both files are removed each round, so every case starts with no registration.
        fs::remove(XScreenSaverFile());
        fs::remove(own);
        if (c.ownFileThere) writeFile(own, "");
        test::FakeCommandRunner runner;
        runner.installed = c.installed;
        const auto result = InstallDesktopSaver(runner, "Image Saver(Orvane).scr", running, {});
        EXPECT_TRUE(result.registered) << result.error;
        EXPECT_EQ(result.program, c.program);
        EXPECT_EQ(result.settingsProgram, c.settings);
        EXPECT_EQ(runner.lines(), c.settings.empty() ? Lines{} : Lines{"start " + c.settings});
        EXPECT_TRUE(result.themeEntry.empty());
        const auto programs = ReadXScreenSaverPrograms(XScreenSaverFile());
        const std::string selected = ReadXScreenSaverValue(XScreenSaverFile(), "selected");
        ASSERT_FALSE(selected.empty());
        // "selected" is an index into the program list.
        const auto& chosen = programs.at(std::stoul(selected));
        EXPECT_EQ(chosen.label, "Image Saver(Orvane)");
        // The program path is taken from the registered command line.
        EXPECT_EQ(ShellCommandProgram(chosen.command), c.program.string());
        // The mode is set to one, so the chosen saver is the one used.
        EXPECT_EQ(ReadXScreenSaverValue(XScreenSaverFile(), "mode"), "one");
    }
}

TEST_F(DesktopActionsTest, MateAndXfceGetAThemeEntrySelectedInTheirDaemon) {
    const fs::path running = dir() / "bin/vexilpro";
    writeFile(running, "");
    // The entry's name comes from the saver name, lowercased with spaces and brackets dropped and
    // "vexil-" in front. The theme id is "screensavers-" plus the entry's base name.
    const fs::path entry =
        dir() / "home/.local/share/applications/screensavers/vexil-flashsaverorvane.desktop";
    const std::string theme = "screensavers-vexil-flashsaverorvane";
    struct Case {
        const char* desktop;
        std::set<std::string> installed;
        Lines expected;
    };
    // MATE gets its theme and mode through gsettings, XFCE through xfconf-query; in both, the
    // settings tool is started last.
    const Case cases[] = {
        {"MATE",
         {"gsettings", "mate-screensaver-preferences"},
         {"run gsettings set org.mate.screensaver themes ['" + theme + "']",
          "run gsettings set org.mate.screensaver mode 'single'",
          "start mate-screensaver-preferences"}},
        {"XFCE",
         {"xfconf-query", "xscreensaver-settings"},
         {"run xfconf-query -c xfce4-screensaver -p /saver/themes/list -n -a -t string -s " + theme,
          "run xfconf-query -c xfce4-screensaver -p /saver/mode -n -t int -s 2",
          "start xscreensaver-settings"}},
    };
    for (const Case& c : cases) {
        fs::remove(entry);
        test::FakeCommandRunner runner;
        runner.installed = c.installed;
        const auto result =
            InstallDesktopSaver(runner, "Flash Saver(Orvane).scr", running, {c.desktop});
        EXPECT_EQ(result.themeEntry, entry) << c.desktop;
        EXPECT_EQ(ThemeIdFor(result.themeEntry), theme);
        EXPECT_EQ(runner.lines(), c.expected) << c.desktop;
        const std::string text = readFile(entry);
        EXPECT_NE(text.find("Name=Flash Saver(Orvane)\n"), std::string::npos) << text;
        // The entry runs the running program with -root.
        EXPECT_NE(text.find("Exec=" + running.string() + " -root\n"), std::string::npos) << text;
        EXPECT_NE(text.find("Categories=Screensaver;\n"), std::string::npos) << text;
    }
}

// mate-screensaver's own schema takes the theme and the mode: real gsettings, stored in
// the test's folder. Nothing is opened: what would start is only recorded.
TEST_F(DesktopActionsTest, MateScreensaverSettingsThroughRealGSettings) {
    if (!fs::exists("/usr/share/glib-2.0/schemas/org.mate.screensaver.gschema.xml"))
        GTEST_SKIP() << "mate-screensaver-common is not installed";
    // Only start() is overridden: run() still executes gsettings for real, while a program that
    // would open a window is just recorded.
    class NoWindowRunner : public SystemCommandRunner {
      public:
        bool start(const std::string& program, const std::vector<std::string>&) override {
            started.push_back(program);
            return true;
        }
        std::vector<std::string> started;
    } runner;
    test::EnvGuard backend("GSETTINGS_BACKEND", "keyfile");
    test::EnvGuard config("XDG_CONFIG_HOME", file("config").c_str());
    auto get = [&](const char* key) {
        std::string out;
        runner.run("gsettings", {"get", "org.mate.screensaver", key}, std::chrono::seconds(10),
                   &out);
        while (!out.empty() && out.back() == '\n') out.pop_back();
        return out;
    };
    const auto result =
        InstallDesktopSaver(runner, "Image Saver(Orvane).scr", dir() / "bin/vexilpro", {"MATE"});
    EXPECT_EQ(ThemeIdFor(result.themeEntry), "screensavers-vexil-imagesaverorvane");
    EXPECT_EQ(get("themes"), "['screensavers-vexil-imagesaverorvane']");
    EXPECT_EQ(get("mode"), "'single'");
    // The settings tool is started once.
    EXPECT_EQ(runner.started.size(), 1u);
}

// Where no XScreenSaver daemon runs: the idle agent's choice and autostart entry, the agent
// started now, and what the user is told.
TEST_F(DesktopActionsTest, WithoutXScreenSaverTheIdleAgentStartsTheSaver) {
    const fs::path running = dir() / "bin/vexilpro";
    const fs::path agent = dir() / "my bin/vexil-idle";
    writeFile(running, "");
    const fs::path own = Folders::system() / "Image Saver(Orvane).scr";
    writeFile(own, "");
    const fs::path entry = dir() / "home/.config/autostart/vexil-idle.desktop";
    // 600 seconds is proposed before any choice is stored.
    EXPECT_EQ(ProposedIdleSeconds(), 600);

    // No agent beside the builder: nothing is set.
    test::FakeCommandRunner runner;
    auto done = InstallAgentSaver(runner, "Image Saver(Orvane).scr", running, agent, 300);
    EXPECT_FALSE(done.registered);
    // The error names the agent path that was looked for.
    EXPECT_NE(done.error.find(agent.string()), std::string::npos) << done.error;
    EXPECT_FALSE(fs::exists(entry));
    EXPECT_TRUE(runner.calls.empty());

    writeFile(agent, "#!/bin/sh\n");
    // Whether the agent counts as installed decides agentStarted; the start line is recorded in
    // both cases.
    for (const bool starts : {true, false}) {
        test::FakeCommandRunner runner;
        if (starts) runner.installed = {agent.string()};
        done = InstallAgentSaver(runner, "Image Saver(Orvane).scr", running, agent, 300);
        EXPECT_TRUE(done.registered) << done.error;
        EXPECT_TRUE(done.idleAgent);
        EXPECT_EQ(done.program, own);
        EXPECT_EQ(done.agentStarted, starts);
        EXPECT_EQ(runner.lines(), Lines{"start " + agent.string()});
        const auto choice = ReadIdleAgentChoice();
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->saver, own);
        EXPECT_EQ(choice->afterSeconds, 300);
        // Once a choice is stored, the proposal follows it.
        EXPECT_EQ(ProposedIdleSeconds(), 300);
        const std::string text = readFile(entry);
        // Exec quotes the agent path, which contains a space.
        EXPECT_NE(text.find("\nExec=\"" + agent.string() + "\"\n"), std::string::npos) << text;
        EXPECT_NE(text.find("\nX-GNOME-Autostart-enabled=true\n"), std::string::npos) << text;
        // The idle agent path writes no XScreenSaver file.
        EXPECT_FALSE(fs::exists(XScreenSaverFile()));

        const std::string message =
            EnglishText(AgentSaverMessage(done, {true, "ubuntu:GNOME", false}));
        // The message must begin with this sentence, with the 300 seconds shown as 5 minutes.
        EXPECT_EQ(message.find("\"Image Saver(Orvane)\" starts after 5 minutes of idle time "
                               "through the vexil idle agent (GNOME on Wayland runs no "
                               "XScreenSaver)."),
                  0u)
            << message;
        EXPECT_NE(message.find("shorter than the desktop's screen blank time"), std::string::npos);
        // The sentence about the agent not starting appears only when it failed to start.
        EXPECT_EQ(message.find("could not be started") != std::string::npos, !starts);
    }
}

TEST_F(DesktopActionsTest, HelpPageBesideTheProgramElseTheHomePage) {
    // With no help/index.html beside the program, the home page address is returned; once the file
    // exists, its path is returned.
    EXPECT_EQ(HelpTarget(dir(), "https://example.org/"), "https://example.org/");
    writeFile(dir() / "help/index.html", "<html></html>");
    EXPECT_EQ(HelpTarget(dir(), "https://example.org/"), file("help/index.html"));
}

}  // namespace
}  // namespace vexil::desktop
