// A stand-in for the MP3 decoder library that records every call, so the tests can see
// exactly what TMPEGPlayer asks of the library. Built twice: complete, and with
// FAKE_WITHOUT_SEEK missing one export.

#include <string>

// Exports each function with C linkage and default visibility, so the library loader can find it
// by its plain name.
#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
// Every logged call is appended, followed by ';', until fake_reset clears it.
std::string g_log;
int g_lastError = 0;
int g_failNext = 0;  // error code the next call leaves behind
int g_initResult = 1;
// Pointer handed over by Play; fake_end_track writes 1 through it.
int* g_endFlag = nullptr;
// Value returned by GetPlayerMode: Close sets 0, Open and Stop set 1, Play and Restart set 3.
int g_mode = 0;

// Moves any pending failure into the last error and clears it, so a failure set by fake_fail_next
// hits only the next logged call.
void record(const std::string& call) {
    g_log += call + ";";
    g_lastError = g_failNext;
    g_failNext = 0;
}
}  // namespace

// Test controls.
FAKE_EXPORT const char* fake_log() {
    return g_log.c_str();
}
FAKE_EXPORT void fake_reset(int initResult) {
    g_log.clear();
    g_lastError = g_failNext = 0;
    g_initResult = initResult;
    g_endFlag = nullptr;
    g_mode = 0;
}
FAKE_EXPORT void fake_fail_next(int code) {
    g_failNext = code;
}
FAKE_EXPORT void fake_end_track() {
    g_mode = 1;
    // Written atomically with release order, because the player reads the same int.
    if (g_endFlag) __atomic_store_n(g_endFlag, 1, __ATOMIC_RELEASE);
}

// The library's interface.
FAKE_EXPORT int init() {
    record("init");
    // A failing init also leaves last error 1 behind.
    if (!g_initResult) g_lastError = 1;
    return g_initResult;
}
FAKE_EXPORT void deinit() {
    record("deinit");
}
FAKE_EXPORT void Open(const char* name, int fromStream, const void* callbacks) {
    record("Open(" + std::string(name) + "," + std::to_string(fromStream) + "," +
           (callbacks ? "callbacks" : "null") + ")");
    // A failure set before Open leaves the mode where it was.
    if (!g_lastError) g_mode = 1;
}
FAKE_EXPORT void Pause() {
    record("Pause");
}
FAKE_EXPORT void Restart() {
    record("Restart");
    g_mode = 3;
}
FAKE_EXPORT void Stop(int) {
    record("Stop");
    g_mode = 1;
}
FAKE_EXPORT void SetPriority(int priority) {
    record("SetPriority(" + std::to_string(priority) + ")");
}
FAKE_EXPORT void SetOutputDevice(int device, const char* file) {
    record("SetOutputDevice(" + std::to_string(device) + "," + file + ")");
}
FAKE_EXPORT void Play(int start, int end, int* endFlag) {
    record("Play(" + std::to_string(start) + "," + std::to_string(end) + ")");
    // Keeps the caller's flag so that fake_end_track can signal the end later.
    g_endFlag = endFlag;
    g_mode = 3;
}
FAKE_EXPORT void Close() {
    record("Close");
    g_mode = 0;
}
FAKE_EXPORT int GetFrequency() {
    return 44100;
}
FAKE_EXPORT int GetBitrate() {
    return 128;
}
FAKE_EXPORT int GetLayer() {
    return 3;
}
FAKE_EXPORT int GetPlayerMode(int) {
    return g_mode;
}
FAKE_EXPORT int GetCurrentPos() {
    return 250;
}
FAKE_EXPORT int GetLength() {
    return 1500;
}
// Neither logged nor stateful.
FAKE_EXPORT void ResetPlayerMode() {}
#ifndef FAKE_WITHOUT_SEEK
// Left out when FAKE_WITHOUT_SEEK is defined, so that build lacks this export.
FAKE_EXPORT void Seek(int) {
    record("Seek");
}
#endif
FAKE_EXPORT int LastError() {
    return g_lastError;
}
