// The builder's "Build" button under a real X server: the save dialog, the compiler as a
// real child process reporting over the builder's socket, the questions after its result,
// the retry and the clean-up of the work folder. The setup program itself comes from the
// real compiler; the failure cases use a stand-in compiler that fails in chosen ways.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "builder/VexilConfigForm.h"
#include "platform/IniFile.h"
#include "support/BuilderWindow.h"
#include "support/TempFolder.h"

namespace vexil {
namespace {

namespace fs = std::filesystem;

const fs::path kProgramsBesideBuilder = fs::path(VEXIL_BINARY_DIR) / "src/main";
constexpr int kCompilerTimeout = 60000;

class BuildPageTest : public test::TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        QImage picture(32, 24, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        fs::create_directories(dir() / "pics");
        ASSERT_TRUE(picture.save(QString::fromStdString(file("pics/meadow.jpg"))));
        writeFile(dir() / "VexilPro.002", "[Pictures]\n" + file("pics/meadow.jpg") + "=1\n");
        workFolder_ = dir() / "install/Compile";
        setup_ = dir() / "out/Garden.run";
        fs::create_directories(setup_.parent_path());
    }
    void TearDown() override {
        form_.reset();
        TempFolderTest::TearDown();
    }

    TVexilConfigForm& open(const fs::path& programFolder) {
        test::OpenBuilder(globals_, form_, dir() / "VexilPro.002", programFolder,
                          dir() / "install");
        form_->findChild<QPlainTextEdit*>("ReadmeMemo")->setPlainText("Sunny days.");
        form_->findChild<QListWidget*>("OutlookBar")->setCurrentRow(4);  // the build page
        return *form_;
    }
    // A program folder with the stand-in compiler as "vexilbuild".
    fs::path fakePrograms() {
        const fs::path folder = dir() / "fake-programs";
        fs::create_directories(folder);
        fs::copy_file(VEXIL_FAKE_COMPILER, folder / "vexilbuild");
        return folder;
    }

    // The next modal box: its text and the window's state are recorded, `answer` clicked.
    void answerNextBox(QMessageBox::StandardButton answer) {
        boxText_.clear();
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [this, timer, answer] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // What the window showed while it asked.
                memoAtBox_ = memo();
                buildEnabledAtBox_ = form_->button("BuildB")->isEnabled();
                scriptAtBox_ = {};
                stat((workFolder_ / "temp.iss").c_str(), &scriptAtBox_);
                boxText_ = box->text();
                box->button(answer)->click();
                timer->deleteLater();
            }
        });
        timer->start(20);
    }
    QString waitForBox() {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !boxText_.isEmpty(); }, kCompilerTimeout))
            << "no question came";
        return boxText_;
    }
    // Answers the save dialog with `chosen`, typed into its file name field as a user
    // would (selectFile() leaves a focused field alone, so it may not take). The answer is
    // repeated until the dialog has closed: one given while the dialog still reads its
    // folder may not take.
    void answerSaveDialog(const fs::path& chosen) {
        auto* timer = new QTimer(form_.get());
        QObject::connect(timer, &QTimer::timeout, [this, timer, chosen] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                if (!dialogTitle_.isEmpty()) timer->deleteLater();
                return;
            }
            dialogTitle_ = dialog->windowTitle();
            dialog->setDirectory(QString::fromStdString(chosen.parent_path().string()));
            if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit"))
                name->setText(QString::fromStdString(chosen.filename().string()));
            static_cast<QDialog*>(dialog)->accept();
        });
        timer->start(20);
    }
    QString memo() const { return form_->findChild<QPlainTextEdit*>("StatusMemo")->toPlainText(); }
    bool exists(const fs::path& path) const { return fs::exists(path); }

    fs::path workFolder_, setup_;
    std::unique_ptr<StartupGlobals> globals_;
    std::unique_ptr<TVexilConfigForm> form_;
    QString boxText_, dialogTitle_, memoAtBox_;
    bool buildEnabledAtBox_ = true;
    struct stat scriptAtBox_ {};
};

TEST_F(BuildPageTest, BuildsTheSetupProgramShowsProgressAndCleansUp) {
    if (!exists(kProgramsBesideBuilder / "vexilbuild"))
        GTEST_SKIP() << "the installer compiler is not built";
    TVexilConfigForm& form = open(kProgramsBesideBuilder);
    QPushButton* build = form.button("BuildB");
    answerSaveDialog(dir() / "out/Garden");  // ".run" is added
    answerNextBox(QMessageBox::No);
    build->click();
    EXPECT_EQ(dialogTitle_, "Save screensaver installation as...");
    EXPECT_EQ(form.buildPages()->currentIndex(), 3);
    EXPECT_FALSE(build->isEnabled());
    EXPECT_EQ(waitForBox(), "Build Successful, Would you like to test the installation now?");

    EXPECT_FALSE(memo().isEmpty());
    EXPECT_TRUE(build->isEnabled());
    EXPECT_TRUE(exists(setup_));
    for (const char* workFile : {"temp.iss", "Garden.002", "Readme.txt"})
        EXPECT_FALSE(exists(workFolder_ / workFile)) << workFile;
    // The builder's own settings were saved on the way.
    EXPECT_NE(test::ReadFile(dir() / "VexilPro.002").find("meadow.jpg"), std::string::npos);
}

struct FailureCase {
    const char* mode;  // how the stand-in fails; "" = no compiler at all
    const char* reason;
};

// Each way a compiler can fail ends in the same question. Yes runs it again on the same
// script; No then cleans up and gives the Build button back.
TEST_F(BuildPageTest, AFailedBuildAsksToTryAgainAndRetriesOnTheSameScript) {
    const FailureCase cases[] = {
        {"fail", "Source file missing: CreatedImageSaver.scr"},
        {"die", "without a result"},
        {"garbage", "could not be read"},
        {"", "could not be started"},
    };
    const fs::path withCompiler = fakePrograms();
    const fs::path withoutCompiler = dir() / "empty-programs";
    fs::create_directories(withoutCompiler);
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.mode);
        const bool compiler = *c.mode != '\0';
        test::EnvGuard mode("VEXIL_FAKE_COMPILER", c.mode);
        fs::remove_all(workFolder_);
        test::WriteFile(setup_, "an older setup program");
        TVexilConfigForm& form = open(compiler ? withCompiler : withoutCompiler);
        QPushButton* build = form.button("BuildB");

        answerNextBox(QMessageBox::Yes);
        ASSERT_TRUE(form.buildInstaller(QString::fromStdString(setup_.string())));
        const fs::path script = workFolder_ / "temp.iss";
        struct stat written {};
        ASSERT_EQ(stat(script.c_str(), &written), 0);
        EXPECT_EQ(waitForBox(), "Build Failed, Please try it again.");
        EXPECT_FALSE(buildEnabledAtBox_);
        EXPECT_FALSE(exists(setup_));  // the old one went before the compiler started
        EXPECT_TRUE(memoAtBox_.contains(c.reason)) << memoAtBox_.toStdString();
        if (compiler) {
            EXPECT_TRUE(memoAtBox_.startsWith("Compiling the setup program\n"));
        }

        answerNextBox(QMessageBox::No);
        EXPECT_EQ(waitForBox(), "Build Failed, Please try it again.");
        EXPECT_FALSE(buildEnabledAtBox_);
        EXPECT_TRUE(memoAtBox_.contains(c.reason)) << memoAtBox_.toStdString();
        EXPECT_EQ(scriptAtBox_.st_ino, written.st_ino);
        EXPECT_EQ(scriptAtBox_.st_mtim.tv_sec, written.st_mtim.tv_sec);
        EXPECT_EQ(scriptAtBox_.st_mtim.tv_nsec, written.st_mtim.tv_nsec);
        if (compiler) {
            EXPECT_EQ(test::ReadFile(workFolder_ / "runs.log"),
                      script.string() + "\n" + script.string() + "\n");
        }
        QTRY_VERIFY_WITH_TIMEOUT(build->isEnabled(), 5000);
        for (const char* workFile : {"temp.iss", "Garden.002", "Readme.txt"})
            EXPECT_FALSE(exists(workFolder_ / workFile)) << workFile;
        form_.reset();
    }
}

TEST_F(BuildPageTest, ABuildThatCannotStartSaysWhyAndKeepsTheButton) {
    TVexilConfigForm& form = open(fakePrograms());
    test::WriteFile(workFolder_, "a file where the work folder belongs");
    answerNextBox(QMessageBox::Ok);
    EXPECT_FALSE(form.buildInstaller(QString::fromStdString(setup_.string())));
    EXPECT_TRUE(boxText_.contains("Compile")) << boxText_.toStdString();
    EXPECT_TRUE(form.button("BuildB")->isEnabled());
    EXPECT_NE(form.buildPages()->currentIndex(), 3);
}

// A saver with nothing to show is not built; one with something is, and the pictures
// that are gone are named on the progress page.
TEST_F(BuildPageTest, NothingToShowIsRefusedAndMissingPicturesAreListed) {
    test::EnvGuard mode("VEXIL_FAKE_COMPILER", "fail");
    const std::string gone = file("pics/deleted.jpg");
    writeFile(dir() / "VexilPro.002", "[Pictures]\n" + gone + "=1\n");
    TVexilConfigForm& form = open(fakePrograms());
    answerNextBox(QMessageBox::Ok);
    EXPECT_FALSE(form.buildInstaller(QString::fromStdString(setup_.string())));
    EXPECT_TRUE(boxText_.startsWith("Nothing to build: the picture list holds no picture"))
        << boxText_.toStdString();
    EXPECT_TRUE(boxText_.contains(QString::fromStdString(gone))) << boxText_.toStdString();
    EXPECT_NE(form.buildPages()->currentIndex(), 3);
    EXPECT_FALSE(exists(workFolder_ / "temp.iss"));

    form.addFiles(ListKind::Pictures, {QString::fromStdString(file("pics/meadow.jpg"))});
    answerNextBox(QMessageBox::No);
    ASSERT_TRUE(form.buildInstaller(QString::fromStdString(setup_.string())));
    waitForBox();
    EXPECT_TRUE(memoAtBox_.startsWith(QString::fromStdString("Left out, not found: " + gone)))
        << memoAtBox_.toStdString();
}

}  // namespace
}  // namespace vexil
