// Project files: the name rule, saving a project while the settings file keeps its bytes,
// and loading one over the settings file.
#include <gtest/gtest.h>

#include "builder/project/ProjectFile.h"
#include "support/TempFolder.h"

namespace vexil {
namespace {

TEST(ProjectFile, NameGetsItsExtensionUnlessItHoldsOneInAnyCase) {
    EXPECT_EQ(ProjectFileName("/p/garden"), "/p/garden.fly");
    EXPECT_EQ(ProjectFileName("/p/garden.FLY.txt"), "/p/garden.FLY.txt");
    EXPECT_EQ(ProjectFileName("/p/garden.fly"), "/p/garden.fly");
    EXPECT_EQ(ProjectFileName("/p.fly/garden"), "/p.fly/garden") << "the whole name counts";
}

TEST(ProjectFile, SavingWritesTheStateToTheProjectAndPutsTheSettingsFileBack) {
    test::TempFolder dir;
    const auto settings = dir.write("VexilPro.002", "[set]\nImageInterval=3\n");
    const auto project = dir / "garden.fly";
    ASSERT_TRUE(SaveProject(settings, project, [&] {
        test::WriteFile(settings, "[set]\nImageInterval=9\n");
        return true;
    }));
    EXPECT_EQ(test::ReadFile(project), "[set]\nImageInterval=9\n");
    EXPECT_EQ(test::ReadFile(settings), "[set]\nImageInterval=3\n");
    EXPECT_FALSE(std::filesystem::exists(settings.string() + ".bak"));

    // No settings file yet: none afterwards either.
    const auto fresh = dir / "fresh" / "VexilPro.002";
    std::filesystem::create_directories(fresh.parent_path());
    ASSERT_TRUE(SaveProject(fresh, dir / "b.fly", [&] {
        test::WriteFile(fresh, "[set]\n");
        return true;
    }));
    EXPECT_EQ(test::ReadFile(dir / "b.fly"), "[set]\n");
    EXPECT_FALSE(std::filesystem::exists(fresh));

    // A state that cannot be written is a failure, and the settings file is kept.
    EXPECT_FALSE(SaveProject(settings, dir / "c.fly", [] { return false; }));
    EXPECT_FALSE(std::filesystem::exists(dir / "c.fly"));
    EXPECT_EQ(test::ReadFile(settings), "[set]\nImageInterval=3\n");
    // A project folder that does not exist: a failure too.
    EXPECT_FALSE(SaveProject(settings, dir / "no" / "such" / "d.fly", [] { return true; }));
}

TEST(ProjectFile, LoadingReplacesTheSettingsFileOrLeavesItWhole) {
    test::TempFolder dir;
    const auto settings = dir.write("VexilPro.002", "old");
    const auto project = dir.write("p.fly", "[Video]\n/c.avi=1\n");
    ASSERT_TRUE(LoadProject(project, settings));
    EXPECT_EQ(test::ReadFile(settings), "[Video]\n/c.avi=1\n");
    EXPECT_FALSE(LoadProject(dir / "missing.fly", settings));
    EXPECT_EQ(test::ReadFile(settings), "[Video]\n/c.avi=1\n");
}

}  // namespace
}  // namespace vexil
