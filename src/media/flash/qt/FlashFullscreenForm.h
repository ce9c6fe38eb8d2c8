#pragma once
// TFlashFullscreenForm: the Flash saver's window. It plays the movies of the Flash list
// one after another in one player control (TShockwaveFlash, Ruffle) that fills the
// window, and polls it ten times a second to decide from the frame number alone when a
// movie has finished, stalled, looped or failed to load. It shares the saver window's
// placement, mirrors and exit rules ("FlashSameMonitor", mouse allowance renewed every
// 2000 ms).
//
// The player is created on the first poll tick that finds a movie to play. When it cannot
// be created (its files are missing) an error box is shown and the next poll tick after
// it closes the window.
//
// Threading: main thread; timers and player readings come through Qt's event loop.

#include <QTimer>
#include <QWidget>

#include "media/flash/FlashRules.h"
#include "media/flash/qt/ShockwaveFlash.h"
#include "saverwindow/qt/SaverForm.h"

namespace vexil {

struct TSaverSetting;

// Returns `existing` when there is one; otherwise creates the player filling `parent`.
// A player that cannot be created sets FlashFailed, shows the error box (Yes opens the
// player's page) and gives null.
TShockwaveFlash* CreateFlashPlayer(TShockwaveFlash* existing, QWidget* parent);
// Applies "FlashColor", "FlashQuality", the alignment and, unless `keepScale`, the scale
// mode of "FlashSize" to `player`; "FlashMute" silences the player's own output.
void ConfigureFlashPlayer(TShockwaveFlash* player, const TSaverSetting& settings, bool keepScale);

// The page offered when the player is missing.
inline constexpr const char* kFlashPlayerPage = "https://ruffle.rs/";

class TFlashFullscreenForm : public SaverForm {
    Q_OBJECT
  public:
    explicit TFlashFullscreenForm(StartupGlobals& globals);
    ~TFlashFullscreenForm() override;

    // Set by the builder's preview; never cleared.
    bool OpenedByBuilder = false;

    TShockwaveFlash* Player = nullptr;
    QTimer Timer1;  // the poll tick; PlayerStarted is its tag

    void Timer1Timer();
    void NextMovie();
    int PlayerStarted() const { return playerStarted_; }

  protected:
    bool sameMonitor() const override { return globals_.settings.FlashSameMonitor != 0; }
    ExitCursor exitCursor() const override { return ExitCursor::ShownOnce; }
    void startContent() override;  // FormShow
    void stopContent() override;   // FormClose
    void resizeEvent(QResizeEvent* event) override;

  private:
    int playerStarted_ = 0;
};

}  // namespace vexil
