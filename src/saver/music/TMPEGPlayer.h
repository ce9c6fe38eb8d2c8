#pragma once
// TMPEGPlayer: plays MP3 files through the MP3 decoder library (tools/mpegdll), which it
// loads at run time. The library plays on its own thread and raises an end flag; the
// player's position timer polls it once per TimerFreq milliseconds on the main thread
// and calls OnPlayEnd when the track has ended.
//
// Errors are thrown as TMPEGError. Threading: main thread only (the position timer runs
// on the EventLoop). Ownership: the player owns the loaded library and unloads it when
// destroyed; the loop must outlive the player. Stream input is not supported.

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "saver/music/EventLoop.h"

namespace vexil {

class Library;
struct MpegLibraryFunctions;

class TMPEGError : public std::runtime_error {
  public:
    TMPEGError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int code() const { return code_; }

  private:
    int code_;
};

enum class TPlayerPriority {
    Idle,
    Lowest,
    BelowNormal,
    Normal,
    AboveNormal,
    Highest,
    TimeCritical
};

class TMPEGPlayer {
  public:
    static constexpr int kModePlaying = 3;
    static constexpr int kErrorNotLoaded = 0;
    static constexpr int kErrorCantLoad = -1;
    static constexpr int kErrorNoStream = 254;
    static constexpr size_t kMaxStreamName = 511;

    explicit TMPEGPlayer(EventLoop& loop);
    virtual ~TMPEGPlayer();
    TMPEGPlayer(const TMPEGPlayer&) = delete;
    TMPEGPlayer& operator=(const TMPEGPlayer&) = delete;

    // Published properties (plain values are read at the next Open or Play).
    bool Seekable = false;
    bool FromStream = false;
    TPlayerPriority PlayerPriority = TPlayerPriority::Normal;
    bool UseTimer = true;
    bool AutoPlay = false;
    int OutputDevice = 0;
    std::string OutFilename;
    // Folder of the library; empty: DefaultMpegLibraryFolders().
    std::filesystem::path PathToDLL;
    int StartPos = 0;  // milliseconds; 0 and 0: the whole file
    int EndPos = 0;
    std::function<void(TMPEGPlayer& sender, int positionMs)> OnPosUpdate;
    std::function<void(TMPEGPlayer& sender)> OnPlayEnd;

    int TimerFreq() const { return timerFreq_; }
    void SetTimerFreq(int milliseconds);
    const std::string& StreamName() const { return streamName_; }
    // Closes an open stream first.
    void SetStreamName(const std::string& name);
    int PlayedXTimes() const { return playCount_; }

    void LoadLibrary();
    bool LibraryLoaded() const { return library_ != nullptr; }
    void Open();
    void Play();
    void Pause();
    void Stop();
    void Close();
    int PlayerMode();
    bool Playing() const { return playing_; }
    bool Opened() const { return opened_; }
    int Length() const { return length_; }
    int Position() const { return position_; }

    static int PriorityValue(TPlayerPriority priority);
    static std::string ErrorText(int code);

  protected:
    // The position timer: reads the position and detects the end of the track.
    virtual void PositionTimerTimer();

  private:
    void requireLibrary() const;
    void checkError() const;
    void unloadLibrary();
    void updatePosition();

    EventLoop& loop_;
    std::unique_ptr<Library> library_;
    std::unique_ptr<MpegLibraryFunctions> fn_;
    std::unique_ptr<Timer> positionTimer_;
    int timerFreq_ = 1000;
    std::string streamName_;
    bool opened_ = false;
    bool playing_ = false;
    bool paused_ = false;
    int playCount_ = 0;
    int length_ = 0;
    int position_ = 0;
    int endFlag_ = 0;  // written by the library's playback thread (atomic store)
};

// Where the library is looked for when PathToDLL is empty, as an installed program finds
// it: the system folder (where a setup puts it), then the running program's folder. After
// these the library search path is tried.
std::vector<std::filesystem::path> DefaultMpegLibraryFolders();

// The library's file names, in the order they are tried inside a folder.
std::vector<std::string> MpegLibraryFileNames();

}  // namespace vexil
