// GIF files (first image) through the picture loader, shrunk into a thumbnail box.

#include "PictureChecks.h"
#include "ScratchFile.h"

using namespace vexil;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::LoadFittedAndCheck(fuzz::WriteScratchFile("input.gif", data, size));
    return 0;
}
