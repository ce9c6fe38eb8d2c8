// Loads one picture the way the image show does on a screen of the given size and prints
// the loaded size. Run under /usr/bin/time -v or heaptrack to see what one load costs.
//
//   transition_load_peak FILE [WIDTH HEIGHT [USE]]   (default 1920 1080 shrink)
//
// USE is how the show uses the picture: "shrink" (larger pictures shrunk to fit, decoded
// at a reduced scale where the format allows), "crop" (cut to the screen), "own" (left at
// its size, centred), "tiled" or "stretched" (a backdrop), or "whole" (no target at all,
// as a load for no control).

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "transition/core/Bitmap.h"
#include "transition/core/PicturePrep.h"
#include "transition/loader/PictureLoader.h"

int main(int argc, char** argv) {
    using namespace vexil;
    if (argc != 2 && argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: %s FILE [WIDTH HEIGHT [USE]]\n", argv[0]);
        return 2;
    }
    Size box{1920, 1080};
    if (argc >= 4) box = {std::atoi(argv[2]), std::atoi(argv[3])};
    std::string use = argc == 5 ? argv[4] : "shrink";
    if (box.width <= 0 || box.height <= 0) use = "whole";
    FitTarget fit;
    if (use == "shrink")
        fit = ShownPictureTarget({box, PictureFit::Shrink});
    else if (use == "crop")
        fit = ShownPictureTarget({box, PictureFit::Crop});
    else if (use == "own")
        fit = ShownPictureTarget({box, PictureFit(3)});
    else if (use == "tiled")
        fit = BackdropTarget(box, BackdropFill::Tiled);
    else if (use == "stretched")
        fit = BackdropTarget(box, BackdropFill::Stretched);
    else if (use != "whole") {
        std::fprintf(stderr, "unknown use %s\n", use.c_str());
        return 2;
    }
    Bitmap picture;
    std::string error;
    if (!LoadPictureFile(argv[1], 0, picture, fit, &error)) {
        std::printf("refused: %s\n", error.c_str());
        return 1;
    }
    if (use == "shrink" || use == "crop") FitPicture(picture, box, PictureFit(use == "crop"), 0);
    std::printf("loaded %dx%d\n", picture.width(), picture.height());
    return 0;
}
