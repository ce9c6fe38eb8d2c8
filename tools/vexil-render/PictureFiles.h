#pragma once
// Picture files of vexil-render: any picture the saver reads, through the saver's own
// loaders (stretched to the frame size); PNG, BMP or binary PPM (P6) as output, chosen by
// extension and written by QImage.

#include <string>

#include "transition/core/Bitmap.h"

namespace vexil::render {

// Reads `path` into `out`, stretched to width x height when both are positive;
// transparent parts are black. Needs a QGuiApplication.
bool ReadPictureFile(const std::string& path, int width, int height, Bitmap& out,
                     std::string& error);

// Whether the extension names an output format.
bool IsOutputFile(const std::string& path);

// Writes through a temporary file renamed into place, so a failed write never leaves a
// half-written picture under the target name.
bool WritePictureFile(const std::string& path, const Bitmap& bitmap, std::string& error);

}  // namespace vexil::render
