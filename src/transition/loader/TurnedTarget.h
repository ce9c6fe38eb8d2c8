#pragma once
// A decode of a picture that is stored turned (see Orientation.h). The caller's target
// speaks of the picture as shown; the decoder works on the stored pixels. This asks the
// caller's target with the shown size, gives the decoder the matching target in stored
// coordinates (a fitted size with its sides swapped, or the stored rectangle of a cut
// part, decoded at its own size), and turns what the decoder made: a fitted picture is
// turned at its fitted size, a cut part is turned and placed where the caller asked. A cut
// equals the part of a whole decode, turned.

#include <optional>
#include <string>

#include "transition/core/Bitmap.h"
#include "transition/loader/Orientation.h"
#include "transition/loader/PictureLoader.h"

namespace vexil {

class TurnedTarget {
  public:
    explicit TurnedTarget(const FitTarget& shown) : shown_(shown) {}

    // Set by the decoder once it has read the picture's orientation.
    void setOrientation(int orientation) { orientation_ = OrientationFrom(orientation); }
    int orientation() const { return orientation_; }

    // What the decoder makes of a picture stored at `stored` size: the caller's own target
    // when the picture is shown as stored.
    std::optional<PictureTarget> stored(Size stored);
    // The same as a target to hand on; valid as long as this object.
    FitTarget storedFit() {
        return [this](Size size) { return stored(size); };
    }

    // The shown picture from the decoder's result.
    Bitmap finish(Bitmap decoded, Color background) const;

  private:
    const FitTarget& shown_;
    int orientation_ = kUpright;
    std::optional<PictureTarget> target_;  // the caller's, in shown coordinates
};

}  // namespace vexil
