#include "MpegStream.h"

#include <dlfcn.h>
#include <out123.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

namespace vexil::mpegdll {

namespace {

using Clock = std::chrono::steady_clock;

// Windows-style thread priorities (-15 idle .. 15 time critical) as nice values.
// Raising the priority needs privileges; without them the thread keeps its own.
void applyPriority(int priority) {
    int nice = 0;
    if (priority <= -15)
        nice = 19;
    else if (priority < 0)
        nice = -5 * priority;
    else if (priority >= 15)
        nice = -20;
    else
        nice = -5 * priority;
    setpriority(PRIO_PROCESS, pid_t(gettid()), nice);
}

// The process's sound output: the sound server, else ALSA, as the media player plays
// (libout123's own order, without the rarer drivers after these two: JACK may start a
// server of its own, PortAudio probes ALSA again). It is chosen at the first track and
// kept open until the process ends; each track only starts and stops it. Closing it
// would unload the driver, and libout123's ALSA driver frees libasound's global
// configuration when it goes, under libmpv, which may be using ALSA in the same process.
// A process where no driver opens tries once only.
//
// Not quiet: a quiet ALSA driver installs its own error handler in libasound, which stays
// behind when the driver is unloaded after a failed try, for the next ALSA error message
// (libmpv's) to jump into.
class SoundOutput {
  public:
    static SoundOutput& instance() {
        static SoundOutput* output = new SoundOutput;  // never closed, see above
        return *output;
    }
    out123_handle* handle() const { return handle_; }
    std::string driver() {
        std::lock_guard lock(mutex_);
        return driver_;
    }

  private:
    SoundOutput() {
        // A driver that fails to open is unloaded at once, and libasound with it, while the
        // configuration ALSA parsed stays allocated: held here, libasound keeps it reachable.
        dlopen("libasound.so.2", RTLD_LAZY | RTLD_NODELETE);
        handle_ = out123_new();
        if (!handle_) return;
        if (out123_open(handle_, "pulse,alsa", nullptr) != OUT123_OK) {
            out123_del(handle_);
            handle_ = nullptr;
            return;
        }
        char* name = nullptr;
        out123_driver_info(handle_, &name, nullptr);
        std::lock_guard lock(mutex_);
        driver_ = name ? name : "";
    }

    out123_handle* handle_ = nullptr;
    std::mutex mutex_;  // driver_ is read from the caller's thread
    std::string driver_;
};

// Where one track's decoded audio goes: the process's sound output, a WAV file when one
// is named, or nowhere at the pace of real time.
class Output {
  public:
    Output(const std::string& outFile, long rate, int channels, int encoding) {
        if (!outFile.empty()) {
            own_ = out123_new();
            if (own_) {
                out123_param_int(own_, OUT123_FLAGS, OUT123_QUIET);
                if (out123_open(own_, "wav", outFile.c_str()) == OUT123_OK) handle_ = own_;
            }
        } else {
            handle_ = SoundOutput::instance().handle();
        }
        real_ = handle_ && out123_start(handle_, rate, channels, encoding) == OUT123_OK;
    }
    ~Output() {
        if (own_) out123_del(own_);
    }
    bool real() const { return real_; }
    void play(unsigned char* data, size_t bytes) { out123_play(handle_, data, bytes); }
    void pause() { out123_pause(handle_); }
    void resume() { out123_continue(handle_); }
    void finish(bool drain) {
        if (drain)
            out123_drain(handle_);
        else
            out123_drop(handle_);
        out123_stop(handle_);
    }

  private:
    out123_handle* own_ = nullptr;  // the WAV file's output
    out123_handle* handle_ = nullptr;
    bool real_ = false;
};

}  // namespace

std::string SoundOutputDriver() {
    return SoundOutput::instance().driver();
}

MpegStream::~MpegStream() {
    close();
}

int MpegStream::toMs(int64_t samples) const {
    return rate_ > 0 ? int(samples * 1000 / rate_) : 0;
}

int64_t MpegStream::toSamples(int ms) const {
    return int64_t(ms) * rate_ / 1000;
}

int MpegStream::open(const char* fileName) {
    close();
    if (!fileName || !*fileName) return MPEG_ERR_INPUT;
    int error = MPG123_OK;
    decoder_ = mpg123_new(nullptr, &error);
    if (!decoder_) return MPEG_ERR_DECODER;
    mpg123_param(decoder_, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    // Always 16-bit samples: every output takes them.
    mpg123_format_none(decoder_);
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i) {
        mpg123_format(decoder_, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    }

    mpg123_frameinfo info{};
    if (mpg123_open(decoder_, fileName) != MPG123_OK || mpg123_scan(decoder_) != MPG123_OK ||
        mpg123_getformat(decoder_, &rate_, &channels_, &encoding_) != MPG123_OK ||
        mpg123_info(decoder_, &info) != MPG123_OK || rate_ <= 0) {
        close();
        return MPEG_ERR_INPUT;
    }
    bitrate_ = info.bitrate;
    layer_ = info.layer;
    const off_t length = mpg123_length(decoder_);
    lengthSamples_ = length > 0 ? int64_t(length) : 0;
    playedSamples_ = 0;
    mode_ = MPEG_MODE_STOPPED;
    return MPEG_OK;
}

void MpegStream::close() {
    joinThread();
    if (decoder_) {
        mpg123_close(decoder_);
        mpg123_delete(decoder_);
        decoder_ = nullptr;
    }
    rate_ = 0;
    channels_ = encoding_ = bitrate_ = layer_ = 0;
    lengthSamples_ = endSample_ = 0;
    playedSamples_ = 0;
    endFlag_ = nullptr;
    mode_ = MPEG_MODE_CLOSED;
}

bool MpegStream::busy() const {
    return mode_ == MPEG_MODE_PLAYING || mode_ == MPEG_MODE_PAUSED;
}

int MpegStream::play(int startMs, int endMs, int* endFlag) {
    if (!decoder_ || busy()) return MPEG_ERR_MODE;
    joinThread();  // a thread that reached the end of the stream
    if (mpg123_seek(decoder_, off_t(toSamples(startMs)), SEEK_SET) < 0) return MPEG_ERR_INPUT;
    playedSamples_ = toSamples(startMs);
    endSample_ = endMs > 0 ? toSamples(endMs) : 0;
    endFlag_ = endFlag;
    return startThread();
}

int MpegStream::restart() {
    if (!decoder_) return MPEG_ERR_MODE;
    joinThread();
    const int64_t start = 0;
    if (mpg123_seek(decoder_, off_t(start), SEEK_SET) < 0) return MPEG_ERR_INPUT;
    playedSamples_ = start;
    return startThread();
}

int MpegStream::stop() {
    if (!decoder_) return MPEG_ERR_MODE;
    joinThread();
    mode_ = MPEG_MODE_STOPPED;
    return MPEG_OK;
}

int MpegStream::togglePause() {
    if (mode_ != MPEG_MODE_PLAYING && mode_ != MPEG_MODE_PAUSED) return MPEG_ERR_MODE;
    {
        std::lock_guard lock(mutex_);
        paused_ = !paused_;
        mode_ = paused_ ? MPEG_MODE_PAUSED : MPEG_MODE_PLAYING;
    }
    wake_.notify_all();
    return MPEG_OK;
}

int MpegStream::seek(int positionMs) {
    if (!decoder_ || busy()) return MPEG_ERR_MODE;
    joinThread();
    if (mpg123_seek(decoder_, off_t(toSamples(positionMs)), SEEK_SET) < 0) {
        return MPEG_ERR_NOT_SEEKABLE;
    }
    playedSamples_ = toSamples(positionMs);
    return MPEG_OK;
}

void MpegStream::resetMode() {
    if (busy()) return;
    joinThread();
    mode_ = decoder_ ? MPEG_MODE_STOPPED : MPEG_MODE_CLOSED;
}

int MpegStream::startThread() {
    if (endFlag_) __atomic_store_n(endFlag_, 0, __ATOMIC_RELEASE);
    stopRequested_ = false;
    paused_ = false;
    mode_ = MPEG_MODE_PLAYING;
    try {
        // The thread gets its own copies of what a caller may change while it runs.
        thread_ = std::thread(
            [this, outFile = outFile_, priority = priority_] { run(outFile, priority); });
    } catch (const std::system_error&) {
        mode_ = MPEG_MODE_STOPPED;
        return MPEG_ERR_OUTPUT;
    }
    return MPEG_OK;
}

void MpegStream::joinThread() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopRequested_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

// Returns false when a stop was requested while waiting.
bool MpegStream::waitWhilePaused() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return stopRequested_ || !paused_; });
    return !stopRequested_;
}

void MpegStream::run(const std::string& outFile, int priority) {
    applyPriority(priority);
    Output output(outFile, rate_, channels_, encoding_);
    std::vector<unsigned char> buffer(mpg123_outblock(decoder_));
    // Without a real output, each block is released when real time reaches its end.
    auto paceStart = Clock::now();
    int64_t paceFrom = playedSamples_;
    bool ended = false;

    for (;;) {
        {
            std::unique_lock lock(mutex_);
            if (stopRequested_) break;
            if (paused_) {
                lock.unlock();
                if (output.real()) output.pause();
                if (!waitWhilePaused()) break;
                if (output.real()) output.resume();
                paceStart = Clock::now();
                paceFrom = playedSamples_;
            }
        }
        size_t bytes = 0;
        const int result = mpg123_read(decoder_, buffer.data(), buffer.size(), &bytes);
        if (result == MPG123_NEW_FORMAT) continue;  // only 16-bit formats are enabled
        const size_t frameBytes = size_t(channels_) * 2;
        int64_t frames = int64_t(bytes / frameBytes);
        const int64_t played = playedSamples_;
        const bool atEnd = endSample_ > 0 && played + frames >= endSample_;
        if (atEnd) frames = std::max<int64_t>(0, endSample_ - played);
        if (frames > 0) {
            if (output.real()) {
                output.play(buffer.data(), size_t(frames) * frameBytes);
            } else {
                const auto due = paceStart + std::chrono::microseconds(
                                                 (played + frames - paceFrom) * 1000000 / rate_);
                std::unique_lock lock(mutex_);
                if (wake_.wait_until(lock, due, [this] { return stopRequested_ || paused_; }) &&
                    stopRequested_) {
                    break;
                }
            }
            playedSamples_ = played + frames;
        }
        // A decoding error ends the track where it is, as if the file ended there.
        if (atEnd || result != MPG123_OK) {
            ended = true;
            break;
        }
    }

    if (output.real()) output.finish(ended);
    if (ended) {
        mode_ = MPEG_MODE_STOPPED;
        if (endFlag_) __atomic_store_n(endFlag_, 1, __ATOMIC_RELEASE);
    }
}

}  // namespace vexil::mpegdll
