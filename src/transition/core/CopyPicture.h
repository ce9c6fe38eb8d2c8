#pragma once
// Rectangle copies between 24-bit bitmaps: the stretched block copy of the effects.
//
// CopyPicture copies the source rectangle onto the destination rectangle, stretching or
// shrinking by nearest neighbour (each destination pixel takes the source pixel under
// its centre). The scale comes from the full rectangles even when they reach outside
// the bitmaps; only destination pixels inside `dst` whose source pixel lies inside
// `src` are written. A rectangle with right < left (or bottom < top) is read with its
// edges swapped and, when exactly one of the two rectangles is swapped on an axis, the
// picture is mirrored on that axis. A same-size copy is one memcpy per row.

#include "transition/core/Bitmap.h"
#include "transition/core/Geometry.h"

namespace vexil {

void CopyPicture(Bitmap& dst, const Rect& dstRect, const Bitmap& src, const Rect& srcRect);

// The mirrored strip of the Unroll effects: `srcRect` is first clipped to `src`, then
// copied mirrored onto `dstRect` widened by one pixel on each side across the mirror
// axis (left - 1 .. right + 1, or top - 1 .. bottom + 1).
void MirrorCopy(Bitmap& dst, const Rect& dstRect, const Bitmap& src, const Rect& srcRect,
                bool horizontal);

// The rectangle of `dst` that the copy with the same arguments writes (every pixel of it).
Rect CopyPictureArea(const Bitmap& dst, const Rect& dstRect, const Bitmap& src,
                     const Rect& srcRect);
Rect MirrorCopyArea(const Bitmap& dst, const Rect& dstRect, const Bitmap& src, const Rect& srcRect,
                    bool horizontal);

// The whole of `src` at (0, 0) of `dst`.
void CopyWhole(Bitmap& dst, const Bitmap& src);

}  // namespace vexil
