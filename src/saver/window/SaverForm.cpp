/*
 * Base window behaviour. showSaver hides the cursor unless the settings or a host say otherwise,
 * then places the window. Key and mouse presses close the window when the settings allow it and no
 * host owns the input.
 */
#include "saver/window/SaverForm.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "saver/window/SaverWindowHelpers.h"

namespace vexil {

SaverForm::SaverForm(StartupGlobals& globals) : globals_(globals) {
    setWindowTitle("Screensaver");
    PaintSolid(this, 0);
}

void SaverForm::showSaver() {
    if (!globals_.settings.ShowCursor && !hosted()) setCursor(Qt::BlankCursor);
    // If embedding in the host window fails, the window falls back to showing full screen on its
    // own.
    if (!ShowSaverWindow(this, globals_.hostWindow)) ShowSaverWindow(this, 0);
}

void SaverForm::TryExit() { close(); }

void SaverForm::keyPressEvent(QKeyEvent* event) {
    if (!hosted() && globals_.settings.KeyboardPress) TryExit();
    // The event is accepted even when ignored, so it does not propagate to a parent.
    event->accept();
}

void SaverForm::mousePressEvent(QMouseEvent* event) {
    if (!hosted() && globals_.settings.MousePress) TryExit();
    event->accept();
}

}  // namespace vexil
