// JPEG files through the picture loader: a full decode as the slideshow does it, then a
// shrinking load, which takes the decoder's reduced-scale path for larger pictures.

#include "PictureChecks.h"
#include "ScratchFile.h"

using namespace vexil;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string path = fuzz::WriteScratchFile("input.jpg", data, size);
    Bitmap picture;
    std::string error;
    if (LoadPictureFile(path, fuzz::kFuzzBackground, picture, {}, &error))
        fuzz::Require(!picture.empty(), "loaded picture is empty");
    fuzz::LoadFittedAndCheck(path);
    return 0;
}
