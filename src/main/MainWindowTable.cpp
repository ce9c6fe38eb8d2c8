/*
 * Picks a window maker from the program's table by run mode, and for the saver modes also by saver
 * kind, then calls it.
 */
#include "main/MainWindowTable.h"

#include <QWidget>

namespace vexil {

std::unique_ptr<QWidget> CreateMainWindow(StartupGlobals& globals, const WindowMakers& makers) {
    WindowMaker maker = nullptr;
    switch (globals.runMode) {
        case RunMode::Configure:
        case RunMode::ConfigureRequest:
            maker = makers.configForm;
            break;
        case RunMode::Run:
            maker = makers[globals.saverKind].fullscreen;
            break;
        case RunMode::Preview:
            maker = makers[globals.saverKind].preview;
            break;
        case RunMode::ChangePassword:
            // A password change has no main window, so maker stays null and the caller gets
            // nullptr.
            break;
    }
    return maker ? maker(globals, makers) : nullptr;
}

}  // namespace vexil
