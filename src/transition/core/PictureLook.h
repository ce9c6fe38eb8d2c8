#pragma once
// The codes that say how a picture is prepared for the control. They are stored bytes
// of the settings file: a code without a name here is still valid and means what the
// preparation steps do for "anything else" (the picture left as it is, no backdrop, the
// caption at the bottom of the control).

#include <cstdint>

namespace vexil {

// How a picture is fitted to the control.
enum class PictureFit : uint8_t {
    Shrink = 0,  // shrink a larger picture to fit
    Crop = 1,    // actual size, a larger picture cropped to the control
    Always = 2,  // always scale to fit
};

// What fills the control around the picture.
enum class BackdropFill : uint8_t {
    Colour = 0,     // the background colour
    Tiled = 1,      // the backdrop picture tiled
    Stretched = 2,  // the backdrop picture stretched over the control
};

// Where the caption goes.
enum class CaptionPlace : uint8_t {
    None = 0,
    BelowPicture = 1,
    AbovePicture = 2,
    ControlBottom = 3,
    ControlTop = 4,
    AtXY = 5,  // at the caption's own (x, y)
};

}  // namespace vexil
