#pragma once
// Bitmap-to-bitmap drawing used to prepare pictures and compose the control's image:
// plain copies, nearest-neighbour stretches and tiling, each limited to a clip
// rectangle of the destination. Rectangles may reach outside either bitmap; pixels
// whose source lies outside the source bitmap are left untouched.

#include "transition/core/Bitmap.h"
#include "transition/core/Geometry.h"

namespace vexil {

// Copies `src` with its top-left corner at (x, y) of `dst`.
void DrawBitmap(Bitmap& dst, int x, int y, const Bitmap& src, const Rect& clip);
inline void DrawBitmap(Bitmap& dst, int x, int y, const Bitmap& src) {
    DrawBitmap(dst, x, y, src, dst.rect());
}

// Copies `srcRect` of `src` onto `dstRect` of `dst`, scaling to the destination size.
// The scale comes from the full rectangles, so a clipped draw shows the same pixels as
// the matching part of an unclipped one.
void StretchBitmap(Bitmap& dst, const Rect& dstRect, const Bitmap& src, const Rect& srcRect,
                   const Rect& clip);
inline void StretchBitmap(Bitmap& dst, const Rect& dstRect, const Bitmap& src) {
    StretchBitmap(dst, dstRect, src, src.rect(), dst.rect());
}

// Repeats `tile` from the destination's top-left corner over the clip rectangle.
void TileBitmap(Bitmap& dst, const Bitmap& tile, const Rect& clip);

}  // namespace vexil
