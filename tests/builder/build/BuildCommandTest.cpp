// `vexilpro --build` as a user runs it: a child process without a display, building from a
// project file with the real compiler, and refusing what it cannot build with a reason.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>

#include "support/TempFolder.h"

namespace vexil {
namespace {

namespace fs = std::filesystem;

// vexilpro is started from here, and the build tests skip when vexilbuild is missing here.
const fs::path kProgramsBesideBuilder = fs::path(VEXIL_BINARY_DIR) / "src/main";

struct Outcome {
    // Stays -1 when the child did not finish in time or did not exit normally, so EXPECT_EQ(…, 0)
    // and EXPECT_GT(…, 0) both fail then.
    int exitCode = -1;
    std::string out, err;
};

class BuildCommandTest : public test::TempFolderTest {
  protected:
    // Runs "vexilpro --build" with args under a changed copy of this process's environment and
    // collects its exit code and both output streams.
    Outcome vexilpro(const QStringList& args) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VEXIL_ROOT", QString::fromStdString(dir().string()));
        // With both removed the child has no display to connect to.
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        // A socket left in the environment must not take the compiler's output away.
        environment.insert("VEXIL_BUILDER_SOCKET", QString::fromStdString(file("no-builder")));
        process.setProcessEnvironment(environment);
        process.start(QString::fromStdString((kProgramsBesideBuilder / "vexilpro").string()),
                      QStringList{"--build"} + args);
        Outcome run;
        // Waits 90 seconds; on a timeout the default Outcome comes back with no output.
        if (!process.waitForFinished(90000)) return run;
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = process.readAllStandardOutput().toStdString();
        run.err = process.readAllStandardError().toStdString();
        return run;
    }
    QString path(const std::string& relative) const {
        return QString::fromStdString(file(relative));
    }
};

TEST_F(BuildCommandTest, BuildsFromAProjectWithoutChangingIt) {
    if (!fs::exists(kProgramsBesideBuilder / "vexilbuild"))
        GTEST_SKIP() << "the installer compiler is not built";
    fs::create_directories(dir() / "pics");
    QImage picture(32, 24, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    ASSERT_TRUE(picture.save(path("pics/lake.jpg")));
    // One picture exists and one does not: the missing one is reported on standard error, and the
    // build still succeeds with the other.
    const std::string project = "[Set]\nBuildName=Lake Side\n[Pictures]\n" + file("pics/lake.jpg") +
                                "=1\n" + file("pics/deleted.jpg") + "=1\n";
    writeFile(dir() / "lake.fly", project);
    // Read before the build so the check after it can show that building from a project leaves the
    // builder's own settings alone.
    const std::string builderSettings = test::ReadFile(kProgramsBesideBuilder / "VexilPro.002");

    const Outcome run =
        vexilpro({path("lake.fly"), "--kind", "image", "--output", path("out/Lake")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(run.out.empty());
    EXPECT_NE(run.err.find("Left out, not found: " + file("pics/deleted.jpg")), std::string::npos)
        << run.err;
    EXPECT_TRUE(fs::is_regular_file(dir() / "out/Lake.run"));
    EXPECT_EQ(test::ReadFile(dir() / "lake.fly"), project);
    EXPECT_EQ(test::ReadFile(kProgramsBesideBuilder / "VexilPro.002"), builderSettings);
    // The work files went; the work folder is the builder's usual one.
    bool workFolderSeen = false;
    // Walks the whole temporary folder. A "Compile" folder must have been made, while the script,
    // the "<BuildName>.002" copy and Readme.txt must be gone.
    for (const auto& entry : fs::recursive_directory_iterator(dir())) {
        const std::string name = entry.path().filename().string();
        workFolderSeen = workFolderSeen || name == "Compile";
        EXPECT_TRUE(name != "temp.iss" && name != "Lake Side.002" && name != "Readme.txt")
            << entry.path();
    }
    EXPECT_TRUE(workFolderSeen);
}

TEST_F(BuildCommandTest, ACompilerFailureEndsWithItsReasonAndNoWorkFilesLeft) {
    if (!fs::exists(kProgramsBesideBuilder / "vexilbuild"))
        GTEST_SKIP() << "the installer compiler is not built";
    writeFile(dir() / "pics/lake.jpg", "a picture");
    writeFile(dir() / "lake.fly", "[Pictures]\n" + file("pics/lake.jpg") + "=1\n");
    // A plain file where the output folder must go, so the compiler fails and names it.
    writeFile(dir() / "blocker", "a file where the output folder belongs");
    const Outcome run = vexilpro({path("lake.fly"), "--output", path("blocker/x")});
    EXPECT_GT(run.exitCode, 0);
    EXPECT_NE(run.err.find("blocker"), std::string::npos) << run.err;  // the compiler's reason
    EXPECT_NE(run.err.find("the installer compiler failed"), std::string::npos) << run.err;
    for (const auto& entry : fs::recursive_directory_iterator(dir()))
        EXPECT_NE(entry.path().filename(), "temp.iss");
}

TEST_F(BuildCommandTest, RefusesWhatItCannotBuildWithAReason) {
    writeFile(dir() / "empty.fly", "");
    writeFile(dir() / "gone.fly", "[Pictures]\n" + file("pics/gone.jpg") + "=1\n");
    struct Case {
        QStringList args;
        const char* reason;
    };
    // Without a project, or without --output, the usage line is printed. An empty project parses
    // but holds no picture, and a project whose only picture is gone lists it under "Not found:".
    const Case cases[] = {
        {{}, "usage: vexilpro --build"},
        {{path("empty.fly")}, "usage: vexilpro --build"},
        {{path("missing.fly"), "--output", path("out/x")}, "cannot read the project"},
        {{path("empty.fly"), "--kind", "movie", "--output", path("out/x")}, "unknown saver kind"},
        {{path("empty.fly"), "--output", path("out/x"), "--verbose"}, "unexpected argument"},
        {{path("empty.fly"), "--output", path("out/x")}, "Nothing to build"},
        {{path("gone.fly"), "--output", path("out/x")}, "Not found:\n  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Outcome run = vexilpro(c.args);
        EXPECT_GT(run.exitCode, 0);
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        // No refused case may leave a setup program behind.
        EXPECT_FALSE(fs::exists(dir() / "out/x.run"));
    }
}

}  // namespace
}  // namespace vexil
