// The builder window's desktop menu items, driven as a user drives them under a real X
// server: each is enabled and does its work (outside programs through a recording runner;
// xdg-open replaced on PATH by a script that notes what it was asked to open).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

#include "app/SaverSetting.h"
#include "builder/VexilConfigForm.h"
#include "builder/desktop/DesktopActions.h"
#include "platform/Folders.h"
#include "platform/IdleAgentSettings.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "platform/XScreenSaverSettings.h"
#include "support/BuilderWindow.h"
#include "support/FakeCommandRunner.h"
#include "support/TempFolder.h"

namespace vexil {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> DesktopValue(const char* name) {
    auto key = Registry::openKey(RegistryRoot::CurrentUser, "Control Panel\\Desktop");
    return key ? key->readString(name) : std::nullopt;
}

class DesktopMenuTest : public test::TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        home_.emplace("HOME", file("home").c_str());
        desktopName_.emplace("XDG_CURRENT_DESKTOP", "GNOME");
        configHome_.emplace("XDG_CONFIG_HOME", file("home/.config").c_str());
        fs::create_directories(dir() / "home");
        QImage image(16, 12, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        fs::create_directories(dir() / "pics");
        ASSERT_TRUE(image.save(QString::fromStdString(file("pics/a.jpg"))));
        settingsPath_ = dir() / "VexilPro.002";
        writeFile(settingsPath_, "[Pictures]\n" + file("pics/a.jpg") + "=1\n");
        runner_.installed = {"gsettings"};
        desktop::SetRunner(&runner_);
    }
    void TearDown() override {
        form_.reset();
        desktop::SetRunner(nullptr);
        desktop::SetSession(nullptr);
        configHome_.reset();
        desktopName_.reset();
        home_.reset();
        TempFolderTest::TearDown();
    }
    TVexilConfigForm& open(SaverKind kind = SaverKind::Image) {
        return test::OpenBuilder(globals_, form_, settingsPath_, dir(), dir(), kind);
    }
    // The menu item by its caption, searched through every menu of the bar.
    QAction* item(const QString& caption) {
        for (QMenu* menu : form_->menuBar()->findChildren<QMenu*>())
            for (QAction* action : menu->actions())
                if (action->text() == caption) return action;
        ADD_FAILURE() << "no menu item " << caption.toStdString();
        return nullptr;
    }
    // Triggers `action`; a message box it shows is answered with OK and its text returned.
    QString trigger(QAction* action) {
        QString text;
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [timer, &text] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        timer->start(50);
        action->trigger();
        delete timer;
        return text;
    }

    std::optional<test::EnvGuard> home_, desktopName_, configHome_;
    test::FakeCommandRunner runner_;
    fs::path settingsPath_;
    std::unique_ptr<StartupGlobals> globals_;
    std::unique_ptr<TVexilConfigForm> form_;
};

TEST_F(DesktopMenuTest, DesktopItemsAreEnabled) {
    open();
    for (const char* caption :
         {"Set Desktop Wallpaper", "Set as Desktop Screensaver", "Set Desktop Screensaver Password",
          "&Help", "&Home Page", "Email..."}) {
        QAction* action = item(caption);
        ASSERT_TRUE(action);
        EXPECT_TRUE(action->isEnabled()) << caption;
    }
    EXPECT_EQ(item("Centered")->shortcut(), QKeySequence("Ctrl+W"));
    EXPECT_EQ(item("Clear")->shortcut(), QKeySequence("Shift+Ctrl+C"));
}

TEST_F(DesktopMenuTest, WallpaperFromTheSelectedPicture) {
    open();
    // Nothing selected: the message, and nothing changes.
    form_->listPage(ListKind::Pictures)->listBox()->setCurrentRow(-1);
    EXPECT_EQ(trigger(item("Tiled")), "Please select a image file.");
    EXPECT_TRUE(runner_.calls.empty());
    EXPECT_FALSE(DesktopValue("Wallpaper"));

    form_->listPage(ListKind::Pictures)->listBox()->setCurrentRow(0);
    EXPECT_EQ(trigger(item("Tiled")), "");
    EXPECT_EQ(DesktopValue("TileWallPaper"), "1");
    EXPECT_EQ(DesktopValue("Wallpaper"), (Folders::windows() / "wallpapers2.bmp").string());
    const std::string uri = "'" + desktop::FileUri(dir() / "pics/a.jpg") + "'";
    EXPECT_EQ(runner_.lines().front(),
              "run gsettings set org.gnome.desktop.background picture-uri " + uri);

    // No desktop tool at all: said plainly.
    runner_.installed.clear();
    EXPECT_EQ(trigger(item("Centered")), desktop::kNoDesktopMessage);
    EXPECT_EQ(DesktopValue("TileWallPaper"), "0");
}

TEST_F(DesktopMenuTest, SetAsDesktopScreensaverRegistersTheKindsSaver) {
    const SessionFacts withXScreenSaver{false, "GNOME", true};
    desktop::SetSession(&withXScreenSaver);
    open(SaverKind::Flash);
    const fs::path own = Folders::system() / "Flash Saver(Orvane).scr";
    // The builder's own saver file is missing: the running program is registered.
    EXPECT_EQ(trigger(item("Set as Desktop Screensaver")),
              "\"vexilpro\" is now the desktop screensaver.");
    auto selected = [] {
        const auto programs = ReadXScreenSaverPrograms(XScreenSaverFile());
        const auto index = ReadXScreenSaverValue(XScreenSaverFile(), "selected");
        return ShellCommandProgram(programs.at(std::stoul(index)).command);
    };
    EXPECT_EQ(selected(), (dir() / "vexilpro").string());

    writeFile(own, "");
    runner_.installed = {"xscreensaver-settings"};
    EXPECT_EQ(trigger(item("Set as Desktop Screensaver")), "");  // the settings open instead
    EXPECT_EQ(selected(), own.string());
    EXPECT_EQ(runner_.lines().back(), "start xscreensaver-settings");
}

// GNOME on Wayland: the idle time is asked for, with the desktop's blank time named, and
// the idle agent set up and started; cancelling sets nothing.
TEST_F(DesktopMenuTest, WithoutXScreenSaverTheIdleAgentIsSetAfterAskingTheTime) {
    const SessionFacts wayland{true, "GNOME", false};
    desktop::SetSession(&wayland);
    const fs::path agent = dir() / "vexil-idle";
    writeFile(agent, "#!/bin/sh\n");
    runner_.installed = {agent.string()};
    open(SaverKind::Flash);

    // Answers the idle time dialog with `minutes` (or cancels it), then the message with OK.
    auto answer = [this](std::optional<int> minutes, QString& asked, int& proposed) {
        QString told;
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QInputDialog*>(modal)) {
                asked = dialog->labelText();
                proposed = dialog->intValue();
                if (!minutes) {
                    dialog->reject();
                    return;
                }
                dialog->setIntValue(*minutes);
                // The picture for the documentation, when asked for.
                if (const char* folder = std::getenv("VEXIL_SCREENSHOT_DIR"))
                    dialog->grab().save(QString(folder) + "/builder-idle-time.png");
                dialog->accept();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                told = box->text();
                if (const char* folder = std::getenv("VEXIL_SCREENSHOT_DIR"))
                    box->grab().save(QString(folder) + "/builder-idle-agent-set.png");
                box->button(QMessageBox::Ok)->click();
            }
        });
        timer->start(50);
        item("Set as Desktop Screensaver")->trigger();
        delete timer;
        return told;
    };
    QString asked;
    int proposed = 0;
    EXPECT_EQ(answer(std::nullopt, asked, proposed), "");
    EXPECT_NE(asked.indexOf("shorter than the desktop's own screen blank time"), -1)
        << asked.toStdString();
    EXPECT_EQ(proposed, 10);
    EXPECT_FALSE(ReadIdleAgentChoice());
    EXPECT_TRUE(runner_.calls.empty());

    const QString told = answer(5, asked, proposed);
    EXPECT_TRUE(
        told.startsWith("\"vexilpro\" starts after 5 minutes of idle time through the "
                        "vexil idle agent (GNOME on Wayland runs no XScreenSaver)."))
        << told.toStdString();
    const auto choice = ReadIdleAgentChoice();
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->saver, dir() / "vexilpro");
    EXPECT_EQ(choice->afterSeconds, 300);
    EXPECT_NE(readFile(IdleAgentAutostartFile()).find("\nExec=" + agent.string() + "\n"),
              std::string::npos);
    EXPECT_EQ(runner_.lines(), std::vector<std::string>{"start " + agent.string()});
    EXPECT_FALSE(fs::exists(XScreenSaverFile()));
    answer(std::nullopt, asked, proposed);
    EXPECT_EQ(proposed, 5);  // the stored time comes first next time
}

TEST_F(DesktopMenuTest, SaveAndExitMakesTheKindTheDefaultSaver) {
    for (bool byMenu : {true, false}) {
        fs::remove(Folders::windows() / "system.INI");
        open(SaverKind::Flash);
        if (byMenu)
            item("Save and E&xit")->trigger();
        else
            form_->close();
        IniFile ini(Folders::windows() / "system.INI");
        EXPECT_EQ(ini.readString("boot", "SCRNSAVE.EXE", ""), "FlashS~1.scr") << byMenu;
        EXPECT_EQ(DesktopValue("SCRNSAVE.EXE"), "FlashS~1.scr");
        EXPECT_EQ(DesktopValue("ScreenSaveActive"), "1");
    }
    // Undo and Exit leaves the values alone.
    fs::remove(Folders::windows() / "system.INI");
    open(SaverKind::Video);
    item("Undo and &Exit")->trigger();
    EXPECT_EQ(DesktopValue("SCRNSAVE.EXE"), "FlashS~1.scr");
}

TEST_F(DesktopMenuTest, PasswordItemStoresTheDialogsOutcome) {
    Registry::createKey(RegistryRoot::CurrentUser, "Control Panel\\Desktop");
    open();
    trigger(item("Set Desktop Screensaver Password"));
    // No password plugin in this world: the dialog cannot run, so no password is in use.
    EXPECT_EQ(Registry::openKey(RegistryRoot::CurrentUser, "Control Panel\\desktop")
                  ->readInteger("ScreenSaveUsePassword"),
              0);
}

TEST_F(DesktopMenuTest, HelpHomePageAndEmailOpenThroughTheDesktop) {
    // xdg-open replaced by a script that appends its argument to a file.
    const fs::path log = dir() / "opened.txt";
    const fs::path script = dir() / "bin/xdg-open";
    writeFile(script, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + log.string() + "'\n");
    ::chmod(script.c_str(), 0755);
    const std::string path = std::string((dir() / "bin").string()) + ":" + std::getenv("PATH");
    test::EnvGuard pathGuard("PATH", path.c_str());
    open();
    auto lastOpened = [&](QAction* action) {
        fs::remove(log);
        action->trigger();
        // The shell creates the file before the line is in it: wait for the whole line.
        std::string text;
        for (int i = 0; i < 250 && (text = readFile(log)).find('\n') == std::string::npos; ++i)
            QTest::qWait(20);
        while (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    };
    EXPECT_EQ(lastOpened(item("&Help")), globals_->settings.homepage);  // no page beside us
    writeFile(dir() / "help/index.html", "<html></html>");
    EXPECT_EQ(lastOpened(item("&Help")), file("help/index.html"));
    EXPECT_EQ(lastOpened(item("&Home Page")), globals_->settings.homepage);
    EXPECT_EQ(lastOpened(item("Email...")), "mailto:" + globals_->settings.email);
}

// Without a program to show the help the user is told so, with where the help is.
TEST_F(DesktopMenuTest, HelpThatCannotOpenSaysWhereTheHelpIs) {
    writeFile(dir() / "help/index.html", "<html></html>");
    // xdg-open as it ends on a desktop without a browser, and no xdg-open at all.
    const fs::path failing = dir() / "failing";
    writeFile(failing / "xdg-open", "#!/bin/sh\necho 'no method available' >&2\nexit 3\n");
    ::chmod((failing / "xdg-open").c_str(), 0755);
    fs::create_directories(dir() / "empty");
    open();
    for (const fs::path& bin : {failing, dir() / "empty"}) {
        SCOPED_TRACE(bin.string());
        test::EnvGuard pathGuard("PATH", bin.c_str());
        QString message;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&message] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                message = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        answer.start(50);
        item("&Help")->trigger();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !message.isEmpty(); }, 10000));
        EXPECT_TRUE(message.contains("No web browser")) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromStdString(file("help/index.html"))))
            << message.toStdString();
    }
}

// About shows the version the build and its package carry.
TEST_F(DesktopMenuTest, AboutShowsTheBuildsVersion) {
    const std::string cache = test::ReadFile(fs::path(VEXIL_BINARY_DIR) / "CMakeCache.txt");
    const std::string key = "CMAKE_PROJECT_VERSION:STATIC=";
    const size_t at = cache.find(key);
    ASSERT_NE(at, std::string::npos);
    const std::string version =
        cache.substr(at + key.size(), cache.find('\n', at) - at - key.size());
    open();
    QString shown;
    QTimer close;
    QObject::connect(&close, &QTimer::timeout, [&shown] {
        if (auto* about = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            shown = about->findChild<QLabel*>("Label1")->text();
            about->accept();
        }
    });
    close.start(50);
    item("About")->trigger();
    EXPECT_EQ(shown.toStdString(), "Version " + version + " for Linux");
}

TEST(ShippedHelpPage, LiesBesideTheProgramAndUsesNoScripts) {
    const fs::path page = fs::path(VEXIL_BINARY_DIR) / "src/main/help/index.html";
    ASSERT_TRUE(fs::exists(page));
    const std::string text = test::ReadFile(page);
    EXPECT_NE(text.find("<h1>"), std::string::npos);
    EXPECT_EQ(text.find("<script"), std::string::npos);
}

}  // namespace
}  // namespace vexil
