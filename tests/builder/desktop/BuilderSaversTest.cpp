// The builder's own savers put into the system folder on its first start.
#include "builder/desktop/BuilderSavers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "platform/Folders.h"
#include "support/TempFolder.h"

namespace vexil::desktop {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// The link's own inode, not its target's.
ino_t linkInodeOf(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST(BuilderSavers, FirstStartPutsTheFourSaversOnceByTheirSettingsNames) {
    struct Case {
        const char* settings;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases = {
        {"[Set]\n",
         {"Image Saver(Orvane).scr", "Flash Saver(Orvane).scr", "Video Saver(Orvane).scr",
          "Web Saver(Orvane).scr"}},
        {"[Set]\nresell=1\n",
         {"Image Saver.scr", "Flash Saver.scr", "Video Saver.scr", "Web Saver.scr"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        TempFolder dir;
        const fs::path program = dir / "lib/vexil/vexilpro";
        dir.write("lib/vexil/vexilpro", "the program");
        ::chmod(program.c_str(), 0755);
        dir.write("bin/VexilPro.002", c.settings);
        // Started through a link, as bin/vexilpro is: the savers are the program itself.
        fs::create_directories(dir / "bin");
        fs::create_symlink(program, dir / "bin/vexilpro");

        StartupGlobals g;
        StartUp(g, dir / "bin/vexilpro");
        PutBuilderSavers(g);
        std::vector<ino_t> inodes;
        for (const std::string& name : c.names) {
            const fs::path saver = Folders::system() / name;
            SCOPED_TRACE(name);
            // A link to the program file itself, which an upgrade replaces.
            ASSERT_TRUE(fs::is_symlink(saver));
            EXPECT_EQ(fs::read_symlink(saver), fs::canonical(program));
            EXPECT_EQ(::access(saver.c_str(), X_OK), 0);
            inodes.push_back(linkInodeOf(saver));
        }

        // A second start leaves them as they are.
        PutBuilderSavers(g);
        for (size_t i = 0; i < c.names.size(); ++i)
            EXPECT_EQ(linkInodeOf(Folders::system() / c.names[i]), inodes[i]) << c.names[i];
    }
}

TEST(BuilderSavers, ExistingSaverIsKeptAndCreatedSaverPutsNone) {
    TempFolder dir;
    dir.write("lib/vexil/vexilpro", "the program");
    StartupGlobals g;
    StartUp(g, dir / "lib/vexil/vexilpro");
    const fs::path mine = Folders::system() / "Web Saver(Orvane).scr";
    test::WriteFile(mine, "the user's own");

    g.createdSaverRole = true;
    PutBuilderSavers(g);
    EXPECT_FALSE(fs::exists(Folders::system() / "Image Saver(Orvane).scr"));

    g.createdSaverRole = false;
    PutBuilderSavers(g);
    EXPECT_TRUE(fs::exists(Folders::system() / "Image Saver(Orvane).scr"));
    EXPECT_EQ(test::ReadFile(mine), "the user's own");
}

// The image saver put there, started by the screensaver daemon with an empty list and a
// user without pictures, shows the samples installed beside the program.
TEST(BuilderSavers, TheImageSaverPutThereShowsTheInstalledSamples) {
    TempFolder dir;
    test::EnvGuard home("HOME", (dir / "home").c_str());
    test::EnvGuard config("XDG_CONFIG_HOME", (dir / "config").c_str());
    dir.write("usr/lib/vexil/vexilpro", "the program");
    dir.write("usr/share/vexil/samples/s.jpg", "x");
    fs::create_directories(dir / "usr/bin");
    fs::create_symlink("../lib/vexil/vexilpro", dir / "usr/bin/vexilpro");
    StartupGlobals builder;
    StartUp(builder, dir / "usr/bin/vexilpro");
    PutBuilderSavers(builder);

    StartupGlobals saver;
    const fs::path path = Folders::system() / "Image Saver(Orvane).scr";
    ParseCommandLine(
        saver, path.string(), {"-root"}, [] { return 0; }, nullptr);
    ASSERT_EQ(saver.runMode, RunMode::Run);
    StartUp(saver, path);
    EXPECT_EQ(saver.settings.Pictures,
              std::vector<std::string>{(dir / "usr/share/vexil/samples/s.jpg").string()});
}

}  // namespace
}  // namespace vexil::desktop
