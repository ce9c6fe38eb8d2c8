// The per-picture dialog under a real X server: its grid, the effects it stores as the
// author moves between pictures and closes it, the captions it stores on OK only, Reset,
// and the effect preview on the picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "EffectsFixture.h"
#include "builder/effects/qt/EffectPage.h"
#include "builder/effects/qt/ImageForm.h"
#include "saver/driver/qt/VexilscreenShow.h"

namespace vexil {
namespace {

class ImageFormTest : public test::EffectsFixture {
  protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        writeFile(dir() / "pics/a.jpg", test::ReadFile(dir() / "t1.jpg"));
        writeFile(dir() / "pics/b.jpg", test::ReadFile(dir() / "t2.jpg"));
        writeFile(dir() / "pics/c[1].jpg", test::ReadFile(dir() / "t1.jpg"));
        pictures_ = {file("pics/a.jpg"), file("pics/b.jpg"), file("pics/c[1].jpg")};
    }
    void TearDown() override {
        form_.reset();
        EffectsFixture::TearDown();
    }
    // The dialog shown on the pictures, over settings with b.jpg captioned and c[1].jpg
    // customized (the global selection is 1, 2, 3).
    TImageForm& open(const std::string& extra = "[captions]\nb.jpg=Bee\n[effects]\nc1.jpg=4,\n") {
        StartupGlobals& g = globals("[set]\nuseeffects=1,2,3,\n" + extra);
        g.settings.Pictures = pictures_;
        form_ = std::make_unique<TImageForm>(g);
        form_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        return *form_;
    }
    template <typename W>
    W* child(const char* name) {
        W* w = form_->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QTableWidget* grid() { return child<QTableWidget>("sg"); }
    TEffectTree* nt() { return child<TEffectTree>("NT"); }
    QString cell(int row, int column) { return grid()->item(row, column)->text(); }
    void selectRow(int row) { grid()->setCurrentCell(row, 1); }
    std::string pattern() { return TreeCheckPattern(nt()->Nodes()); }
    // Whether a caption editor is open in the grid.
    bool editing() {
        for (QLineEdit* editor : grid()->viewport()->findChildren<QLineEdit*>())
            if (editor->isVisible()) return true;
        return false;
    }
    IniFile& ini() { return *globals_->settingsFile; }
    // Answers the next message box with `answer`.
    static void answerNextBox(QMessageBox::StandardButton answer) {
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [timer, answer] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                box->button(answer)->click();
                timer->deleteLater();
            }
        });
        timer->start(20);
    }

    std::vector<std::string> pictures_;
    std::unique_ptr<TImageForm> form_;
};

TEST_F(ImageFormTest, GridListsPicturesWithCaptionsAndEffectMarks) {
    open();
    ASSERT_EQ(grid()->rowCount(), 3);
    EXPECT_EQ(grid()->horizontalHeaderItem(0)->text(), "Image File");
    EXPECT_EQ(cell(0, 0), "a.jpg");
    EXPECT_EQ(cell(0, 1), "a");
    EXPECT_EQ(cell(1, 1), "Bee");
    EXPECT_EQ(cell(2, 0), "c[1].jpg");
    EXPECT_EQ(cell(2, 1), "c[1]");
    EXPECT_EQ(cell(0, 2), "Default");
    EXPECT_EQ(cell(2, 2), "Customized");
    EXPECT_TRUE(grid()->isColumnHidden(3));
    EXPECT_EQ(child<QLabel>("Label1")->text().toStdString(), pictures_[0]);
    // The first picture uses the global selection.
    EXPECT_EQ(pattern(), "11101000");
    EXPECT_TRUE(child<QRadioButton>("DefaultRadio")->isChecked());

    selectRow(2);  // its own set: only 4
    EXPECT_EQ(pattern(), "00000100");
    EXPECT_EQ(nt()->topLevelItem(1)->checkState(0), Qt::PartiallyChecked);
    EXPECT_TRUE(child<QRadioButton>("CustRadio")->isChecked());
    EXPECT_EQ(child<QLabel>("Label1")->text().toStdString(), pictures_[2]);
}

TEST_F(ImageFormTest, EffectsAreStoredOnLeavingARowAndDroppedWhenEqualToTheGlobalOnes) {
    open();
    nt()->topLevelItem(2)->child(0)->setCheckState(0, Qt::Checked);  // Fade, for a.jpg
    EXPECT_TRUE(child<QRadioButton>("CustRadio")->isChecked());
    EXPECT_FALSE(ini().valueExists("effects", "a.jpg"));  // not before the row changes

    selectRow(1);
    EXPECT_EQ(ini().readRaw("effects", "a.jpg"), "1,2,3,118,");
    EXPECT_EQ(cell(0, 2), "Customized");
    EXPECT_EQ(pattern(), "11101000");  // b.jpg: the global selection

    selectRow(0);
    EXPECT_EQ(pattern(), "11101011");
    nt()->topLevelItem(2)->setCheckState(0, Qt::Unchecked);  // back to the global selection
    EXPECT_TRUE(child<QRadioButton>("DefaultRadio")->isChecked());
    selectRow(2);
    EXPECT_FALSE(ini().valueExists("effects", "a.jpg"));
    EXPECT_EQ(cell(0, 2), "Default");

    // "Use Default" takes the global ticks back; the key goes at the next commit.
    child<QRadioButton>("DefaultRadio")->click();
    EXPECT_EQ(pattern(), "11101000");
    EXPECT_EQ(cell(2, 2), "Default");
    EXPECT_TRUE(ini().valueExists("effects", "c1.jpg"));
    form_->reject();
    EXPECT_FALSE(ini().valueExists("effects", "c1.jpg"));
}

// "Customized" can be chosen with the mouse: the picture then keeps the ticked effects as
// its own even while they equal the global ones. Opening edits no caption, and every
// column is as wide as its title and the "Customized" mark.
TEST_F(ImageFormTest, CustomizedCanBeClickedNoCaptionIsEditedAtOnceAndTitlesFit) {
    open();
    EXPECT_FALSE(editing());
    EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
    QHeaderView* header = grid()->horizontalHeader();
    for (int c = 0; c < 3; ++c) EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c)) << c;
    EXPECT_GT(grid()->columnWidth(2), grid()->fontMetrics().horizontalAdvance("Customized"));

    auto* custom = child<QRadioButton>("CustRadio");
    QTest::mouseClick(custom, Qt::LeftButton, {}, QPoint(8, custom->height() / 2));
    EXPECT_TRUE(custom->isChecked());
    EXPECT_EQ(cell(0, 2), "Customized");
    selectRow(1);
    EXPECT_EQ(ini().readRaw("effects", "a.jpg"), "1,2,3,");
    EXPECT_EQ(cell(0, 2), "Customized");
    EXPECT_FALSE(custom->isChecked()) << "b.jpg uses the default";

    // Typing into the current caption cell edits it.
    grid()->setFocus();
    QTest::keyClicks(grid(), "Bees");
    EXPECT_TRUE(editing());
}

TEST_F(ImageFormTest, StoredEffectsEqualToTheGlobalOnesFallBackToDefault) {
    // Same set, another order: Slides is partly checked in both trees.
    open("[effects]\na.jpg=3,2,1,\n");
    EXPECT_TRUE(child<QRadioButton>("CustRadio")->isChecked());
    EXPECT_EQ(pattern(), "11101000");
    selectRow(1);
    EXPECT_FALSE(ini().valueExists("effects", "a.jpg"));
    EXPECT_EQ(cell(0, 2), "Default");
}

TEST_F(ImageFormTest, OkStoresCaptionsAndCancelOnlyTheEffects) {
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        open();
        grid()->item(0, 1)->setText("Sea");
        grid()->item(1, 1)->setText("b");                  // back to its default: the key goes
        grid()->item(2, 1)->setText("");                   // an empty caption is one of its own
        child<QToolButton>("FlatSpeedButton12")->click();  // "N": no effect for a.jpg
        EXPECT_TRUE(child<QRadioButton>("CustRadio")->isChecked());
        child<QPushButton>(ok ? "scButton11" : "scButton12")->click();
        EXPECT_FALSE(form_->isVisible());
        EXPECT_EQ(form_->result(), ok ? QDialog::Accepted : QDialog::Rejected);

        // The file itself holds the result.
        IniFile file(settingsPath_);
        EXPECT_EQ(file.readRaw("effects", "a.jpg"), "");
        if (ok) {
            EXPECT_EQ(file.readRaw("captions", "a.jpg"), "Sea");
            EXPECT_FALSE(file.valueExists("captions", "b.jpg"));
            EXPECT_EQ(file.readRaw("captions", "c[1].jpg"), "");
        } else {
            EXPECT_FALSE(file.valueExists("captions", "a.jpg"));
            EXPECT_EQ(file.readRaw("captions", "b.jpg"), "Bee");
            EXPECT_FALSE(file.valueExists("captions", "c[1].jpg"));
        }
    }
}

TEST_F(ImageFormTest, OkTakesTheCaptionStillBeingTyped) {
    open();
    grid()->setCurrentCell(1, 1);
    grid()->editItem(grid()->item(1, 1));
    auto* editor = qobject_cast<QLineEdit*>(grid()->indexWidget(grid()->currentIndex()));
    ASSERT_NE(editor, nullptr);
    editor->setText("Typed");
    child<QPushButton>("scButton11")->click();
    EXPECT_EQ(IniFile(settingsPath_).readRaw("captions", "b.jpg"), "Typed");
}

TEST_F(ImageFormTest, ResetErasesCaptionsAndEffectsOnlyWhenConfirmed) {
    open();
    answerNextBox(QMessageBox::No);
    child<QPushButton>("scButton13")->click();
    EXPECT_EQ(cell(1, 1), "Bee");
    EXPECT_TRUE(ini().sectionExists("effects"));

    answerNextBox(QMessageBox::Yes);
    child<QPushButton>("scButton13")->click();
    EXPECT_FALSE(ini().sectionExists("captions"));
    EXPECT_FALSE(ini().sectionExists("effects"));
    EXPECT_EQ(cell(1, 1), "b");
    EXPECT_EQ(cell(2, 2), "Default");
    EXPECT_EQ(IniFile(settingsPath_).sectionExists("captions"), false);
}

TEST_F(ImageFormTest, NoPicturesLeaveAnEmptyGrid) {
    pictures_.clear();
    open();
    EXPECT_EQ(grid()->rowCount(), 0);
    EXPECT_TRUE(child<QLabel>("Label1")->text().isEmpty());
    child<QPushButton>("scButton11")->click();
    EXPECT_EQ(form_->result(), QDialog::Accepted);
}

TEST_F(ImageFormTest, PicturesComeFromTheBuilderListWhenGiven) {
    StartupGlobals& g = globals();
    form_ = std::make_unique<TImageForm>(g);
    form_->SetPictureSource([&] {
        return std::vector<ListItem>{{file("pics/b.jpg"), true}, {file("pics/a.jpg"), false}};
    });
    form_->show();
    ASSERT_EQ(grid()->rowCount(), 1);
    EXPECT_EQ(cell(0, 0), "b.jpg");
}

TEST_F(ImageFormTest, DefaultFollowsTheEffectPageTree) {
    StartupGlobals& g = globals("[set]\nuseeffects=1,2,3,\n");
    g.settings.Pictures = pictures_;
    TEffectPage page(g);
    page.Prepare();
    page.tree()->topLevelItem(0)->setCheckState(0, Qt::Unchecked);  // not collected yet
    form_ = std::make_unique<TImageForm>(g);
    form_->SetEffectPage(&page);
    form_->show();
    EXPECT_EQ(pattern(), "00001000");
    EXPECT_TRUE(child<QRadioButton>("DefaultRadio")->isChecked());
}

TEST_F(ImageFormTest, ClickedEffectPlaysOnThePictureAndTheShowListComesBack) {
    open();
    selectRow(1);  // b.jpg (t2): its neighbour c[1].jpg follows
    QTreeWidgetItem* fade = nt()->topLevelItem(2)->child(0);
    nt()->setCurrentItem(fade);
    emit nt()->itemClicked(fade, 0);
    ASSERT_NE(form_->preview(), nullptr);
    EXPECT_TRUE(form_->preview()->display()->isVisible());
    EXPECT_FALSE(child<QLabel>("Image1")->isVisible());
    EXPECT_EQ(globals_->settings.Pictures, (std::vector<std::string>{pictures_[1], pictures_[2]}));
    EXPECT_EQ(form_->preview()->driver().CurrentFile(), pictures_[1]);
    EffectSet fadeOnly;
    fadeOnly.set(118);
    EXPECT_EQ(globals_->settings.useeffects, fadeOnly);
    QTRY_VERIFY_WITH_TIMEOUT(!form_->preview()->display()->component().Busy(), 5000);
    EXPECT_TRUE(test::Near(test::CentreOf(child<QFrame>("fsPanel")), test::kT2Centre));

    selectRow(0);  // the thumbnail again
    EXPECT_TRUE(child<QLabel>("Image1")->isVisible());
    form_->reject();
    EXPECT_EQ(globals_->settings.Pictures, pictures_);
    EffectSet global;
    global.set(1).set(2).set(3);
    EXPECT_EQ(globals_->settings.useeffects, global);

    // Opened again: the same dialog shows the list afresh and gives it back again.
    form_->show();
    EXPECT_EQ(grid()->rowCount(), 3);
    emit nt()->itemClicked(fade, 0);
    form_->reject();
    EXPECT_EQ(globals_->settings.Pictures, pictures_);
    EXPECT_EQ(globals_->settings.useeffects, global);
}

// The dialog for the documentation, written only when asked for: VEXIL_SCREENSHOT_DIR.
TEST_F(ImageFormTest, Screenshot) {
    if (!std::getenv("VEXIL_SCREENSHOT_DIR")) GTEST_SKIP() << "VEXIL_SCREENSHOT_DIR not set";
    std::filesystem::copy_file(std::filesystem::path(VEXIL_SOURCE_DIR) / "data/VexilSaver.001",
                               dir() / "VexilSaver.001",
                               std::filesystem::copy_options::overwrite_existing);
    open("[captions]\nb.jpg=Sunset over the bay\n[effects]\nc1.jpg=118,128,\n");
    form_->move(0, 0);
    selectRow(2);
    nt()->expandItem(nt()->topLevelItem(10));
    QTest::qWait(500);
    test::ScreenshotOfRoot("builder-image-dialog.png", form_->frameGeometry().size());
}

}  // namespace
}  // namespace vexil
