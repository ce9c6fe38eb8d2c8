/*
 * Prepares a picture for the control, step by step. Sizes are computed in integer arithmetic. Each
 * step that changes the picture builds a new bitmap filled with `color`, draws the picture onto
 * it, and moves it into `picture`; it returns true only in that case. Caption placement is pure
 * arithmetic in CaptionOrigin, and the drawing goes through the renderer the caller passes in.
 */
#include "transition/core/PicturePrep.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/Random.h"
#include "transition/core/Blit.h"
#include "transition/core/CopyPicture.h"

#include "transition/core/NoBlocking.h"

namespace vexil {

Size ScaleToFit(Size picture, Size box) {
    if (picture.width <= 0 || picture.height <= 0 || box.width <= 0 || box.height <= 0)
        return picture;
    // w / W > h / H compared exactly, and h / (w / W) truncated, in integers.
    int64_t w = picture.width, h = picture.height, W = box.width, H = box.height;
    // Products are 64-bit so large sizes cannot overflow. Example: 800x600 into 400x400 gives
    // 320000 > 240000, so it is width-limited: {400, 600*400/800 = 300}. A tie such as 400x200
    // into 200x100 (40000 = 40000) takes the height-limited branch.
    if (w * H > h * W) return {box.width, int(h * W / w)};
    return {int(w * H / h), box.height};
}

Size FittedSize(Size picture, Size box, PictureFit mode) {
    bool larger = picture.width > box.width || picture.height > box.height;
    // Always scales up or down. Shrink scales only when some side exceeds the box. Crop gives the
    // box size only for a larger picture; every other case keeps the picture's size.
    if (mode == PictureFit::Always || (mode == PictureFit::Shrink && larger))
        return ScaleToFit(picture, box);
    if (mode == PictureFit::Crop && larger) return box;
    return picture;
}

bool FitPicture(Bitmap& picture, Size box, PictureFit mode, Color color) {
    Size size{picture.width(), picture.height()};
    // An empty picture or a box with no area leaves the picture untouched.
    if (picture.empty() || box.width <= 0 || box.height <= 0) return false;
    bool larger = size.width > box.width || size.height > box.height;
    if (mode == PictureFit::Crop) {
        if (!larger) return false;
        Bitmap cropped(box.width, box.height, color);
        // Centre the picture: a larger side is cut on both ends, a smaller one bordered.
        DrawBitmap(cropped, (box.width - size.width) / 2, (box.height - size.height) / 2, picture);
        picture = std::move(cropped);
        return true;
    }
    if (mode != PictureFit::Always && !(mode == PictureFit::Shrink && larger)) return false;
    Size fitted = ScaleToFit(size, box);
    // No copy is made when scaling would not change the size.
    if (fitted == size) return false;
    // Truncation can give 0 for a thin picture: 1000x1 into 100x100 is width-limited with height
    // 1*100/1000 = 0, so each side is kept at least 1.
    Bitmap scaled(std::max(fitted.width, 1), std::max(fitted.height, 1), color);
    CopyPicture(scaled, scaled.rect(), picture, picture.rect());
    picture = std::move(scaled);
    return true;
}

bool PlaceOnBackdrop(Bitmap& picture, Size box, bool randomPosition, BackdropFill backdropMode,
                     const Bitmap& backdrop, Color color) {
    int w = picture.width(), h = picture.height();
    // A random position is only used when the picture leaves free room on some side.
    bool random = randomPosition && (w < box.width || h < box.height);
    // With neither a random position nor a backdrop picture there is nothing to add, and the
    // picture stays as it is.
    if ((!random && backdropMode == BackdropFill::Colour) || box.width <= 0 || box.height <= 0)
        return false;
    Bitmap canvas(box.width, box.height, color);
    if (backdropMode == BackdropFill::Tiled) TileBitmap(canvas, backdrop, canvas.rect());
    // With an empty backdrop the Stretched mode leaves the colour fill.
    if (backdropMode == BackdropFill::Stretched && !backdrop.empty())
        CopyPicture(canvas, canvas.rect(), backdrop, backdrop.rect());
    int x, y;
    if (random) {
        // A side that does not fit has no free range; Random gives 0 there.
        x = Random(box.width - w);
        y = Random(box.height - h);
    } else {
        // The offset goes negative for a side larger than the box, so the canvas crops that side
        // equally at both ends.
        x = (box.width - w) / 2;
        y = (box.height - h) / 2;
    }
    DrawBitmap(canvas, x, y, picture);
    picture = std::move(canvas);
    return true;
}

// AtXY clamps both coordinates to at least 0. A coordinate beyond the box, but not one equal to
// its size, is moved so the text ends at the edge. Other places centre the text horizontally
// (never left of 0) and clamp y into [10, H - band]. Example: H = 600, text height 20 (band 30),
// pictureAreaHeight 400 gives top = 100. Below puts y at 510, Above at 70, the control's bottom at
// 570.
Point CaptionOrigin(Size text, Size box, const CaptionLayout& caption) {
    int W = box.width, H = box.height, tw = text.width, th = text.height;
    if (caption.position == CaptionPlace::AtXY) {
        int x = std::max(caption.x, 0), y = std::max(caption.y, 0);
        if (x > W) x = W - tw;
        if (y > H) y = H - th;
        return {x, y};
    }
    int x = std::max((W - tw) / 2, 0);
    int band = th + 10;
    int top = (H - caption.pictureAreaHeight) / 2;
    int y;
    switch (caption.position) {
        case CaptionPlace::BelowPicture:
            y = top + caption.pictureAreaHeight + 10;
            break;
        case CaptionPlace::AbovePicture:
            y = top - band;
            break;
        case CaptionPlace::ControlTop:
            y = 10;
            break;
        default:  // the bottom of the control, and any code without a name
            y = H - band;
            break;
    }
    y = std::max(y, 10);
    // The upper limit is applied last, so in a box shorter than band + 10 it wins over the minimum
    // of 10, and y can be negative.
    y = std::min(y, H - band);
    return {x, y};
}

void DrawCaption(Bitmap& target, const CaptionLayout& caption, CaptionRenderer* renderer) {
    if (!renderer) return;
    Size text = renderer->measure(caption.text, caption.font);
    Point at = CaptionOrigin(text, {target.width(), target.height()}, caption);
    renderer->draw(target, at.x, at.y, caption.text, caption.font);
}

bool BurnCaption(Bitmap& picture, Size box, const CaptionLayout& caption, CaptionRenderer* renderer,
                 Color color) {
    // Without text or a place, the picture stays as it is.
    if (caption.text.empty() || caption.position == CaptionPlace::None || box.width <= 0 ||
        box.height <= 0)
        return false;
    Bitmap canvas(box.width, box.height, color);
    // The picture is centred on a box-sized canvas, so the caption is laid out in box coordinates
    // whatever the picture's size.
    DrawBitmap(canvas, (box.width - picture.width()) / 2, (box.height - picture.height()) / 2,
               picture);
    DrawCaption(canvas, caption, renderer);
    picture = std::move(canvas);
    return true;
}

bool PadToCover(Bitmap& picture, Bitmap& previous, bool useClientRect, Size box,
                BackdropFill backdropMode, Color color) {
    // With a backdrop mode, neither the picture nor `previous` changes.
    if (backdropMode != BackdropFill::Colour) return false;
    Size reference = useClientRect ? box : Size{previous.width(), previous.height()};
    int w = picture.width(), h = picture.height();
    Bitmap bordered;
    // With useClientRect a border is always added. Otherwise one is added only when the reference
    // exceeds the picture on some side. Example: a 100x80 picture with a 120x80 reference gives a
    // 123x83 canvas with the picture at (12, 2).
    if (useClientRect || reference.width > w || reference.height > h) {
        bordered.reset(std::max(w, reference.width) + 3, std::max(h, reference.height) + 3, color);
        DrawBitmap(bordered, (bordered.width() - w) / 2 + 1, (bordered.height() - h) / 2 + 1,
                   picture);
    }
    // `previous` takes the unpadded picture whether or not a border was added, before the padded
    // one replaces it.
    previous = picture;
    if (bordered.empty()) return false;
    picture = std::move(bordered);
    return true;
}

// Which side limits is decided in floating point; the other side is scaled with MulDiv, which
// rounds. Example: source 400x300, target 200x200: 200/300 > 200/400, so the result is 200x150,
// moved down by 25. Equal ratios take the height-limited branch. An empty source gives an empty
// rectangle.
Rect FitRect(const Rect& source, const Rect& target) {
    int tw = target.width(), th = target.height();
    int sw = source.width(), sh = source.height();
    if (sw <= 0 || sh <= 0) return {};
    int width, height;
    if (double(th) / sh > double(tw) / sw) {
        width = tw;
        height = MulDiv(sh, tw, sw);
    } else {
        width = MulDiv(sw, th, sh);
        height = th;
    }
    Rect r{0, 0, width, height};
    return r.translated(target.left + (tw - width) / 2, target.top + (th - height) / 2);
}

}  // namespace vexil
