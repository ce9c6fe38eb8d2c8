#include "main/ProgramEntry.h"

#include <cstdlib>

#include <QApplication>
#include <QWidget>

#include "app/Password.h"
#include "main/MainWindowTable.h"
#include "main/SignalQuit.h"
#include "platform/Folders.h"
#include "platform/ForegroundWindow.h"
#include "platform/NamedMutex.h"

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

}  // namespace

int ProgramEntry(int argc, char** argv, const ProgramRole& role) {
    StartupGlobals& g = Globals();
    g.createdSaverRole = role.createdSaver;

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

    if (g.runMode == RunMode::ChangePassword) {
        if (g.parentWindow != 0) RunPasswordChange(g.parentWindow);
        return 0;
    }

    QApplication app(argc, argv);
    app.setApplicationName(QString::fromStdString(g.settingsName));
    std::unique_ptr<QWidget> mainWindow = CreateMainWindow(g);
    QuitOnTerminationSignals(mainWindow.get());
    if (mainWindow) app.exec();
    mainWindow.reset();

    if (g.runMode == RunMode::Run && g.previousForegroundWindow != 0)
        SetForegroundWindow(g.previousForegroundWindow);
    return 0;
}

}  // namespace vexil
