#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "TestPictures.h"
#include "platform/Random.h"
#include "transition/core/FrameComposer.h"
#include "transition/effects/Effect.h"

namespace vexil {
namespace {

using testing::Patterned;

Bitmap noisy(int w, int h, uint32_t seed) {
    std::mt19937 rng(seed);
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.setPixel(x, y, rng() & 0xFFFFFF);
    return b;
}

// What a frame must be: the old screen with the effect drawn on it from scratch.
Bitmap freshFrame(const Bitmap& old, const Bitmap& picture, int style, int progress, int step,
                  Rect& changed) {
    Bitmap screen = old;
    EffectScratch scratch;
    changed = EffectFrame(screen, picture, style, progress, step, {}, scratch);
    return screen;
}

// The composer restores only what the previous frame wrote (and, composing in one step,
// not what the new frame covers); a long random walk over effects, progress values
// (forwards and back) and a change of old screen must give exactly the frames composed
// from scratch.
TEST(FrameComposer, RestoringOnlyStalePixelsGivesFreshFrames) {
    const int w = 37, h = 29;
    Bitmap old = noisy(w, h, 1), picture = Patterned(w, h), screen;
    FrameComposer composer;
    std::mt19937 rng(7);
    for (int i = 0; i < 600; ++i) {
        if (i == 300) {  // a new transition starts from a different old screen
            old = noisy(w, h, 2);
            composer.invalidateAll();
        }
        int style = int(rng() % 151);
        int progress = int(rng() % 101);
        int step = 1 + int(rng() % 10);
        int p = progress;
        Rect changed, freshChanged;
        RandomSeed(uint32_t(i));
        if (rng() & 1) {  // the fused form, which skips restoring covered pixels
            changed = composer.composeFrame(old, screen, picture, style, p, step);
        } else {
            composer.restore(old, screen);
            ASSERT_EQ(screen, old) << "frame " << i;
            changed = composer.drawEffect(screen, picture, style, p, step);
        }
        RandomSeed(uint32_t(i));  // random effects draw the same pattern again
        Bitmap fresh = freshFrame(old, picture, style, progress, step, freshChanged);
        EXPECT_EQ(changed, freshChanged) << "frame " << i;
        ASSERT_EQ(screen, fresh) << "frame " << i << " effect " << style << " P " << progress;
    }
}

// Effects that write every pixel read the old screen where the composer keeps it
// instead of from a restored screen; their frames, consecutive ones included, must equal
// those drawn in place, in both orientations and with odd sizes (the squeezes round).
TEST(FrameComposer, WholeFrameEffectsReadingTheOldScreenMatchInPlaceFrames) {
    for (auto [w, h] : {std::pair{41, 23}, std::pair{23, 41}}) {
        const Bitmap old = noisy(w, h, 3), picture = Patterned(w, h);
        for (int style = 1; style <= kEffectCount; ++style) {
            if (!EffectByNumber(style).blendsWholeFrame) continue;
            FrameComposer composer;
            Bitmap screen;
            for (int progress : {1, 3, 37, 50, 51, 99, 100, 0, 64}) {
                int p = progress;
                Rect changed, freshChanged;
                composer.composeFrame(old, screen, picture, style, p, 3);
                Bitmap fresh = freshFrame(old, picture, style, progress, 3, freshChanged);
                ASSERT_EQ(screen, fresh)
                    << w << "x" << h << " effect " << style << " P " << progress;
            }
        }
    }
}

TEST(FrameComposer, RestoreResizesTheScreenAndStyleZeroEndsAtOnce) {
    Bitmap old(12, 9, MakeColor(1, 2, 3)), picture = Patterned(12, 9), screen(3, 3);
    FrameComposer composer;
    composer.restore(old, screen);
    EXPECT_EQ(screen, old);
    int progress = 4;
    std::vector<Rect> invalidated;
    Rect changed = composer.drawEffect(screen, picture, 0, progress, 4,
                                       [&](const Rect& r) { invalidated.push_back(r); });
    EXPECT_EQ(screen, picture);
    EXPECT_EQ(progress, 100);
    EXPECT_EQ(changed, picture.rect());
    EXPECT_TRUE(invalidated.empty());
    // Two frames drawn without a restore between them are both undone by the next one.
    progress = 30;
    composer.restore(old, screen);
    composer.drawEffect(screen, picture, 5, progress, 4);
    progress = 60;
    composer.drawEffect(screen, picture, 6, progress, 4);
    composer.restore(old, screen);
    EXPECT_EQ(screen, old);
}

}  // namespace
}  // namespace vexil
