// The previews beside the Flash and video lists, with the real players: the selected item
// plays in the page's panel, and Play/Stop stops and replays it.
#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include "app/SaverSetting.h"
#include "builder/ListPreview.h"
#include "builder/VexilConfigForm.h"
#include "main/WindowMakers.h"
#include "media/flash/SwfWriter.h"
#include "media/flash/qt/FlashFullscreenForm.h"
#include "media/video/qt/VideoFullscreenForm.h"
#include "platform/IniFile.h"
#include "saver/window/FullscreenForm.h"
#include "support/TempFolder.h"

namespace vexil {
namespace {

class BuilderPreviewTest : public test::TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        BuilderKind(SaverKind::Image) = {MakeBuilderPreviewWindow<TFullscreenForm>, nullptr};
        BuilderKind(SaverKind::Flash) = {MakeBuilderPreviewWindow<TFlashFullscreenForm>,
                                         MakeFlashListPreview};
        BuilderKind(SaverKind::Video) = {MakeBuilderPreviewWindow<TVideoFullscreenForm>,
                                         MakeVideoListPreview};
    }
    void TearDown() override {
        form_.reset();
        BuilderKinds() = {};
        TempFolderTest::TearDown();
    }
    TVexilConfigForm& open(const std::string& settings, SaverKind kind) {
        writeFile(dir() / "VexilPro.002", settings);
        globals_.saverKind = kind;
        globals_.executablePath = dir() / "vexilpro";
        globals_.installFolder = globals_.programFolder = dir();
        globals_.settingsFile = std::make_unique<IniFile>(dir() / "VexilPro.002");
        StartUp(globals_, globals_.executablePath);  // settings and lists, as the program does
        form_ = std::make_unique<TVexilConfigForm>(globals_);
        form_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        return *form_;
    }
    // The colour the screen shows in the middle of a panel.
    QRgb panelColour(const char* panel) {
        auto* widget = form_->findChild<QWidget*>(panel);
        const QPoint centre = widget->mapToGlobal(widget->rect().center());
        const QImage shot =
            QGuiApplication::primaryScreen()->grabWindow(0, centre.x(), centre.y(), 1, 1).toImage();
        return shot.pixel(0, 0) & 0xFFFFFF;
    }
    bool waitForColour(const char* panel, QRgb want, int ms) {
        return QTest::qWaitFor(
            [&] {
                const QRgb c = panelColour(panel);
                return std::abs(qRed(c) - qRed(want)) < 24 &&
                       std::abs(qGreen(c) - qGreen(want)) < 24 &&
                       std::abs(qBlue(c) - qBlue(want)) < 24;
            },
            ms);
    }

    // Clicks the preview button, and once the saver window is up sends it `input` as the X
    // server's own input (xdotool). True when the preview ended by that input; a preview
    // still up after a while is closed here so that the test goes on.
    bool previewEndsBy(const std::string& input) {
        TVexilConfigForm& form = *form_;
        SaverForm* saver = nullptr;
        bool sent = false, forced = false;
        QTimer watch;
        QElapsedTimer sinceSent;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            saver = form.previewWindow(globals_.saverKind);
            if (!saver || !saver->isVisible() || !saver->windowHandle() ||
                !saver->windowHandle()->isExposed())
                return;
            if (!sent) {
                sent = true;
                sinceSent.start();
                EXPECT_EQ(std::system(("xdotool " + input).c_str()), 0);
            } else if (sinceSent.elapsed() > 10000) {
                forced = true;
                saver->close();
            }
        });
        watch.start(200);
        form.findChild<QPushButton*>("previewB")->click();  // returns when the preview ends
        return sent && !forced;
    }

    StartupGlobals globals_;
    std::unique_ptr<TVexilConfigForm> form_;
};

TEST_F(BuilderPreviewTest, TheSelectedFlashMovieShowsInThePanel) {
    test::WriteSwf(dir() / "red.swf", 0xFF0000, 10, 10);
    open("[Flash]\n" + file("red.swf") + "=1\n", SaverKind::Flash);
    EXPECT_TRUE(waitForColour("FlashPanel", qRgb(255, 0, 0), 30000))
        << std::hex << panelColour("FlashPanel");
}

// Moving down the list quickly loads a movie while the one before is still loading (adding
// a movie does the same: the new item becomes current, then the page shows it): the last
// one plays, as it does in the full-screen saver, with no player message in its place.
TEST_F(BuilderPreviewTest, TheLastOfQuicklySelectedMoviesPlaysInThePanel) {
    test::WriteSwf(dir() / "red.swf", 0xFF0000, 10, 10);
    test::WriteSwf(dir() / "green.swf", 0x00FF00, 10, 10);
    TVexilConfigForm& form =
        open("[Flash]\n" + file("red.swf") + "=1\n" + file("green.swf") + "=1\n", SaverKind::Flash);
    QListWidget* list = form.listPage(ListKind::Flash)->listBox();
    list->setCurrentRow(1);
    list->setCurrentRow(0);
    list->setCurrentRow(1);
    EXPECT_TRUE(waitForColour("FlashPanel", qRgb(0, 255, 0), 30000))
        << std::hex << panelColour("FlashPanel");
    // Later choices still play.
    list->setCurrentRow(0);
    EXPECT_TRUE(waitForColour("FlashPanel", qRgb(255, 0, 0), 30000))
        << std::hex << panelColour("FlashPanel");
}

TEST_F(BuilderPreviewTest, TheSelectedClipPlaysInThePanelAndPlayStopStopsIt) {
    const std::string clip = file("blue.avi");
    ASSERT_EQ(std::system(("ffmpeg -loglevel error -y -f lavfi -i color=c=blue:s=320x240:d=30 "
                           "-pix_fmt yuv420p '" +
                           clip + "'")
                              .c_str()),
              0);
    TVexilConfigForm& form =
        open("[set]\nVideoPreview=1\n[Video]\n" + clip + "=1\n", SaverKind::Video);
    ASSERT_TRUE(waitForColour("VideoPanel", qRgb(0, 0, 255), 20000))
        << std::hex << panelColour("VideoPanel");
    auto* playStop = form.findChild<QToolButton*>("FlatSpeedButton9");
    playStop->click();  // stops the playing clip
    EXPECT_TRUE(waitForColour("VideoPanel", qRgb(0, 0, 0), 10000))
        << std::hex << panelColour("VideoPanel");
    playStop->click();  // nothing plays: the clip is shown again
    EXPECT_TRUE(waitForColour("VideoPanel", qRgb(0, 0, 255), 20000))
        << std::hex << panelColour("VideoPanel");
}

// The image kind's preview: the saver's own window over the whole screen with the
// builder's pictures; a key ends it, the builder stays, and the settings file is not
// written.
TEST_F(BuilderPreviewTest, TheImagePreviewShowsTheSaverAndAKeyEndsIt) {
    QImage red(64, 48, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(QString::fromStdString(file("red.bmp"))));
    const std::string settings = "[Pictures]\n" + file("red.bmp") + "=1\n[set]\nImageSize=2\n";
    TVexilConfigForm& form = open(settings, SaverKind::Image);
    form.findChild<QPushButton*>("previewB")->click();
    SaverForm* saver = form.previewWindow(SaverKind::Image);
    ASSERT_NE(saver, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(saver));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(saver->geometry(), screen);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QImage shot = QGuiApplication::primaryScreen()
                                    ->grabWindow(0, screen.center().x(), screen.center().y(), 1, 1)
                                    .toImage();
            return (shot.pixel(0, 0) & 0xFFFFFF) == 0xFF0000;
        },
        15000));
    QTest::keyClick(saver->windowHandle(), Qt::Key_A);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !saver->isVisible(); }, 5000));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(test::ReadFile(dir() / "VexilPro.002"), settings);
}

// F2 runs the full-screen preview, as the preview button does.
TEST_F(BuilderPreviewTest, F2RunsThePreview) {
    TVexilConfigForm& form = open("", SaverKind::Image);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_F2);
    SaverForm* saver = form.previewWindow(SaverKind::Image);
    ASSERT_NE(saver, nullptr);
    EXPECT_TRUE(saver->isVisible());
    saver->close();
}

// The Flash and video previews keep the builder waiting until they end, and end as the
// other previews and the installed savers do: on a key or a click.
TEST_F(BuilderPreviewTest, TheFlashAndVideoPreviewsEndOnAKeyOrAClick) {
    test::WriteSwf(dir() / "red.swf", 0xFF0000, 10, 10);
    const std::string clip = file("blue.avi");
    ASSERT_EQ(std::system(("ffmpeg -loglevel error -y -f lavfi -i color=c=blue:s=160x120:d=30 "
                           "-pix_fmt yuv420p '" +
                           clip + "'")
                              .c_str()),
              0);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The pointer rests in the middle, where a click lands on the player.
    ASSERT_EQ(std::system(("xdotool mousemove " + std::to_string(screen.center().x()) + " " +
                           std::to_string(screen.center().y()))
                              .c_str()),
              0);
    TVexilConfigForm& form =
        open("[Flash]\n" + file("red.swf") + "=1\n[Video]\n" + clip + "=1\n", SaverKind::Flash);
    for (SaverKind kind : {SaverKind::Flash, SaverKind::Video}) {
        form.SelectKind(kind);
        for (const char* input : {"key space", "key Escape", "key a", "key Return", "click 1"}) {
            SCOPED_TRACE(std::string(kind == SaverKind::Flash ? "Flash: " : "video: ") + input);
            EXPECT_TRUE(previewEndsBy(input));
            EXPECT_FALSE(form.previewWindow(kind)->isVisible());
            EXPECT_TRUE(form.isVisible());
        }
    }
}

}  // namespace
}  // namespace vexil
