// The exported C functions of the MP3 decoder library: thin calls into the one
// MpegStream of the process, each leaving its outcome in LastError.

#include <mpg123.h>

#include <atomic>
#include <memory>
#include <string>

#include "MpegStream.h"
#include "mpegdll.h"

// extern "C" keeps the names unmangled and default visibility exports them, so the player can look
// them up at run time by these plain names.
#define MPEGDLL_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Made by init and destroyed by deinit; null before init and after deinit.
std::unique_ptr<vexil::mpegdll::MpegStream> g_stream;
std::atomic<int> g_lastError{MPEG_OK};

// Before init this records MPEG_ERR_MODE and returns null, so every call that needs the stream
// then does nothing but leave that error.
vexil::mpegdll::MpegStream* stream() {
    if (!g_stream) g_lastError = MPEG_ERR_MODE;
    return g_stream.get();
}

void report(int error) {
    g_lastError = error;
}

}  // namespace

MPEGDLL_EXPORT int init(void) {
    // A second init keeps the existing stream and its open file, and leaves LastError as it was.
    if (g_stream) return 1;
    if (mpg123_init() != MPG123_OK) {
        report(MPEG_ERR_DECODER);
        return 0;
    }
    g_stream = std::make_unique<vexil::mpegdll::MpegStream>();
    report(MPEG_OK);
    return 1;
}

MPEGDLL_EXPORT void deinit(void) {
    // Destroying the stream runs close, which joins any playback thread before the decoder goes.
    g_stream.reset();
    report(MPEG_OK);
}

MPEGDLL_EXPORT void Open(const char* fileName, int fromStream, const MpegStreamCallbacks*) {
    // Stream input is refused with MPEG_ERR_INPUT without touching the file already open.
    if (auto* s = stream()) report(fromStream ? MPEG_ERR_INPUT : s->open(fileName));
}

MPEGDLL_EXPORT void Pause(void) {
    if (auto* s = stream()) report(s->togglePause());
}

MPEGDLL_EXPORT void Restart(void) {
    if (auto* s = stream()) report(s->restart());
}

MPEGDLL_EXPORT void Stop(int) {
    if (auto* s = stream()) report(s->stop());
}

MPEGDLL_EXPORT void SetPriority(int priority) {
    if (auto* s = stream()) {
        s->setPriority(priority);
        report(MPEG_OK);
    }
}

// The device number is ignored. A named file makes the next track play into a WAV file, and null
// or empty plays to the sound output. A running thread keeps the copy it started with.
MPEGDLL_EXPORT void SetOutputDevice(int, const char* outFileName) {
    if (auto* s = stream()) {
        s->setOutputFile(outFileName);
        report(MPEG_OK);
    }
}

MPEGDLL_EXPORT void Play(int startMs, int endMs, int* endFlag) {
    if (auto* s = stream()) report(s->play(startMs, endMs, endFlag));
}

MPEGDLL_EXPORT void Close(void) {
    if (auto* s = stream()) {
        s->close();
        report(MPEG_OK);
    }
}

// These getters never change LastError and answer 0 when there is no stream.
MPEGDLL_EXPORT int GetFrequency(void) {
    return g_stream ? g_stream->frequency() : 0;
}
MPEGDLL_EXPORT int GetBitrate(void) {
    return g_stream ? g_stream->bitrate() : 0;
}
MPEGDLL_EXPORT int GetLayer(void) {
    return g_stream ? g_stream->layer() : 0;
}
MPEGDLL_EXPORT int GetPlayerMode(int) {
    return g_stream ? g_stream->mode() : MPEG_MODE_CLOSED;
}
MPEGDLL_EXPORT int GetCurrentPos(void) {
    return g_stream ? g_stream->positionMs() : 0;
}
MPEGDLL_EXPORT int GetLength(void) {
    return g_stream ? g_stream->lengthMs() : 0;
}

MPEGDLL_EXPORT void ResetPlayerMode(void) {
    if (auto* s = stream()) {
        s->resetMode();
        report(MPEG_OK);
    }
}

MPEGDLL_EXPORT void Seek(int positionMs) {
    if (auto* s = stream()) report(s->seek(positionMs));
}

MPEGDLL_EXPORT const char* OutputDriver(void) {
    // Static so the returned pointer stays valid after return; each call overwrites it.
    static std::string name;
    name = vexil::mpegdll::SoundOutputDriver();
    return name.c_str();
}

MPEGDLL_EXPORT int LastError(void) {
    return g_lastError;
}
