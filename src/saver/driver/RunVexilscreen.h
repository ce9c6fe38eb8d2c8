#pragma once
// TRunVexilscreen: the image show. At each tick of its timer it picks the next picture
// (in order, shuffled, or in the start-up shuffle), gives it its caption, loads it into
// the display, picks its transition effect (the picture's own set or the global one) and
// starts the transition; the end of the transition re-arms the timer, so the interval
// counts from there and transitions never overlap. It also shows an optional splash
// picture once, the background picture or colour, and reads scrambled pictures in a
// created saver, unscrambling them in memory.
//
// Settings are read from the record at each picture, so changes made in memory apply at
// the next picture or the next ApplySettings.
//
// Threading: main thread only. Ownership: the display, the timer and the environment's
// settings and settings file must outlive the show.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "app/ContentLists.h"
#include "app/SaverSetting.h"
#include "saver/driver/ShowDisplay.h"

namespace vexil {

class IniFile;

inline constexpr int kFirstTickMs = 100;
// A scrambled picture is held whole in memory while it is decoded; larger ones are skipped.
inline constexpr int64_t kMaxScrambledPictureBytes = int64_t(256) << 20;

struct ShowFlags {
    bool PreviewMode = false;  // no background picture, no captions, pictures padded
    bool DemoMode = false;     // alternate "t1.jpg" and "t2.jpg" with FixedEffect
    int FixedEffect = 1;
    bool GlobalEffectsOnly = false;  // ignore the pictures' own effect sets
};

struct ShowEnvironment {
    TSaverSetting* settings = nullptr;
    const IniFile* settingsFile = nullptr;  // sections "captions" and "effects"; may be null
    ItemFolders folders;                    // where the splash and sample pictures are found
    bool createdSaver = false;              // scrambled pictures only in a created saver
    std::function<void(bool)> useMediaPlayerForMp3;  // handed "MediaPlayerMp3"; optional
};

class TRunVexilscreen {
  public:
    // Applies the settings and arms the timer for the first tick.
    TRunVexilscreen(ShowDisplay& display, ShowTimer& timer, ShowEnvironment environment,
                    ShowFlags flags);

    void ApplySettings();
    void TimerTick();
    void TransitionComplete();
    bool SplashPending();
    void NextPicture();
    void UpdateCaption();
    void StartTransition();
    void LoadScrambledPicture(const std::string& path);

    const std::string& CurrentFile() const { return currentFile_; }
    int CurrentIndex() const { return currentIndex_; }
    bool FirstShow() const { return firstShow_; }
    const ShowFlags& Flags() const { return flags_; }
    void SetFixedEffect(int effect) { flags_.FixedEffect = effect; }
    // The picture timer in ms after a transition: "ImageInterval" seconds, at least one.
    int IntervalMs() const;

  private:
    TSaverSetting& settings() const { return *env_.settings; }
    void chooseNextFile();
    int chooseEffect() const;
    void loadCurrentFile();

    ShowDisplay& display_;
    ShowTimer& timer_;
    ShowEnvironment env_;
    ShowFlags flags_;
    std::string currentFile_;
    int currentIndex_ = -1;
    bool firstShow_ = true;
};

}  // namespace vexil
