#pragma once
// SaverMusic: the saver window's background music. It owns the playlist and the real
// players and drives their event loop from Qt's: posted work runs at once (queued to the
// main thread), timers through one single-shot QTimer set to the next due time, so nothing
// runs while no track plays.
//
// Threading: created, used and destroyed on the main thread; the players' threads only
// post work.

#include <QObject>
#include <QTimer>

#include "app/SaverSetting.h"
#include "saver/music/BackgroundMusic.h"
#include "saver/music/PumpedEventLoop.h"
#include "saver/music/RealMusicPlayers.h"

namespace vexil {

class SaverMusic : public QObject {
    Q_OBJECT
  public:
    SaverMusic();
    ~SaverMusic() override;

    // Plays the settings' music list with their order and repetition options.
    void StartMusic(const TSaverSetting& settings);
    // Empties the playlist and stops the track, so nothing follows.
    void StopMusic();
    void SetUseMediaPlayerForMp3(bool use) { music_.SetUseMediaPlayerForMp3(use); }

  private:
    void pump();

    PumpedEventLoop loop_;
    RealMusicPlayers players_{loop_};
    BackgroundMusic music_{players_, loop_};
    QTimer due_;
};

}  // namespace vexil
