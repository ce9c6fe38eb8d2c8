#pragma once
// MpegStream: one open MP3 file and its playback thread. The thread decodes with
// libmpg123 and plays through libout123 to the default sound server; when no real
// output opens (no sound device, CI) it paces itself by the decoded sample count, so a
// track always lasts its real length and the end flag comes on time.
//
// Threading: the public calls come from one thread (the player's); the playback thread
// owns the decoder while it runs and is joined before any call touches the decoder.

#include <mpg123.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "mpegdll.h"

namespace vexil::mpegdll {

// The driver libout123 chose for the process's sound output ("pulse", "alsa", ...);
// empty when none opened. Picks it on the first call.
std::string SoundOutputDriver();

class MpegStream {
  public:
    ~MpegStream();

    // Each returns an MpegError code.
    int open(const char* fileName);
    void close();
    int play(int startMs, int endMs, int* endFlag);
    int restart();
    int stop();
    int togglePause();
    int seek(int positionMs);
    void setPriority(int priority) { priority_ = priority; }
    void setOutputFile(const char* fileName) { outFile_ = fileName ? fileName : ""; }

    int mode() const { return mode_; }
    void resetMode();
    int positionMs() const { return toMs(playedSamples_); }
    int lengthMs() const { return toMs(lengthSamples_); }
    int frequency() const { return int(rate_); }
    int bitrate() const { return bitrate_; }
    int layer() const { return layer_; }

  private:
    bool busy() const;
    int toMs(int64_t samples) const;
    int64_t toSamples(int ms) const;
    int startThread();
    void joinThread();
    void run(const std::string& outFile, int priority);
    bool waitWhilePaused();

    mpg123_handle* decoder_ = nullptr;
    long rate_ = 0;
    int channels_ = 0;
    int encoding_ = 0;
    int bitrate_ = 0;
    int layer_ = 0;
    int64_t lengthSamples_ = 0;
    int64_t endSample_ = 0;  // 0: to the end of the file
    int* endFlag_ = nullptr;
    int priority_ = 0;
    std::string outFile_;

    std::thread thread_;
    std::mutex mutex_;  // with wake_: pause and stop requests
    std::condition_variable wake_;
    bool stopRequested_ = false;
    bool paused_ = false;
    std::atomic<int> mode_{MPEG_MODE_CLOSED};
    std::atomic<int64_t> playedSamples_{0};
};

}  // namespace vexil::mpegdll
