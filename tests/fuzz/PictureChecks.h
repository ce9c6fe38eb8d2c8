#pragma once
// What every picture harness checks beyond "no crash": the loaders keep their contract
// on any input.

#include <string>

#include "Contract.h"
#include "transition/loader/PictureLoader.h"

namespace vexil::fuzz {

inline constexpr Color kFuzzBackground = MakeColor(10, 20, 30);

// Loads `path` as the thumbnails do (shrunk into a small box) and checks the result: a
// loaded picture fits the box, a failed load leaves the target as it was.
inline void LoadFittedAndCheck(const std::string& path) {
    constexpr int kBoxWidth = 64, kBoxHeight = 48;
    Bitmap target(1, 1, kFuzzBackground);
    if (LoadFittedBitmap(target, path, kBoxWidth, kBoxHeight, kFuzzBackground)) {
        Require(!target.empty(), "loaded picture is empty");
        Require(target.width() <= kBoxWidth && target.height() <= kBoxHeight,
                "fitted picture larger than its box");
    } else {
        Require(target.width() == 1 && target.height() == 1, "failed load changed the target");
    }
    // Crop mode: only the part inside the box is decoded (rows skipped, block columns
    // cropped, a clip rectangle), on any input.
    Bitmap cropped;
    if (LoadPictureFile(path, kFuzzBackground, cropped,
                        ShownPictureTarget({{kBoxWidth, kBoxHeight}, PictureFit::Crop})))
        Require(!cropped.empty(), "cropped picture is empty");
}

}  // namespace vexil::fuzz
