#pragma once
// The preparation steps a picture goes through before it is shown: fit or crop it to
// the control, place it on a backdrop or at a random position, burn in a caption and
// pad it so that it covers the previous picture. Each step works in place on the
// picture and returns whether it replaced it. `box` is the control's client size.

#include <string>

#include "transition/core/Bitmap.h"
#include "transition/core/Caption.h"
#include "transition/core/Geometry.h"
#include "transition/core/PictureLook.h"
#include "transition/core/Size.h"

namespace vexil {

// Proportional shrink (or growth) of `picture` into `box`: width-limited when
// w / W > h / H, else height-limited (ties included), the other side truncated.
Size ScaleToFit(Size picture, Size box);

// The size FitPicture gives `picture` for a fit mode.
Size FittedSize(Size picture, Size box, PictureFit mode);

bool FitPicture(Bitmap& picture, Size box, PictureFit mode, Color color);

bool PlaceOnBackdrop(Bitmap& picture, Size box, bool randomPosition, BackdropFill backdropMode,
                     const Bitmap& backdrop, Color color);

struct CaptionLayout {
    std::string text;
    FontSpec font;
    CaptionPlace position = CaptionPlace::None;
    int x = 0, y = 0;
    int pictureAreaHeight = 0;
};

// Top-left corner of a caption of size `text` in a `box` sized bitmap.
Point CaptionOrigin(Size text, Size box, const CaptionLayout& caption);

// Draws the caption on `target` (a `box` sized bitmap). Without a renderer nothing is drawn.
void DrawCaption(Bitmap& target, const CaptionLayout& caption, CaptionRenderer* renderer);

bool BurnCaption(Bitmap& picture, Size box, const CaptionLayout& caption, CaptionRenderer* renderer,
                 Color color);

// Pads the picture with a border of `color` so that it is larger than `previous` (or the
// client area with useClientRect) in both directions, then makes `previous` a copy of
// the unpadded picture. Does nothing with a backdrop.
bool PadToCover(Bitmap& picture, Bitmap& previous, bool useClientRect, Size box,
                BackdropFill backdropMode, Color color);

// Proportional fit of `source` centred in `target`.
Rect FitRect(const Rect& source, const Rect& target);

}  // namespace vexil
