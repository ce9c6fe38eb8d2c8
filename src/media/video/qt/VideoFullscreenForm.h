#pragma once
// TVideoFullscreenForm: the video saver's window. It plays the entries of the Video list
// one after another, each in one of three player controls chosen per entry (Windows
// Media Player, RealPlayer, QuickTime, all on libmpv), and polls the active player ten
// times a second to decide when a clip has finished, stalled or failed to load. It shares
// the saver window's placement, mirrors and exit rules ("VideoSameMonitor", mouse
// allowance renewed every 2000 ms).
//
// Each control is created the first time an entry needs it, in its own black panel; the
// panel stays hidden until its player reports playback, so the screen is black while a
// clip opens. A control whose library cannot be loaded shows an error box and ends the
// window at the next poll tick.
//
// Threading: main thread; timers and player events come through Qt's event loop.

#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>

#include "media/video/VideoRules.h"
#include "media/video/qt/VideoPlayers.h"
#include "saverwindow/qt/SaverForm.h"

namespace vexil {

struct TSaverSetting;

// The builder's main window, recorded by its inline preview: a player inside it belongs
// to the builder, and its events do not raise the saver window's panels.
extern WId BuilderWindow;

// The player kind of `entry` by the channel marks of the settings file and the extension;
// records the entry as the current clip.
PlayerKind PlayerKindOf(const std::string& entry, const StartupGlobals& globals);

// Return `existing` when there is one; otherwise create the control, hidden, in `panel`.
// A control that cannot be created sets its failure flag, shows the error box (Yes opens
// the help page) and gives null: the caller abandons what it was doing.
TMediaPlayer2* CreateMediaPlayer(TMediaPlayer2* existing, QWidget* panel);
TRealAudio* CreateRealPlayer(TRealAudio* existing, QWidget* panel);
TQTActiveXPlugin* CreateQuickTimePlayer(TQTActiveXPlugin* existing, QWidget* panel);

// Applies the video settings to the control of the current clip's kind. `fitRealVideo`
// sizes a RealPlayer when `keepSize` is false.
void ConfigureVideoPlayer(const StartupGlobals& globals, TRealAudio* real, TMediaPlayer2* media,
                          TQTActiveXPlugin* quickTime, bool keepSize,
                          const std::function<void()>& fitRealVideo = {});

// The help page offered when a player library cannot be loaded.
inline constexpr const char* kVideoPlayerHelpPage =
    "https://screensaver-builder.example.org/help/video-players";

class TVideoFullscreenForm : public SaverForm {
    Q_OBJECT
  public:
    explicit TVideoFullscreenForm(StartupGlobals& globals);
    ~TVideoFullscreenForm() override;

    // Set by the builder's preview; never cleared.
    bool OpenedByBuilder = false;

    QLabel* Panel1 = nullptr;  // diagnostic strip; never made visible
    QWidget* mPanel = nullptr;
    QWidget* rPanel = nullptr;
    QWidget* qPanel = nullptr;
    QTimer Timer1;      // the poll tick; PlayerStarted is its tag
    QTimer quickTimer;  // one-shot: hides the QuickTime controller bar

    TRealAudio* RealPlayer = nullptr;
    TMediaPlayer2* MediaPlayer = nullptr;
    TQTActiveXPlugin* QuickTimePlayer = nullptr;

    void Timer1Timer();
    void NextClip();
    void FitRealVideo();
    void quickTimerTimer();
    void Panel1DblClick() { close(); }
    int PlayerStarted() const { return playerStarted_; }

  protected:
    bool sameMonitor() const override { return globals_.settings.VideoSameMonitor != 0; }
    ExitCursor exitCursor() const override { return ExitCursor::LeftToCheck; }
    void startContent() override;  // FormShow
    void stopContent() override;   // FormClose
    void resizeEvent(QResizeEvent* event) override;

  private:
    void stopAllPlayers();
    void startClip(PlayerKind kind, const std::string& entry);
    void MediaPlayerPlayStateChange(int oldState, int newState);
    void RealPlayerClipOpened();
    bool belongsToBuilder(QWidget* control) const;

    VideoLibraryPreload preload_;
    int playerStarted_ = 0;
    int savedWaveOutVolume_ = 100;
};

}  // namespace vexil
