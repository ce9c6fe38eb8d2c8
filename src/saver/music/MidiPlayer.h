#pragma once
// MidiPlayer: plays Standard MIDI Files with FluidSynth and a General MIDI sound font,
// for the media player control (which has no MIDI decoder of its own).
//
// Sound goes through FluidSynth's own audio driver (the sound server, else ALSA). With
// no sound device the synthesizer renders into nothing on a thread of its own at real
// speed, so a track still lasts its length and its end is still reported. Either way
// the file player's clock is the rendered audio, so position and end agree with what
// was (or would have been) heard.
//
// Threading: every call, and OnEnd, happens on the main thread. Rendering happens on
// the audio driver's thread or on the null output thread, under the player's mutex;
// the end of a track is posted to the EventLoop. Errors are thrown as MidiPlayerError.
// Ownership: the loop must outlive the player.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "saver/music/EventLoop.h"

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_audio_driver_t;
struct _fluid_player_t;

namespace vexil {

class MidiPlayerError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The General MIDI sound fonts, in the order they are tried: the distribution's default
// link (which the system administrator may point at a better font), then the fonts
// Debian ships.
std::vector<std::filesystem::path> MidiSoundFontCandidates();
// The first candidate that is a readable file; empty when there is none.
std::filesystem::path FindMidiSoundFont(const std::vector<std::filesystem::path>& candidates);

class MidiPlayer {
  public:
    enum class State { Closed, Paused, Playing, Ended };

    // Loads the sound font and opens the sound output. Throws when the font is missing
    // or does not load.
    MidiPlayer(EventLoop& loop, const std::filesystem::path& soundFont);
    ~MidiPlayer();
    MidiPlayer(const MidiPlayer&) = delete;
    MidiPlayer& operator=(const MidiPlayer&) = delete;

    // Loads the file, paused at its start; closes the file open before. Throws when it
    // is not a playable MIDI file.
    void open(const std::filesystem::path& file);
    // Starts the open file, or resumes it where pause() left it.
    void play();
    // Holds the file where it is and silences it.
    void pause();
    void close();
    State state() const;
    // Time played of the open file.
    std::chrono::milliseconds position() const;
    // 0 to 100; 100 is the synthesizer's own level.
    void setVolume(int percent);
    // True when no sound device took the output and the audio goes nowhere.
    bool silentOutput() const { return !driver_; }

    // Called when the open file has played to its end.
    std::function<void()> OnEnd;

  private:
    static int driverCallback(void* data, int frames, int nfx, float* fx[], int nout, float* out[]);
    bool startDriver();
    void nullOutputThread();
    void afterRenderLocked(int frames);
    void deletePlayerLocked();

    EventLoop& loop_;
    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
    _fluid_audio_driver_t* driver_ = nullptr;
    std::thread nullOutput_;
    double sampleRate_ = 44100;
    float baseGain_ = 0.2f;  // the synthesizer's own level, which is volume 100

    mutable std::mutex mutex_;  // guards the synthesizer's rendering and the fields below
    std::condition_variable changed_;
    bool quitting_ = false;
    bool driverRan_ = false;
    _fluid_player_t* player_ = nullptr;
    State state_ = State::Closed;
    uint64_t file_ = 0;  // counts the files opened, so that a late end is known as stale
    int64_t playedFrames_ = 0;
    // Shared with posted tasks, which may run after this object is gone.
    std::shared_ptr<MidiPlayer*> self_;
};

}  // namespace vexil
