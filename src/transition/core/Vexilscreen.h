#pragma once
// TCustomVexilscreen: the transition display component without any toolkit. It shows
// one picture and replaces it by the next through a stepped transition effect, and
// prepares each picture it loads (fit, backdrop, caption, cover border).
//
// Frames: Execute prepares a transition (old screen snapshot, new picture bitmap) and
// animates it. Each frame restores the old screen into ScreenBitmap and lets the effect
// dispatcher draw the visible part of the new picture for Style and Progress. Paint
// composes background and ScreenBitmap into FrameBuffer, which the host puts on screen.
//
// States: one TransitionState value (see there). Painting, a guard against painting
// inside a paint, and the end of the component's life are no states: both can come in any.
//
// Threading: everything runs on the main thread except the pacing worker
// (TAnimateThread), which only reads Manual, Stopping, Reverse, Delay and Progress.
// Ownership: the component owns every bitmap; the host and the caption renderer must
// outlive it. Do not destroy the component from inside one of its own events.

#include <atomic>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "transition/core/AnimateThread.h"
#include "transition/core/Bitmap.h"
#include "transition/core/Caption.h"
#include "transition/core/FrameComposer.h"
#include "transition/core/Geometry.h"
#include "transition/core/PictureLook.h"
#include "transition/core/Size.h"

namespace vexil {

struct PictureInput;

class VexilscreenHost;

enum class TBackgroundMode { bmNone, bmTiled, bmStretched, bmCentered };

// Where the component is in a transition. Busy is every state but Idle.
//   Idle -> Running      Execute with a picture and Manual off
//   Idle -> Manual       Execute with Manual on (the first frame is drawn, nothing animates)
//   Running <-> Manual   Manual set (the pacing ends, the transition stays) or cleared
//                        (the pacing resumes from the current Progress)
//   Running -> Idle      the end is reached: AnimationComplete, which raises OnComplete
//   Running or Manual -> Stopping -> Idle   Stop, without OnComplete
//   Running or Manual -> Idle   Execute's preparation or first frame failed
enum class TransitionState { Idle, Running, Manual, Stopping };

class TCustomVexilscreen {
  public:
    using TNotifyEvent = std::function<void(TCustomVexilscreen& sender)>;
    using TCustomDrawEvent =
        std::function<void(TCustomVexilscreen& sender, Bitmap& picture, Bitmap& screen)>;

    static constexpr int kMaxStyle = 150;

    explicit TCustomVexilscreen(VexilscreenHost& host);
    virtual ~TCustomVexilscreen();
    TCustomVexilscreen(const TCustomVexilscreen&) = delete;
    TCustomVexilscreen& operator=(const TCustomVexilscreen&) = delete;

    // --- Properties -------------------------------------------------------------
    const Bitmap& Picture() const { return picture_; }
    void SetPicture(const Bitmap& picture);  // an empty bitmap clears it
    void SetPicture(Bitmap&& picture);
    const Bitmap& BgPicture() const { return bgPicture_; }
    void SetBgPicture(const Bitmap& picture);
    TBackgroundMode BgMode() const { return bgMode_; }
    void SetBgMode(TBackgroundMode mode);
    bool Center() const { return center_; }
    void SetCenter(bool value);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool value);
    bool StretchFine() const { return stretchFine_; }
    void SetStretchFine(bool value);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    int Step() const { return step_; }
    void SetStep(int value);  // 0 stores 1, above 100 stores 100
    int Delay() const { return delay_; }
    void SetDelay(int ms);  // 0..65535
    int Style() const { return style_; }
    void SetStyle(int style);  // clamped to 0..150
    bool Reverse() const { return reverse_; }
    void SetReverse(bool value) { reverse_ = value; }
    bool Manual() const { return manual_; }
    void SetManual(bool value);
    bool Threaded() const { return threaded_; }
    void SetThreaded(bool value) { threaded_ = value; }
    TThreadPriority ThreadPriority() const { return threadPriority_; }
    void SetThreadPriority(TThreadPriority p) { threadPriority_ = p; }
    // Fill colour of every bitmap the component creates.
    vexil::Color Color() const { return color_; }
    void SetColor(vexil::Color color);

    TCustomDrawEvent OnBeforeNewFrame, OnAfterNewFrame, OnCustomDraw;
    TNotifyEvent OnProgress, OnComplete, OnChange, OnMouseEnter, OnMouseLeave;

    // --- State ------------------------------------------------------------------
    int Progress() const { return progress_; }
    void SetProgress(int value);
    TransitionState State() const { return state_; }
    bool Busy() const { return state_ != TransitionState::Idle; }
    bool Painting() const { return painting_; }
    bool Stopping() const { return state_ == TransitionState::Stopping; }
    const Bitmap& ScreenBitmap() const { return screenBitmap_; }
    const Bitmap& FrameBuffer() const { return frameBuffer_; }
    const Bitmap& OldScreen() const { return oldScreen_; }
    const Bitmap& PictureBitmap() const { return pictureBitmap_; }
    const Rect& PicRect() const { return picRect_; }
    const TAnimateThread* Thread() const { return thread_.get(); }

    // --- Picture preparation settings (set by the show driver) -------------------
    bool PrepareOnLoad = true;
    PictureFit FitMode = PictureFit::Shrink;
    bool UseClientRect = false;  // pad every picture to the client size
    bool RandomPosition = false;
    BackdropFill BackdropMode = BackdropFill::Colour;
    Bitmap BackdropPicture;
    std::string CaptionText;
    FontSpec CaptionFont;
    CaptionPlace CaptionPosition = CaptionPlace::None;
    int CaptionX = 0, CaptionY = 0;
    bool TransparentFrame = false;
    vexil::Color TransparentColor = 0;
    Rect PictureArea;
    Bitmap PreviousPicture;

    // Caption text drawing; without one, captions are not drawn. Not owned.
    void setCaptionRenderer(CaptionRenderer* renderer) { captionRenderer_ = renderer; }

    // --- Operations ---------------------------------------------------------------
    void Execute();
    void Stop();
    void Clear();
    // Loads a picture file into Picture and prepares it. Never throws: a failure leaves
    // Picture as far as it got.
    void LoadPicture(const std::string& fileName);
    // The same for a picture held in memory; `name` gives its type by extension.
    void LoadPicture(std::span<const uint8_t> bytes, const std::string& name);
    // Loads a picture file by extension into `picture`, on a plain bitmap of Color. For a
    // backdrop drawn in `backdrop` mode only what that draws on the control is decoded.
    bool LoadPictureFile(const std::string& fileName, Bitmap& picture,
                         BackdropFill backdrop = BackdropFill::Colour) const;

    void StepFrame();
    void AnimationComplete();
    void CalculatePicRect();
    // Composes the part `dirty` (control coordinates) of the control's image into
    // FrameBuffer and returns the part composed. Main thread only.
    Rect Paint(const Rect& dirty);
    void Invalidate();
    void Repaint();

    // Notifications from the host.
    void Resized();
    void MouseEnter();
    void MouseLeave();

  protected:
    virtual void PictureChanged();
    void BgPictureChanged();
    void AdjustClientSize();
    void PrepareTransition();
    void Animate();
    void UpdateDisplay();
    void InvalidateArea(const Rect& area);
    Rect StretchTarget() const;
    Rect ClientRect() const;

  private:
    void loadAndPrepare(const PictureInput& input);
    void setStretchFlag(bool& flag, bool value);
    void runMainThreadLoop();
    bool transitionAtEnd() const;
    void retireThread();
    void releaseTransitionBitmaps();
    void endTransition();
    bool destroying() const { return !*alive_; }

    VexilscreenHost& host_;
    CaptionRenderer* captionRenderer_ = nullptr;
    FrameComposer composer_;

    Bitmap picture_, bgPicture_;
    TBackgroundMode bgMode_ = TBackgroundMode::bmTiled;
    bool center_ = false, stretch_ = false, stretchFine_ = false, autoSize_ = true;
    std::atomic<int> step_{4}, delay_{30};
    int style_ = 101;
    std::atomic<bool> reverse_{false}, manual_{false};
    bool threaded_ = true;
    TThreadPriority threadPriority_ = TThreadPriority::tpNormal;
    vexil::Color color_ = 0;

    std::atomic<int> progress_{0};
    std::atomic<TransitionState> state_{TransitionState::Idle};
    bool painting_ = false;
    int screenLocks_ = 0;  // frames in progress hold ScreenBitmap; Clear gives up then
    // False from the start of the destructor on; shared with a main-thread run, which
    // notices through it that an event it handled destroyed the component.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    Bitmap screenBitmap_, frameBuffer_, oldScreen_, pictureBitmap_;
    Rect picRect_;
    std::unique_ptr<TAnimateThread> thread_;
    std::unique_ptr<TAnimateThread> retired_;  // ended, joined on the next occasion
};

}  // namespace vexil
