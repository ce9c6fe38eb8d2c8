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

ino_t inodeOf(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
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
            ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(saver)));
            EXPECT_EQ(::access(saver.c_str(), X_OK), 0);
            EXPECT_EQ(test::ReadFile(saver), "the program");
            inodes.push_back(inodeOf(saver));
        }

        // A second start leaves them as they are.
        PutBuilderSavers(g);
        for (size_t i = 0; i < c.names.size(); ++i)
            EXPECT_EQ(inodeOf(Folders::system() / c.names[i]), inodes[i]) << c.names[i];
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

}  // namespace
}  // namespace vexil::desktop
