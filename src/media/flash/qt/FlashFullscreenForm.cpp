/*
 * Implements the Flash saver window, whose player is driven entirely by a 100 ms timer. The first
 * tick that finds a playable movie creates and configures the TShockwaveFlash and loads the first
 * movie. Later ticks hand the player to PollTick and load the next movie when it is due. A failed
 * creation sets FlashFailed in the shared poll state, and the following tick closes the window.
 * stopContent deletes the player and resets the start tag, so a later startContent begins again
 * with the creation step.
 */
#include "media/flash/qt/FlashFullscreenForm.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QResizeEvent>

#include "app/SaverSetting.h"
#include "platform/Random.h"
#include "platform/Shell.h"
#include "saverwindow/qt/WindowLook.h"

namespace vexil {

namespace {

// Registered while the program starts, before any browser profile exists: the engine
// reads its list of schemes once.
const bool g_schemeRegistered = RegisterFlashScheme();

}  // namespace

TShockwaveFlash* CreateFlashPlayer(TShockwaveFlash* existing, QWidget* parent) {
    // An existing player is returned as it is, so a second call never creates another one.
    if (existing) return existing;
    try {
        auto* player = new TShockwaveFlash(parent);
        player->setGeometry(0, 0, parent->width(), parent->height());
        player->show();
        return player;
    } catch (const FlashPlayerError&) {
        FlashState().FlashFailed = true;
        QMessageBox box(
            QMessageBox::NoIcon, QCoreApplication::translate("SaverPlayer", "Error"),
            QCoreApplication::translate(
                "SaverPlayer", "Playing Flash failed, Please install Shockware Flash firstly."),
            QMessageBox::Yes | QMessageBox::No);
        // The box is modal; Yes opens kFlashPlayerPage through the shell, and No just returns.
        if (box.exec() == QMessageBox::Yes) ShellOpen(kFlashPlayerPage);
        return nullptr;
    }
}

void ConfigureFlashPlayer(TShockwaveFlash* player, const TSaverSetting& settings, bool keepScale) {
    if (!player) return;
    player->SetBackgroundColor(FlashBackgroundColor(settings.FlashColor));
    player->SetQuality(settings.FlashQuality);
    player->SetAlignMode(0);
    if (!keepScale) {
        // An unknown FlashSize leaves the player's current scale mode in place.
        if (const auto mode = FlashScaleMode(settings.FlashSize)) player->SetScaleMode(*mode);
    }
    player->SetVolume(settings.FlashMute ? 0.0 : 1.0);
}

TFlashFullscreenForm::TFlashFullscreenForm(StartupGlobals& globals) : SaverForm(globals, 2000) {
    setObjectName("FlashFullscreenForm");
    (void)g_schemeRegistered;
    Timer1.setInterval(100);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

TFlashFullscreenForm::~TFlashFullscreenForm() {
    Timer1.stop();
}

void TFlashFullscreenForm::resizeEvent(QResizeEvent* event) {
    SaverForm::resizeEvent(event);
    if (Player) Player->setGeometry(rect());
}

void TFlashFullscreenForm::startContent() {
    if (Player) Player->Play();
    FlashPollState& state = FlashState();
    state.WaitingForLoad = false;
    // Clearing FlashFailed here lets a window shown again try once more to create the player.
    state.FlashFailed = false;
    Timer1.start();
}

void TFlashFullscreenForm::stopContent() {
    Timer1.stop();
    // Reset to 0 so that the first tick after the next startContent creates a new player.
    playerStarted_ = 0;
    delete Player;
    Player = nullptr;
}

void TFlashFullscreenForm::Timer1Timer() {
    FlashPollState& state = FlashState();
    // Set by CreateFlashPlayer on failure; because the timer was stopped while the box was open,
    // this close comes only after the box is answered.
    if (state.FlashFailed) {
        close();
        return;
    }
    if (playerStarted_ == 0) {
        // A list that is empty, or holds only "(External) " entries, keeps the timer polling
        // without creating a player.
        if (PlayableMovies(globals_.settings.Flash).empty()) return;
        playerStarted_ = 1;
        // The error box of a missing player is answered before the next tick closes the
        // window.
        Timer1.stop();
        Player = CreateFlashPlayer(Player, this);
        ConfigureFlashPlayer(Player, globals_.settings, false);
        // The poll state is process-wide, so clearing the entry keeps the first choice from
        // following an earlier window's movie.
        state.CurrentMovie.clear();
        NextMovie();
        // After a failure the restarted timer's next tick finds FlashFailed and closes; a window
        // no longer shown stays stopped.
        if (isVisible()) Timer1.start();
        return;
    }
    // Outside the builder's preview, every poll tick hides the cursor again.
    if (!OpenedByBuilder) hideCursorAgain();
    if (!Player) return;
    const TSaverSetting& s = globals_.settings;
    // Options are read from the settings on each tick; the movie count is that of the playable
    // list only.
    const FlashPollOptions options{s.FlashStopTime, s.FlashDownloadTime,
                                   PlayableMovies(s.Flash).size()};
    if (PollTick(state, *Player, options)) NextMovie();
}

void TFlashFullscreenForm::NextMovie() {
    if (!Player) return;
    vexil::NextMovie(FlashState(), *Player, PlayableMovies(globals_.settings.Flash),
                     globals_.settings.FlashSequence, [](int count) { return Random(count); });
}

}  // namespace vexil
