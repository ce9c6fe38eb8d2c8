/*
 * Checks how start-up picks the settings name, the settings file, the install folder and the
 * picture list from the path the program was started as. Each test makes a fresh temporary folder,
 * fills a StartupGlobals and calls InitializePaths or the fuller StartUp, then compares the chosen
 * paths and the loaded settings. The builder role and the created-saver role, chosen through
 * createdSaverRole before the call, name their settings differently. Registry keys written for the
 * current user steer the install folder. One helper runs start-up in a child process without write
 * rights, so that a read-only program folder can be tested even when the tests run as root.
 */
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "platform/Folders.h"
#include "platform/Registry.h"
#include "support/TempFolder.h"

namespace vexil {
namespace {

using test::TempFolder;

// The builder takes the fixed name VexilPro whatever its file is called, and keeps the .002 file
// beside the program.
TEST(Paths, BuilderUsesItsFixedSettingsName) {
    TempFolder dir;
    StartupGlobals g;
    InitializePaths(g, dir / "bin" / "vexilpro");
    EXPECT_EQ(g.settingsName, "VexilPro");
    EXPECT_EQ(g.settingsFileName, dir / "bin" / "VexilPro.002");
    EXPECT_EQ(g.installFolder, Folders::programFiles() / "orvane" / "Screensaver");
    // Once "Screensaver Pro" exists under the program files folder, the second InitializePaths
    // call prefers it over the plain "Screensaver" folder.
    std::filesystem::create_directories(Folders::programFiles() / "orvane" / "Screensaver Pro");
    InitializePaths(g, dir / "bin" / "vexilpro");
    EXPECT_EQ(g.installFolder, Folders::programFiles() / "orvane" / "Screensaver Pro");
}

TEST(Paths, CreatedSaverReadsItsOwnSettingsAndRegistryFolder) {
    TempFolder dir;
    StartupGlobals g;
    // The role must be set before the call: a created saver takes its settings name from the
    // program file's stem, "My Pictures Saver".
    g.createdSaverRole = true;
    // The builder's key gets a default value first, so the saver's own key, still missing, falls
    // back to it.
    Registry::createKey(RegistryRoot::CurrentUser, "Software\\Quendrel\\VexilPro")
        ->writeString("", "/opt/fallback");
    InitializePaths(g, dir / "sys" / "My Pictures Saver.scr");
    EXPECT_EQ(g.settingsName, "My Pictures Saver");
    EXPECT_EQ(g.settingsFileName, dir / "sys" / "My Pictures Saver.002");
    EXPECT_EQ(g.installFolder, "/opt/fallback");  // its own key is missing

    // Written with a leading backslash, the saver's own key is still found by the next call, and
    // it wins over the builder's key.
    Registry::createKey(RegistryRoot::CurrentUser, "\\Software\\Quendrel\\My Pictures Saver")
        ->writeString("", "/opt/mine");
    InitializePaths(g, dir / "sys" / "My Pictures Saver.scr");
    EXPECT_EQ(g.installFolder, "/opt/mine");

    // An existing but empty value does not fall back to the builder's key either: the result is
    // the program files folder, not /opt/fallback.
    Registry::createKey(RegistryRoot::CurrentUser, "\\Software\\Quendrel\\My Pictures Saver")
        ->writeString("", "");  // present but empty: the fallback folders
    InitializePaths(g, dir / "sys" / "My Pictures Saver.scr");
    EXPECT_EQ(g.installFolder, Folders::programFiles() / "orvane" / "Screensaver");
}

// Runs `body` in a child process as a user who cannot write to `readOnly`, a folder inside
// `dir` made read-only: the test's own user, or "nobody" when the tests run as root (root
// writes everywhere), `dir` then handed over to nobody. True when `body` returned 0.
bool asUserOf(const TempFolder& dir, const std::filesystem::path& readOnly,
              const std::function<int()>& body) {
    // The folder is made before the ownership walk below, so it is handed over to nobody as well.
    std::filesystem::create_directories(readOnly);
    ::chmod(readOnly.c_str(), 0555);
    constexpr uid_t kNobody = 65534;
    const bool root = ::geteuid() == 0;
    // Root can write to a 0555 folder, so it must give up its rights, or the read-only case would
    // never happen.
    if (root) {
        ::lchown(dir.path().c_str(), kNobody, kNobody);
        // Every entry below dir is handed over, so the child can still read the settings files
        // written there earlier.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path()))
            ::lchown(entry.path().c_str(), kNobody, kNobody);
    }
    return test::inChild([&] {
        // Groups must be dropped before setgid and setuid, because after setuid the process can no
        // longer change them; 2 marks a failed drop, distinct from body's 1.
        if (root &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            return 2;
        return body();
    });
}

// When the program's own folder cannot be written, StartUp must use the settings file in
// Folders::system(), read ImageInterval 7 from it, and create nothing beside the program.
TEST(Paths, ProgramInReadOnlyFolderKeepsSettingsInSystemFolder) {
    struct Case {
        bool createdSaver;
        std::string program, settingsFile;
    };
    for (const Case& c : {Case{false, "vexilpro", "VexilPro.002"},
                          Case{true, "My Pictures Saver.scr", "My Pictures Saver.002"}}) {
        SCOPED_TRACE(c.program);
        TempFolder dir;
        const auto expected = Folders::system() / c.settingsFile;
        // TempFolder::write takes a path relative to dir, so the system folder's file is named
        // relative to it.
        dir.write(std::filesystem::relative(expected, dir.path()), "[Set]\nImageInterval=7\n");
        const auto program = dir / "usr/lib/vexil" / c.program;
        EXPECT_TRUE(asUserOf(dir, program.parent_path(), [&] {
            StartupGlobals g;
            g.createdSaverRole = c.createdSaver;
            StartUp(g, program);
            // Any result other than 0 makes asUserOf false; the message goes to the child's
            // standard error to show which file and value were chosen instead.
            if (g.settingsFileName == expected && g.settings.ImageInterval == 7) return 0;
            std::cerr << "settings file " << g.settingsFileName << ", ImageInterval "
                      << int(g.settings.ImageInterval) << "\n";
            return 1;
        }));
        // This check runs in the parent, after the child has ended.
        EXPECT_FALSE(std::filesystem::exists(program.parent_path() / c.settingsFile));
    }
}

TEST(Paths, StartUpLoadsSettingsListsAndShuffles) {
    TempFolder dir;
    // The names p10 to p21 all have two digits, so sorting them as strings keeps their number
    // order.
    for (int i = 0; i < 12; ++i) dir.write("pics/p" + std::to_string(10 + i) + ".jpg", "x");
    // The picture entry is a folder with a trailing slash, which expands to its 12 files; the
    // music entry names a missing file and is dropped.
    dir.write("bin/VexilPro.002", "[Set]\nImageSequence=2\nImageInterval=8\n[Pictures]\n" +
                                      (dir / "pics").string() + "/=1\n[Music]\n/no/such.mp3=1\n");
    StartupGlobals g;
    StartUp(g, dir / "bin" / "vexilpro");
    EXPECT_EQ(g.settings.ImageInterval, 8);
    ASSERT_EQ(g.settings.Pictures.size(), 12u);
    auto sorted = g.settings.Pictures;
    std::sort(sorted.begin(), sorted.end());
    // A shuffle of 12 pictures leaves them in sorted order only once in 12! (479001600) tries, so
    // this check almost never fails by chance.
    EXPECT_NE(sorted, g.settings.Pictures);  // shuffled once ("Intelligent Random")
    EXPECT_TRUE(g.settings.Music.empty());

    // A reload reads the file again into the same objects.
    dir.write("bin/VexilPro.002", "[Set]\nImageInterval=9\n");
    // The same g is loaded again, so the empty list shows that StartUp replaces the earlier values
    // instead of adding to them.
    StartUp(g, dir / "bin" / "vexilpro");
    EXPECT_EQ(g.settings.ImageInterval, 9);
    EXPECT_TRUE(g.settings.Pictures.empty());
}

// The builder's own slideshow run with an empty list shows the user's pictures (the
// folder xdg-user-dir names, else ~/Pictures, subfolders included), else the samples
// beside the program; the builder window and a created saver keep the list empty.
TEST(Paths, EmptyPictureListOfBuilderSaverFallsBackToUserPicturesThenSamples) {
    struct Case {
        const char* what;
        RunMode mode;
        bool createdSaver;
        // With nullptr no user-dirs.dirs is written, and the home Pictures folder applies.
        const char* userDirs;                         // user-dirs.dirs, or nullptr for none
        std::vector<std::string> pictures, expected;  // below the temporary folder
    };
    const std::vector<Case> cases = {
        {"home Pictures with a subfolder",
         RunMode::Run,
         false,
         nullptr,
         {"home/Pictures/a.jpg", "home/Pictures/sub/b.jpg", "home/Pictures/note.txt"},
         {"home/Pictures/a.jpg", "home/Pictures/sub/b.jpg"}},
        {"folder named by user-dirs.dirs",
         RunMode::Preview,
         false,
         "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         {"home/Bilder/x/c.jpg", "home/Pictures/a.jpg"},
         {"home/Bilder/x/c.jpg"}},
        {"no pictures: the samples",
         RunMode::Run,
         false,
         nullptr,
         {"home/Pictures/sub/readme.txt"},
         {"bin/samples/s1.jpg", "bin/samples/s2.jpg"}},
        {"the builder window", RunMode::Configure, false, nullptr, {"home/Pictures/a.jpg"}, {}},
        {"a created saver", RunMode::Run, true, nullptr, {"home/Pictures/a.jpg"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        // HOME and XDG_CONFIG_HOME point into the temporary folder, so the user's real pictures
        // and user-dirs.dirs are never read.
        test::EnvGuard home("HOME", (dir / "home").c_str());
        test::EnvGuard config("XDG_CONFIG_HOME", (dir / "config").c_str());
        // ~/Pictures exists in every case, so the second case shows that the folder named in
        // user-dirs.dirs wins over it.
        std::filesystem::create_directories(dir / "home" / "Pictures");
        if (c.userDirs) dir.write("config/user-dirs.dirs", c.userDirs);
        for (const std::string& picture : c.pictures) dir.write(picture, "x");
        // The samples exist in every case but are expected only in the third, so the first two
        // show that user pictures come before the samples.
        dir.write("bin/samples/s1.jpg", "x");
        dir.write("bin/samples/s2.jpg", "x");
        // A link back up must not be followed.
        std::filesystem::create_directory_symlink(dir / "home/Pictures",
                                                  dir / "home/Pictures/loop");

        StartupGlobals g;
        g.runMode = c.mode;
        g.createdSaverRole = c.createdSaver;
        // A created saver needs a .scr file name, from which its settings name comes.
        StartUp(g, dir / "bin" / (c.createdSaver ? "My Saver.scr" : "vexilpro"));
        auto loaded = g.settings.Pictures;
        // The list is shuffled after loading, so it is sorted before the comparison.
        std::sort(loaded.begin(), loaded.end());
        std::vector<std::string> expected;
        for (const std::string& e : c.expected) expected.push_back((dir / e).string());
        EXPECT_EQ(loaded, expected);
    }
}

// Installed, the samples are in share/vexil/samples, found also when the program was
// started through its link in bin/.
TEST(Paths, EmptyPictureListFindsInstalledSamplesThroughTheProgramLink) {
    TempFolder dir;
    test::EnvGuard home("HOME", (dir / "home").c_str());
    test::EnvGuard config("XDG_CONFIG_HOME", (dir / "config").c_str());
    dir.write("usr/lib/vexil/vexilpro", "program");
    dir.write("usr/share/vexil/samples/s.jpg", "x");
    std::filesystem::create_directories(dir / "usr/bin");
    // The link's relative target resolves from usr/bin, so the program must follow it to
    // usr/lib/vexil to reach usr/share/vexil/samples.
    std::filesystem::create_symlink("../lib/vexil/vexilpro", dir / "usr/bin/vexilpro");
    StartupGlobals g;
    g.runMode = RunMode::Run;
    StartUp(g, dir / "usr/bin/vexilpro");
    // With one sample the shuffle cannot change the order, so no sort is needed.
    EXPECT_EQ(g.settings.Pictures,
              std::vector<std::string>{(dir / "usr/share/vexil/samples/s.jpg").string()});
}

}  // namespace
}  // namespace vexil
