#include "transition/core/Vexilscreen.h"

#include <algorithm>
#include <utility>

#include "transition/core/Blit.h"
#include "transition/core/CopyPicture.h"
#include "transition/core/PicturePrep.h"
#include "transition/core/VexilscreenHost.h"
#include "transition/loader/PictureLoader.h"

namespace vexil {
namespace {

// The cores' one nested event loop: a transition run on the main thread, without a pacing
// thread, handles events between its frames. It cannot be a timer's ticks instead: without
// a thread, Execute returns only when the transition has ended or was interrupted, and its
// callers count on that.
void handleEventsBetweenFrames(VexilscreenHost& host, int maxWaitMs) {
    host.processEvents(maxWaitMs);
}

}  // namespace
}  // namespace vexil

#include "transition/core/NoBlocking.h"

namespace vexil {

namespace {

// Effect procedures draw by themselves and are shown by the next regular paint.
constexpr int kFirstProcedureStyle = 128;

// Keeps the top-left part of `bitmap` and fills new area with `color`.
void resizeKeeping(Bitmap& bitmap, int width, int height, Color color) {
    if (bitmap.width() == width && bitmap.height() == height) return;
    Bitmap resized(width, height, color);
    DrawBitmap(resized, 0, 0, bitmap);
    bitmap = std::move(resized);
}

// Fills `area` except `hole` (a part of it, possibly empty): the picture is drawn there
// next, so each frame pixel is written once.
void fillAround(Bitmap& bitmap, const Rect& area, const Rect& hole, Color color) {
    if (hole.isEmpty()) {
        bitmap.fillRect(area, color);
        return;
    }
    bitmap.fillRect({area.left, area.top, area.right, hole.top}, color);
    bitmap.fillRect({area.left, hole.bottom, area.right, area.bottom}, color);
    bitmap.fillRect({area.left, hole.top, hole.left, hole.bottom}, color);
    bitmap.fillRect({hole.right, hole.top, area.right, hole.bottom}, color);
}

}  // namespace

TCustomVexilscreen::TCustomVexilscreen(VexilscreenHost& host) : host_(host) {}

TCustomVexilscreen::~TCustomVexilscreen() {
    *alive_ = false;
    if (thread_) {
        if (thread_->InsideCall()) {
            thread_->Abandon();  // destroyed from one of its frames: it ends by itself
        } else {
            thread_->Terminate();
            thread_->WaitFor();
        }
    }
    thread_.reset();
    retired_.reset();
}

// --- Properties --------------------------------------------------------------------

void TCustomVexilscreen::SetPicture(const Bitmap& picture) {
    SetPicture(Bitmap(picture));
}

void TCustomVexilscreen::SetPicture(Bitmap&& picture) {
    picture_ = std::move(picture);
    PictureChanged();
}

void TCustomVexilscreen::PictureChanged() {
    if (destroying()) return;
    if (!picture_.empty() && autoSize_) AdjustClientSize();
    if (OnChange) OnChange(*this);
}

void TCustomVexilscreen::AdjustClientSize() {
    if (picture_.empty() || host_.isAligned()) return;
    host_.setClientSize({picture_.width(), picture_.height()});
}

void TCustomVexilscreen::SetBgPicture(const Bitmap& picture) {
    bgPicture_ = picture;
    BgPictureChanged();
}

void TCustomVexilscreen::BgPictureChanged() {
    if (bgMode_ != TBackgroundMode::bmNone && !painting_) Invalidate();
}

void TCustomVexilscreen::SetBgMode(TBackgroundMode mode) {
    if (mode == bgMode_) return;
    bgMode_ = mode;
    if (!bgPicture_.empty() && !painting_) Invalidate();
}

void TCustomVexilscreen::SetCenter(bool value) {
    if (value == center_) return;
    center_ = value;
    if (!picture_.empty()) CalculatePicRect();
    if (!painting_) Invalidate();
}

void TCustomVexilscreen::SetStretch(bool value) {
    setStretchFlag(stretch_, value);
}

void TCustomVexilscreen::SetStretchFine(bool value) {
    setStretchFlag(stretchFine_, value);
}

void TCustomVexilscreen::setStretchFlag(bool& flag, bool value) {
    if (value == flag) return;
    flag = value;
    if (!screenBitmap_.empty() && !painting_) Invalidate();
}

void TCustomVexilscreen::SetAutoSize(bool value) {
    autoSize_ = value;
    if (autoSize_) AdjustClientSize();
}

void TCustomVexilscreen::SetStep(int value) {
    step_ = std::clamp(value, 1, 100);
}

void TCustomVexilscreen::SetDelay(int ms) {
    delay_ = std::clamp(ms, 0, 65535);
    if (thread_) thread_->Wake();  // the frame it waits for is due at a new time
}

void TCustomVexilscreen::SetStyle(int style) {
    style_ = std::clamp(style, 0, kMaxStyle);
}

void TCustomVexilscreen::SetColor(vexil::Color color) {
    if (color == color_) return;
    color_ = color;
    if (!painting_) Invalidate();
}

void TCustomVexilscreen::SetManual(bool value) {
    if (value == manual_) return;
    manual_ = value;
    if (!Busy()) {
        progress_ = reverse_ ? 100 : 0;
        return;
    }
    // Setting it while running ends the pacing (AnimationComplete then keeps the
    // transition); clearing it resumes from the current progress.
    if (state_ != TransitionState::Stopping)
        state_ = value ? TransitionState::Manual : TransitionState::Running;
    if (value && thread_) thread_->Wake();
    if (!value) Animate();
}

// --- Transition state machine ---------------------------------------------------

void TCustomVexilscreen::Execute() {
    if (Busy() || picture_.empty()) return;
    state_ = manual_ ? TransitionState::Manual : TransitionState::Running;
    try {
        PrepareTransition();
        if (!manual_) Animate();
    } catch (...) {
        releaseTransitionBitmaps();
        state_ = TransitionState::Idle;
        throw;
    }
}

void TCustomVexilscreen::Stop() {
    if (!Busy() || Stopping()) return;
    state_ = TransitionState::Stopping;
    if (thread_) {
        if (thread_->InsideCall()) {
            // Stop from an event of one of the thread's frames: it cannot be waited for.
            thread_->Abandon();
        } else {
            // Its termination handler runs AnimationComplete while we wait.
            thread_->Terminate();
            thread_->WaitFor();
        }
    }
    // The thread's termination handler has ended the transition unless it was abandoned
    // or there was no thread.
    if (state_ == TransitionState::Stopping) AnimationComplete();
    retired_.reset();
}

void TCustomVexilscreen::Clear() {
    if (Busy() || screenBitmap_.empty() || screenLocks_ > 0) return;
    screenBitmap_ = Bitmap();
    composer_.invalidateAll();
    if (!painting_) Invalidate();
}

void TCustomVexilscreen::SetProgress(int value) {
    value = std::clamp(value, 0, 100);
    if (!Busy() || value == progress_) return;
    if (value < progress_ && !painting_) InvalidateArea(screenBitmap_.rect());
    progress_ = value;
    UpdateDisplay();
    if (!destroying() && OnProgress) OnProgress(*this);
}

void TCustomVexilscreen::StepFrame() {
    int step = step_, progress = progress_;
    if (!reverse_)
        SetProgress(progress + step);
    else
        SetProgress(progress < step ? 0 : progress - step);
}

bool TCustomVexilscreen::transitionAtEnd() const {
    return reverse_ ? progress_ == 0 : progress_ == 100;
}

void TCustomVexilscreen::Animate() {
    if (!threaded_) {
        runMainThreadLoop();
        return;
    }
    if (thread_) {
        // Still winding down after Manual was set: it must not finish this transition.
        thread_->Abandon();
        if (!thread_->InsideCall()) thread_->WaitFor();
        retireThread();
    }
    retired_.reset();
    thread_ = std::make_unique<TAnimateThread>(*this, host_, threadPriority_);
}

void TCustomVexilscreen::runMainThreadLoop() {
    std::shared_ptr<bool> alive = alive_;
    bool done = false;
    for (;;) {
        uint64_t t0 = host_.tickCount();
        StepFrame();
        done = transitionAtEnd();
        auto interrupted = [&] { return !*alive || state_ != TransitionState::Running; };
        while (!done && !interrupted()) {
            int64_t left = int64_t(delay_) - int64_t(host_.tickCount() - t0);
            if (left < 0) break;
            handleEventsBetweenFrames(host_, int(std::max<int64_t>(left, 1)));
        }
        if (!*alive) return;  // destroyed by an event handled meanwhile
        if (done || interrupted()) break;
    }
    if (done) AnimationComplete();
}

void TCustomVexilscreen::retireThread() {
    // Called from the thread's own termination handler: it cannot be joined here.
    if (thread_) retired_ = std::move(thread_);
}

void TCustomVexilscreen::AnimationComplete() {
    retireThread();
    const bool stopped = Stopping();
    if (manual_ && !stopped) return;  // Running -> Manual keeps the transition
    endTransition();
    if (!stopped && !destroying() && OnComplete) OnComplete(*this);
}

void TCustomVexilscreen::endTransition() {
    state_ = TransitionState::Idle;
    releaseTransitionBitmaps();
}

void TCustomVexilscreen::releaseTransitionBitmaps() {
    pictureBitmap_ = Bitmap();
    oldScreen_ = Bitmap();
    composer_.invalidateAll();
}

// --- Frames ----------------------------------------------------------------------

void TCustomVexilscreen::PrepareTransition() {
    resizeKeeping(screenBitmap_, picture_.width(), picture_.height(), color_);
    CalculatePicRect();

    Rect area = !stretch_ ? picRect_ : StretchTarget();
    oldScreen_.reset(screenBitmap_.width(), screenBitmap_.height(), color_);
    CopyPicture(oldScreen_, oldScreen_.rect(), frameBuffer_, area);

    pictureBitmap_ = picture_;
    composer_.invalidateAll();
    SetProgress(reverse_ ? 100 : 0);
}

void TCustomVexilscreen::UpdateDisplay() {
    bool hooked = OnBeforeNewFrame || OnAfterNewFrame || (style_ == 0 && OnCustomDraw);
    // Hooks may draw into the screen bitmap, so the composer cannot trust what it
    // restored last time.
    if (hooked) composer_.invalidateAll();
    ++screenLocks_;
    struct Unlock {
        int& locks;
        ~Unlock() { --locks; }
    } unlock{screenLocks_};

    auto invalidate = [this](const Rect& r) { InvalidateArea(r); };
    Rect changed;
    int progress = progress_;
    if (!OnBeforeNewFrame && !(style_ == 0 && OnCustomDraw)) {
        // Nothing runs between restore and effect: let the composer skip restoring the
        // pixels the effect overwrites anyway.
        changed = composer_.composeFrame(oldScreen_, screenBitmap_, pictureBitmap_, style_,
                                         progress, step_, invalidate);
    } else {
        composer_.restore(oldScreen_, screenBitmap_);
        if (OnBeforeNewFrame) OnBeforeNewFrame(*this, pictureBitmap_, screenBitmap_);
        if (style_ == 0 && OnCustomDraw) {
            OnCustomDraw(*this, pictureBitmap_, screenBitmap_);
            changed = screenBitmap_.rect();
        } else {
            changed = composer_.drawEffect(screenBitmap_, pictureBitmap_, style_, progress, step_,
                                           invalidate);
        }
    }
    progress_ = progress;
    InvalidateArea(changed);
    if (OnAfterNewFrame) OnAfterNewFrame(*this, pictureBitmap_, screenBitmap_);
    if (style_ < kFirstProcedureStyle && !painting_) host_.repaintNow();
}

Rect TCustomVexilscreen::ClientRect() const {
    Size client = host_.clientSize();
    return {0, 0, client.width, client.height};
}

Rect TCustomVexilscreen::StretchTarget() const {
    return stretchFine_ ? FitRect(picRect_, ClientRect()) : ClientRect();
}

void TCustomVexilscreen::InvalidateArea(const Rect& area) {
    Rect r = area;
    if (stretch_) {
        Rect t = StretchTarget();
        int pw = picRect_.width(), ph = picRect_.height();
        if (pw <= 0 || ph <= 0) return;
        r = {t.left + MulDiv(area.left, t.width(), pw), t.top + MulDiv(area.top, t.height(), ph),
             t.left + MulDiv(area.right, t.width(), pw),
             t.top + MulDiv(area.bottom, t.height(), ph)};
    } else {
        if (center_) r = r.translated(picRect_.left, picRect_.top);
        r = Intersect(r, picRect_);
    }
    if (!destroying() && !r.isEmpty()) host_.invalidate(r);
}

void TCustomVexilscreen::CalculatePicRect() {
    if (screenBitmap_.empty()) return;
    int w = screenBitmap_.width(), h = screenBitmap_.height();
    picRect_ = {0, 0, w, h};
    if (center_) {
        Size client = host_.clientSize();
        picRect_ = picRect_.translated((client.width - w) / 2, (client.height - h) / 2);
    }
}

// --- Painting --------------------------------------------------------------------

Rect TCustomVexilscreen::Paint(const Rect& dirty) {
    if (painting_ || !host_.isMainThread()) return {};
    painting_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{painting_};

    Size client = host_.clientSize();
    if (frameBuffer_.width() != client.width || frameBuffer_.height() != client.height)
        frameBuffer_.resize(client.width, client.height);
    Rect clip = Intersect(dirty, frameBuffer_.rect());
    if (clip.isEmpty()) return {};
    // Stretched layers are drawn whole, so they are composed over the whole client area.
    bool stretchedBackground = bgMode_ == TBackgroundMode::bmStretched && !bgPicture_.empty();
    if (stretch_ || stretchedBackground) clip = frameBuffer_.rect();
    bool background = !bgPicture_.empty() && bgMode_ != TBackgroundMode::bmNone;
    if (background || stretch_ || screenBitmap_.empty()) {
        frameBuffer_.fillRect(clip, color_);
    } else {
        fillAround(frameBuffer_, clip, Intersect(clip, picRect_), color_);
    }

    if (!bgPicture_.empty()) {
        switch (bgMode_) {
            case TBackgroundMode::bmTiled:
                TileBitmap(frameBuffer_, bgPicture_, clip);
                break;
            case TBackgroundMode::bmStretched:
                CopyPicture(frameBuffer_, frameBuffer_.rect(), bgPicture_, bgPicture_.rect());
                break;
            case TBackgroundMode::bmCentered:
                DrawBitmap(frameBuffer_, (client.width - bgPicture_.width()) / 2,
                           (client.height - bgPicture_.height()) / 2, bgPicture_, clip);
                break;
            case TBackgroundMode::bmNone:
                break;
        }
    }
    if (!screenBitmap_.empty()) {
        if (!stretch_)
            DrawBitmap(frameBuffer_, picRect_.left, picRect_.top, screenBitmap_, clip);
        else
            CopyPicture(frameBuffer_, StretchTarget(), screenBitmap_, screenBitmap_.rect());
    }
    return clip;
}

void TCustomVexilscreen::Invalidate() {
    if (!destroying()) host_.invalidate(ClientRect());
}

void TCustomVexilscreen::Repaint() {
    Invalidate();
    if (!painting_) host_.repaintNow();
}

void TCustomVexilscreen::Resized() {
    CalculatePicRect();
    if (!painting_) Invalidate();
}

void TCustomVexilscreen::MouseEnter() {
    if (OnMouseEnter) OnMouseEnter(*this);
}

void TCustomVexilscreen::MouseLeave() {
    if (OnMouseLeave) OnMouseLeave(*this);
}

// --- Loading -----------------------------------------------------------------------

bool TCustomVexilscreen::LoadPictureFile(const std::string& fileName, Bitmap& picture,
                                         BackdropFill backdrop) const {
    return vexil::LoadPictureFile(fileName, color_, picture,
                                  BackdropTarget(host_.clientSize(), backdrop));
}

void TCustomVexilscreen::LoadPicture(const std::string& fileName) {
    loadAndPrepare(PictureInput::File(fileName));
}

void TCustomVexilscreen::LoadPicture(std::span<const uint8_t> bytes, const std::string& name) {
    loadAndPrepare(PictureInput::Memory(bytes, name));
}

void TCustomVexilscreen::loadAndPrepare(const PictureInput& input) {
    try {
        Size box = host_.clientSize();
        // Only what the preparation and the control can show is decoded.
        FitTarget fit;
        if (PrepareOnLoad)
            fit = ShownPictureTarget({box, FitMode, BackdropMode, RandomPosition,
                                      !CaptionText.empty() && CaptionPosition != CaptionPlace::None,
                                      center_, stretch_});
        Bitmap loaded;
        if (!LoadPictureInput(input, color_, loaded, fit)) return;
        SetPicture(std::move(loaded));
        if (!PrepareOnLoad) return;

        if (FitPicture(picture_, box, FitMode, color_)) PictureChanged();
        PictureArea = picture_.rect();
        if (PlaceOnBackdrop(picture_, box, RandomPosition, BackdropMode, BackdropPicture, color_))
            PictureChanged();
        CaptionLayout caption{CaptionText, CaptionFont, CaptionPosition,
                              CaptionX,    CaptionY,    PictureArea.height()};
        if (BurnCaption(picture_, box, caption, captionRenderer_, color_)) PictureChanged();
        if (PreviousPicture.empty()) PreviousPicture = picture_;
        if (PadToCover(picture_, PreviousPicture, UseClientRect, box, BackdropMode, color_))
            PictureChanged();
    } catch (...) {
        // A picture that cannot be loaded or prepared never stops the show; the
        // next Execute uses whatever Picture holds.
    }
}

}  // namespace vexil
