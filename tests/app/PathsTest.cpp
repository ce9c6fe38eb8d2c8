#include <gtest/gtest.h>

#include "app/Startup.h"
#include "platform/Folders.h"
#include "platform/Registry.h"
#include "support/TempFolder.h"

namespace vexil {
namespace {

using test::TempFolder;

TEST(Paths, BuilderUsesItsFixedSettingsName) {
    TempFolder dir;
    StartupGlobals g;
    InitializePaths(g, dir / "bin" / "vexilpro");
    EXPECT_EQ(g.settingsName, "VexilPro");
    EXPECT_EQ(g.settingsFileName, dir / "bin" / "VexilPro.002");
    EXPECT_EQ(g.installFolder, Folders::programFiles() / "orvane" / "Screensaver");
    std::filesystem::create_directories(Folders::programFiles() / "orvane" / "Screensaver Pro");
    InitializePaths(g, dir / "bin" / "vexilpro");
    EXPECT_EQ(g.installFolder, Folders::programFiles() / "orvane" / "Screensaver Pro");
}

TEST(Paths, CreatedSaverReadsItsOwnSettingsAndRegistryFolder) {
    TempFolder dir;
    StartupGlobals g;
    g.createdSaverRole = true;
    Registry::createKey(RegistryRoot::CurrentUser, "Software\\Quendrel\\VexilPro")
        ->writeString("", "/opt/fallback");
    InitializePaths(g, dir / "sys" / "My Pictures Saver.scr");
    EXPECT_EQ(g.settingsName, "My Pictures Saver");
    EXPECT_EQ(g.settingsFileName, dir / "sys" / "My Pictures Saver.002");
    EXPECT_EQ(g.installFolder, "/opt/fallback");  // its own key is missing

    Registry::createKey(RegistryRoot::CurrentUser, "\\Software\\Quendrel\\My Pictures Saver")
        ->writeString("", "/opt/mine");
    InitializePaths(g, dir / "sys" / "My Pictures Saver.scr");
    EXPECT_EQ(g.installFolder, "/opt/mine");

    Registry::createKey(RegistryRoot::CurrentUser, "\\Software\\Quendrel\\My Pictures Saver")
        ->writeString("", "");  // present but empty: the fallback folders
    InitializePaths(g, dir / "sys" / "My Pictures Saver.scr");
    EXPECT_EQ(g.installFolder, Folders::programFiles() / "orvane" / "Screensaver");
}

TEST(Paths, StartUpLoadsSettingsListsAndShuffles) {
    TempFolder dir;
    for (int i = 0; i < 12; ++i) dir.write("pics/p" + std::to_string(10 + i) + ".jpg", "x");
    dir.write("bin/VexilPro.002", "[Set]\nImageSequence=2\nImageInterval=8\n[Pictures]\n" +
                                      (dir / "pics").string() + "/=1\n[Music]\n/no/such.mp3=1\n");
    StartupGlobals g;
    StartUp(g, dir / "bin" / "vexilpro");
    EXPECT_EQ(g.settings.ImageInterval, 8);
    ASSERT_EQ(g.settings.Pictures.size(), 12u);
    auto sorted = g.settings.Pictures;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_NE(sorted, g.settings.Pictures);  // shuffled once ("Intelligent Random")
    EXPECT_TRUE(g.settings.Music.empty());

    // A reload reads the file again into the same objects.
    dir.write("bin/VexilPro.002", "[Set]\nImageInterval=9\n");
    StartUp(g, dir / "bin" / "vexilpro");
    EXPECT_EQ(g.settings.ImageInterval, 9);
    EXPECT_TRUE(g.settings.Pictures.empty());
}

}  // namespace
}  // namespace vexil
