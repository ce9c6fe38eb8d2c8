// HEIC and AVIF files through the picture loader: from a file as the slideshow reads one,
// shrunk and cropped as the thumbnails and crop mode do, and from memory as a scrambled
// picture is shown.

#include "PictureChecks.h"
#include "ScratchFile.h"

using namespace vexil;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string path = fuzz::WriteScratchFile("input.heic", data, size);
    Bitmap picture;
    std::string error;
    if (LoadPictureFile(path, fuzz::kFuzzBackground, picture, {}, &error))
        fuzz::Require(!picture.empty(), "loaded picture is empty");
    fuzz::LoadFittedAndCheck(path);
    Bitmap fromMemory;
    if (LoadPictureData({data, size}, "input.avif", fuzz::kFuzzBackground, fromMemory))
        fuzz::Require(fromMemory == picture, "memory and file loads differ");
    return 0;
}
