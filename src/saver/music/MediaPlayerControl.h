#pragma once
// MediaPlayerControl: the system media player for music, on libmpv with audio only
// (no video output, no user config, scripts or network helpers). Sound goes to the
// default sound server; with none it plays to mpv's null output at real speed, so a
// track still lasts its length and its end is still reported. MIDI files, which libmpv
// cannot decode here, go to a MidiPlayer (FluidSynth) that behaves the same way.
//
// The calls are those of a media control: Close, SetFileName, Open, Play, Stop (which
// pauses: Play resumes), Mode, Position, volume, and OnNotify when a track has played
// to its end.
//
// Threading: all calls and OnNotify happen on the main thread. An internal thread waits
// for libmpv's events and posts the end of a track to the EventLoop; Open waits for
// libmpv to load (or refuse) the file. Errors are thrown as MediaPlayerError.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "saver/music/EventLoop.h"

struct mpv_handle;
struct mpv_event;

namespace vexil {

class MidiPlayer;

// Sets the options every libmpv handle of ours starts with: nothing from the user's mpv
// set-up (configuration files, scripts), no terminal, no stream downloader, no key
// bindings. Returns the name of an option libmpv refused, or nullptr.
const char* IsolateMpv(mpv_handle* mpv);

class MediaPlayerError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class MediaPlayerControl {
  public:
    enum class TMPModes { NotReady, Stopped, Playing, Paused, Open };

    explicit MediaPlayerControl(EventLoop& loop);
    ~MediaPlayerControl();
    MediaPlayerControl(const MediaPlayerControl&) = delete;
    MediaPlayerControl& operator=(const MediaPlayerControl&) = delete;

    void SetFileName(const std::string& fileName) { fileName_ = fileName; }
    const std::string& FileName() const { return fileName_; }
    // Loads the file, paused at its start. Throws when libmpv cannot play it.
    void Open();
    void Play();
    void Stop();
    void Close();
    TMPModes Mode() const;
    // Time played of the open file; zero when none is open.
    std::chrono::milliseconds Position() const;
    // 0 to 100, for this player's own output only (never the system mixer).
    void SetVolume(int percent);
    int Volume() const { return volume_; }

    std::function<void(MediaPlayerControl& sender)> OnNotify;

  private:
    enum class Load { None, Pending, Loaded, Failed, Ended };

    void command(const char* const* args);
    void setPause(bool pause);
    void noteAudioOutput();
    void pinAudioOutput();
    void eventThread();
    void handleEvent(const mpv_event& event);
    void endOfTrack(int64_t entry);
    void openMidi(const std::string& path);

    EventLoop& loop_;
    mpv_handle* mpv_ = nullptr;
    std::string fileName_;
    std::thread events_;
    std::string audioOutput_;  // the output libmpv opened first
    bool aoPinned_ = false;
    int volume_ = 100;
    std::unique_ptr<MidiPlayer> midi_;  // created for the first MIDI file
    bool midiOpen_ = false;             // the open file is the MIDI player's
    mutable std::mutex mutex_;          // guards the fields below
    std::condition_variable changed_;
    bool quitting_ = false;
    int64_t entry_ = 0;         // libmpv's playlist entry of the open file; 0 when none
    int64_t startedEntry_ = 0;  // the entry libmpv started loading last
    Load load_ = Load::None;
    bool paused_ = true;
    // Shared with posted tasks, which may run after this object is gone.
    std::shared_ptr<MediaPlayerControl*> self_;
};

}  // namespace vexil
