// The distribution options dialog driven as a user drives it, under a real X server: the
// record in the controls and back, Cancel, the licence text and its file, and the banner
// and static previews with real pictures, broken ones included.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "app/SaverSetting.h"
#include "app/Startup.h"
#include "builder/CommerceForm.h"
#include "platform/IniFile.h"
#include "support/TempFolder.h"

namespace vexil {
namespace {

using FileAsk = TCommerceForm::FileAsk;

// A 4 x 2 GIF: its left half red, its right half blue (Qt writes no GIF).
const unsigned char kRedBlueGif[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x04, 0x00, 0x02, 0x00, 0xf0, 0x00, 0x00, 0xff, 0x00,
    0x00, 0x00, 0x00, 0xff, 0x21, 0xf9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00,
    0x00, 0x00, 0x04, 0x00, 0x02, 0x00, 0x00, 0x02, 0x04, 0x04, 0x12, 0x86, 0x05, 0x00, 0x3b};

// Colours match when each of red, green and blue differs by less than 48, so scaled and
// JPEG-smoothed pixels still count. For example, (220, 20, 10) against pure red differs by 35, 20
// and 10 and matches, while (180, 0, 0) differs by 75 in red and does not.
bool near(QColor shown, QColor wanted) {
    return std::abs(shown.red() - wanted.red()) < 48 &&
           std::abs(shown.green() - wanted.green()) < 48 &&
           std::abs(shown.blue() - wanted.blue()) < 48;
}

// Whether every pixel of `area` has the colour.
bool allOf(const QImage& image, QRect area, QColor colour) {
    // Both edges are inclusive through QRect's top()/bottom() and left()/right(). For example,
    // QRect(2, 45, 100, 13) covers x 2..101 and y 45..57.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!near(image.pixelColor(x, y), colour)) return false;
    // An empty area makes no comparison and counts as all of the colour.
    return true;
}

// True as soon as one pixel of the area is near the colour. An empty area gives false, the
// opposite of allOf.
bool anyOf(const QImage& image, QRect area, QColor colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (near(image.pixelColor(x, y), colour)) return true;
    return false;
}

// The distribution fields of the record, for comparing records whole.
auto distribution(const TSaverSetting& s) {
    // std::tuple compares member by member with ==, so one EXPECT_EQ checks all nine distribution
    // fields at once. A field left out of this list could change without the comparison showing
    // it.
    return std::tuple(s.Build_UseBanner, s.Build_HideTitle, s.Build_BannerImage, s.Build_BannerTips,
                      s.Build_BannerURL, s.Build_UseStaticPreview, s.Build_StaticImage,
                      s.Build_ShowInstallLicense, s.Build_LicenseText);
}

// Each test gets a temporary folder holding the install and program folders, a bare parent widget
// carrying the three named line edits, and one form. The form's file dialogs are replaced by a
// recorder that answers with answer_.
class CommerceFormTest : public test::TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        // The form writes licensetext.txt into installFolder and finds the default banner under
        // installFolder/sample. Both folders therefore live inside the test's own folder.
        globals_.installFolder = dir() / "install";
        globals_.programFolder = dir() / "program";
        std::filesystem::create_directories(globals_.installFolder);
        std::filesystem::create_directories(globals_.programFolder);
        // The builder window's saver information, read for the banner's texts.
        window_ = std::make_unique<QWidget>();
        // Only the object names matter: the form reads the banner texts from these edits by name,
        // and setWindowText finds them by the same names.
        for (const char* name : {"NameEdit", "AuthorEdit", "WebsiteEdit"})
            (new QLineEdit(window_.get()))->setObjectName(name);
        // The form is a child of window_, so window_.reset() in TearDown deletes it. form_ is
        // never deleted on its own.
        form_ = new TCommerceForm(globals_, window_.get());
        // Each Open or Save request records its kind in asked_ and returns answer_. An empty
        // answer_ behaves as a cancelled dialog, as the last part of the licence test shows.
        form_->setFileChooser([this](FileAsk ask) {
            asked_.push_back(ask);
            return answer_;
        });
        // Every message box is answered and its text kept; a test clears what it expects.
        auto* boxWatch = new QTimer(window_.get());
        // The check polls on a timer because a click that raises a modal box only returns once the
        // box closes. The timer keeps firing inside the box's own event loop, so the box can still
        // be found and answered.
        QObject::connect(boxWatch, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxTexts_.push_back(box->text());
                // reject() closes the box as Escape would, ending its exec() so the form's code
                // and the test's call can go on.
                box->reject();
            }
        });
        boxWatch->start(20);
    }
    void TearDown() override {
        // Any box text nobody cleared fails the test. gtest builds the streamed message only on
        // failure, so front() is read only when the list has an entry.
        EXPECT_TRUE(boxTexts_.empty()) << boxTexts_.front().toStdString();
        // The form and the window go before the temporary folder is removed.
        window_.reset();
        TempFolderTest::TearDown();
    }

    // Tests call open() again after ok() or cancel() has hidden the form, and each showing loads
    // the controls from the record afresh. An ASSERT in here leaves only open(), not the calling
    // test.
    void open() {
        form_->show();
        // qWaitForWindowExposed waits until the window is mapped and painted, so the grabs and
        // geometries read afterwards are those of a laid-out form.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_));
    }
    // As the tests use them, Button1 copies the controls into the record and hides the form, and
    // Button2 hides it leaving the record untouched.
    void ok() { child<QPushButton>("Button1")->click(); }
    void cancel() { child<QPushButton>("Button2")->click(); }

    template <typename T>
    T* child(const char* name) {
        // findChild searches every descendant, so controls inside tab pages are found too. A
        // missing name is reported with the name attached.
        T* widget = form_->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QCheckBox* check(const char* name) { return child<QCheckBox>(name); }
    QLineEdit* edit(const char* name) { return child<QLineEdit>(name); }
    QPlainTextEdit* memo() { return child<QPlainTextEdit>("LicenseMemo"); }
    void setWindowText(const char* name, const QString& text) {
        window_->findChild<QLineEdit*>(name)->setText(text);
    }
    // The picture is taken at the widget's own size in its own coordinates, so (0, 0) is the
    // widget's top-left corner.
    QImage grab(const char* name) { return child<QWidget>(name)->grab().toImage(); }

    // A picture with a red left half and a blue right half, in the format of `name`'s
    // extension.
    std::filesystem::path redBlue(const std::string& name, QSize size = QSize(40, 10)) {
        const auto path = dir() / name;
        // GIFs are written from the fixed bytes, so their size is fixed and the size argument has
        // no effect on them.
        if (path.extension() == ".gif") {
            writeFile(path,
                      std::string(reinterpret_cast<const char*>(kRedBlueGif), sizeof kRedBlueGif));
        } else {
            // With the default 40 x 10 size, x 0..19 is red and x 20..39 is blue; the fill's width
            // runs past the right edge and is clipped. At 3000 x 1000, blue starts at x 1500.
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::red);
            QPainter(&image).fillRect(size.width() / 2, 0, size.width(), size.height(), Qt::blue);
            // Quality 100 keeps a JPEG's halves close to pure red and blue, inside near()'s
            // tolerance.
            EXPECT_TRUE(image.save(QString::fromStdString(path.string()), nullptr, 100)) << name;
        }
        return path;
    }
    StartupGlobals globals_;
    std::unique_ptr<QWidget> window_;
    TCommerceForm* form_ = nullptr;  // owned by the window
    // The path the file chooser hands back; tests set it before triggering an Open or Save action.
    QString answer_;
    // The kinds of file asked for, in the order the form asked.
    std::vector<FileAsk> asked_;
    // Texts of the modal boxes the timer closed; TearDown requires this list to be empty.
    QStringList boxTexts_;
};

// Pairs a uint8_t member pointer with a check box's object name, so that s.*field reaches the flag
// of any record and one loop covers every flag.
struct FlagCase {
    uint8_t TSaverSetting::*field;
    const char* control;
};
const FlagCase kFlags[] = {{&TSaverSetting::Build_UseBanner, "BannerImageCheck"},
                           {&TSaverSetting::Build_HideTitle, "HideTitleCheck"},
                           {&TSaverSetting::Build_UseStaticPreview, "DesktopImageCheck"},
                           {&TSaverSetting::Build_ShowInstallLicense, "LicenseCheck"}};

// Same pairing for the text fields and their line edits.
struct TextCase {
    std::string TSaverSetting::*field;
    const char* control;
};
const TextCase kTexts[] = {{&TSaverSetting::Build_BannerImage, "BannerImageEdit"},
                           {&TSaverSetting::Build_BannerTips, "BannerTipsEdit"},
                           {&TSaverSetting::Build_BannerURL, "BannerURLEdit"},
                           {&TSaverSetting::Build_StaticImage, "DesktopImageEdit"}};

// Each flag is set alone in the record and must show only in its own box; then only that box is
// ticked and OK must set only that flag.
TEST_F(CommerceFormTest, EachSettingShowsInItsControlAndOkCopiesItsControlBack) {
    TSaverSetting& s = globals_.settings;
    // Each flag alone, so that two controls swapped would show.
    for (const FlagCase& flag : kFlags) {
        SCOPED_TRACE(flag.control);
        // Comparing member pointers gives a bool, so exactly one flag becomes 1 and the other
        // three 0.
        for (const FlagCase& other : kFlags) s.*other.field = other.field == flag.field;
        open();
        for (const FlagCase& other : kFlags)
            EXPECT_EQ(check(other.control)->isChecked(), other.field == flag.field)
                << other.control;
        // All boxes are cleared, one is ticked, and the record's flag is zeroed. After ok(), a 1
        // in the record can only have come from that box.
        for (const FlagCase& other : kFlags) check(other.control)->setChecked(false);
        check(flag.control)->setChecked(true);
        s.*flag.field = 0;
        ok();
        for (const FlagCase& other : kFlags)
            EXPECT_EQ(s.*other.field, other.field == flag.field) << other.control;
    }

    // Texts, each its own value (the pictures existing files, so shown as stored).
    const std::string banner = redBlue("banner.png").string();
    const std::string still = redBlue("still.png").string();
    // Each edit gets a distinct value, so two swapped controls would show in the comparison.
    const std::string values[] = {banner, "Click for more", "http://example.org/", still};
    for (size_t i = 0; i < std::size(kTexts); ++i) s.*kTexts[i].field = values[i];
    // "$$" marks a line break in the record: the memo shows three lines, and OK turns "one\ntwo"
    // back into "one$$two".
    s.Build_LicenseText = "First line$$Second line$$Third line";
    open();
    for (size_t i = 0; i < std::size(kTexts); ++i)
        EXPECT_EQ(edit(kTexts[i].control)->text().toStdString(), values[i]) << kTexts[i].control;
    EXPECT_EQ(memo()->toPlainText(), "First line\nSecond line\nThird line");

    // The two pictures trade places, so every edit holds a value different from what it loaded.
    const std::string changed[] = {still, "Other tips", "https://example.net/", banner};
    for (size_t i = 0; i < std::size(kTexts); ++i)
        edit(kTexts[i].control)->setText(QString::fromStdString(changed[i]));
    memo()->setPlainText("one\ntwo");
    ok();
    for (size_t i = 0; i < std::size(kTexts); ++i)
        EXPECT_EQ(s.*kTexts[i].field, changed[i]) << kTexts[i].control;
    EXPECT_EQ(s.Build_LicenseText, "one$$two");
    // OK hides the form once it has copied the controls back.
    EXPECT_FALSE(form_->isVisible());
}

TEST_F(CommerceFormTest, CancelLeavesTheRecordAndTheNextShowingShowsItAgain) {
    TSaverSetting& s = globals_.settings;
    // The default banner, found in the sample folder: shown where it is found, stored as is.
    const auto sample = globals_.installFolder / "sample" / "orvanebanner.jpg";
    std::filesystem::create_directories(sample.parent_path());
    // A real picture is copied to the sample path, so the banner edit shows this full path even
    // though the record names no banner.
    std::filesystem::copy_file(redBlue("orvanebanner.jpg"), sample);
    s.Build_UseBanner = 1;
    s.Build_BannerTips = "tips";
    s.Build_LicenseText = "a$$b";
    // The snapshot is taken before opening, so neither the opening (which fills the banner edit)
    // nor the edits below may touch the record.
    const auto before = distribution(s);

    open();
    EXPECT_EQ(edit("BannerImageEdit")->text().toStdString(), sample.string());
    // toggle() flips whatever state was loaded, so every box ends up different from the record.
    for (const FlagCase& flag : kFlags) check(flag.control)->toggle();
    for (const TextCase& text : kTexts) edit(text.control)->setText("edited");
    memo()->setPlainText("edited");
    cancel();
    EXPECT_EQ(distribution(s), before);
    // Cancel writes no licence file either.
    EXPECT_FALSE(std::filesystem::exists(globals_.installFolder / "licensetext.txt"));

    // The second showing reloads from the unchanged record rather than keeping the cancelled
    // edits, and the tab control is back on its first page.
    open();
    EXPECT_TRUE(check("BannerImageCheck")->isChecked());
    EXPECT_FALSE(check("HideTitleCheck")->isChecked());
    EXPECT_EQ(edit("BannerTipsEdit")->text(), "tips");
    EXPECT_EQ(memo()->toPlainText(), "a\nb");
    EXPECT_EQ(child<QTabWidget>("PageControl1")->currentIndex(), 0);
}

TEST_F(CommerceFormTest, OkKeepsTheLicenceInTheRecordAndInItsFile) {
    open();
    memo()->setPlainText("Terms\nof use\nand more");
    ok();
    EXPECT_EQ(globals_.settings.Build_LicenseText, "Terms$$of use$$and more");
    // The file keeps real line breaks while the record keeps "$$".
    EXPECT_EQ(test::ReadFile(globals_.installFolder / "licensetext.txt"),
              "Terms\nof use\nand more");

    // A text too long for the settings file comes back from its file at the next load.
    const std::string longText = std::string(1500, 'x') + "\n" + std::string(1500, 'y');
    open();
    memo()->setPlainText(QString::fromStdString(longText));
    ok();
    // The settings are saved to an INI file in the test folder and read back. Given installFolder,
    // LoadSettings takes the long text from licensetext.txt.
    IniFile ini(dir() / "Saver.002");
    ASSERT_TRUE(SaveSettings(globals_.settings, ini));
    TSaverSetting loaded;
    LoadSettings(loaded, IniFile(dir() / "Saver.002"), globals_.installFolder);
    // EncodeLineBreaks gives the record's form: 1500 x's, "$$", then 1500 y's.
    EXPECT_EQ(loaded.Build_LicenseText, EncodeLineBreaks(longText));

    // An installation folder that cannot take the file: the record is still set.
    globals_.installFolder = dir() / "missing";
    open();
    memo()->setPlainText("kept");
    ok();
    EXPECT_EQ(globals_.settings.Build_LicenseText, "kept");
    EXPECT_FALSE(form_->isVisible());
}

TEST_F(CommerceFormTest, TheBannerPreviewShowsThePictureStretchedToTheBanner) {
    // The same stretched-banner checks run for each of the four picture formats.
    for (const char* name : {"banner.png", "banner.jpg", "banner.bmp", "banner.gif"}) {
        SCOPED_TRACE(name);
        // A fresh record each round, so the previous format's picture is not carried over.
        globals_.settings = TSaverSetting{};
        open();
        // With no banner picture set, the picture label is hidden.
        EXPECT_TRUE(child<QLabel>("BannerImage")->isHidden());
        answer_ = QString::fromStdString(redBlue(name).string());
        // Calls the banner's Open slot directly. The chooser returns answer_, and a readable
        // picture ticks the banner box and fills the edit.
        form_->FlatButton3Click();
        EXPECT_TRUE(check("BannerImageCheck")->isChecked());
        EXPECT_EQ(edit("BannerImageEdit")->text(), answer_);
        // Red on the left, blue on the right, over the whole 468 x 60 area, the texts on top.
        QImage banner = grab("BannerArea");
        // The banner area is 468 x 60 pixels, and the picture label's pixmap is scaled to exactly
        // that size.
        ASSERT_EQ(banner.size(), QSize(468, 60));
        EXPECT_EQ(child<QLabel>("BannerImage")->pixmap().size(), QSize(468, 60));
        // These areas lie away from the text labels. Red at the bottom-left and blue at the
        // top-right mean the small picture was stretched over both dimensions, not tiled or
        // centred.
        EXPECT_TRUE(allOf(banner, QRect(2, 45, 100, 13), Qt::red));
        EXPECT_TRUE(allOf(banner, QRect(330, 2, 136, 18), Qt::blue));
        // The near-corner pixels check that the stretch reaches all four edges.
        EXPECT_TRUE(near(banner.pixelColor(1, 1), Qt::red));
        EXPECT_TRUE(near(banner.pixelColor(466, 58), Qt::blue));
        ok();

        // Stored, it is shown again at the next opening, and not once unticked.
        open();
        EXPECT_TRUE(allOf(grab("BannerArea"), QRect(2, 45, 100, 13), Qt::red));
        // Unticking hides the picture at once, so no red remains anywhere in the 468 x 60 area.
        check("BannerImageCheck")->click();
        EXPECT_FALSE(anyOf(grab("BannerArea"), QRect(0, 0, 468, 60), Qt::red));
        // Cancel keeps the untick out of the record; the next round starts from a fresh
        // TSaverSetting anyway.
        cancel();
    }
}

// The banner's title font is not installed here and the system stands another face in for
// it (this suite's font configuration): the title is drawn in the system's sans font.
TEST_F(CommerceFormTest, AMissingTitleFontFallsBackToTheSystemsSansFont) {
    // QFontInfo reports the face actually matched. If it equals the requested family, the font is
    // installed and the fallback cannot be observed.
    if (QFontInfo(QFont("Comic Sans MS")).family() == "Comic Sans MS")
        GTEST_SKIP() << "Comic Sans MS is installed";
    open();
    const QString shown = QFontInfo(child<QLabel>("title_label")->font()).family();
    // systemFont(GeneralFont), resolved through QFontInfo, gives the face the system uses for
    // ordinary text.
    EXPECT_EQ(shown, QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family());
    EXPECT_NE(shown, "DejaVu Serif") << "the stand-in face";
}

// With the title shown, the labels' text is drawn over the picture. With it hidden, the picture
// covers them.
TEST_F(CommerceFormTest, HidingTheTitlePutsThePictureOverTheTexts) {
    globals_.settings.Build_UseBanner = 1;
    globals_.settings.Build_BannerImage = redBlue("banner.png").string();
    globals_.settings.Build_BannerTips = "Visit us";
    open();
    // Where the title's text and the author's text are drawn, well inside the red and the
    // blue half of the picture.
    const QRect title = child<QLabel>("title_label")->geometry().intersected(QRect(0, 0, 200, 60));
    const QRect author =
        child<QLabel>("AuthorLabel")->geometry().intersected(QRect(300, 0, 168, 60));
    EXPECT_EQ(child<QLabel>("title_label")->text(), "Screensaver Name: Untitled");
    // Text pixels break the solid colour while the texts are shown.
    EXPECT_FALSE(allOf(grab("BannerArea"), title, Qt::red));
    EXPECT_FALSE(allOf(grab("BannerArea"), author, Qt::blue));

    // Ticking HideTitleCheck takes effect at once, before OK, and both areas become solid picture.
    check("HideTitleCheck")->click();
    const QImage covered = grab("BannerArea");
    EXPECT_TRUE(allOf(covered, title, Qt::red));
    EXPECT_TRUE(allOf(covered, author, Qt::blue));
    // The picture label's tooltip carries the banner tips.
    EXPECT_EQ(child<QLabel>("BannerImage")->toolTip(), "Visit us");
    ok();
    EXPECT_EQ(globals_.settings.Build_HideTitle, 1);

    // The stored choice covers the texts at the next opening too.
    open();
    // The stored HideTitle flag is applied at the next opening without any click.
    EXPECT_TRUE(allOf(grab("BannerArea"), title, Qt::red));
}

TEST_F(CommerceFormTest, TheStaticPreviewShowsThePictureOnTheMonitor) {
    open();
    // A large picture, after a read that left Qt's process-wide decoding limit small.
    QImageReader::setAllocationLimit(1);
    answer_ = QString::fromStdString(redBlue("still.jpg", QSize(3000, 1000)).string());
    form_->FlatButton2Click();
    EXPECT_TRUE(check("DesktopImageCheck")->isChecked());
    EXPECT_EQ(edit("DesktopImageEdit")->text(), answer_);
    EXPECT_EQ(child<QLabel>("DesktopImage")->toolTip(), answer_);
    QImage still = grab("DesktopImage");
    // The static preview label is 152 x 112 pixels.
    ASSERT_EQ(still.size(), QSize(152, 112));
    // Blue starts halfway across, so after scaling to 152 pixels the edge falls near x 76. The
    // checks stop at x 69 and start at x 82, skipping the blended pixels.
    EXPECT_TRUE(allOf(still, QRect(0, 0, 70, 112), Qt::red));
    EXPECT_TRUE(allOf(still, QRect(82, 0, 70, 112), Qt::blue));
    // On the monitor's screen, inside the drawn monitor.
    const QRect monitor = child<QLabel>("Image1")->rect();
    // The picture label's rectangle must lie within the monitor label's area.
    EXPECT_TRUE(monitor.contains(child<QLabel>("DesktopImage")->geometry()));
    ok();
    EXPECT_EQ(globals_.settings.Build_UseStaticPreview, 1);
    EXPECT_EQ(globals_.settings.Build_StaticImage, answer_.toStdString());

    // A path that no longer names a picture: nothing left from the earlier showing.
    std::filesystem::remove(answer_.toStdString());
    open();
    // The next opening clears the pixmap rather than keeping the one shown before.
    EXPECT_TRUE(child<QLabel>("DesktopImage")->pixmap().isNull());
}

TEST_F(CommerceFormTest, UnreadablePicturesLeaveThePreviewsEmpty) {
    struct Case {
        const char* name;
        std::string bytes;  // nullopt-like: "-" for a missing file
    };
    // Plain text, an empty file, a header followed by broken data, a header cut short, and a
    // missing file.
    const Case cases[] = {{"garbage.jpg", "this is not a picture at all"},
                          {"empty.png", ""},
                          {"header.png", std::string("\x89PNG\r\n\x1a\n", 8) + "broken chunk"},
                          {"header.gif", "GIF89a\x04\x00"},
                          {"missing.bmp", "-"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = dir() / c.name;
        if (c.bytes != "-") writeFile(path, c.bytes);
        TSaverSetting& s = globals_.settings;
        s.Build_UseBanner = 1;
        s.Build_HideTitle = 1;
        // Both previews name the bad file, with the banner on and the title hidden, so the empty
        // picture would be the one to cover the texts.
        s.Build_BannerImage = s.Build_StaticImage = path.string();
        open();
        EXPECT_TRUE(child<QLabel>("BannerImage")->pixmap().isNull());
        EXPECT_TRUE(child<QLabel>("DesktopImage")->pixmap().isNull());
        // The texts stay readable, over or under an empty picture.
        EXPECT_TRUE(anyOf(grab("BannerArea"), child<QLabel>("title_label")->geometry(),
                          form_->palette().color(QPalette::WindowText)));

        // Picked with "Open...": the user is told, and nothing changes.
        s.Build_BannerImage = s.Build_StaticImage = "";
        s.Build_UseBanner = s.Build_UseStaticPreview = 0;
        cancel();
        open();
        answer_ = QString::fromStdString(path.string());
        // Member-function pointers to both Open slots, called on the form through ->*.
        for (auto click : {&TCommerceForm::FlatButton3Click, &TCommerceForm::FlatButton2Click}) {
            (form_->*click)();
            // Each refused pick raises exactly one box, and its text names the file.
            ASSERT_EQ(boxTexts_.size(), 1);
            EXPECT_TRUE(boxTexts_.front().contains(c.name)) << boxTexts_.front().toStdString();
            // Cleared here so TearDown does not count these expected boxes.
            boxTexts_.clear();
        }
        EXPECT_FALSE(check("BannerImageCheck")->isChecked());
        EXPECT_FALSE(check("DesktopImageCheck")->isChecked());
        EXPECT_EQ(edit("BannerImageEdit")->text(), "");
        EXPECT_EQ(edit("DesktopImageEdit")->text(), "");
        // A refused pick leaves both boxes unticked, both edits empty and no picture shown.
        EXPECT_TRUE(child<QLabel>("BannerImage")->isHidden());
        EXPECT_TRUE(child<QLabel>("DesktopImage")->pixmap().isNull());
        cancel();
    }
}

TEST_F(CommerceFormTest, TheBannerTextsComeFromTheBuilderWindow) {
    struct Case {
        QString name, author, website;
        QString shown[3];
    };
    // Empty window fields show as prefixed "Untitled" labels; filled fields are shown as they are,
    // with no prefix.
    const Case cases[] = {
        {"", "", "", {"Screensaver Name: Untitled", "Author: Untitled", "Web Site: Untitled"}},
        {"Sea Waves", "Ann", "http://ann.example", {"Sea Waves", "Ann", "http://ann.example"}},
    };
    for (const Case& c : cases) {
        setWindowText("NameEdit", c.name);
        setWindowText("AuthorEdit", c.author);
        setWindowText("WebsiteEdit", c.website);
        open();
        EXPECT_EQ(child<QLabel>("title_label")->text(), c.shown[0]);
        EXPECT_EQ(child<QLabel>("AuthorLabel")->text(), c.shown[1]);
        EXPECT_EQ(child<QLabel>("WebsiteLabel")->text(), c.shown[2]);
        cancel();
    }
    // The web site label is underlined.
    EXPECT_TRUE(child<QLabel>("WebsiteLabel")->font().underline());
    // Without a picture the banner's outline frames the texts.
    const QImage banner = grab("BannerArea");
    // The midpoints of the left, right, top and bottom edges. The last case left no picture, so
    // the outline colour shows there within near()'s tolerance.
    for (QPoint edge : {QPoint(0, 30), QPoint(467, 30), QPoint(234, 0), QPoint(234, 59)})
        EXPECT_TRUE(near(banner.pixelColor(edge), QColor(0x40, 0x80, 0x80))) << edge.x();
}

TEST_F(CommerceFormTest, LicenceTextFilesLoadAndSaveUnderATxtName) {
    open();
    // A UTF-8 file is loaded as UTF-8: the two bytes become one accented character.
    writeFile(dir() / "in.txt", "Line 1\nLine 2 \xc3\xa9");
    answer_ = QString::fromStdString((dir() / "in.txt").string());
    child<QPushButton>("FlatButton27")->click();
    EXPECT_EQ(memo()->toPlainText(), QString::fromUtf8("Line 1\nLine 2 \xc3\xa9"));
    // A lone byte that is not valid UTF-8 is still loaded as the same accented character, as the
    // expected text shows.
    writeFile(dir() / "latin.txt", "caf\xe9");
    answer_ = QString::fromStdString((dir() / "latin.txt").string());
    child<QPushButton>("FlatButton27")->click();
    EXPECT_EQ(memo()->toPlainText(), QString::fromUtf8("caf\xc3\xa9"));
    // Reloading the UTF-8 file leaves that text in the memo for the saves below.
    answer_ = QString::fromStdString((dir() / "in.txt").string());
    child<QPushButton>("FlatButton27")->click();

    struct Case {
        const char* chosen;
        const char* saved;
    };
    // A name with no extension gets ".txt" added, while any name that already has an extension is
    // kept as chosen: "terms" becomes terms.txt, but "terms.TXT.bak" is saved under that name.
    for (const Case& c : {Case{"terms", "terms.txt"}, Case{"terms.TXT.bak", "terms.TXT.bak"},
                          Case{"notes.txt", "notes.txt"}}) {
        answer_ = QString::fromStdString((dir() / c.chosen).string());
        child<QPushButton>("FlatButton1")->click();
        // The memo is saved as UTF-8 with "\n" line breaks, byte for byte the loaded file.
        EXPECT_EQ(test::ReadFile(dir() / c.saved), "Line 1\nLine 2 \xc3\xa9") << c.chosen;
    }
    EXPECT_FALSE(std::filesystem::exists(dir() / "terms.TXT.bak.txt"));
    // The first request was for a text file to open and the last for one to save.
    EXPECT_EQ(asked_.front(), FileAsk::OpenText);
    EXPECT_EQ(asked_.back(), FileAsk::SaveText);

    // A dialog cancelled: nothing loaded, nothing saved.
    answer_.clear();
    child<QPushButton>("FlatButton27")->click();
    child<QPushButton>("FlatButton1")->click();
    EXPECT_EQ(memo()->toPlainText(), QString::fromUtf8("Line 1\nLine 2 \xc3\xa9"));
}

// Pictures of the three pages for the documentation, written only when asked for:
// VEXIL_SCREENSHOT_DIR=<folder>.
TEST_F(CommerceFormTest, Screenshots) {
    // The test runs only when the variable names a folder, so ordinary runs skip it.
    const char* folder = std::getenv("VEXIL_SCREENSHOT_DIR");
    if (!folder) GTEST_SKIP() << "VEXIL_SCREENSHOT_DIR not set";
    setWindowText("NameEdit", "Sea Waves");
    setWindowText("AuthorEdit", "Ann Example");
    setWindowText("WebsiteEdit", "http://www.example.org");
    QImage banner(468, 60, QImage::Format_RGB32);
    // A gradient: x * 30 / 468 moves the hue from 190 to 219 across, and y raises saturation from
    // 120 to 179 and lowers value from 230 to 171 down the banner.
    for (int x = 0; x < 468; ++x)
        for (int y = 0; y < 60; ++y)
            banner.setPixelColor(x, y, QColor::fromHsv(190 + x * 30 / 468, 120 + y, 230 - y));
    banner.save(QString::fromStdString((dir() / "banner.png").string()));
    TSaverSetting& s = globals_.settings;
    s.Build_UseBanner = 1;
    s.Build_BannerImage = (dir() / "banner.png").string();
    s.Build_BannerTips = "Download more screensavers";
    s.Build_BannerURL = "http://www.example.org/more";
    // The same picture serves as the static preview, so that page has a picture too.
    s.Build_StaticImage = s.Build_BannerImage;
    s.Build_UseStaticPreview = 1;
    s.Build_LicenseText = "END USER LICENSE AGREEMENT$$$$This screensaver is free to use.";
    open();
    const char* names[] = {"builder-distribution.png", "builder-distribution-static.png",
                           "builder-distribution-license.png"};
    for (int page = 0; page < 3; ++page) {
        child<QTabWidget>("PageControl1")->setCurrentIndex(page);
        // The wait lets the newly shown page lay out and paint before the whole form is grabbed.
        QTest::qWait(100);
        EXPECT_TRUE(form_->grab().save(QString(folder) + "/" + names[page]));
    }
}

}  // namespace
}  // namespace vexil
