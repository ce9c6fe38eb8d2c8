#pragma once
// What the image show drives: the transition display component and the show's timer,
// seen through small interfaces so that the show's rules run without any toolkit. The Qt
// show (VexilscreenShow) implements them on the real widget and a QTimer.
//
// Threading: main thread only.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "transition/core/Caption.h"
#include "transition/core/PictureLook.h"

namespace vexil {

// How the component prepares and paints pictures; applied as one block.
struct ShowLook {
    PictureFit fitMode = PictureFit::Shrink;
    uint32_t color = 0;              // background, 0x00BBGGRR
    std::optional<int> step, delay;  // unset: keep the component's speed
    CaptionPlace captionPosition = CaptionPlace::None;
    int captionX = 0, captionY = 0;
    FontSpec captionFont;
    bool transparentFrame = false;
    uint32_t transparentColor = 0;
    bool useClientRect = false;  // pad every picture to the client area (previews)
};

class ShowDisplay {
  public:
    virtual ~ShowDisplay() = default;
    virtual void ApplyLook(const ShowLook& look) = 0;
    // Backdrop: the plain colour, or the picture from `file` tiled or stretched. Returns
    // false (and keeps the plain colour) when the picture cannot be loaded.
    virtual bool SetBackdrop(BackdropFill mode, const std::string& file) = 0;
    virtual void SetCaptionText(const std::string& text) = 0;
    virtual void LoadPicture(const std::string& file) = 0;
    // The same for a picture held in memory; `name` gives its type by extension.
    virtual void LoadPictureData(std::span<const uint8_t> bytes, const std::string& name) = 0;
    virtual bool Busy() const = 0;
    virtual void Stop() = 0;
    virtual void Clear() = 0;
    virtual void Repaint() = 0;
    virtual void SetRandomPosition(bool value) = 0;
    virtual void SetStyle(int effect) = 0;
    virtual void SetReverse(bool value) = 0;
    // Starts the transition to the loaded picture; does nothing while busy or without a
    // picture. The end is reported to TRunVexilscreen::TransitionComplete.
    virtual void Execute() = 0;
};

class ShowTimer {
  public:
    virtual ~ShowTimer() = default;
    virtual void SetInterval(int ms) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;
};

}  // namespace vexil
