#include "build/bundle/SaverBundle.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace vexil {
namespace {

namespace fs = std::filesystem;

#ifdef QT_PROGRAM
// A real Qt program as the saver and as the setup pages, on this machine's Qt: the tree
// holds Qt's libraries under their sonames as plain files, the platform plugin, the pages
// program with its qt.conf, and nothing of the desktop's base; a second write replaces a
// stale tree.
class SaverBundleTest : public test::TempFolderTest {};

TEST_F(SaverBundleTest, WritesTheTreeOfAQtProgram) {
    BundleSources sources;
    sources.saverProgram = QT_PROGRAM;
    sources.setupPages = QT_PROGRAM;
    sources.qtPlugins = fs::path(QT_XCB_PLUGIN).parent_path().parent_path();
    const BundlePlan plan =
        PlanSaverBundle(sources, LibrarySearch::OfSystem(), BundleExclusions::Default());
    EXPECT_TRUE(plan.notFound.empty());

    const fs::path tree = dir() / "bundle";
    writeFile(tree / "stale.txt", "from an earlier build");
    ASSERT_TRUE(WriteSaverBundle(plan, tree));
    for (const char* file :
         {"vexil-runtime/lib/libQt6Core.so.6", "vexil-runtime/lib/libQt6XcbQpa.so.6",
          "vexil-runtime/plugins/platforms/libqxcb.so", "vexil-runtime/bin/vexil-setup-pages"})
        EXPECT_EQ(fs::symlink_status(tree / file).type(), fs::file_type::regular) << file;
    EXPECT_EQ(test::ReadFile(tree / "vexil-runtime/bin/qt.conf"), "[Paths]\nPrefix=..\n");
    EXPECT_FALSE(fs::exists(tree / "vexil-runtime/lib/libc.so.6"));
    EXPECT_FALSE(fs::exists(tree / "stale.txt"));
}
#endif

}  // namespace
}  // namespace vexil
