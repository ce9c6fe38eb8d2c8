// MP3 files through the decoder library as the MP3 player drives it: Open (which scans
// the whole stream for its length and format), the figures the player asks for, then
// Play to the end into a WAV file in the scratch folder, so that the playback thread
// decodes every frame as fast as it can rather than at real speed.

#include <chrono>
#include <string>
#include <thread>

#include "Contract.h"
#include "ScratchFile.h"
#include "mpegdll.h"

// The library's exported functions (mpegdll.h declares their pointer types only).
extern "C" {
int init(void);
void Open(const char* fileName, int fromStream, const MpegStreamCallbacks* callbacks);
void SetOutputDevice(int device, const char* outFileName);
void Play(int startMs, int endMs, int* endFlag);
void Close(void);
int GetFrequency(void);
int GetLength(void);
int GetPlayerMode(int reserved);
int LastError(void);
}

using namespace vexil;

namespace {

std::string wavFile;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Require(init() != 0, "the decoder library does not start");
    wavFile = fuzz::ScratchFolder() + "/output.wav";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Open(fuzz::WriteScratchFile("input.mp3", data, size).c_str(), 0, nullptr);
    if (LastError() != MPEG_OK) {
        fuzz::Require(GetPlayerMode(0) == MPEG_MODE_CLOSED, "a failed open left a stream open");
        return 0;
    }
    fuzz::Require(GetFrequency() > 0 && GetLength() >= 0, "an open stream has no format");
    SetOutputDevice(0, wavFile.c_str());
    int ended = 0;
    Play(0, 0, &ended);
    if (LastError() == MPEG_OK) {
        // The end flag is set by the playback thread; a WAV file is written without pause.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!__atomic_load_n(&ended, __ATOMIC_ACQUIRE)) {
            fuzz::Require(std::chrono::steady_clock::now() < deadline, "playback does not end");
            std::this_thread::yield();
        }
        fuzz::Require(GetPlayerMode(0) == MPEG_MODE_STOPPED, "an ended stream is not stopped");
    }
    Close();
    return 0;
}
