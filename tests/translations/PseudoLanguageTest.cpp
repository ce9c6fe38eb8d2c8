// The builder's pages and the setup pages under a pseudo-language that marks every
// translated text and makes it about 40% longer, at each window's smallest size: a text
// without the mark escaped translation, a text longer than its widget is cut. Each failure
// names the state (kind, page, tab), the widget and the text. With VEXIL_PSEUDO_SHOTS set,
// every state is saved there as a picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

#include "PseudoLanguage.h"
#include "builder/BuildProgressText.h"
#include "builder/effects/EffectCatalogue.h"
#include "support/BuilderWindow.h"
#include "support/TempFolder.h"
#include "tools/vexilsetup/qt/SetupWizard.h"
#include "vexilsetup/SetupFixture.h"

namespace vexil {
namespace {

namespace fs = std::filesystem;

// The pseudo-language installed for a test's life, in front of any other catalogue.
class PseudoLanguage {
  public:
    PseudoLanguage() { QCoreApplication::installTranslator(&translator_); }
    ~PseudoLanguage() { QCoreApplication::removeTranslator(&translator_); }

  private:
    test::PseudoTranslator translator_;
};

// The window at its smallest size, laid out and painted.
void Shrink(QWidget& window) {
    window.resize(window.minimumSizeHint().expandedTo(window.minimumSize()));
    QTest::qWait(30);
}

void Shot(QWidget& window, QString name) {
    if (const char* folder = std::getenv("VEXIL_PSEUDO_SHOTS"))
        window.grab().save(QString("%1/%2.png").arg(folder, name.replace(' ', '-')));
}

// Looks at `window` with each tab of the tab widgets shown in `area` in turn.
void LookAtTabs(QWidget& window, QWidget* area, const QString& where,
                test::TextInspector& inspector) {
    Shrink(window);
    QList<QTabWidget*> tabWidgets;
    for (QTabWidget* tabs : area->findChildren<QTabWidget*>())
        if (tabs->isVisible()) tabWidgets << tabs;
    if (tabWidgets.isEmpty()) {
        inspector.inspect(&window, where);
        Shot(window, where);
    }
    for (QTabWidget* tabs : tabWidgets)
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (!tabs->isTabVisible(tab)) continue;
            tabs->setCurrentIndex(tab);
            Shrink(window);
            const QString at = QString("%1, tab %2").arg(where).arg(tab);
            inspector.inspect(&window, at);
            Shot(window, at);
        }
}

TEST(PseudoLanguageTest, MarksAndLengthensButKeepsWhatTheProgramFillsIn) {
    EXPECT_EQ(test::Pseudo("&Next"), QString::fromUtf8("[&Ñéẋţ~]"));
    EXPECT_EQ(test::Pseudo("%1 of %L2 <b>files</b> &amp; more"),
              QString::fromUtf8("[%1 öƒ %L2 <b>ƒîĺéš</b> &amp; ɱöŕé~~~~]"));
}

// The build page shows the compiler's English progress lines translated, with the names and
// sizes the compiler filled in; a line of no known form comes through as it is.
TEST(PseudoLanguageTest, TheCompilersProgressLinesAreShownTranslated) {
    PseudoLanguage pseudo;
    const struct {
        const char* line;
        QString shown;
    } kLines[] = {
        {"Compiling /w/temp.iss", test::Pseudo("Compiling %1").arg("/w/temp.iss")},
        {"Compressing 1 file, 812 bytes", test::Pseudo("Compressing 1 file, %1").arg("812 bytes")},
        {"Compressing 109 files, 114.1 MB",
         test::Pseudo("Compressing %1 files, %2").arg("109", "114.1 MB")},
        {"Setup program written: 37.8 MB",
         test::Pseudo("Setup program written: %1").arg("37.8 MB")},
        {"Error: Line 9: source file not found: /x.scr",
         test::Pseudo("Error: %1").arg("Line 9: source file not found: /x.scr")},
        {"Something new", "Something new"},
    };
    for (const auto& line : kLines)
        EXPECT_EQ(TranslatedProgressLine(line.line), line.shown) << line.line;
    EXPECT_EQ(TranslatedLeftOutLine("/p/gone.jpg"),
              test::Pseudo("Left out, not found: %1").arg("/p/gone.jpg"));
}

// The inspector itself on a window with one fault of each kind, and texts that pass.
TEST(PseudoLanguageTest, InspectorNamesEscapedAndCutTexts) {
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    const auto fixed = [&](QWidget* widget, const char* name) {
        widget->setObjectName(name);
        widget->setFixedWidth(30);
        column->addWidget(widget);
    };
    fixed(new QLabel(test::Pseudo("A label far too long")), "cutLabel");
    fixed(new QCheckBox(test::Pseudo("A check box too long")), "cutCheck");
    fixed(new QPushButton(test::Pseudo("A button too long")), "cutButton");
    auto* group = new QGroupBox(test::Pseudo("A group title too long"));
    group->setObjectName("cutGroup");
    group->setFixedWidth(40);
    column->addWidget(group);
    column->addWidget(new QLabel("Escaped"));
    column->addWidget(new QLabel(test::Pseudo("%1 pictures").arg("my.jpg")));
    column->addWidget(new QLabel("12 %"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    test::TextInspector inspector({"my.jpg"});
    inspector.inspect(&window, "here");
    const std::string report = inspector.report();
    for (const char* expected :
         {"QLabel 'cutLabel': text cut", "QCheckBox 'cutCheck': text cut",
          "QPushButton 'cutButton': text cut", "QGroupBox 'cutGroup': text cut",
          "QLabel: label not translated: \"Escaped\""})
        EXPECT_NE(report.find(expected), std::string::npos) << expected << "\n" << report;
    EXPECT_EQ(inspector.failures().size(), 5u) << report;
}

class PseudoBuilderTest : public test::TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        writeFile(dir() / "pics/a.jpg", "");
        writeFile(dir() / "music/song.mp3", "");
        fs::copy_file(fs::path(VEXIL_SOURCE_DIR) / "data" / kEffectCatalogueFile,
                      dir() / kEffectCatalogueFile);
        settingsPath_ = dir() / "VexilPro.002";
        writeFile(settingsPath_, "[Pictures]\n" + file("pics/a.jpg") + "=1\n[Music]\n" +
                                     file("music/song.mp3") +
                                     "=1\n[Web]\n(URL) http://example.org=0\n");
    }
    void TearDown() override {
        form_.reset();
        TempFolderTest::TearDown();
    }

    fs::path settingsPath_;
    std::unique_ptr<StartupGlobals> globals_;
    std::unique_ptr<TVexilConfigForm> form_;
};

// Every kind, every item of its bar, every tab of the page an item shows.
TEST_F(PseudoBuilderTest, EveryPageOfEveryKindIsTranslatedAndUncut) {
    PseudoLanguage pseudo;
    TVexilConfigForm& form = test::OpenBuilder(globals_, form_, settingsPath_, dir(), dir());
    const QString title = QString::fromStdString(globals_->settings.title);
    // The product's name, the picture, music and page of the settings file.
    test::TextInspector inspector(
        {title + " Pro", title, "a.jpg", "song.mp3", QString::fromStdString(file("pics/a.jpg")),
         QString::fromStdString(file("music/song.mp3")), "(URL) http://example.org"});
    const char* kinds[] = {"Image", "Flash", "Video", "Web"};
    const char* items[] = {"Content", "Music", "Effects", "Options", "Build"};
    auto* bar = form.findChild<QListWidget*>("OutlookBar");
    auto* pages = form.findChild<QStackedWidget*>("Pages1");
    for (size_t kind = 0; kind < kSaverKindCount; ++kind) {
        form.SelectKind(SaverKind(kind));
        for (int item = 0; item < 5; ++item) {
            if (!form.outlookItemVisible(item)) continue;
            bar->setCurrentRow(item);
            const QString where = QString("%1 saver, %2").arg(kinds[kind], items[item]);
            inspector.checkFitsScreen(&form, where);
            LookAtTabs(form, pages->currentWidget(), where, inspector);
        }
    }
    // The dialogs behind the options' and build page's buttons, and the About box.
    const auto dialog = [&](const QString& name, const std::function<void()>& open) {
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!shown) return;
            watch.stop();
            inspector.checkFitsScreen(shown, name);
            LookAtTabs(*shown, shown, name, inspector);
            shown->reject();
        });
        watch.start();
        open();
    };
    dialog("picture dialog", [&] { emit form.customizeRequested(); });
    dialog("distribution dialog", [&] { emit form.distributionRequested(); });
    dialog("about box", [&] { form.findChild<QMenu*>("Help1")->actions().last()->trigger(); });
    EXPECT_TRUE(inspector.failures().empty()) << inspector.report();
}

class PseudoSetupTest : public test::SetupWorldTest {};

// Licence, folder, ready, installing (caught on a timer while it shows) and finished.
TEST_F(PseudoSetupTest, EverySetupPageIsTranslatedAndUncut) {
    PseudoLanguage pseudo;
    const SetupSource source = ReadSetupSource(test::RealBuildLike().payload());
    SetupWizard wizard(source, "the setup program",
                       MakeSetupPlan(source, DefaultAppFolder(source)));
    wizard.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
    // The saver's name and folder, and the licence, as the script has them.
    test::TextInspector inspector(
        {"My Saver", QString::fromStdString(app().string()), "Line 1\nLine 2\n"});
    const auto look = [&](const QString& page) {
        Shrink(wizard);
        inspector.checkFitsScreen(&wizard, page);
        inspector.inspect(&wizard, page);
        Shot(wizard, "setup " + page);
    };
    const auto next = [&] {
        QTest::mouseClick(wizard.button(QWizard::NextButton), Qt::LeftButton);
    };

    look("licence");
    auto* accept = wizard.findChild<QRadioButton*>("acceptLicense");
    QTest::mouseClick(accept, Qt::LeftButton, {}, QPoint(8, accept->height() / 2));
    next();
    look("folder");
    next();
    look("ready");
    bool installingSeen = false;
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* bar = wizard.findChild<QProgressBar*>("installProgress");
        if (!installingSeen && bar && bar->isVisible()) {
            installingSeen = true;
            inspector.inspect(&wizard, "installing");
        }
    });
    watch.start();
    next();
    QTRY_COMPARE_WITH_TIMEOUT(wizard.outcome(), SetupWizard::Outcome::Installed, 20000);
    watch.stop();
    QTest::qWait(50);
    look("finished");
    EXPECT_TRUE(inspector.failures().empty()) << inspector.report();
    wizard.hide();
}

}  // namespace
}  // namespace vexil
