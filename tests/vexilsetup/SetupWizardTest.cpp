// The setup pages under X: the licence holds Next until it is accepted, a folder outside
// the user's own is refused with a message, Install installs into the folder chosen, and
// Finish starts the ticked program; the pages speak the session's language. With
// VEXIL_SETUP_SHOTS set, every page is saved there as a picture.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "SetupFixture.h"
#include "platform/Registry.h"
#include "platform/qt/Translations.h"
#include "tools/vexilsetup/qt/SetupWizard.h"

namespace vexil {
namespace {

namespace fs = std::filesystem;

class SetupWizardTest : public test::SetupWorldTest {
  protected:
    void shot(QWidget& widget, const char* name) {
        if (const char* folder = std::getenv("VEXIL_SETUP_SHOTS"))
            widget.grab().save(QString("%1/%2.png").arg(folder, name));
    }
    // Clicks a radio button on its mark (its middle may lie past its text).
    void clickMark(QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }
    static std::string title(QWizard& wizard) {
        return wizard.currentPage()->title().toStdString();
    }
    void clickNext(QWizard& wizard) {
        QTest::mouseClick(wizard.button(QWizard::NextButton), Qt::LeftButton);
    }
    // Answers the next message box with Yes, or OK where it has no Yes; returns its text.
    QString answerMessageBox(const std::function<void()>& action) {
        QString text;
        QTimer timer;
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text();
                if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                    yes->click();
                else
                    box->accept();
            }
        });
        timer.start();
        action();
        return text;
    }
};

TEST_F(SetupWizardTest, ClickingThroughThePagesInstallsAndStartsTheTickedProgram) {
    const SetupSource source = ReadSetupSource(test::RealBuildLike().payload());
    SetupWizard wizard(source, "the setup program",
                       MakeSetupPlan(source, DefaultAppFolder(source)));
    wizard.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));

    EXPECT_EQ(title(wizard), "License Agreement");
    EXPECT_EQ(wizard.findChild<QPlainTextEdit*>("licenseText")->toPlainText(), "Line 1\nLine 2\n");
    EXPECT_FALSE(wizard.button(QWizard::NextButton)->isEnabled());
    shot(wizard, "1-license");
    clickMark(wizard.findChild<QRadioButton*>("acceptLicense"));
    EXPECT_TRUE(wizard.button(QWizard::NextButton)->isEnabled());
    clickMark(wizard.findChild<QRadioButton*>("refuseLicense"));
    EXPECT_FALSE(wizard.button(QWizard::NextButton)->isEnabled());
    clickMark(wizard.findChild<QRadioButton*>("acceptLicense"));
    clickNext(wizard);

    EXPECT_EQ(title(wizard), "Select Destination Location");
    auto* folder = wizard.findChild<QLineEdit*>("folder");
    EXPECT_EQ(folder->text().toStdString(), app().string());
    shot(wizard, "2-folder");
    folder->setText("/usr/share/My Saver");
    const QString refusal = answerMessageBox([&] { clickNext(wizard); });
    EXPECT_TRUE(refusal.contains("outside your home folder")) << refusal.toStdString();
    EXPECT_EQ(title(wizard), "Select Destination Location");
    const fs::path chosen = home() / "Savers" / "Mine";
    folder->setText(QString::fromStdString(chosen.string()));
    clickNext(wizard);

    EXPECT_EQ(title(wizard), "Ready to Install");
    const QString memo = wizard.findChild<QPlainTextEdit*>("readyMemo")->toPlainText();
    EXPECT_TRUE(memo.contains(QString::fromStdString(chosen.string()))) << memo.toStdString();
    EXPECT_TRUE(memo.contains("My Saver"));
    EXPECT_EQ(wizard.button(QWizard::NextButton)->text().toStdString(), "&Install");
    shot(wizard, "3-ready");

    // The installing page shows while the install runs; it is caught on a timer.
    bool installingSeen = false;
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* bar = wizard.findChild<QProgressBar*>("installProgress");
        if (!installingSeen && wizard.currentPage()->title() == "Installing" && bar->value() > 2) {
            installingSeen = true;
            shot(wizard, "4-installing");
        }
    });
    watch.start();
    clickNext(wizard);
    QTRY_COMPARE_WITH_TIMEOUT(wizard.currentPage()->title(),
                              QString("Completing the My Saver Setup Wizard"), 20000);
    watch.stop();
    EXPECT_TRUE(installingSeen);
    EXPECT_EQ(wizard.outcome(), SetupWizard::Outcome::Installed);
    EXPECT_FALSE(wizard.button(QWizard::BackButton)->isVisible());
    EXPECT_EQ(test::ReadFile(chosen / "sample/sun.jpg"), "sun picture");
    EXPECT_EQ(test::ReadFile(chosen / "unins000"), "the setup program");
    auto key = Registry::openKey(RegistryRoot::CurrentUser, "Software\\Quendrel\\My Saver");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->readString(""), chosen.string());

    QStringList boxes;
    for (QCheckBox* box : wizard.currentPage()->findChildren<QCheckBox*>()) {
        boxes << box->text();
        EXPECT_TRUE(box->isChecked());
        // The readme would open in the desktop's viewer; the saver is what is checked here.
        if (box->text() == "View the README file") box->setChecked(false);
    }
    EXPECT_EQ(boxes.join("|").toStdString(), "Run Screensaver|View the README file");
    shot(wizard, "5-finished");
    QTest::mouseClick(wizard.button(QWizard::FinishButton), Qt::LeftButton);
    EXPECT_FALSE(wizard.isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(QString::fromStdString(test::ReadFile(home() / "fake-saver-ran")),
                              QString("Execute\n"), 10000);
}

TEST_F(SetupWizardTest, CancelAsksAndLeavesNothingBehind) {
    const SetupSource source = ReadSetupSource(test::RealBuildLike().payload());
    SetupWizard wizard(source, "the setup program",
                       MakeSetupPlan(source, DefaultAppFolder(source)));
    wizard.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
    const QString question = answerMessageBox(
        [&] { QTest::mouseClick(wizard.button(QWizard::CancelButton), Qt::LeftButton); });
    EXPECT_TRUE(question.contains("Exit Setup?")) << question.toStdString();
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_EQ(wizard.outcome(), SetupWizard::Outcome::Cancelled);
    EXPECT_EQ(writtenFiles(), std::vector<std::string>{});
}

// The catalogues follow the session's language, Qt's own (the wizard's buttons) with ours;
// a language without a catalogue leaves the pages in English. The folder page is shown at
// the wizard's smallest size, where the longer texts must still fit.
TEST_F(SetupWizardTest, ThePagesSpeakTheSessionsLanguage) {
    struct Case {
        const char* lang;
        const char* licenseTitle;
        const char* folderTitle;
        const char* cancel;
        const char* shot;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", "Lizenzvereinbarung", "Zielordner wählen", "Abbrechen", "setup-folder-de"},
        {"ja_JP.UTF-8", "使用許諾契約", "インストール先の選択", "キャンセル", "setup-folder-ja"},
        {"xx_YY.UTF-8", "License Agreement", "Select Destination Location", "Cancel", nullptr},
    };
    const SetupSource source = ReadSetupSource(test::RealBuildLike().payload());
    test::EnvGuard language("LANGUAGE", nullptr), all("LC_ALL", nullptr),
        messages("LC_MESSAGES", nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        test::EnvGuard lang("LANG", c.lang);
        InstallTranslations();
        SetupWizard wizard(source, "the setup program",
                           MakeSetupPlan(source, DefaultAppFolder(source)));
        wizard.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
        EXPECT_EQ(title(wizard), c.licenseTitle);
        EXPECT_EQ(wizard.button(QWizard::CancelButton)->text().toStdString(), c.cancel);
        clickMark(wizard.findChild<QRadioButton*>("acceptLicense"));
        clickNext(wizard);
        EXPECT_EQ(title(wizard), c.folderTitle);
        wizard.resize(wizard.minimumSize());
        QTest::qWait(50);
        if (c.shot) shot(wizard, c.shot);
    }
    InstallTranslations();  // the environment's own again
}

}  // namespace
}  // namespace vexil
