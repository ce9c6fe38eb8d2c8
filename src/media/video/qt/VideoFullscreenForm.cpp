/*
 * Runs the full-screen video window, in which three hidden panels each host one player control,
 * made on first use for a clip of that kind. Timer1's first tick after startContent picks the
 * first clip. Each later tick hands the current kind's control to PollTick and acts on its answer:
 * it updates Panel1, starts quickTimer or moves to the next clip. NextClip stops every player,
 * picks the next entry from the Video list and starts it through startClip, which creates and
 * configures the right control. All of this shares the one VideoPollState, whose failure flags
 * close the window on the next tick; stopContent ends the players and deletes their controls.
 */
#include "media/video/qt/VideoFullscreenForm.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QResizeEvent>

#include "app/ContentLists.h"
#include "media/video/qt/DirectRendering.h"
#include "platform/Random.h"
#include "platform/Shell.h"
#include "saverwindow/qt/WindowLook.h"

namespace vexil {

// 0 when there is no builder window; belongsToBuilder then never matches.
WId BuilderWindow = 0;

namespace {

// The error box of a player control that cannot be created: Yes opens the help page.
// `text` is marked for translation in the context "SaverPlayer".
// The box gets the keyboard and shows the cursor while it is up.
void reportMissingPlayer(const char* text) {
    // Held through a QPointer because the box's own event loop may delete the grabber; it gets the
    // keyboard back only if it still exists and is visible.
    QPointer<QWidget> grabber = QWidget::keyboardGrabber();
    if (grabber) grabber->releaseKeyboard();
    ShowCursorCounted(true);
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::translate("SaverPlayer", "Error"),
                    QCoreApplication::translate("SaverPlayer", text),
                    QMessageBox::Yes | QMessageBox::No);
    const bool yes = box.exec() == QMessageBox::Yes;
    ShowCursorCounted(false);
    if (grabber && grabber->isVisible()) grabber->grabKeyboard();
    if (yes) ShellOpen(kVideoPlayerHelpPage);
}

// Creates a control hidden in `panel`, at the panel's size; null after the error box.
template <typename Control>
Control* createControl(QWidget* panel, bool& failed, const char* text) {
    // Only VideoPlayerError is caught. The control is then null, and the kind's failure flag stays
    // set until startContent clears it.
    try {
        auto* control = new Control(panel);
        // Stays hidden until the player reports that it is playing or has opened a clip.
        control->hide();
        control->setGeometry(0, 0, panel->width(), panel->height());
        return control;
    } catch (const VideoPlayerError&) {
        failed = true;
        reportMissingPlayer(text);
        return nullptr;
    }
}

QWidget* makePanel(QWidget* parent) {
    auto* panel = new QWidget(parent);
    PaintSolid(panel, 0);
    panel->hide();
    return panel;
}

// Panel1's double click closes the window.
class DoubleClickCloses : public QObject {
  public:
    DoubleClickCloses(QObject* parent, QWidget* window) : QObject(parent), window_(window) {}
    // Returns false so the double click still reaches the label.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick) window_->close();
        return false;
    }

  private:
    QWidget* window_;
};

}  // namespace

PlayerKind PlayerKindOf(const std::string& entry, const StartupGlobals& globals) {
    // Every lookup through this overload also records the entry as the clip the poll tick reports.
    VideoState().CurrentClip = entry;
    return PlayerKindOf(entry, globals.settingsFile.get());
}

TMediaPlayer2* CreateMediaPlayer(TMediaPlayer2* existing, QWidget* panel) {
    // One control per kind lives until stopContent deletes it; later clips reuse it.
    if (existing) return existing;
    // Aligned to the panel: follows its size (see the window's resize).
    return createControl<TMediaPlayer2>(panel, VideoState().MediaFailed,
                                        QT_TRANSLATE_NOOP("SaverPlayer",
                                                          "Loading MediaPlayer failed, "
                                                          "Please install it firstly."));
}

TRealAudio* CreateRealPlayer(TRealAudio* existing, QWidget* panel) {
    if (existing) return existing;
    TRealAudio* real = createControl<TRealAudio>(
        panel, VideoState().RealFailed,
        QT_TRANSLATE_NOOP("SaverPlayer", "Loading RealPlayer failed, Please install it firstly."));
    if (real) {
        real->Controls = "IMAGEWINDOW";
        real->AutoGotoURL = false;
        real->SetAutoStart(true);
    }
    return real;
}

TQTActiveXPlugin* CreateQuickTimePlayer(TQTActiveXPlugin* existing, QWidget* panel) {
    if (existing) return existing;
    TQTActiveXPlugin* quickTime =
        createControl<TQTActiveXPlugin>(panel, VideoState().QuickTimeFailed,
                                        QT_TRANSLATE_NOOP("SaverPlayer",
                                                          "Loading QuickTime failed, "
                                                          "Please install it firstly."));
    if (quickTime) quickTime->AutoPlay = 1;
    return quickTime;
}

void ConfigureVideoPlayer(const StartupGlobals& globals, TRealAudio* real, TMediaPlayer2* media,
                          TQTActiveXPlugin* quickTime, bool keepSize,
                          const std::function<void()>& fitRealVideo) {
    const TSaverSetting& s = globals.settings;
    // The kind comes from the current clip, not from which controls exist; if the control for that
    // kind is missing, nothing changes.
    switch (PlayerKindOf(VideoState().CurrentClip, globals)) {
        case PlayerKind::RealPlayer:
            if (!real) return;
            real->SetAutoStart(true);
            real->SetNoLogo(true);
            real->NoLabels = !s.VideoShowStatus;
            real->SetImageStatus(s.VideoShowStatus != 0);
            real->SetMute(s.VideoMute != 0);
            // keepSize only turns centring off; otherwise the window's fit places the control.
            if (keepSize)
                real->SetCenter(false);
            else if (fitRealVideo)
                fitRealVideo();
            return;
        case PlayerKind::MediaPlayer:
            if (!media) return;
            media->SetShowStatusBar(s.VideoShowStatus != 0);
            media->SetMute(s.VideoMute != 0);
            if (keepSize) return;
            // VideoSize 0, 1 and 2 become display sizes 3, 0 and 2; any other value keeps the
            // control's size.
            switch (s.VideoSize) {
                case 0:
                    media->SetDisplaySize(3);
                    break;
                case 1:
                    media->SetDisplaySize(0);
                    break;
                case 2:
                    media->SetDisplaySize(2);
                    break;
                default:
                    break;
            }
            return;
        case PlayerKind::QuickTime:
            if (quickTime) quickTime->SetBgColor("#000000");
            return;
    }
}

TVideoFullscreenForm::TVideoFullscreenForm(StartupGlobals& globals) : SaverForm(globals, 2000) {
    setObjectName("VideoFullscreenForm");
    mPanel = makePanel(this);
    rPanel = makePanel(this);
    qPanel = makePanel(this);
    Panel1 = new QLabel("Panel1", this);
    Panel1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Parented to the label, so it is deleted with it.
    Panel1->installEventFilter(new DoubleClickCloses(Panel1, this));
    Panel1->hide();
    // Both timers tick every 100 ms, the interval that PollTick's ten ticks per second of
    // VideoDownloadTime rely on.
    Timer1.setInterval(100);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    quickTimer.setInterval(100);
    connect(&quickTimer, &QTimer::timeout, this, [this] { quickTimerTimer(); });
}

TVideoFullscreenForm::~TVideoFullscreenForm() {
    Timer1.stop();
    quickTimer.stop();
}

void TVideoFullscreenForm::resizeEvent(QResizeEvent* event) {
    SaverForm::resizeEvent(event);
    for (QWidget* panel : {mPanel, rPanel, qPanel}) panel->setGeometry(rect());
    // A 25-pixel strip across the top for the diagnostic text.
    Panel1->setGeometry(0, 0, width(), 25);
    if (MediaPlayer) MediaPlayer->setGeometry(mPanel->rect());
    if (QuickTimePlayer) QuickTimePlayer->setGeometry(qPanel->rect());
    // With VideoSize 2 the placement waits for the clip size, which the poll tick's fit supplies.
    if (RealPlayer && globals_.settings.VideoSize != 2) FitRealVideo();
}

void TVideoFullscreenForm::startContent() {
    if (RealPlayer) {
        try {
            RealPlayer->DoPlay();
        } catch (const VideoPlayerError&) {
            // A source that does not play is skipped by the poll tick.
        }
    }
    // The wave-out volume is saved here and put back by stopContent.
    if (globals_.settings.VideoMute) {
        savedWaveOutVolume_ = WaveOutVolume();
        SetWaveOutVolume(0);
    }
    VideoPollState& state = VideoState();
    state.WaitingForLoad = false;
    // Cleared so that a failure in an earlier run does not close this window on its first tick.
    state.RealFailed = state.MediaFailed = state.QuickTimeFailed = false;
    Timer1.start();
}

void TVideoFullscreenForm::stopContent() {
    hide();
    // The window leaves the screen now, not once the players have ended.
    FlushWindowRequests();
    if (globals_.settings.VideoMute) SetWaveOutVolume(savedWaveOutVolume_);
    Timer1.stop();
    quickTimer.stop();
    // Back to 0 so that the next run's first tick picks a clip again.
    playerStarted_ = 0;
    // libmpv ends now, while the players' windows still exist; the widgets go once
    // control returns to the event loop, since the close may come from an input event
    // that Qt is still delivering to a player's window.
    MpvVideoControl::ShutdownTogether({MediaPlayer, RealPlayer, QuickTimePlayer});
    // The controls are hidden now and deleted later. The pointers are cleared so that startContent
    // and the ticks see no player.
    for (MpvVideoControl* control :
         std::initializer_list<MpvVideoControl*>{MediaPlayer, RealPlayer, QuickTimePlayer}) {
        if (!control) continue;
        control->hide();
        control->deleteLater();
    }
    MediaPlayer = nullptr;
    RealPlayer = nullptr;
    QuickTimePlayer = nullptr;
}

void TVideoFullscreenForm::Timer1Timer() {
    VideoPollState& state = VideoState();
    // Set only by a control that could not be created, after its error box.
    if (state.anyFailed()) {
        hide();
        close();
        return;
    }
    if (!OpenedByBuilder) hideCursorAgain();
    if (playerStarted_ == 0) {
        // With no videos listed the tick waits, and the timer keeps running.
        if (globals_.settings.Video.empty()) return;
        playerStarted_ = 1;
        // Cleared so that NextItemIndex picks as if no clip had played yet.
        state.CurrentClip.clear();
        NextClip();
        return;
    }
    // Raised on each tick to stay above a panel that a player has just raised.
    Panel1->raise();
    const PlayerKind kind = PlayerKindOf(state.CurrentClip, globals_);
    // Null when that kind's control does not exist; PollTick then counts the clip as loading.
    PolledPlayer* player = nullptr;
    switch (kind) {
        case PlayerKind::MediaPlayer:
            player = MediaPlayer;
            break;
        case PlayerKind::RealPlayer:
            player = RealPlayer;
            break;
        case PlayerKind::QuickTime:
            player = QuickTimePlayer;
            break;
    }
    const TSaverSetting& s = globals_.settings;
    const PollOptions options{s.VideoDownloadTime, s.VideoSize, s.VideoShowStatus != 0};
    const PollResult result = PollTick(state, kind, player, options, [this] { FitRealVideo(); });
    if (result.diagnostic) Panel1->setText(QString::fromStdString(*result.diagnostic));
    // Starts the 100 ms timer that hides QuickTime's controller.
    if (result.enableQuickTimer) quickTimer.start();
    if (result.nextClip) NextClip();
}

void TVideoFullscreenForm::NextClip() {
    const std::vector<std::string>& list = globals_.settings.Video;
    if (list.empty()) return;
    VideoPollState& state = VideoState();
    // Reset here because PollTick leaves StallTicks as it was when it gives up on a clip that
    // never loaded.
    state.StallTicks = 0;
    state.HighestPosition = 0;
    const size_t n = NextItemIndex(list, state.CurrentClip, globals_.settings.VideoSequence,
                                   [](int count) { return Random(count); });
    // Every player stops before CurrentClip changes; the chosen kind's control is created and
    // started afterwards.
    stopAllPlayers();
    state.CurrentClip = list[n];
    const PlayerKind kind = PlayerKindOf(state.CurrentClip, globals_);
    startClip(kind, list[n]);
}

void TVideoFullscreenForm::stopAllPlayers() {
    // Each its own guarded step: a player that fails to stop does not keep the others.
    if (MediaPlayer) {
        // Each panel is lowered and hidden so that the next clip's panel shows alone.
        mPanel->lower();
        mPanel->hide();
        try {
            MediaPlayer->Cancel();
            MediaPlayer->Stop();
        } catch (const VideoPlayerError&) {
        }
    }
    if (RealPlayer) {
        rPanel->lower();
        rPanel->hide();
        try {
            // The RealPlayer is stopped only when it reports that it can be.
            if (RealPlayer->CanStop()) RealPlayer->DoStop();
        } catch (const VideoPlayerError&) {
        }
    }
    if (QuickTimePlayer) {
        qPanel->lower();
        qPanel->hide();
        try {
            QuickTimePlayer->Stop();
        } catch (const VideoPlayerError&) {
        }
    }
}

void TVideoFullscreenForm::startClip(PlayerKind kind, const std::string& entry) {
    // While an error box is up the poll tick waits, so that the box can be answered; the
    // tick after it closes the window.
    const bool ticking = Timer1.isActive();
    // Creating a control may show a modal error box, whose event loop would otherwise keep
    // delivering ticks.
    Timer1.stop();
    auto resume = [&] {
        // Restarted only if it was running and the window is still shown.
        if (ticking && isVisible()) Timer1.start();
    };
    auto fit = [this] { FitRealVideo(); };
    try {
        switch (kind) {
            case PlayerKind::RealPlayer:
                RealPlayer = CreateRealPlayer(RealPlayer, rPanel);
                if (!RealPlayer) break;
                // Set on every start, replacing the previous callback.
                RealPlayer->OnClipOpened = [this] { RealPlayerClipOpened(); };
                ConfigureVideoPlayer(globals_, RealPlayer, MediaPlayer, QuickTimePlayer, false,
                                     fit);
                RealPlayer->Source = entry;
                RealPlayer->DoPlay();
                break;
            case PlayerKind::MediaPlayer:
                MediaPlayer = CreateMediaPlayer(MediaPlayer, mPanel);
                if (!MediaPlayer) break;
                MediaPlayer->ShowControls = false;
                MediaPlayer->setGeometry(mPanel->rect());
                MediaPlayer->OnPlayStateChange = [this](int oldState, int newState) {
                    MediaPlayerPlayStateChange(oldState, newState);
                };
                ConfigureVideoPlayer(globals_, RealPlayer, MediaPlayer, QuickTimePlayer, false,
                                     fit);
                MediaPlayer->Open(entry);
                break;
            case PlayerKind::QuickTime:
                QuickTimePlayer = CreateQuickTimePlayer(QuickTimePlayer, qPanel);
                if (!QuickTimePlayer) break;
                // QuickTime's panel and control are shown at once; the other players wait for
                // their playing or clip-opened callback.
                QuickTimePlayer->setGeometry(qPanel->rect());
                qPanel->show();
                QuickTimePlayer->show();
                qPanel->raise();
                QuickTimePlayer->SetSrc(entry);
                ConfigureVideoPlayer(globals_, RealPlayer, MediaPlayer, QuickTimePlayer, false,
                                     fit);
                // With the status hidden, the controller is hidden 100 ms after the source is set;
                // the poll tick starts this timer again once playback shows progress.
                if (!globals_.settings.VideoShowStatus) quickTimer.start();
                break;
        }
    } catch (const VideoPlayerError&) {
        // The clip counts as loading and is skipped after "VideoDownloadTime".
    }
    resume();
}

void TVideoFullscreenForm::FitRealVideo() {
    if (!RealPlayer) return;
    const int videoSize = globals_.settings.VideoSize;
    // Any size other than double fills the window, with centring on for every VideoSize except 0.
    if (videoSize != 2) {
        RealPlayer->setGeometry(0, 0, width(), height());
        RealPlayer->SetCenter(videoSize != 0);
        return;
    }
    const auto placement =
        DoubleSizePlacement(width(), height(), RealPlayer->ClipWidth(), RealPlayer->ClipHeight(),
                            RealPlayer->Position(), RealPlayer->Length(), RealPlayer->width());
    // Nothing happens until the clip size is known, or while the control is already twice the clip
    // width; each RealPlayer tick calls this again.
    if (!placement) return;
    RealPlayer->SetCenter(false);
    RealPlayer->setGeometry(placement->left, placement->top, placement->width, placement->height);
}

void TVideoFullscreenForm::quickTimerTimer() {
    // Stops itself, so the controller is hidden once per start.
    quickTimer.stop();
    if (QuickTimePlayer) QuickTimePlayer->SetControllerVisible(false);
}

bool TVideoFullscreenForm::belongsToBuilder(QWidget* control) const {
    return BuilderWindow != 0 && control->window()->winId() == BuilderWindow;
}

void TVideoFullscreenForm::MediaPlayerPlayStateChange(int, int newState) {
    // Play state 2 is playing; other changes are ignored.
    if (newState != 2 || !MediaPlayer) return;
    MediaPlayer->show();
    // A control in the builder's window is shown without raising the saver's panel.
    if (belongsToBuilder(MediaPlayer)) return;
    mPanel->raise();
    mPanel->show();
}

void TVideoFullscreenForm::RealPlayerClipOpened() {
    // Called when the RealPlayer opens a clip: shows the control and, unless it sits in the
    // builder's window, raises and shows its panel.
    if (!RealPlayer) return;
    RealPlayer->show();
    if (belongsToBuilder(RealPlayer)) return;
    rPanel->raise();
    rPanel->show();
}

}  // namespace vexil
