#pragma once
// The command line of vexil-render.

#include <optional>
#include <string>
#include <vector>

#include "transition/core/Bitmap.h"

namespace vexil::render {

// A picture given as a file name or as a solid colour "#RRGGBB".
struct PictureSource {
    std::string file;
    std::optional<Color> color;
};

struct RenderOptions {
    bool list = false;
    int style = -1;
    int progress = -1;
    int step = 4;
    int width = 0, height = 0;  // 0: the size of the --new (else --old) file
    PictureSource oldScreen{{}, MakeColor(0, 0, 0)};
    PictureSource newPicture{{}, MakeColor(255, 255, 255)};
    uint32_t seed = 0;
    std::string out;
    int times = 0;  // --time N
};

extern const char* const kUsage;

// Parses argv[1..]; on a bad command line returns nothing and sets `error`.
std::optional<RenderOptions> ParseRenderOptions(const std::vector<std::string>& args,
                                                std::string& error);

}  // namespace vexil::render
