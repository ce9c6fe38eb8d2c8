#pragma once
// SaverForm: what every full-screen saver window shares (image, Flash, video, web): it
// covers the screen, or the window XScreenSaver gave it, and ends the saver on the
// configured input. Hosted by XScreenSaver the daemon owns input, so the window ignores it.

#include <QWidget>

#include "app/Startup.h"

namespace vexil {

class SaverForm : public QWidget {
    Q_OBJECT
public:
    explicit SaverForm(StartupGlobals& globals);
    // Shows the window full screen, or inside the host window when hosted.
    virtual void showSaver();
    // Ends the saver (closes the window).
    void TryExit();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool hosted() const { return globals_.hostWindow != 0; }

    StartupGlobals& globals_;
};

}  // namespace vexil
