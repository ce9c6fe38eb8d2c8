/*
 * Bridges the music's pumped event loop to Qt. Each entry point and each wakeup runs pump(), which
 * drains posted work and re-arms one single-shot timer for the loop's next due timer. Start and
 * stop both pump at once, so the work they post runs without waiting for a wakeup.
 */
#include "saver/music/qt/SaverMusic.h"

#include <algorithm>

namespace vexil {

SaverMusic::SaverMusic() {
    due_.setSingleShot(true);
    connect(&due_, &QTimer::timeout, this, &SaverMusic::pump);
    loop_.setWakeup(
        [this] { QMetaObject::invokeMethod(this, &SaverMusic::pump, Qt::QueuedConnection); });
}

SaverMusic::~SaverMusic() {
    // The wakeup is cleared first, so no player thread queues a pump onto this object while it is
    // being torn down.
    loop_.setWakeup({});
    music_.StopMusic();
}

void SaverMusic::StartMusic(const TSaverSetting& s) {
    MusicOptions options;
    options.PlayMusic = s.PlayMusic != 0;
    options.RandomMusic = s.RandomMusic != 0;
    options.LoopMusic = s.LoopMusic != 0;
    options.MediaPlayerMp3 = s.MediaPlayerMp3 != 0;
    music_.StartMusic(options, s.Music);
    pump();
}

void SaverMusic::StopMusic() {
    music_.ResetPlaylist();
    music_.StopMusic();
    pump();
}

void SaverMusic::pump() {
    loop_.pump();
    if (auto due = loop_.nextTimerDue()) {
        auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(
            *due - PumpedEventLoop::Clock::now());
        // A negative wait (a timer already overdue) is clamped to 0, so the timer fires on the
        // next turn of the event loop.
        due_.start(std::max<int>(0, int(wait.count())));
    } else {
        due_.stop();
    }
}

}  // namespace vexil
