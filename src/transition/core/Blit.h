#pragma once
// Clipped bitmap drawing for composing the control's image a rectangle at a time:
// plain copies and tiling, each limited to a clip rectangle of the destination.
// (Stretched copies are CopyPicture's.)

#include "transition/core/Bitmap.h"
#include "transition/core/Geometry.h"

namespace vexil {

// Copies `src` with its top-left corner at (x, y) of `dst`.
void DrawBitmap(Bitmap& dst, int x, int y, const Bitmap& src, const Rect& clip);
inline void DrawBitmap(Bitmap& dst, int x, int y, const Bitmap& src) {
    DrawBitmap(dst, x, y, src, dst.rect());
}

// Repeats `tile` from the destination's top-left corner over the clip rectangle.
void TileBitmap(Bitmap& dst, const Bitmap& tile, const Rect& clip);

}  // namespace vexil
