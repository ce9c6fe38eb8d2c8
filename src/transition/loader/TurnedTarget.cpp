/*
 * Maps the caller's target, which speaks of the shown picture, to one in stored coordinates for
 * the decoder, and turns the decoded bitmap back. stored() keeps the caller's target in target_,
 * which finish() reads later, so stored() must run first for a cut to be placed.
 */
#include "transition/loader/TurnedTarget.h"

#include "transition/core/Blit.h"

#include "transition/core/NoBlocking.h"

namespace vexil {

std::optional<PictureTarget> TurnedTarget::stored(Size stored) {
    target_ = shown_ ? shown_(ShownSize(stored, orientation_)) : std::nullopt;
    if (!target_ || orientation_ == kUpright) return target_;
    // A fitted target: the shown size is turned back to a stored size for the decoder, which fits
    // to it and decodes no part.
    if (!target_->cut()) return PictureTarget(ShownSize(target_->size, orientation_));
    const Size shown = ShownSize(stored, orientation_);
    const Rect part = Intersect(target_->part, {0, 0, shown.width, shown.height});
    const Point at = target_->at;
    const Size canvas = target_->size;
    if (part.isEmpty() || at.x < 0 || at.y < 0 || at.x + part.width() > canvas.width ||
        at.y + part.height() > canvas.height ||
        !PictureSizeAcceptable(canvas.width, canvas.height)) {
        // A target every decoder refuses.
        target_.reset();
        // An empty size with a one-pixel part is handed on so that the decoder refuses the read.
        // target_ is cleared, so finish() would only turn the bitmap.
        return PictureTarget(Size{}, {0, 0, 1, 1}, {});
    }
    target_->part = part;
    const Rect storedPart = StoredRect(part, stored, orientation_);
    return PictureTarget({storedPart.width(), storedPart.height()}, storedPart, {});
}

Bitmap TurnedTarget::finish(Bitmap decoded, Color background) const {
    if (orientation_ == kUpright) return decoded;
    TurnBitmap(decoded, orientation_);
    if (!target_ || !target_->cut() ||
        (target_->at == Point{} && target_->size == Size{decoded.width(), decoded.height()}))
        return decoded;
    Bitmap canvas(target_->size.width, target_->size.height, background);
    DrawBitmap(canvas, target_->at.x, target_->at.y, decoded);
    return canvas;
}

}  // namespace vexil
