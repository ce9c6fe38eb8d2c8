#pragma once
// How a picture's stored pixels are turned to be shown: the orientation values of EXIF
// and TIFF. 1 is as stored; 2 mirrored left to right; 3 turned half round; 4 mirrored top
// to bottom; 5 mirrored along the diagonal (rows become columns); 6 turned a quarter
// clockwise; 7 mirrored along the other diagonal; 8 turned a quarter anticlockwise.
// Values 5 to 8 swap the picture's width and height.

#include "transition/core/Bitmap.h"
#include "transition/core/Geometry.h"
#include "transition/core/Size.h"

namespace vexil {

constexpr int kUpright = 1;

// The orientation a stored value means; anything outside 1..8 is shown as stored.
int OrientationFrom(long value);

bool SwapsSides(int orientation);

// The size of a picture stored at `stored` once it is turned.
Size ShownSize(Size stored, int orientation);

// Where the `shown` rectangle of the turned picture lies in the stored one.
Rect StoredRect(Rect shown, Size stored, int orientation);

// Turns a stored picture into the shown one. Mirrors and the half turn work in place;
// the quarter turns make one new bitmap of the same size.
void TurnBitmap(Bitmap& picture, int orientation);

}  // namespace vexil
