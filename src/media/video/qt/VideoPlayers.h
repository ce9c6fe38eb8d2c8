#pragma once
// The video saver's three player controls, TMediaPlayer2 (Windows Media Player),
// TRealAudio (RealPlayer) and TQTActiveXPlugin (QuickTime), each a widget over its own
// libmpv handle. libmpv draws into a native child window of the control (embedding by
// window id); below it the control keeps a status strip of its own (mpv's on-screen
// display is off). Everything the saver window reads comes from libmpv: position,
// duration, play state, clip size, whether the clip has finished.
//
// libmpv is opened on first use (saver/music's loader); a control whose library cannot
// be loaded or started throws VideoPlayerError from its constructor. No user
// configuration, scripts or stream downloader; libmpv takes no input of its own, so mouse
// and keys reach the saver window. Only local paths and http, https, rtsp, rtmp and mms
// addresses are opened.
//
// Threading: main thread. libmpv's events arrive on its own thread and are handled on
// the main thread (queued), where OnPlayStateChange and OnClipOpened run.
//
// Sizes: "DisplaySize" and the RealPlayer's centring pick how the picture fills the
// control (scaled to fit, natural size centred, double size centred); the picture always
// keeps its proportions, with black bars beside or above it.

#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "media/video/VideoRules.h"

struct mpv_handle;

namespace vexil {

class VideoPlayerError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Opens libmpv (and the libraries it needs) on a thread of its own, so that the first
// control is created without waiting for it; joined on destruction.
class VideoLibraryPreload {
  public:
    VideoLibraryPreload();
    ~VideoLibraryPreload();
    VideoLibraryPreload(const VideoLibraryPreload&) = delete;
    VideoLibraryPreload& operator=(const VideoLibraryPreload&) = delete;

  private:
    std::thread thread_;
};

// The saver's own output volume (the "wave-out" volume), 0..100, applied by every
// control; never the system mixer.
int WaveOutVolume();
void SetWaveOutVolume(int percent);

// What the three controls share: the libmpv handle, the video area, the status strip.
class MpvVideoControl : public QWidget {
    Q_OBJECT
  public:
    explicit MpvVideoControl(QWidget* parent);
    ~MpvVideoControl() override;

    // Opens a file or address and starts it. Throws VideoPlayerError when refused.
    void open(const std::string& entry);
    // Stops playback; the control shows black until the next open.
    void stop();
    // Ends libmpv for good (it lets go of the control's window); the control reads as
    // stopped and opens nothing more. Done before the control's window goes.
    void shutdown();
    // shutdown() for several controls at once: each libmpv ends on a thread of its own,
    // so that ending takes as long as the slowest (a decoder finishing its frame), not
    // the sum. Null entries are skipped.
    static void ShutdownTogether(std::initializer_list<MpvVideoControl*> controls);

    bool muted() const { return mute_; }
    void setMuted(bool mute);
    void setStatusVisible(bool visible);
    bool statusVisible() const { return statusVisible_; }
    // Picture fit inside the control: scaled to fit, natural size, double size.
    enum class Fit { Aspect, Natural, Double };
    void setFit(Fit fit);
    void setBackground(const char* colour);
    // The volume the control plays at: the saver's output volume, unless muted.
    void applyVolume();

    // libmpv's readings; 0 when nothing is loaded. A finished clip's position is its
    // length (libmpv itself stops at the start of the last frame).
    double position() const;
    double duration() const;
    bool loading() const { return state_ == State::Opening; }
    bool playing() const;
    bool finished() const;
    // libmpv has given up on the open clip (not a media file, cut short before its first
    // picture), or the last open was refused.
    bool refused() const { return refused_; }
    int clipWidth() const;
    int clipHeight() const;
    // libmpv's own volume (0..100) and mute switch, as it plays.
    double outputVolume() const;
    bool outputMuted() const;

  protected:
    // The first picture of an opened clip is up.
    virtual void playbackStarted() {}
    // The clip ended, failed or was stopped.
    virtual void playbackStopped() {}
    void resizeEvent(QResizeEvent* event) override;

  private:
    enum class State { Idle, Opening, Playing, Ended };
    // Lets go of the libmpv handle (null when there is none); the caller ends it.
    mpv_handle* release();
    void drainEvents();
    void layoutChildren();
    void updateStatus();
    double readDouble(const char* name) const;

    mpv_handle* mpv_ = nullptr;
    QWidget* video_ = nullptr;
    QLabel* status_ = nullptr;
    QTimer statusTimer_;
    State state_ = State::Idle;
    int64_t entry_ = 0;         // libmpv's playlist entry of the open clip; 0 when none
    int64_t startedEntry_ = 0;  // the entry libmpv started loading last
    bool refused_ = false;
    bool mute_ = false;
    bool statusVisible_ = false;
};

class TMediaPlayer2 : public MpvVideoControl, public PolledPlayer {
    Q_OBJECT
  public:
    explicit TMediaPlayer2(QWidget* parent) : MpvVideoControl(parent) {}

    // ShowControls: there are no transport controls; the value is kept.
    bool ShowControls = true;
    void SetShowStatusBar(bool show) { setStatusVisible(show); }
    void SetMute(bool mute) { setMuted(mute); }
    // 0 default (natural size), 2 double, 3 full screen (scaled to fit).
    void SetDisplaySize(int size);
    int DisplaySize() const { return displaySize_; }
    void Cancel() {}
    void Stop() { stop(); }
    void Open(const std::string& entry) { open(entry); }

    double Position() override { return position(); }
    double Length() override { return duration(); }
    // 0 stopped, 2 playing, 3 waiting (opening).
    int PlayState() override;
    // 0 once the clip has finished.
    int Status() override { return finished() ? 0 : 1; }
    bool Refused() override { return refused(); }

    std::function<void(int oldState, int newState)> OnPlayStateChange;

  protected:
    void playbackStarted() override;
    void playbackStopped() override;

  private:
    int displaySize_ = 0;
    int lastState_ = 0;
};

class TRealAudio : public MpvVideoControl, public PolledPlayer {
    Q_OBJECT
  public:
    explicit TRealAudio(QWidget* parent) : MpvVideoControl(parent) {}

    std::string Source;
    std::string Controls;
    bool NoLabels = false;
    bool AutoGotoURL = true;
    void SetMute(bool mute) { setMuted(mute); }
    void SetImageStatus(bool show) { setStatusVisible(show); }
    // On: the picture at its natural size, centred; off: scaled to fit the control.
    void SetCenter(bool centre) { setFit(centre ? Fit::Natural : Fit::Aspect); }
    // The two further switches: playback starts as soon as a source plays, and no logo
    // shows while idle (the control is black).
    void SetAutoStart(bool on) { autoStart_ = on; }
    void SetNoLogo(bool on) { noLogo_ = on; }
    bool CanStop() const { return loading() || playing(); }
    void DoStop() { stop(); }
    void DoPlay();

    double Position() override { return position(); }
    double Length() override { return duration(); }
    // 0 stopped, 1 contacting (opening), 3 playing.
    int PlayState() override;
    int ClipWidth() override { return clipWidth(); }
    int ClipHeight() { return clipHeight(); }
    bool Refused() override { return refused(); }

    std::function<void()> OnClipOpened;

  protected:
    void playbackStarted() override;

  private:
    bool autoStart_ = false;
    bool noLogo_ = false;
};

class TQTActiveXPlugin : public MpvVideoControl, public PolledPlayer {
    Q_OBJECT
  public:
    explicit TQTActiveXPlugin(QWidget* parent);

    // Setting the source starts it (with AutoPlay 1).
    void SetSrc(const std::string& entry);
    void SetBgColor(const char* colour) { setBackground(colour); }
    void SetControllerVisible(bool visible) { setStatusVisible(visible); }
    int AutoPlay = 0;
    void Stop() { stop(); }

    double Position() override { return position(); }
    double Length() override { return duration(); }
    int PlayState() override { return playing() ? 2 : 0; }
    std::optional<double> CurrentTime() override;
    double StartTime() override { return 0; }
    double EndTime() override { return duration(); }
    bool Refused() override { return refused(); }
};

}  // namespace vexil
