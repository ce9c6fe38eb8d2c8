// The builder's effect page under a real X server: the tree built from the catalogue and
// the effect set, its tri-state groups and buttons, what collecting stores, and the live
// demonstration on the sample pictures.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include "EffectsFixture.h"
#include "builder/effects/qt/EffectPage.h"
#include "saver/driver/qt/VexilscreenShow.h"

namespace vexil {
namespace {

class EffectPageTest : public test::EffectsFixture {
  protected:
    // The page is a Qt child of host_, so resetting host_ destroys it while the fixture's globals,
    // torn down by the base class afterwards, are still there; page_ dangles until the next open.
    void TearDown() override {
        host_.reset();
        EffectsFixture::TearDown();
    }
    // The page in a plain window, the size it has in the builder.
    TEffectPage& open(const std::string& settingsText = "[set]\nuseeffects=1,2,3,\n") {
        // The default selection allows effects 1, 2 and 3; each open replaces any earlier host and
        // the page in it.
        StartupGlobals& g = globals(settingsText);
        host_ = std::make_unique<QWidget>();
        host_->resize(440, 300);
        page_ = new TEffectPage(g, host_.get());
        page_->resize(host_->size());
        host_->show();
        // The window must be exposed before clicks or item geometry queries are used.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(host_.get()));
        return *page_;
    }
    TEffectTree& tree() { return *page_->tree(); }
    QTreeWidgetItem* group(int g) { return tree().topLevelItem(g); }
    void click(const char* name) { page_->findChild<QPushButton*>(name)->click(); }
    // A mouse click on a node's check box.
    void clickBox(QTreeWidgetItem* item) {
        TEffectTree& t = tree();
        t.scrollToItem(item);
        QStyleOptionViewItem option;
        option.initFrom(t.viewport());
        option.rect = t.visualItemRect(item);
        option.features =
            QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        const QRect box =
            t.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &t);
        QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, box.center());
    }

    std::unique_ptr<QWidget> host_;
    TEffectPage* page_ = nullptr;
};

TEST_F(EffectPageTest, TreeShowsGroupsByHowManyOfTheirEffectsAreAllowed) {
    TEffectPage& page = open();
    // The tree is empty with Tag 0 until Prepare builds it and sets Tag to 1.
    EXPECT_EQ(tree().Tag(), 0);
    EXPECT_EQ(tree().topLevelItemCount(), 0);
    page.Prepare();
    EXPECT_EQ(tree().Tag(), 1);
    ASSERT_EQ(tree().topLevelItemCount(), 3);
    EXPECT_EQ(group(0)->text(0), "Wipes");
    EXPECT_EQ(group(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(group(1)->checkState(0), Qt::PartiallyChecked);
    EXPECT_EQ(group(2)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(group(1)->child(1)->text(0), "Slide four");
    EXPECT_EQ(TEffectTree::EffectOf(group(1)->child(1)), 4);
    EXPECT_EQ(TreeCheckPattern(tree().Nodes()), "11101000");
}

TEST_F(EffectPageTest, TicksFollowGroupsAndButtonsAndReachTheSettings) {
    TEffectPage& page = open();
    page.Prepare();
    QSignalSpy changed(&page, &TEffectPage::selectionChanged);

    // The clicks end with group 1 partly ticked and group 2 fully ticked, so collecting stores
    // "4,118,", the effect numbers still ticked, in the file and in the set alike.
    clickBox(group(1));  // partly checked: a click ticks the whole group
    EXPECT_EQ(group(1)->checkState(0), Qt::Checked);
    EXPECT_EQ(group(1)->child(1)->checkState(0), Qt::Checked);
    EXPECT_GT(changed.count(), 0);
    group(2)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(group(2)->child(0)->checkState(0), Qt::Checked);
    group(0)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(group(0)->child(0)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(group(0)->child(1)->checkState(0), Qt::Unchecked);
    clickBox(group(1)->child(0));  // one effect off: the group is partly checked again
    EXPECT_EQ(group(1)->checkState(0), Qt::PartiallyChecked);

    IniFile& ini = *globals_->settingsFile;
    page.Collect(&ini);
    EXPECT_EQ(ini.readRaw("set", "useeffects"), "4,118,");
    EffectSet expected;
    for (int n : {4, 118}) expected.set(size_t(n));
    EXPECT_EQ(globals_->settings.useeffects, expected);

    changed.clear();
    click("FlatButton10");  // Disable All
    // Disable All emits selectionChanged once, not once per node it clears.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(TreeCheckPattern(tree().Nodes()), "00000000");
    page.Collect(&ini);
    EXPECT_EQ(ini.readRaw("set", "useeffects"), "");
    EXPECT_TRUE(globals_->settings.useeffects.none());

    click("FlatButton9");  // Select All
    EXPECT_EQ(TreeCheckPattern(tree().Nodes()), "11111111");
    // With no file only the set is updated; the file keeps the empty value written before.
    page.Collect(nullptr);  // the set only
    EXPECT_EQ(globals_->settings.useeffects.count(), 5u);
    EXPECT_EQ(ini.readRaw("set", "useeffects"), "");
}

TEST_F(EffectPageTest, CollectingLeavesTheSelectionAloneUntilThereIsATreeToTakeItFrom) {
    struct Case {
        const char* what;
        std::string catalogue;
        bool visit;
    };
    // In every case collecting must leave the stored "7,9," and the set untouched.
    const Case cases[] = {
        {"page never visited", test::kSmallCatalogue, false},
        {"no catalogue file", "", true},
        {"a catalogue of one group", "[Only]\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty catalogue text stands for deleting the catalogue file.
        if (c.catalogue.empty())
            std::filesystem::remove(dir() / "VexilSaver.001");
        else
            catalogue(c.catalogue);
        TEffectPage& page = open("[set]\nuseeffects=7,9,\n");
        if (c.visit) page.Prepare();
        const EffectSet before = globals_->settings.useeffects;
        page.Collect(globals_->settingsFile.get());
        EXPECT_EQ(globals_->settingsFile->readRaw("set", "useeffects"), "7,9,");
        EXPECT_EQ(globals_->settings.useeffects, before);
    }
}

TEST_F(EffectPageTest, NumbersOutsideTheEffectRangeAreStoredButNeverAllowed) {
    // 152 is outside the effect range: it is written to the file in tree order but kept out of the
    // set, which holds only 59 and 151.
    catalogue("[Odd]\nToo big=152\nNo number=abc\nLast=151\n");
    TEffectPage& page = open("[set]\nuseeffects=59,151,\n");
    page.Prepare();
    EXPECT_EQ(TreeCheckPattern(tree().Nodes()), "0011");  // "No number" is 59
    group(0)->setCheckState(0, Qt::Checked);
    page.Collect(globals_->settingsFile.get());
    EXPECT_EQ(globals_->settingsFile->readRaw("set", "useeffects"), "152,59,151,");
    EffectSet expected;
    expected.set(59).set(151);
    EXPECT_EQ(globals_->settings.useeffects, expected);
}

TEST_F(EffectPageTest, ForgettingRebuildsTheTreeFromTheLoadedSelection) {
    TEffectPage& page = open();
    page.Prepare();
    group(2)->setCheckState(0, Qt::Checked);
    // A second Prepare keeps the user's ticks; only Forget makes the next Prepare rebuild from
    // settings.useeffects, here changed to effect 4 alone.
    page.Prepare();  // kept while the page is revisited
    EXPECT_EQ(group(2)->checkState(0), Qt::Checked);
    globals_->settings.useeffects.reset().set(4);
    page.Forget();
    page.Prepare();
    EXPECT_EQ(TreeCheckPattern(tree().Nodes()), "00000100");
}

TEST_F(EffectPageTest, DemonstrationPlaysTheSelectedEffectOnTheSamplePictures) {
    TEffectPage& page = open();
    globals_->settings.EffectSpeed2 = 1;
    // Before Prepare the edits do not reach the settings; after it, each edit writes ImageInterval
    // or EffectSpeed2 at once.
    page.speedEdit()->setValue(3);  // no demonstration yet: the settings stay as they are
    EXPECT_EQ(globals_->settings.EffectSpeed2, 1);

    page.Prepare();
    ASSERT_NE(page.preview(), nullptr);
    TRunVexilscreen& driver = page.preview()->driver();
    EXPECT_EQ(driver.Flags().FixedEffect, 59);
    EXPECT_TRUE(driver.Flags().DemoMode);
    EXPECT_TRUE(driver.Flags().PreviewMode);
    // The first sample comes in after its transition.
    QTRY_VERIFY_WITH_TIMEOUT(test::Near(test::CentreOf(page.previewPanel()), test::kT1Centre),
                             5000);

    page.intervalEdit()->setValue(60);  // no picture change while the test looks
    page.speedEdit()->setValue(2);
    EXPECT_EQ(globals_->settings.ImageInterval, 60);
    EXPECT_EQ(globals_->settings.EffectSpeed2, 2);

    tree().setCurrentItem(group(2)->child(0));  // Fade: the other sample comes in with it
    EXPECT_EQ(driver.Flags().FixedEffect, 118);
    EXPECT_EQ(std::filesystem::path(driver.CurrentFile()).filename(), "t2.jpg");
    QTRY_VERIFY_WITH_TIMEOUT(!page.preview()->display()->component().Busy(), 5000);
    EXPECT_TRUE(test::Near(test::CentreOf(page.previewPanel()), test::kT2Centre));

    // Selecting a group plays its first effect, number 3.
    tree().setCurrentItem(group(1));  // a group shows its first effect
    EXPECT_EQ(driver.Flags().FixedEffect, 3);
}

// The page for the documentation, written only when asked for: VEXIL_SCREENSHOT_DIR.
TEST_F(EffectPageTest, Screenshot) {
    if (!std::getenv("VEXIL_SCREENSHOT_DIR")) GTEST_SKIP() << "VEXIL_SCREENSHOT_DIR not set";
    std::filesystem::copy_file(std::filesystem::path(VEXIL_SOURCE_DIR) / "data/VexilSaver.001",
                               dir() / "VexilSaver.001",
                               std::filesystem::copy_options::overwrite_existing);
    TEffectPage& page =
        open("[set]\nuseeffects=1,2,3,4,5,6,7,8,9,10,58,59,60,61,62,63,64,118,128,129,136,137,\n");
    host_->move(0, 0);
    page.Prepare();
    page.speedEdit()->setValue(3);
    page.intervalEdit()->setValue(5);
    tree().expandItem(group(0));
    tree().setCurrentItem(group(0)->child(3));
    // The pause gives the demonstration time to draw before the root window is captured.
    QTest::qWait(1500);
    test::ScreenshotOfRoot("builder-effects.png", host_->frameGeometry().size());
}

}  // namespace
}  // namespace vexil
