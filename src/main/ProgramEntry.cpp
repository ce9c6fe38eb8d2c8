#include "main/ProgramEntry.h"

#include <cstdlib>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "app/Password.h"
#include "main/DisplayCheck.h"
#include "main/MainWindowTable.h"
#include "main/SignalQuit.h"
#include "platform/Folders.h"
#include "platform/ForegroundWindow.h"
#include "platform/NamedMutex.h"
#include "platform/qt/BundledQt.h"
#include "platform/qt/Translations.h"

namespace vexil {

namespace {

// The path the program was started by: argv[0] when it names a file (so a renamed link
// picks its own kind), else the executable itself.
std::filesystem::path startedPath(const char* argv0) {
    std::string arg = argv0 ? argv0 : "";
    std::error_code ec;
    if (arg.find('/') != std::string::npos) {
        auto path = std::filesystem::absolute(arg, ec);
        if (!ec && std::filesystem::exists(path, ec)) return path.lexically_normal();
    }
    return Folders::executablePath();
}

// Qt wants a private runtime folder; without XDG_RUNTIME_DIR it warns and makes one of its
// own under the temporary folder. The layer's runtime folder (where the locks live) serves.
void provideRuntimeFolder() {
    const char* dir = std::getenv("XDG_RUNTIME_DIR");
    if (dir && *dir) return;
    const std::filesystem::path folder = Folders::runtime();
    if (!folder.empty()) setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

// A saver lives exactly as long as its main window: closing it ends the loop whatever
// other windows exist (mirrors, a password dialog), and also when the window lives inside
// a foreign one, which Qt does not count as a top-level window.
class QuitWhenClosed : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            // Decided after the close has run: a refused close leaves the window shown.
            QPointer<QWidget> window(static_cast<QWidget*>(watched));
            QTimer::singleShot(0, qApp, [window] {
                if (!window || !window->isVisible()) QApplication::quit();
            });
        }
        return false;
    }
};

// The one main window and its message loop.
void runMainWindow(int& argc, char** argv, StartupGlobals& g, const WindowMakers& windows,
                   DisplayHold& display) {
    UseBundledQtPlugins();
    QApplication app(argc, argv);
    InstallTranslations();
    display.release();
    app.setApplicationName(QString::fromStdString(g.settingsName));
    std::unique_ptr<QWidget> mainWindow = CreateMainWindow(g, windows);
    QuitOnTerminationSignals(mainWindow.get());
    const bool saver = g.runMode == RunMode::Run || g.runMode == RunMode::Preview;
    if (saver && mainWindow) {
        app.setQuitOnLastWindowClosed(false);
        mainWindow->installEventFilter(new QuitWhenClosed(&app));
    }
    if (mainWindow) app.exec();
    mainWindow.reset();
}

}  // namespace

int ProgramEntry(int argc, char** argv, const ProgramRole& role, const WindowMakers& windows) {
    StartupGlobals& g = Globals();
    g.createdSaverRole = role.createdSaver;
    DisplayHold display;

    const std::filesystem::path executable = startedPath(argc > 0 ? argv[0] : nullptr);
    std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
    ParseCommandLine(g, executable.string(), args, CurrentForegroundWindow,
                     std::getenv("XSCREENSAVER_WINDOW"));
    if (role.fixedKind) g.saverKind = *role.fixedKind;

    // Held until the process ends: it marks, for exactly that time, that a saver runs.
    static std::unique_ptr<NamedMutex> singleInstance;
    if (NeedsSingleInstance(g)) {
        bool alreadyRunning = false;
        singleInstance = NamedMutex::create(kSingleInstanceMutex, alreadyRunning);
        if (alreadyRunning) return 0;
    }

    StartUp(g, executable);

    // A password change without a window to belong to shows nothing.
    if (g.runMode == RunMode::ChangePassword && g.parentWindow == 0) return 0;

    // Everything from here shows a window (the password dialog too).
    if (!display.available()) {
        ReportNoDisplay(executable.filename().c_str());
        return 1;
    }
    provideRuntimeFolder();
    if (g.runMode == RunMode::ChangePassword) {
        RunPasswordChange(g.parentWindow);
        return 0;
    }
    runMainWindow(argc, argv, g, windows, display);

    // A hosted saver leaves the focus to the daemon that owns the screen.
    if (g.runMode == RunMode::Run && g.hostWindow == 0 && g.previousForegroundWindow != 0)
        SetForegroundWindow(g.previousForegroundWindow);
    // Stopped by a signal: the clean-up is done, now end by it as a stopped hack does.
    if (const int signal = ReceivedTerminationSignal()) EndBySignal(signal);
    return 0;
}

}  // namespace vexil
