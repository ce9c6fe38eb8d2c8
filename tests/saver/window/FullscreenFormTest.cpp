/*
 * These tests show TFullscreenForm with a one-colour JPEG built in SetUp, with no transition,
 * scaled to the window. They check the window by grabbing its pixels, and check the saver-running
 * flag, the override cursor, the mouse rules and the password path. showForm builds a new form
 * from the shared StartupGlobals, so settings changed later on g are seen by a live form.
 */
#include "saver/window/FullscreenForm.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWindow>

#include "PasswordStore.h"
#include "app/Password.h"
#include "common/DialogDriver.h"
#include "platform/Folders.h"
#include "platform/SaverRunning.h"
#include "support/TempFolder.h"

namespace vexil {
namespace {

constexpr QRgb kPictureColor = qRgb(200, 30, 40);

// Each channel may differ by less than 24, since JPEG encoding shifts the colour slightly. For
// example, 195,33,38 passes for 200,30,40.
bool near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) < 24 && std::abs(qGreen(a) - qGreen(b)) < 24 &&
           std::abs(qBlue(a) - qBlue(b)) < 24;
}

class FullscreenFormTest : public test::TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        QImage picture(320, 240, QImage::Format_RGB32);
        picture.fill(kPictureColor);
        ASSERT_TRUE(picture.save(QString::fromStdString(file("red.jpg")), "JPG", 95));
        g.settings.Pictures = {file("red.jpg")};
        g.settings.useeffects = {};  // no transition: the picture shows at once
        g.settings.ImageInterval = 60;
        g.settings.ImageSize = 2;  // scaled to the window
        g.programFolder = dir();
        g.installFolder = dir();
    }
    void TearDown() override {
        // The form is destroyed before the temporary folder is removed, while the files it was
        // given still exist.
        form.reset();
        TempFolderTest::TearDown();
    }
    TFullscreenForm& showForm() {
        form = std::make_unique<TFullscreenForm>(g);
        form->showSaver();
        return *form;
    }
    QRgb centre() {
        QImage shot = form->grab().toImage();
        return shot.pixel(shot.width() / 2, shot.height() / 2);
    }
    bool waitForPicture() {
        // Polls the centre pixel for up to 5000ms, because the picture is loaded and painted after
        // the window shows.
        return QTest::qWaitFor([&] { return near(centre(), kPictureColor); }, 5000);
    }
    // Sends the key to the form's native window, where the saver's input handling receives it.
    void keyPress(int key = Qt::Key_A) { QTest::keyClick(form->windowHandle(), Qt::Key(key)); }

    StartupGlobals g;
    std::unique_ptr<TFullscreenForm> form;
};

TEST_F(FullscreenFormTest, ShowsThePictureFullScreenAndEndsOnAKey) {
    showForm();
    ASSERT_TRUE(waitForPicture()) << std::hex << centre();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(SaverRunning());
    EXPECT_EQ(form->geometry(), form->screen()->geometry());
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);

    keyPress();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(SaverRunning());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);  // every hide matched by a show
}

TEST_F(FullscreenFormTest, MouseFollowsTheConfiguredRules) {
    auto moves = [&](int count) {
        for (int i = 0; i < count; ++i)
            QTest::mouseMove(form->windowHandle(), QPoint(10 + i * 5, 10));
    };
    showForm();
    QTest::mouseClick(form->windowHandle(), Qt::MiddleButton);
    moves(20);
    // With default settings, 20 moves and a middle click both leave the saver running.
    EXPECT_TRUE(form->isVisible());  // moving is off by default; middle clicks never count

    g.settings.MouseMove = 1;  // read live: the seventh move within a period ends it
    // One move more than kMouseAllowance is what ends the saver once moving counts.
    moves(kMouseAllowance + 1);
    EXPECT_FALSE(form->isVisible());

    showForm();
    // A right click ends the saver at once, unlike a middle click.
    QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, QPoint(50, 50));
    EXPECT_FALSE(form->isVisible());
}

TEST_F(FullscreenFormTest, WrongPasswordKeepsTheSaverRunning) {
    std::filesystem::copy_file(PASSWORD_PLUGIN, Folders::system() / kPasswordPlugin);
    ASSERT_TRUE(StoreScreenSaverPassword("secret"));
    test::DialogDriver driver;
    driver.answer({{"password", "wrong"}});
    showForm();
    keyPress();
    EXPECT_EQ(driver.dialogsSeen(), 1);
    EXPECT_TRUE(form->isVisible());
    // After a wrong password, the mouse allowance is back to full and the cursor is hidden again,
    // so the saver resumes as if never interrupted.
    EXPECT_EQ(form->MouseAllowance(), kMouseAllowance);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);  // hidden again

    driver.answer({{"password", "secret"}});
    keyPress(Qt::Key_Escape);
    // Escape with the right answer opens just one dialog and ends the saver.
    EXPECT_EQ(driver.dialogsSeen(), 1);
    EXPECT_FALSE(form->isVisible());
}

}  // namespace
}  // namespace vexil
