// Loads one picture the way the image show does on a screen of the given size (shrink
// larger pictures, decoded at a reduced scale where the format allows) and prints the
// loaded size. Run under /usr/bin/time -v or heaptrack to see what one load costs.
//
//   transition_load_peak FILE [WIDTH HEIGHT]   (default 1920 1080; -1 -1 loads unfitted)

#include <cstdio>
#include <cstdlib>
#include <string>

#include "transition/core/Bitmap.h"
#include "transition/core/PicturePrep.h"
#include "transition/loader/PictureLoader.h"

int main(int argc, char** argv) {
    using namespace vexil;
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: %s FILE [WIDTH HEIGHT]\n", argv[0]);
        return 2;
    }
    Size box{1920, 1080};
    if (argc == 4) box = {std::atoi(argv[2]), std::atoi(argv[3])};
    FitTarget fit;
    if (box.width > 0 && box.height > 0)
        fit = [box](Size real) {
            return std::optional<Size>(FittedSize(real, box, PictureFit::Shrink));
        };
    Bitmap picture;
    std::string error;
    if (!LoadPictureFile(argv[1], 0, picture, fit, &error)) {
        std::printf("refused: %s\n", error.c_str());
        return 1;
    }
    if (fit) FitPicture(picture, box, PictureFit::Shrink, 0);
    std::printf("loaded %dx%d\n", picture.width(), picture.height());
    return 0;
}
