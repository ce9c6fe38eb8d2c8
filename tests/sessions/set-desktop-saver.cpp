// set-desktop-saver BUILDER: the builder program BUILDER starts as a user starts it (its
// settings beside it, its savers put into the system folder), and "Set as Desktop
// Screensaver" is chosen in its window with the image kind. The session check, the
// commands and the idle agent started are the real ones of the session this runs in; the
// idle time dialog, where one comes, is answered with one minute. The message the builder
// shows is printed on stdout; the exit code is 0 when one was shown.
#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

#include "app/Startup.h"
#include "builder/VexilConfigForm.h"

using namespace vexil;

namespace {

QAction* MenuItem(QMainWindow& window, const QString& caption) {
    for (QMenu* menu : window.menuBar()->findChildren<QMenu*>())
        for (QAction* action : menu->actions())
            if (action->text() == caption) return action;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: set-desktop-saver BUILDER\n");
        return 2;
    }
    QApplication app(argc, argv);
    StartupGlobals& globals = Globals();
    ParseCommandLine(
        globals, argv[1], {}, [] { return uint64_t(0); }, nullptr);
    StartUp(globals, argv[1]);
    globals.saverKind = SaverKind::Image;
    TVexilConfigForm window(globals);
    window.show();

    QAction* item = MenuItem(window, "Set as Desktop Screensaver");
    if (!item) {
        std::fprintf(stderr, "set-desktop-saver: the builder has no such menu item\n");
        return 1;
    }
    QString told;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QInputDialog*>(modal)) {
            dialog->setIntValue(1);
            dialog->accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            told = box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    answer.start(100);
    item->trigger();
    std::printf("%s\n", qPrintable(told));
    return told.isEmpty() ? 1 : 0;
}
