// The builder window driven as a user drives it, under a real X server: the kinds and
// their pages, navigation, list edits and their change marks, drops from a file manager,
// and the two ways out with what each leaves in the settings file.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>

#include "app/SaverSetting.h"
#include "builder/VexilConfigForm.h"
#include "builder/effects/qt/EffectPage.h"
#include "builder/effects/qt/EffectTree.h"
#include "builder/lists/MediaFormats.h"
#include "platform/IniFile.h"
#include "support/BuilderWindow.h"
#include "support/ExifBytes.h"
#include "support/TempFolder.h"
#include "transition/loader/PictureLoader.h"
#include "transition/qt/QtPictureSupport.h"
#include "transition/qt/TVexilscreen.h"

namespace vexil {
namespace {

using Page = TVexilConfigForm::Page;

// Each test gets a temporary folder with two pictures, one song and a settings file that lists
// a.jpg ticked and one web URL unticked. A test may rewrite settingsPath_, or point it somewhere
// else, before it calls open().
class BuilderWindowTest : public test::TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        // Neither a.jpg nor b.jpg is a valid picture; b.jpg is empty.
        writeFile(dir() / "pics/a.jpg", "not really a picture");
        writeFile(dir() / "pics/b.jpg", "");
        writeFile(dir() / "music/song.mp3", "");
        settingsPath_ = dir() / "VexilPro.002";
        // The picture entry is ticked (=1) and the web entry is not (=0); later tests tick the web
        // item and check that the tick is written.
        writeFile(settingsPath_,
                  "[Pictures]\n" + file("pics/a.jpg") + "=1\n[Web]\n(URL) http://example.org=0\n");
    }
    void TearDown() override {
        // The form is reset first, so it is destroyed before the folder that holds its settings
        // file is removed.
        form_.reset();
        TempFolderTest::TearDown();
    }
    // A builder on the settings file as start-up leaves it.
    TVexilConfigForm& open(SaverKind kind = SaverKind::Image) {
        // open() can be called more than once in a test; each call rereads settingsPath_, which is
        // how tests check what an earlier window wrote.
        return test::OpenBuilder(globals_, form_, settingsPath_, dir(), dir(), kind);
    }
    // Answers the next message box with `answer`; its text lands in `text`.
    static void answerNextBox(QMessageBox::StandardButton answer, QString* text) {
        // The timer is created on the heap so it outlives this function and keeps firing while the
        // message box runs its own modal loop. It deletes itself only after it has answered a box,
        // and polls every 50 ms until then.
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [timer, answer, text] {
            // The box is found through activeModalWidget because the click that opens it does not
            // return until the box is closed.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                *text = box->text();
                // Clicking the chosen standard button ends the box's loop, so the test's click
                // call returns.
                box->button(answer)->click();
                timer->deleteLater();
            }
        });
        timer->start(50);
    }
    // Returns the item texts in list order, taken from the page's list data rather than from the
    // widget.
    std::vector<std::string> items(ListKind kind) {
        std::vector<std::string> out;
        for (const ListItem& item : form_->listPage(kind)->list().items) out.push_back(item.text);
        return out;
    }
    // Sends enter, then move, then drop at the centre of the target, as a real drag does, so
    // anything set up by the enter or move handlers is in place for the drop.
    void drop(QWidget* target, const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        QDropEvent dropEvent(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropEvent);
    }
    std::string settingsText() { return test::ReadFile(settingsPath_); }

    std::filesystem::path settingsPath_;
    std::unique_ptr<StartupGlobals> globals_;
    std::unique_ptr<TVexilConfigForm> form_;
};

TEST_F(BuilderWindowTest, EachKindShowsItsPagesItemsAndCaptions) {
    // A row holds the toolbar action's name, the expected page, the five navigation captions (""
    // meaning hidden), the visible option tabs in order, and the preview button's text.
    struct Case {
        SaverKind kind;
        const char* button;
        int contentPage;
        std::vector<const char*> items;  // "" = hidden
        std::vector<QString> optionTabs;
        const char* preview;
    };
    const Case cases[] = {
        {SaverKind::Image,
         "imageTb",
         Page::ImageTab,
         {"Images", "Music", "Effects", "Options", "Build"},
         {"Image Options", "Music Options", "Effect Options", "Saver Exit Options"},
         "Preview Image Saver"},
        {SaverKind::Flash,
         "flashTB",
         Page::FlashTab,
         {"Flash", "", "", "Options", "Build"},
         {"Flash Options", "Saver Exit Options"},
         "Preview Flash Saver"},
        {SaverKind::Video,
         "videoTB",
         Page::VideoTab,
         {"Videos", "", "", "Options", "Build"},
         {"Video Options", "Saver Exit Options"},
         "Preview Video Saver"},
        {SaverKind::Web,
         "webTB",
         Page::WebTab,
         {"Pages", "Music", "", "Options", "Build"},
         {"Web Options", "Music Options", "Saver Exit Options"},
         "Preview Web Saver"},
    };
    TVexilConfigForm& form = open();
    EXPECT_EQ(form.windowTitle(), "Orvane Screensaver Builder Pro");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Triggering the kind's action must set saverKind, show its list page and select
        // navigation item 0.
        form.findChild<QAction*>(c.button)->trigger();
        EXPECT_EQ(globals_->saverKind, c.kind);
        EXPECT_EQ(form.currentPage(), c.contentPage);
        EXPECT_EQ(form.outlookItem(), 0);
        for (int i = 0; i < 5; ++i) {
            // An empty caption marks an item that must be hidden; only visible items have their
            // caption checked.
            EXPECT_EQ(form.outlookItemVisible(i), *c.items[i] != '\0') << i;
            if (*c.items[i]) {
                EXPECT_EQ(form.outlookCaption(i), c.items[i]);
            }
        }
        std::vector<QString> shown;
        // Hidden tabs stay in the tab widget, so only visible ones are collected. Flash, for
        // example, must show exactly "Flash Options" and "Saver Exit Options".
        for (int t = 0; t < form.optionPages()->count(); ++t)
            if (form.optionPages()->isTabVisible(t))
                shown.push_back(form.optionPages()->tabText(t));
        EXPECT_EQ(shown, c.optionTabs);
        EXPECT_EQ(form.button("previewB")->text(), c.preview);
    }
}

TEST_F(BuilderWindowTest, NextWalksEachKindsPagesAndBackReturnsToTheList) {
    TVexilConfigForm& form = open(SaverKind::Flash);
    QPushButton* next = form.button("nextB");
    EXPECT_EQ(form.outlookItem(), 0);
    // Flash hides Music and Effects, so the first Next goes from the list straight to the options
    // page, on its first visible tab.
    next->click();  // the hidden music and effect items are skipped
    EXPECT_EQ(form.currentPage(), Page::OptionTab);
    EXPECT_EQ(form.optionPages()->tabText(form.optionPages()->currentIndex()), "Flash Options");
    next->click();
    EXPECT_EQ(form.optionPages()->tabText(form.optionPages()->currentIndex()),
              "Saver Exit Options");
    next->click();
    EXPECT_EQ(form.currentPage(), Page::BuildTab);
    // On the build page, the Build button replaces Preview.
    EXPECT_TRUE(form.button("BuildB")->isVisible());
    EXPECT_FALSE(form.button("previewB")->isVisible());
    // Two more clicks walk the build sub-pages, from index 0 to index 2.
    next->click();
    next->click();
    EXPECT_EQ(form.buildPages()->currentIndex(), 2);
    // The progress page is set directly; on it Next is hidden and Back is shown.
    form.buildPages()->setCurrentIndex(3);  // the progress page
    EXPECT_TRUE(form.button("backB")->isVisible());
    EXPECT_FALSE(next->isVisible());
    // Back from the progress page returns to the kind's list page and brings Next and Preview
    // back.
    form.button("backB")->click();
    EXPECT_EQ(form.currentPage(), Page::FlashTab);
    EXPECT_TRUE(next->isVisible());
    EXPECT_TRUE(form.button("previewB")->isVisible());

    // Next on the last build page clicks Build; its save dialog is cancelled here.
    QString buildDialog;
    // Build opens a modal save dialog. This timer polls every 20 ms, records the dialog's title
    // and rejects it, so the click that opened it can return.
    QTimer cancelBuild;
    QObject::connect(&cancelBuild, &QTimer::timeout, [&buildDialog] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            buildDialog = dialog->windowTitle();
            dialog->reject();
        }
    });
    cancelBuild.start(20);
    form.findChild<QAction*>("webTB")->trigger();
    std::vector<int> pages{form.currentPage()};
    // Repeated clicks move past every options tab, so each recorded entry is a page other than
    // options. The expected walk for Web is list, Music, Build, Build, and the dialog title shows
    // that one of these clicks pressed Build.
    for (int i = 0; i < 3; ++i) {
        next->click();
        if (form.currentPage() == Page::OptionTab)
            while (form.currentPage() == Page::OptionTab) next->click();
        pages.push_back(form.currentPage());
    }
    EXPECT_EQ(pages,
              (std::vector<int>{Page::WebTab, Page::MusicTab, Page::BuildTab, Page::BuildTab}));
    EXPECT_EQ(buildDialog, "Save screensaver installation as...");
    cancelBuild.stop();

    // The Image kind shows Music and Effects, so Next stops at each of them in turn.
    form.findChild<QAction*>("imageTb")->trigger();
    next->click();
    EXPECT_EQ(form.currentPage(), Page::MusicTab);
    next->click();
    EXPECT_EQ(form.currentPage(), Page::EffectTab);
}

TEST_F(BuilderWindowTest, ListEditsSetTheirMarksAndAreWrittenBack) {
    TVexilConfigForm& form = open();
    EXPECT_EQ(form.changeMarks(), 0);
    EXPECT_EQ(form.countText(), "Images Count: 1");
    const QString a = QString::fromStdString(file("pics/a.jpg"));
    const QString b = QString::fromStdString(file("pics/b.jpg"));
    // Adding b, then a in upper case, then b again adds only b: names are compared without regard
    // to case. The new item becomes current at index 1.
    form.addFiles(ListKind::Pictures, {b, a.toUpper(), b});
    EXPECT_EQ(items(ListKind::Pictures),
              (std::vector<std::string>{file("pics/a.jpg"), file("pics/b.jpg")}))
        << "a name in another letter case is the same picture";
    EXPECT_EQ(form.listPage(ListKind::Pictures)->list().current, 1);
    EXPECT_EQ(form.countText(), "Images Count: 2");
    // Only the pictures bit of changeMarks is set; each list has its own bit.
    EXPECT_EQ(form.changeMarks(), kPicturesMark);

    // Remove takes the current item, which is b.
    form.button("ImageRemoveB")->click();
    EXPECT_EQ(items(ListKind::Pictures), (std::vector<std::string>{file("pics/a.jpg")}));
    EXPECT_EQ(form.countText(), "Images Count: 1");

    const QString song = QString::fromStdString(file("music/song.mp3"));
    form.addMusicFiles({song, song});  // music may repeat
    EXPECT_EQ(items(ListKind::Music).size(), 2u);
    // A video URL is written both under [Video] and under [RealVideo].
    form.addUrl(ListKind::Video, "http://tv.example/live?id=7", 1);
    form.addUrl(ListKind::Web, "www.example.org");
    // A web address is stored with a "(URL) " prefix.
    EXPECT_EQ(items(ListKind::Web).back(), "(URL) www.example.org");
    EXPECT_EQ(form.changeMarks(), kPicturesMark | kMusicMark | kVideoMark | kWebMark);
    // Unticking an item is a change of its list too.
    form.listPage(ListKind::Web)->listBox()->item(0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(form.listPage(ListKind::Web)->list().items[0].checked);

    // Saving writes every list, clears all change marks and updates settings.Pictures.
    ASSERT_TRUE(form.Save1Click());
    EXPECT_EQ(form.changeMarks(), 0);
    EXPECT_EQ(globals_->settings.Pictures, (std::vector<std::string>{file("pics/a.jpg")}));
    IniFile saved(settingsPath_);
    // The '=' in the URL is written as "**" in the key, since '=' ends a key in the ini format.
    EXPECT_TRUE(saved.readBool("Video", "http://tv.example/live?id**7", false));
    EXPECT_TRUE(saved.readBool("RealVideo", "http://tv.example/live?id**7", false));
    // A section holds each key once, so the song listed twice is written as a single key.
    EXPECT_EQ(saved.sectionKeys("Music").size(), 1u) << "one key per file";
    EXPECT_TRUE(saved.readBool("Web", "(URL) http://example.org", false));

    // A channel taken off the list loses its mark when the list is written.
    form.setFocus();
    // The channel is made current so that Remove takes it.
    form.listPage(ListKind::Video)->list().current = 0;
    form.button("VideoRemoveB")->click();
    ASSERT_TRUE(form.Save1Click());
    saved.reload();
    // After the second save, the removed channel's RealVideo key is gone as well.
    EXPECT_TRUE(saved.sectionKeys("RealVideo").empty());
}

TEST_F(BuilderWindowTest, FilesDroppedFromAFileManagerLandInTheirLists) {
    TVexilConfigForm& form = open();
    writeFile(dir() / "drop/sea view.JPG", "");
    writeFile(dir() / "drop/notes.txt", "");
    writeFile(dir() / "drop/tune.mp3", "");
    const QList<QUrl> urls{QUrl::fromLocalFile(QString::fromStdString(file("drop/sea view.JPG"))),
                           QUrl::fromLocalFile(QString::fromStdString(file("drop/notes.txt"))),
                           QUrl::fromLocalFile(QString::fromStdString(file("drop/tune.mp3")))};
    // The Pictures list takes only the picture; its upper-case extension and the space in its name
    // do not stop it. The text and mp3 files are ignored, and the new item becomes current.
    drop(form.listPage(ListKind::Pictures)->listBox()->viewport(), urls);
    EXPECT_EQ(items(ListKind::Pictures),
              (std::vector<std::string>{file("pics/a.jpg"), file("drop/sea view.JPG")}));
    EXPECT_EQ(form.listPage(ListKind::Pictures)->list().current, 1);
    EXPECT_EQ(form.countText(), "Images Count: 2");
    EXPECT_EQ(form.changeMarks(), kPicturesMark);

    // In the Image kind, navigation row 1 is Music, so that page is shown before the drop.
    form.findChild<QListWidget*>("OutlookBar")->setCurrentRow(1);
    drop(form.listPage(ListKind::Music)->listBox()->viewport(), urls);
    // The music list takes only the mp3 from the same three files.
    EXPECT_EQ(items(ListKind::Music), (std::vector<std::string>{file("drop/tune.mp3")}));
    EXPECT_EQ(form.changeMarks(), kPicturesMark | kMusicMark);
}

// What a list's file dialog offers in `folder` under its first filter, once the folder is
// listed; the dialog is then cancelled. `filters` gets all the dialog's filters.
QStringList OfferedFiles(QAbstractButton* button, QStringList* filters) {
    QStringList offered;
    // Ticks cap the wait at 200 polls of 50 ms, about 10 s; after that, whatever is listed is
    // taken.
    int ticks = 0, lastCount = -1;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        auto* model = dialog->findChild<QFileSystemModel*>();
        const QModelIndex folder = model->index(dialog->directory().absolutePath());
        const int count = model->rowCount(folder);
        // Listed when the count has come and stays (the model lists in the background).
        const bool settled = count > 0 && count == lastCount;
        lastCount = count;
        if (!settled && ++ticks < 200) return;
        for (int row = 0; row < count; ++row) {
            const QModelIndex index = model->index(row, 0, folder);
            // Only enabled rows are counted, so a row the filter greys out instead of hiding is
            // not taken as offered.
            if (model->flags(index) & Qt::ItemIsEnabled) offered << index.data().toString();
        }
        *filters = dialog->nameFilters();
        dialog->reject();
    });
    timer.start(50);
    // The click blocks in the dialog's modal loop until the timer rejects the dialog.
    button->click();
    // Sorting makes the comparison independent of the model's row order.
    offered.sort();
    return offered;
}

// Every kind of file the saver plays can be picked in its list's dialog, under the first
// filter; "All Files" shows the rest.
TEST_F(BuilderWindowTest, TheFileDialogsOfferEveryFormatTheSaverPlays) {
    // A row gives the list, its add button and the files that must be offered under the first
    // filter; notes.txt is written too and must not be offered.
    struct Case {
        ListKind kind;
        const char* button;
        QStringList offered;  // also written, with "notes.txt"
    };
    const Case cases[] = {
        {ListKind::Pictures,
         "FlatButton1",
         {"a.JPG", "b.jpeg", "c.gif", "d.bmp", "e.png", "f.webp", "g.tif", "h.tiff", "i.svg",
          "j.ico", "k.HEIC", "l.heif", "m.avif"}},
        {ListKind::Music,
         "FlatButton4",
         {"a.mp3", "b.wav", "c.mid", "d.wma", "e.ogg", "f.flac", "g.m4a", "h.opus"}},
        {ListKind::Video,
         "FlatButton19",
         {"a.mp4", "b.m4v", "c.mkv", "d.webm", "e.ogv", "f.mov", "g.flv", "h.avi", "i.MPG", "j.wmv",
          "k.rm"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const std::filesystem::path folder = dir() / c.button;
        for (const QString& name : c.offered) writeFile(folder / name.toStdString(), "");
        writeFile(folder / "notes.txt", "");
        // The music dialog opens in MusicPath; the picture and video dialogs open in PicturePath.
        // The value ends in '/'.
        const std::string key = c.kind == ListKind::Music ? "MusicPath" : "PicturePath";
        writeFile(settingsPath_, "[set]\n" + key + "=" + folder.string() + "/\n");
        // The video list exists in the Video kind; pictures and music belong to the Image kind.
        TVexilConfigForm& form =
            open(c.kind == ListKind::Video ? SaverKind::Video : SaverKind::Image);
        // The music page is navigation row 1, so its button is only reachable after switching to
        // it.
        if (c.kind == ListKind::Music) form.findChild<QListWidget*>("OutlookBar")->setCurrentRow(1);
        QStringList filters;
        QStringList expected = c.offered;
        expected.sort();
        EXPECT_EQ(OfferedFiles(form.button(c.button), &filters), expected);
        // "All Files (*)" must be the last filter offered.
        EXPECT_EQ(filters.last(), "All Files (*)");
        // The dialog is cancelled, so the list must stay empty.
        EXPECT_TRUE(form.listPage(c.kind)->list().items.empty()) << "cancelled: nothing added";
    }
}

// The other way round: every picture type the dialogs and drops take is one the saver's
// loaders read.
TEST_F(BuilderWindowTest, EveryPictureTypeTheListsTakeLoads) {
    // Registers the Qt-based loader that LoadPictureFile uses below.
    InstallQtPictureLoader();
    QImage red(8, 6, QImage::Format_RGB32);
    red.fill(Qt::red);
    // Each extension gets an 8x6 red file, written by a tool that can produce that format, which
    // is then loaded and checked at its middle pixel.
    for (std::string_view extension : PictureExtensions()) {
        const std::string name = file("red" + std::string(extension));
        SCOPED_TRACE(name);
        // GIF comes from ffmpeg, SVG is written as text, and HEIC, HEIF and AVIF are encoded by
        // heif-enc from a PNG; QImage writes the rest.
        if (extension == ".gif") {
            ASSERT_EQ(std::system(("ffmpeg -loglevel error -y -f lavfi -i color=c=red:s=8x6 "
                                   "-frames:v 1 '" +
                                   name + "'")
                                      .c_str()),
                      0);
        } else if (extension == ".svg") {
            writeFile(name,
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"6\">"
                      "<rect width=\"8\" height=\"6\" fill=\"#ff0000\"/></svg>");
        } else if (extension == ".heic" || extension == ".heif" || extension == ".avif") {
            ASSERT_TRUE(red.save(QString::fromStdString(file("red.png"))));
            ASSERT_EQ(std::system(
                          ("heif-enc -q 90 '" + file("red.png") + "' -o '" + name + "' >/dev/null")
                              .c_str()),
                      0);
        } else {
            // Extensions starting with ".jp" get an explicit JPEG format; for the rest, QImage
            // picks the format from the suffix.
            const char* format = extension.starts_with(".jp") ? "JPEG" : nullptr;
            ASSERT_TRUE(red.save(QString::fromStdString(name), format));
        }
        Bitmap picture;
        ASSERT_TRUE(LoadPictureFile(name, MakeColor(0, 0, 0), picture));
        EXPECT_EQ(picture.width(), 8);
        // (4, 3) is the middle of the 8x6 picture.
        const Color middle = picture.pixel(4, 3);
        EXPECT_GT(RedOf(middle), 200);
        EXPECT_LT(GreenOf(middle), 60);
    }
}

// A phone's portrait photo: landscape pixels, blue left and red right, with EXIF
// orientation 6 (a quarter turn clockwise), so blue is its top. The thumbnail and the
// picture show stand it upright.
TEST_F(BuilderWindowTest, APhotoStoredOnItsSideIsUprightInTheThumbnailAndTheShow) {
    // The stored image is 96x48, blue on its left half and red on its right half.
    QImage stored(96, 48, QImage::Format_RGB32);
    stored.fill(Qt::blue);
    QPainter(&stored).fillRect(48, 0, 48, 48, Qt::red);
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    ASSERT_TRUE(stored.save(&encoded, "JPEG", 95));
    // JpegWithApp1 adds an EXIF segment carrying orientation 6 to the encoded JPEG.
    const std::vector<uint8_t> jpeg = test::JpegWithApp1(
        {encoded.data().begin(), encoded.data().end()}, test::ExifApp1(test::ExifTiff(6)));
    writeFile(dir() / "pics/phone.jpg", std::string(jpeg.begin(), jpeg.end()));
    // The show's first picture comes after one interval.
    writeFile(settingsPath_, "[set]\nImageInterval=1\n");
    TVexilConfigForm& form = open();
    QListWidget* list = form.listPage(ListKind::Pictures)->listBox();
    drop(list->viewport(), {QUrl::fromLocalFile(QString::fromStdString(file("pics/phone.jpg")))});
    auto isBlue = [](QColor c) { return c.blue() > 180 && c.red() < 80; };
    auto isRed = [](QColor c) { return c.red() > 180 && c.blue() < 80; };

    // Going through row -1 forces a change of current row, so the thumbnail is drawn even if row 0
    // was already current after the drop.
    list->setCurrentRow(-1);
    list->setCurrentRow(0);
    const QImage thumbnail = form.findChild<QLabel*>("Image1")->pixmap().toImage();
    // Turned upright, the 96x48 picture is 48 wide and 96 high; blue is in its top quarter and red
    // in its bottom quarter.
    EXPECT_GT(thumbnail.height(), thumbnail.width());
    EXPECT_TRUE(isBlue(thumbnail.pixelColor(thumbnail.width() / 2, thumbnail.height() / 4)));
    EXPECT_TRUE(isRed(thumbnail.pixelColor(thumbnail.width() / 2, thumbnail.height() * 3 / 4)));

    // Starts the picture show in the fsPanel stack.
    form.PreviewB2Click();
    auto* show =
        form.findChild<QStackedWidget*>("fsPanel")->currentWidget()->findChild<TVexilscreen*>();
    ASSERT_NE(show, nullptr);
    auto shown = [&] { return !show->component().Picture().empty() && !show->component().Busy(); };
    // Polls up to 250 times 20 ms, about 5 s, for a picture that is loaded and not still being
    // prepared.
    for (int i = 0; i < 250 && !shown(); ++i) QTest::qWait(20);
    ASSERT_TRUE(shown());
    // Upright, the picture is higher than wide: both points are on it, one above the other.
    const QImage frame = show->grab().toImage();
    const int x = frame.width() / 2;
    EXPECT_TRUE(isBlue(frame.pixelColor(x, frame.height() / 4)));
    EXPECT_TRUE(isRed(frame.pixelColor(x, frame.height() * 3 / 4)));
}

TEST_F(BuilderWindowTest, UndoAndExitAsksOnlyAfterAChangeAndKeepsTheFile) {
    const std::string before = settingsText();
    {
        TVexilConfigForm& form = open();
        // Moving between pages is not a change, so leaving with scButton12 closes the window
        // without asking.
        form.button("nextB")->click();  // only walking through pages
        form.button("scButton12")->click();
        EXPECT_FALSE(form.isVisible()) << "nothing changed: no question";
    }
    {
        TVexilConfigForm& form = open();
        // Toggling an option is a change, so leaving now asks first.
        form.findChild<QCheckBox*>("MouseMoveCheck")->toggle();
        QString question;
        // The answer is set up before the click, because the click blocks inside the box.
        answerNextBox(QMessageBox::Cancel, &question);
        form.button("scButton12")->click();
        EXPECT_EQ(question, "Would you like to save any modifies made before exit?");
        EXPECT_TRUE(form.isVisible()) << "Cancel stays";
        // Answering No closes the window without writing anything.
        answerNextBox(QMessageBox::No, &question);
        form.button("scButton12")->click();
        EXPECT_FALSE(form.isVisible());
    }
    // Neither pass may touch the settings file.
    EXPECT_EQ(settingsText(), before);
}

TEST_F(BuilderWindowTest, SaveAndExitWritesListsAndOptionsAndTheNextStartShowsThem) {
    {
        TVexilConfigForm& form = open(SaverKind::Web);
        form.findChild<QCheckBox*>("MouseMoveCheck")->setChecked(true);
        form.findChild<QLineEdit*>("NameEdit")->setText("Sea Saver");
        form.listPage(ListKind::Web)->listBox()->item(0)->setCheckState(Qt::Checked);
        form.addFiles(ListKind::Pictures, {QString::fromStdString(file("pics/b.jpg"))});
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        // The window must be active for the key to reach its shortcut.
        QTest::keyClick(&form, Qt::Key_X, Qt::AltModifier);  // Save and Exit
        EXPECT_FALSE(form.isVisible());
    }
    const std::string text = settingsText();
    EXPECT_NE(text.find("MouseMove=1"), std::string::npos) << text;
    EXPECT_NE(text.find("BuildName=Sea Saver"), std::string::npos) << text;

    // A new window reads the file the first one wrote, so options, name, both pictures and the web
    // tick must all come back.
    TVexilConfigForm& again = open(SaverKind::Web);
    EXPECT_TRUE(again.findChild<QCheckBox*>("MouseMoveCheck")->isChecked());
    EXPECT_EQ(again.findChild<QLineEdit*>("NameEdit")->text(), "Sea Saver");
    EXPECT_EQ(items(ListKind::Pictures),
              (std::vector<std::string>{file("pics/a.jpg"), file("pics/b.jpg")}));
    EXPECT_TRUE(again.listPage(ListKind::Web)->list().items[0].checked);
    // Values that come from the file are not marked as changed.
    EXPECT_FALSE(again.OptionsChanged());
}

TEST_F(BuilderWindowTest, TheReadmeGoesToItsFileAndIntoTheSettingsWhileItIsShort) {
    TVexilConfigForm& form = open();
    auto* memo = form.findChild<QPlainTextEdit*>("ReadmeMemo");
    memo->setPlainText("Line one\nLine two");
    ASSERT_TRUE(form.Save1Click());
    EXPECT_EQ(test::ReadFile(dir() / "readmetext.txt"), "Line one\nLine two");
    // The line break is stored as "$$" in the single settings value.
    EXPECT_EQ(IniFile(settingsPath_).readString("set", "Build_ReadmeText", ""),
              "Line one$$Line two");

    // A 2000-character text still goes whole to readmetext.txt, but the settings value is left
    // empty.
    const std::string longText(2000, 'x');
    memo->setPlainText(QString::fromStdString(longText));
    ASSERT_TRUE(form.Save1Click());
    EXPECT_EQ(test::ReadFile(dir() / "readmetext.txt"), longText);
    EXPECT_EQ(IniFile(settingsPath_).readString("set", "Build_ReadmeText", "?"), "");
}

TEST_F(BuilderWindowTest, AProjectKeepsTheStateAndLoadingOneShowsItInTheCurrentKind) {
    TVexilConfigForm& form = open(SaverKind::Video);
    const std::string before = settingsText();
    form.addUrl(ListKind::Video, "http://tv.example/live", 2);
    form.findChild<QCheckBox*>("MouseMoveCheck")->setChecked(true);
    // The name gains ".fly", and the settings file on disk keeps its bytes.
    ASSERT_TRUE(form.saveProjectAs(QString::fromStdString(file("garden"))));
    EXPECT_EQ(settingsText(), before) << "the settings file on disk is as it was";
    const std::string project = test::ReadFile(dir() / "garden.fly");
    EXPECT_NE(project.find("http://tv.example/live=1"), std::string::npos) << project;
    EXPECT_NE(project.find("MouseMove=1"), std::string::npos);

    // Another project replaces what is shown; the kind stays.
    writeFile(dir() / "other.fly", "[Video]\n" + file("pics/b.jpg") + "=1\n[set]\nMouseMove=0\n");
    // This URL is never saved; loading the other project drops it, so the video list holds only
    // that project's entry.
    form.addUrl(ListKind::Video, "http://unsaved.example/", 2);
    ASSERT_TRUE(form.loadProject(QString::fromStdString(file("other.fly"))));
    EXPECT_EQ(globals_->saverKind, SaverKind::Video);
    EXPECT_EQ(form.currentPage(), Page::VideoTab);
    EXPECT_EQ(items(ListKind::Video), (std::vector<std::string>{file("pics/b.jpg")}));
    EXPECT_EQ(items(ListKind::Pictures), std::vector<std::string>{}) << "the project has none";
    EXPECT_FALSE(form.findChild<QCheckBox*>("MouseMoveCheck")->isChecked());
    EXPECT_EQ(form.changeMarks(), 0);
    EXPECT_FALSE(form.OptionsChanged());
    // Loading writes the project's bytes over the settings file.
    EXPECT_EQ(settingsText(), test::ReadFile(dir() / "other.fly"));
}

// An effect choice survives the collections a preview or the per-picture dialog makes
// before the project is saved, and comes back when the project is loaded.
TEST_F(BuilderWindowTest, AnEffectChoiceReachesTheProjectAfterAPreviewOrTheCustomizeDialog) {
    // Two groups of two effects make a tree with two top-level nodes.
    writeFile(dir() / "VexilSaver.001",
              "[Wipes]\nWipe one=1\nWipe two=2\n[Slides]\nSlide three=3\nSlide four=4\n");
    struct Case {
        const char* name;
        // The step run after unticking and before saving.
        std::function<void(TVexilConfigForm&)> between;
    };
    const Case cases[] = {
        {"picture preview", [](TVexilConfigForm& form) { form.PreviewB2Click(); }},
        {"Customize... then OK",
         [](TVexilConfigForm& form) {
             // The single-shot timer fires while the Customize dialog runs its modal loop and
             // clicks that dialog's scButton11.
             QTimer::singleShot(200, [] {
                 if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                     dialog->findChild<QPushButton*>("scButton11")->click();
             });
             form.FlatButton30Click();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All four effects start out chosen.
        writeFile(settingsPath_, "[set]\nuseeffects=1,2,3,4,\n");
        TVexilConfigForm& form = open();
        // Showing navigation item 2 builds the effect tree.
        form.OutlookBarChange(2);  // the effect page builds its tree
        QTreeWidget* tree = form.effectPage()->tree();
        ASSERT_EQ(tree->topLevelItemCount(), 2);
        // Unticking the second group drops effects 3 and 4, so the project must hold "1,2,".
        tree->topLevelItem(1)->setCheckState(0, Qt::Unchecked);  // no slides
        c.between(form);
        const std::string project = file("effects");
        ASSERT_TRUE(form.saveProjectAs(QString::fromStdString(project)));
        EXPECT_EQ(IniFile(project + ".fly").readString("set", "useeffects", "?"), "1,2,");

        // The settings file is set to a different choice before loading, so the checked tree must
        // come from the project.
        writeFile(settingsPath_, "[set]\nuseeffects=3,\n");
        ASSERT_TRUE(form.loadProject(QString::fromStdString(project + ".fly")));
        form.OutlookBarChange(2);
        // The pattern covers group one with effects 1 and 2, then group two with effects 3 and 4:
        // "111000".
        EXPECT_EQ(TreeCheckPattern(form.effectPage()->tree()->Nodes()), "111000");
    }
}

TEST_F(BuilderWindowTest, ASaveThatFailsIsReportedAndTheWindowStays) {
    // A file stands where the settings folder should be, so any write of the settings file fails
    // with "Not a directory".
    writeFile(dir() / "blocker", "a file where the settings folder should be");
    settingsPath_ = dir() / "blocker" / "VexilPro.002";
    TVexilConfigForm& form = open();
    form.findChild<QCheckBox*>("MouseMoveCheck")->toggle();
    QString message;
    answerNextBox(QMessageBox::Ok, &message);
    // The failed save must show a message that gives the reason, and the window must stay open.
    form.button("scButton11")->click();
    EXPECT_TRUE(message.contains("could not be written")) << message.toStdString();
    EXPECT_TRUE(message.contains("Not a directory")) << message.toStdString();
    EXPECT_TRUE(form.isVisible());
}

TEST_F(BuilderWindowTest, AProjectThatCannotBeLoadedIsNamedWithTheReason) {
    writeFile(dir() / "blocker", "a file where the settings folder should be");
    writeFile(dir() / "p.fly", "[set]\n");
    // Loading copies the project into the settings file, so with the settings path under a file
    // the load fails on that write.
    settingsPath_ = dir() / "blocker" / "VexilPro.002";
    TVexilConfigForm& form = open();
    QString message;
    answerNextBox(QMessageBox::Ok, &message);
    EXPECT_FALSE(form.loadProject(QString::fromStdString(file("p.fly"))));
    EXPECT_TRUE(message.contains(QString::fromStdString("Cannot write \"" + settingsPath_.string() +
                                                        "\": Not a directory.")))
        << message.toStdString();

    answerNextBox(QMessageBox::Ok, &message);
    // A missing project fails on the read instead, and the message gives that reason.
    EXPECT_FALSE(form.loadProject(QString::fromStdString(file("gone.fly"))));
    EXPECT_TRUE(message.contains("No such file or directory")) << message.toStdString();
}

// The caption font panel names the font; a big caption font leaves the window's size alone.
TEST_F(BuilderWindowTest, TheCaptionFontIsNamedAndABigOneKeepsTheWindowsSize) {
    // The window size with a 10 pt caption font is the reference.
    writeFile(settingsPath_, "[Caption]\nFontName=DejaVu Sans\nFontSize=10\n");
    const QSize normal = open().size();
    writeFile(settingsPath_, "[Caption]\nFontName=DejaVu Sans\nFontSize=72\nFontBold=1\n");
    TVexilConfigForm& form = open();
    // A 72 pt bold caption font must not change the window size.
    EXPECT_EQ(form.size(), normal);
    EXPECT_EQ(form.findChild<QLabel*>("FontLabel")->text(), "DejaVu Sans, 72 pt, bold");
    // The label shows the font's name and size, drawn in the window's own font rather than the
    // caption font.
    EXPECT_EQ(form.findChild<QLabel*>("FontLabel")->font(), form.font());
    // A font loaded from the file is not a change, and saving writes back the same size and bold
    // flag.
    EXPECT_FALSE(form.OptionsChanged());
    ASSERT_TRUE(form.Save1Click());
    const IniFile saved(settingsPath_);
    EXPECT_EQ(saved.readString("Caption", "FontSize", ""), "72");
    EXPECT_EQ(saved.readString("Caption", "FontBold", ""), "1");
}

}  // namespace
}  // namespace vexil
