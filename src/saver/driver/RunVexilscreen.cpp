/*
 * Runs the picture show against the ShowDisplay and ShowTimer interfaces. The constructor applies
 * the settings and arms a short first tick. Each tick stops the timer, sets the regular interval,
 * loads the next picture and starts a transition, and TransitionComplete turns the timer back on.
 * The settings record is read again through settings() at each step. Exceptions in the
 * constructor, NextPicture and StartTransition are caught and dropped, so a failing picture or
 * setting leaves the show running with what it already has.
 */
#include "saver/driver/RunVexilscreen.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "app/Scramble.h"
#include "platform/IniFile.h"
#include "platform/Text.h"
#include "saver/driver/ShowChoices.h"
#include "transition/loader/PictureLoader.h"

#include "transition/core/NoBlocking.h"

namespace vexil {

namespace fs = std::filesystem;

namespace {

// An empty path counts as no file, and a filesystem error is reported through the error code as
// false instead of being thrown.
bool isFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

}  // namespace

TRunVexilscreen::TRunVexilscreen(ShowDisplay& display, ShowTimer& timer,
                                 ShowEnvironment environment, ShowFlags flags)
    : display_(display), timer_(timer), env_(std::move(environment)), flags_(flags) {
    // Whatever fails here, the show is left as far as it was built.
    try {
        // The timer below is armed even when this throws part way through.
        ApplySettings();
    } catch (const std::exception&) {
    }
    timer_.SetInterval(kFirstTickMs);
    timer_.SetEnabled(true);
}

void TRunVexilscreen::ApplySettings() {
    const TSaverSetting& s = settings();
    if (env_.useMediaPlayerForMp3) env_.useMediaPlayerForMp3(s.MediaPlayerMp3 != 0);

    ShowLook look;
    look.fitMode = PictureFit(s.ImageSize);
    look.color = s.BackgroundColor;
    if (auto speed = SpeedFor(s.EffectSpeed2)) {
        look.step = speed->step;
        look.delay = speed->delay;
    }
    look.captionPosition = CaptionPlace(s.Position);
    look.captionX = s.X;
    look.captionY = s.Y;
    look.captionFont =
        FontSpec{s.FontName,        s.FontSize,           s.FontColor,         s.FontBold != 0,
                 s.FontItalic != 0, s.FontUnderline != 0, s.FontStrikeout != 0};
    look.transparentFrame = s.TransparentMode != 0;
    look.transparentColor = s.TransparentModeColor;
    look.useClientRect = flags_.PreviewMode;
    display_.ApplyLook(look);

    // Preview always uses the colour backdrop. A backdrop picture also needs colour mode off and
    // an existing file.
    BackdropFill backdrop = BackdropFill::Colour;
    if (!flags_.PreviewMode && !s.Back_Mode_UseColor && isFile(s.Back_Image_Filename))
        backdrop = s.Back_Image_UseTiled ? BackdropFill::Tiled : BackdropFill::Stretched;
    // When the picture cannot be loaded, the plain colour is set explicitly.
    if (backdrop == BackdropFill::Colour || !display_.SetBackdrop(backdrop, s.Back_Image_Filename))
        display_.SetBackdrop(BackdropFill::Colour, {});
}

// Example: an ImageInterval of 0 or -3 gives 1000 ms, and 5 gives 5000 ms. The cap gives
// 2,000,000,000 ms, which is below INT_MAX (2,147,483,647).
int TRunVexilscreen::IntervalMs() const {
    // Below one second the timer would never fire and the show would stop; the cap keeps
    // the product inside an int.
    return std::clamp(settings().ImageInterval, 1, 2'000'000) * 1000;
}

// With the timer off, no tick arrives during the transition, and the interval set here replaces
// the 100 ms first tick.
void TRunVexilscreen::TimerTick() {
    timer_.SetEnabled(false);
    timer_.SetInterval(IntervalMs());
    NextPicture();
    StartTransition();
}

void TRunVexilscreen::TransitionComplete() {
    timer_.SetEnabled(true);
}

bool TRunVexilscreen::SplashPending() {
    TSaverSetting& s = settings();
    return firstShow_ && s.ShowSplash && ResolveItem(s.SplashImage, env_.folders);
}

void TRunVexilscreen::NextPicture() {
    try {
        // Demo mode alternates: after "T1.JPG" comes "t2.jpg", and after anything else comes
        // "t1.jpg". If ResolveItem rejects the sample, currentFile_ keeps its old value.
        if (flags_.DemoMode) {
            std::string sample =
                ToLowerAscii(ItemFileName(currentFile_)) != "t1.jpg" ? "t1.jpg" : "t2.jpg";
            if (ResolveItem(sample, env_.folders)) currentFile_ = sample;
        } else if (SplashPending()) {
            // The splash skips the caption and leaves currentIndex_ unchanged, so the list's order
            // is not advanced by it.
            display_.LoadPicture(settings().SplashImage);
            return;
        } else {
            chooseNextFile();
        }
        loadCurrentFile();
    } catch (const std::exception&) {
    }
}

void TRunVexilscreen::chooseNextFile() {
    const auto& pictures = settings().Pictures;
    // With an empty list the previous file stays. StartTransition returns early for an empty list
    // outside demo mode.
    if (pictures.empty()) return;
    // Example: in order with three pictures, index 2 wraps to 0, and the starting -1 also gives 0.
    currentIndex_ = NextPictureIndex(settings().ImageSequence, currentIndex_,
                                     static_cast<int>(pictures.size()));
    currentFile_ = pictures[currentIndex_];
}

void TRunVexilscreen::loadCurrentFile() {
    // A picture that has gone is skipped; the display keeps the previous one.
    if (!isFile(currentFile_)) return;
    UpdateCaption();
    if (env_.createdSaver && settings().ImageEncrypt)
        LoadScrambledPicture(currentFile_);
    else
        display_.LoadPicture(currentFile_);
}

void TRunVexilscreen::UpdateCaption() {
    const TSaverSetting& s = settings();
    std::string caption;
    // The "captions" entry keyed by the file name wins over the name's stem: with no entry,
    // "Beach.jpg" becomes "Beach". An empty caption is still set, so that it clears the previous
    // one.
    if (!s.ForceHide && s.Position != 0 && !flags_.PreviewMode) {
        const std::string name = ItemFileName(currentFile_);
        std::optional<std::string> stored;
        if (env_.settingsFile) stored = env_.settingsFile->readRaw("captions", name);
        caption = stored ? *stored : fs::path(name).stem().string();
    }
    display_.SetCaptionText(caption);
    if (!caption.empty()) display_.Repaint();
}

int TRunVexilscreen::chooseEffect() const {
    if (flags_.DemoMode) return flags_.FixedEffect;
    const TSaverSetting& s = settings();
    // An own entry whose list holds no effect in 1..150 yields 0 (no transition) and does not fall
    // back to the global set.
    if (!flags_.GlobalEffectsOnly && env_.settingsFile) {
        if (auto own = env_.settingsFile->readRaw("effects", EffectKey(currentFile_)))
            return ChooseEffect(ParseEffectList(*own));
    }
    return ChooseEffect(s.useeffects);
}

void TRunVexilscreen::StartTransition() {
    if (!flags_.DemoMode && settings().Pictures.empty()) return;
    try {
        // A transition still running is stopped before the next one is set up.
        if (display_.Busy()) display_.Stop();
        // This is checked again in the same tick while firstShow_ is still true, so it agrees with
        // the choice NextPicture made.
        if (SplashPending()) {
            display_.Clear();
            display_.Repaint();
            display_.SetStyle(0);
            display_.SetReverse(false);
        } else {
            const int effect = chooseEffect();
            display_.SetRandomPosition(settings().RandomPosition != 0);
            display_.SetStyle(effect);
            if (settings().ClearOldImage) {
                display_.Clear();
                display_.Repaint();
            }
        }
        display_.Execute();
        // Nothing to show (no picture could be loaded yet): no transition will complete
        // and re-arm the timer, so re-arm it here and try the next picture next time.
        if (!display_.Busy() && !timer_.Enabled()) timer_.SetEnabled(true);
    } catch (const std::exception&) {
    }
    // This is cleared even after an exception, so the splash is tried in the first tick only.
    firstShow_ = false;
}

void TRunVexilscreen::LoadScrambledPicture(const std::string& path) {
    // Unscrambled in memory only: the clear picture never reaches the disk.
    const std::string name = fs::path(path).filename().string();
    // The size cap and the check of the first bytes against the name's picture type are handed to
    // ReadScrambledFile. When no bytes come back, nothing is loaded and the display keeps its
    // previous picture.
    std::optional<std::vector<uint8_t>> bytes = ReadScrambledFile(
        path, kMaxScrambledPictureBytes,
        [&](std::span<const uint8_t> head) { return PictureHeaderPlausible(head, name); });
    if (bytes) display_.LoadPictureData(*bytes, name);
}

}  // namespace vexil
