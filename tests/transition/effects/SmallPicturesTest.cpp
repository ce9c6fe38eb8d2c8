// Every effect on pictures so small that the step width, the extents or a pitch derived
// from them is 0, and on an ordinary one: each frame ends (no division by zero, no
// endless loop), stays inside the bitmap, and the region effects show only old or new
// pixels. Also every style through the vexil-render tool.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Frames.h"

namespace vexil {
namespace {

using testing::kNew;
using testing::kOld;

TEST(SmallPictures, EveryEffectDrawsAFrame) {
    const std::pair<int, int> sizes[] = {{1, 1}, {2, 2}, {1, 40}, {40, 1}, {3, 200}, {160, 120}};
    EffectScratch scratch;
    for (auto [w, h] : sizes) {
        const Bitmap picture(w, h, kNew);
        for (int style = 0; style <= kEffectCount; ++style)
            for (int step : {1, 4, 100})
                for (int p : {1, 50, 99}) {
                    Bitmap screen(w, h, kOld);
                    int progress = p;
                    EffectFrame(screen, picture, style, progress, step, {}, scratch);
                    ASSERT_EQ(screen.width(), w);
                    ASSERT_EQ(screen.height(), h);
                    if (style == 0 || EffectByNumber(style).Kind != EffectKind::Region) continue;
                    for (int y = 0; y < h; ++y)
                        for (int x = 0; x < w; ++x) {
                            Color c = screen.pixel(x, y);
                            ASSERT_TRUE(c == kOld || c == kNew)
                                << "effect " << style << " on " << w << "x" << h << " at " << p;
                        }
                }
    }
}

// A huge Step makes S wider than the picture, so W div S and H div S are 0.
TEST(SmallPictures, StepWiderThanThePicture) {
    for (int style : {136, 137, 142, 145, 146, 147, 148}) {
        testing::Mask m = testing::FrameMask(style, 50, 80, 60, 100);
        EXPECT_LE(m.count(), 80 * 60) << style;
    }
}

const std::string kTool = std::string(VEXIL_BINARY_DIR) + "/tools/vexil-render/vexil-render";

TEST(RenderTool, EveryStyleRenders) {
    if (!std::filesystem::exists(kTool)) GTEST_SKIP() << "vexil-render not built";
    const auto out = std::filesystem::temp_directory_path() /
                     ("vexil-effects2-" + std::to_string(::getpid()) + ".ppm");
    const size_t size = std::string("P6\n64 48\n255\n").size() + 64 * 48 * 3;
    for (int style = 0; style <= kEffectCount; ++style) {
        std::filesystem::remove(out);
        const std::string cmd =
            kTool + " --style " + std::to_string(style) +
            " --progress 40 --size 64x48 --seed 3 --old '#102030' --new '#A0B0C0'" + " --out " +
            out.string() + " 2>/dev/null";
        const int status = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << style;
        ASSERT_EQ(std::filesystem::file_size(out), size) << style;
    }
    std::filesystem::remove(out);
}

}  // namespace
}  // namespace vexil
