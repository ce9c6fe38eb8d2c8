// Project files: the name rule, saving a project while the settings file keeps its bytes,
// and loading one over the settings file.
#include <gtest/gtest.h>

#include "builder/project/ProjectFile.h"
#include "support/TempFolder.h"
#include "support/TinyMount.h"

namespace vexil {
namespace {

namespace fs = std::filesystem;

// ProjectFileName appends ".fly" only when the path has no ".fly" anywhere in it, in any letter
// case. So "garden" gains it, while "garden.FLY.txt", "garden.fly" and a path whose folder is
// named "p.fly" are all returned as given.
TEST(ProjectFile, NameGetsItsExtensionUnlessItHoldsOneInAnyCase) {
    EXPECT_EQ(ProjectFileName("/p/garden"), "/p/garden.fly");
    EXPECT_EQ(ProjectFileName("/p/garden.FLY.txt"), "/p/garden.FLY.txt");
    EXPECT_EQ(ProjectFileName("/p/garden.fly"), "/p/garden.fly");
    EXPECT_EQ(ProjectFileName("/p.fly/garden"), "/p.fly/garden") << "the whole name counts";
}

// SaveProject gets the settings path, the project path and a callback that writes the current
// state into the settings file. The project must end up with what the callback wrote, and the
// settings file must get its earlier bytes back.
TEST(ProjectFile, SavingWritesTheStateToTheProjectAndPutsTheSettingsFileBack) {
    test::TempFolder dir;
    const auto settings = dir.write("VexilPro.002", "[set]\nImageInterval=3\n");
    const auto project = dir / "garden.fly";
    // The callback puts 9 over the 3 on disk, so afterwards the project must hold 9 and the
    // settings file must hold 3 again.
    ASSERT_TRUE(SaveProject(settings, project, [&] {
        test::WriteFile(settings, "[set]\nImageInterval=9\n");
        return true;
    }));
    EXPECT_EQ(test::ReadFile(project), "[set]\nImageInterval=9\n");
    EXPECT_EQ(test::ReadFile(settings), "[set]\nImageInterval=3\n");
    // After a successful save, no file named as the settings path plus ".bak" may remain.
    EXPECT_FALSE(std::filesystem::exists(settings.string() + ".bak"));

    // No settings file yet: none afterwards either.
    const auto fresh = dir / "fresh" / "VexilPro.002";
    // The folder must exist so the callback can create the settings file there. The save must then
    // remove that file, because none existed before.
    std::filesystem::create_directories(fresh.parent_path());
    ASSERT_TRUE(SaveProject(fresh, dir / "b.fly", [&] {
        test::WriteFile(fresh, "[set]\n");
        return true;
    }));
    EXPECT_EQ(test::ReadFile(dir / "b.fly"), "[set]\n");
    EXPECT_FALSE(std::filesystem::exists(fresh));

    // A state that cannot be written is a failure, and the settings file is kept.
    EXPECT_FALSE(SaveProject(settings, dir / "c.fly", [] { return false; }));
    // When the callback returns false, no project file may be left and the settings bytes stay as
    // they were.
    EXPECT_FALSE(std::filesystem::exists(dir / "c.fly"));
    EXPECT_EQ(test::ReadFile(settings), "[set]\nImageInterval=3\n");
    // A project folder that does not exist: a failure too.
    EXPECT_FALSE(SaveProject(settings, dir / "no" / "such" / "d.fly", [] { return true; }));
}

// LoadProject copies the project's bytes over the settings file. A missing project fails, and the
// settings file keeps what the first load put there.
TEST(ProjectFile, LoadingReplacesTheSettingsFileOrLeavesItWhole) {
    test::TempFolder dir;
    const auto settings = dir.write("VexilPro.002", "old");
    const auto project = dir.write("p.fly", "[Video]\n/c.avi=1\n");
    ASSERT_TRUE(LoadProject(project, settings));
    EXPECT_EQ(test::ReadFile(settings), "[Video]\n/c.avi=1\n");
    EXPECT_FALSE(LoadProject(dir / "missing.fly", settings));
    EXPECT_EQ(test::ReadFile(settings), "[Video]\n/c.avi=1\n");
}

// A failure names the file and the system's reason, as the user is told.
TEST(ProjectFile, AFailureNamesTheFileAndTheReason) {
    test::TempFolder dir;
    const auto project = dir.write("p.fly", "[set]\n");
    // "plain" is an ordinary file, so any path below it cannot be created, and writing there fails
    // with "Not a directory".
    dir.write("plain", "a file where a folder should be");
    // A folder named like a project makes reading the project fail with "Is a directory".
    fs::create_directories(dir / "folder.fly");
    // Each case gives the paths passed to LoadProject, the file the failure must name, whether the
    // failing step was writing the settings file or reading the project, and the system's reason
    // text.
    struct Case {
        const char* name;
        fs::path project, settings;
        fs::path failedFile;
        bool writing;
        const char* reason;
    };
    const Case cases[] = {
        {"settings folder is a file", project, dir / "plain" / "VexilPro.002",
         dir / "plain" / "VexilPro.002", true, "Not a directory"},
        {"missing project", dir / "gone.fly", dir / "VexilPro.002", dir / "gone.fly", false,
         "No such file or directory"},
        {"project is a folder", dir / "folder.fly", dir / "VexilPro.002", dir / "folder.fly", false,
         "Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileFailure failure;
        EXPECT_FALSE(LoadProject(c.project, c.settings, &failure));
        EXPECT_EQ(failure.file, c.failedFile);
        EXPECT_EQ(failure.writing, c.writing);
        // For the first case the text must be: Cannot write "<dir>/plain/VexilPro.002": Not a
        // directory.
        EXPECT_EQ(failure.describe(), std::string(c.writing ? "Cannot write" : "Cannot read") +
                                          " \"" + c.failedFile.string() + "\": " + c.reason + ".");
    }

    FileFailure failure;
    const auto settings = dir.write("VexilPro.002", "[set]\n");
    // On a save, the project path is the one named, because its folder "plain" is a file; the
    // error holds std::errc::not_a_directory.
    EXPECT_FALSE(SaveProject(
        settings, dir / "plain" / "x.fly", [] { return true; }, &failure));
    EXPECT_EQ(failure.file, dir / "plain" / "x.fly");
    EXPECT_EQ(failure.error, std::errc::not_a_directory);
}

// A read-only home and a full disk stop root too; each is told as it is.
TEST(ProjectFile, AReadOnlyOrFullFolderIsToldAsSuch) {
    test::TempFolder dir;
    // The project is 8192 bytes, so copying it into the filled tmpfs cannot succeed.
    const auto project = dir.write("p.fly", std::string(8192, 'p'));
    const fs::path home = dir / "home";
    // The test is skipped, not failed, when this process is not allowed to mount.
    if (!test::MountTinyTmpfs(home, 64)) GTEST_SKIP() << "this process cannot mount a tmpfs";
    test::WriteFile(home / "VexilPro.002", "old");

    // FillUp leaves the tmpfs with no room, so the load fails with no_space_on_device; describe()
    // is printed if the error differs.
    test::FillUp(home);
    FileFailure failure;
    EXPECT_FALSE(LoadProject(project, home / "VexilPro.002", &failure));
    EXPECT_EQ(failure.error, std::errc::no_space_on_device) << failure.describe();
    // Removing the filler frees the space, so the next failure comes from the read-only state
    // alone.
    fs::remove(home / "filler");

    ASSERT_TRUE(test::MakeReadOnly(home));
    EXPECT_FALSE(LoadProject(project, home / "VexilPro.002", &failure));
    EXPECT_EQ(failure.error, std::errc::read_only_file_system) << failure.describe();
    EXPECT_EQ(failure.file, home / "VexilPro.002");
    // The failed load on the read-only folder names the settings file and leaves its old bytes in
    // place.
    EXPECT_EQ(test::ReadFile(home / "VexilPro.002"), "old");
}

}  // namespace
}  // namespace vexil
