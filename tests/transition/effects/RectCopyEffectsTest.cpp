// Effects 1..57 against the pairs of their definition: each frame is compared pixel by
// pixel with a slow reference copy of those pairs, on small pictures whose pixels name
// their coordinates.
#include <gtest/gtest.h>

#include <vector>

#include "TestPictures.h"
#include "transition/effects/Effect.h"

namespace vexil {
namespace {

using testing::kOldColor;
using testing::Patterned;

// One copy of the picture's s rectangle into the screen's d rectangle, optionally mirrored.
struct TestPair {
    Rect d, s;
    int mirror = 0;  // 0 none, 1 horizontal, 2 vertical
};

void referenceCopy(Bitmap& dst, const Bitmap& src, TestPair p) {
    // Mirror 1 asks for a horizontal flip, passed as true; 2 asks for a vertical flip.
    if (p.mirror == 0)
        testing::ReferenceCopy(dst, p.d, src, p.s);
    else
        testing::ReferenceMirrorCopy(dst, p.d, src, p.s, p.mirror == 1);
}

// The width of the rolled strip in 14, 15 and 31. For W 800: at ex 80, ex < 160 gives 40; at ex
// 400 neither test holds and it is 80; at ex 700, 800 < 860 gives 50.
int rollWidth(int W, int ex) {
    if (ex < W / 5) return ex / 2;
    if (W < ex + W / 5) return (W - ex) / 2;
    return W / 10;
}

// The pairs of effects 1..17 and 35..57, written out from their definitions, and of a few
// of the vertical effects 18..34 on their own rows and heights (the others are checked as
// turned horizontal ones).
std::vector<TestPair> definedPairs(int n, int W, int H, int ex, int ey) {
    const Rect all{0, 0, W, H};
    // hx and hy are half the extents and mx and my the midpoints. e is the left edge of a strip ex
    // wide at the right.
    int hx = ex / 2, hy = ey / 2, mx = W / 2, my = H / 2;
    auto col = [H](int l, int r) { return Rect{l, 0, r, H}; };
    auto row = [W](int t, int b) { return Rect{0, t, W, b}; };
    auto same = [](Rect r) { return TestPair{r, r}; };
    int e = W - ex, r = rollWidth(W, ex);
    Rect centre{(W - ex) / 2, (H - ey) / 2, (W + ex) / 2, (H + ey) / 2};
    switch (n) {
        case 1:
            return {{col(W - ex, W), all}};
        case 2:
            return {{col(0, ex), all}};
        case 3:
            // The whole picture laid out with its left edge at W - ex, so only its first ex
            // columns land on the screen.
            return {{col(W - ex, 2 * W - ex), all}};
        case 4:
            return {{col(ex - W, ex), all}};
        case 5:
            return {same(col(0, ex))};
        case 6:
            return {same(col(W - ex, W))};
        case 7:
            return {{col(0, 2 * W - ex), col(0, ex)}};
        case 8:
            return {{col(ex - W, W), col(W - ex, W)}};
        case 9:
            return {{col(ex - W, 2 * W - ex), col((W - ex) / 2, (W + ex) / 2)}};
        case 10:
            return {{col((W - ex) / 2, (W + ex) / 2), all}};
        case 11:
            return {same(col((W - ex) / 2, (W + ex) / 2))};
        case 12:
            // Each half takes one column more than hx: at 800 x 600, P 50, they span 0..200 and
            // 599..799.
            return {same(col(0, hx + 1)), same(col(W - hx - 1, W))};
        case 13:
            return {{col(0, hx + 1), col(0, mx + 1)}, {col(W - hx - 1, W), col(mx, W)}};
        case 14:
            // The strip just past the roll, ex + r .. ex + 2r, is mirrored into ex .. ex + r, and
            // the uncovered part 0..ex is drawn as it is. At 800 x 600, P 50, that is 480..560
            // into 400..480.
            return {{col(ex, ex + r), col(ex + r, ex + 2 * r), 1}, same(col(0, ex))};
        case 15:
            return {{col(e - r, e), col(e - 2 * r, e - r), 1}, same(col(e, W))};
        case 16:
            // The rest of the screen is stretched from the picture strip W / 20 wide after ex:
            // 400..440 at 800 x 600, P 50.
            return {same(col(0, ex)), {col(ex, W), col(ex, ex + W / 20)}};
        case 17:
            return {same(col(e, W)), {col(0, e), col(e - W / 20, e)}};
        case 18:
            return {{row(H - ey, H), all}};
        case 20:
            return {{row(H - ey, 2 * H - ey), all}};
        case 21:
            return {{row(ey - H, ey), all}};
        case 24:
            return {{row(0, 2 * H - ey), row(0, ey)}};
        case 26:
            return {{row(ey - H, 2 * H - ey), row((H - ey) / 2, (H + ey) / 2)}};
        case 30:
            return {{row(0, hy + 1), row(0, my + 1)}, {row(H - hy - 1, H), row(my, H)}};
        case 31: {
            const int rv = rollWidth(H, ey);
            // The vertical roll uses the height. For H 600 and ey 300 the roll is 60 rows, so
            // 360..420 is mirrored into 300..360.
            return {{row(ey, ey + rv), row(ey + rv, ey + 2 * rv), 2}, same(row(0, ey))};
        }
        case 33:
            return {same(row(0, ey)), {row(ey, H), row(ey, ey + H / 20)}};
        case 35:
            return {{{W - ex, H - ey, W, H}, all}};
        case 36:
            return {{{W - ex, 0, W, ey}, all}};
        case 37:
            return {{{0, 0, ex, ey}, all}};
        case 38:
            return {{{0, H - ey, ex, H}, all}};
        case 39:
            return {{{W - ex, H - ey, 2 * W - ex, 2 * H - ey}, all}};
        case 40:
            return {{{W - ex, ey - H, 2 * W - ex, ey}, all}};
        case 41:
            return {{{ex - W, ey - H, ex, ey}, all}};
        case 42:
            return {{{ex - W, H - ey, ex, 2 * H - ey}, all}};
        case 43:
            return {same({0, 0, ex, ey})};
        case 44:
            return {same({0, H - ey, ex, H})};
        case 45:
            return {same({W - ex, H - ey, W, H})};
        case 46:
            return {same({W - ex, 0, W, ey})};
        case 47:
            return {{{0, 0, 2 * W - ex, 2 * H - ey}, {0, 0, ex, ey}}};
        case 48:
            return {{{0, ey - H, 2 * W - ex, H}, {0, H - ey, ex, H}}};
        case 49:
            return {{{ex - W, ey - H, W, H}, {W - ex, H - ey, W, H}}};
        case 50:
            return {{{ex - W, 0, W, 2 * H - ey}, {W - ex, 0, W, ey}}};
        case 51:
            return {{{ex - W, ey - H, 2 * W - ex, 2 * H - ey}, centre}};
        case 52:
            return {{centre, all}};
        case 53:
            return {same(centre)};
        case 54:
            return {same({0, 0, W, hy}), same({0, H - hy, W, H}), same({0, 0, hx, H}),
                    same({W - hx, 0, W, H})};
        case 55:
            return {same({0, 0, hx + 1, hy + 1}), same({0, H - hy - 1, hx + 1, H}),
                    same({W - hx - 1, H - hy - 1, W, H}), same({W - hx - 1, 0, W, hy + 1})};
        case 56:
            return {{{0, 0, hx + 1, hy + 1}, {0, 0, mx + 1, my + 1}},
                    {{0, H - hy, hx + 1, H}, {0, my + 1, mx + 1, H}},
                    {{W - hx, H - hy, W, H}, {mx + 1, my + 1, W, H}},
                    {{W - hx, 0, W, hy + 1}, {mx + 1, 0, W, my + 1}}};
        case 57:
            // The left and top quarters start from negative offsets such as (ex - W) / 2, so part
            // of each lies off the screen until P 100.
            return {{{(ex - W) / 2, 0, hx + 1, my + 1}, {0, 0, mx + 1, my + 1}},
                    {{mx - 1, (ey - H) / 2, W, hy + 1}, {mx - 1, 0, W, my + 1}},
                    {{W - hx, my - 1, W + (W - ex) / 2, H}, {mx + 1, my - 1, W, H}},
                    {{0, H - hy, mx + 1, H + (H - ey) / 2}, {0, my + 1, mx + 1, H}}};
    }
    // The vertical numbers not written out (19, 22, 23, 25, 27, 28, 29, 32 and 34) come back
    // empty; the test skips them and the transposition test covers them.
    return {};
}

// One rendered frame: the screen, the rectangle EffectFrame returned and the rectangles passed to
// the callback, in the order they came.
struct Frame {
    Bitmap screen;
    Rect changed;
    std::vector<Rect> invalidated;
};

Frame render(int style, const Bitmap& picture, int progress, int step = 4) {
    // The screen starts as plain kOldColor, the same size as the picture.
    Frame f{Bitmap(picture.width(), picture.height(), kOldColor), {}, {}};
    EffectScratch scratch;
    f.changed = EffectFrame(
        f.screen, picture, style, progress, step,
        [&](const Rect& r) { f.invalidated.push_back(r); }, scratch);
    return f;
}

// Landscape, portrait, odd, tiny and square sizes.
const int kSizes[][2] = {{40, 30}, {30, 40}, {41, 23}, {9, 7}, {32, 32}};
const int kProgress[] = {1, 7, 25, 50, 73, 99};

TEST(RectCopyEffects, FramesMatchTheirPairs) {
    for (auto [w, h] : kSizes) {
        const Bitmap picture = Patterned(w, h);
        for (int p : kProgress) {
            FrameGeometry g = ComputeFrameGeometry(w, h, p, 4);
            for (int n = 1; n <= 57; ++n) {
                auto pairs = definedPairs(n, w, h, g.ex, g.ey);
                if (pairs.empty() && n > 17 && n < 35) continue;  // turned ones: see below
                ASSERT_FALSE(pairs.empty()) << n;
                Bitmap expected(w, h, kOldColor);
                // The pairs are copied in order, so a later pair is drawn over an earlier one.
                for (const TestPair& tp : pairs) referenceCopy(expected, picture, tp);
                Frame f = render(n, picture, p);
                ASSERT_EQ(f.screen, expected)
                    << "effect " << n << " " << w << "x" << h << " P " << p;
                // The last pair's destination is returned as the change, and each earlier
                // destination goes to the callback, so there is one invalidation fewer than pairs.
                // For 12, col(0, hx + 1) is invalidated and col(W - hx - 1, W) returned.
                EXPECT_EQ(f.changed, pairs.back().d) << n;
                ASSERT_EQ(f.invalidated.size(), pairs.size() - 1) << n;
                for (size_t i = 0; i + 1 < pairs.size(); ++i)
                    EXPECT_EQ(f.invalidated[i], pairs[i].d);
            }
        }
    }
}

Rect turned(const Rect& r) {
    // Swaps the axes of (left, top, right, bottom), the rectangle's image under transposition.
    return {r.top, r.left, r.bottom, r.right};
}

// Effect n + 17 is effect n turned by a quarter: on the transposed picture it draws the
// transposed frame.
TEST(RectCopyEffects, VerticalEffectsAreTheHorizontalOnesTurned) {
    for (auto [w, h] : kSizes) {
        const Bitmap picture = Patterned(w, h);
        const Bitmap turnedPicture = testing::Transposed(picture);
        for (int p : kProgress)
            for (int n = 1; n <= 17; ++n) {
                // The transposed picture is h x w, so effect n runs on the turned size while n +
                // 17 runs on the original.
                Frame across = render(n, turnedPicture, p);
                Frame down = render(n + 17, picture, p);
                ASSERT_EQ(down.screen, testing::Transposed(across.screen))
                    << "effect " << n + 17 << " " << w << "x" << h << " P " << p;
                EXPECT_EQ(down.changed, turned(across.changed));
                ASSERT_EQ(down.invalidated.size(), across.invalidated.size());
                for (size_t i = 0; i < down.invalidated.size(); ++i)
                    EXPECT_EQ(down.invalidated[i], turned(across.invalidated[i]));
            }
    }
}

// The pairs an effect yields for a picture size and progress (no drawing).
PairList pairsOf(int n, int w, int h, int p) {
    Bitmap none;
    EffectScratch s;
    // Only the geometry, the scratch buffers and the bounds are filled in; the bitmaps are empty
    // because only c.pairs is read afterwards.
    EffectContext c{ComputeFrameGeometry(w, h, p, 4),
                    none,
                    none,
                    {},
                    s.region,
                    s.dirty,
                    s.spare,
                    s.builder,
                    {0, 0, w, h}};
    EffectByNumber(n).Proc(c);
    return c.pairs;
}

TEST(RectCopyEffects, WorkedExamplesAt800x600) {
    const Rect all{0, 0, 800, 600};
    struct Case {
        int effect, progress;
        std::vector<CopyPair> pairs;
    } cases[] = {
        {1, 50, {{{400, 0, 800, 600}, all}}},
        {3, 50, {{{400, 0, 1200, 600}, all}}},
        {9, 50, {{{-400, 0, 1200, 600}, {200, 0, 600, 600}}}},
        {12, 50, {{{0, 0, 201, 600}, {0, 0, 201, 600}}, {{599, 0, 800, 600}, {599, 0, 800, 600}}}},
        {14,
         50,
         {{{400, 0, 480, 600}, {480, 0, 560, 600}, Mirror::Horizontal},
          {{0, 0, 400, 600}, {0, 0, 400, 600}}}},
        {14,
         10,
         {{{80, 0, 120, 600}, {120, 0, 160, 600}, Mirror::Horizontal},
          {{0, 0, 80, 600}, {0, 0, 80, 600}}}},
        {16, 50, {{{0, 0, 400, 600}, {0, 0, 400, 600}}, {{400, 0, 800, 600}, {400, 0, 440, 600}}}},
        {18, 50, {{{0, 300, 800, 600}, all}}},
        {31,
         50,
         {{{0, 300, 800, 360}, {0, 360, 800, 420}, Mirror::Vertical},
          {{0, 0, 800, 300}, {0, 0, 800, 300}}}},
        {54,
         50,
         {{{0, 0, 800, 150}, {0, 0, 800, 150}},
          {{0, 450, 800, 600}, {0, 450, 800, 600}},
          {{0, 0, 200, 600}, {0, 0, 200, 600}},
          {{600, 0, 800, 600}, {600, 0, 800, 600}}}},
    };
    for (const Case& c : cases) {
        PairList got = pairsOf(c.effect, 800, 600, c.progress);
        // PairList's size is an int, hence the cast of the expected count.
        ASSERT_EQ(got.size(), int(c.pairs.size())) << c.effect;
        for (int i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i], c.pairs[size_t(i)]) << "effect " << c.effect << " pair " << i;
    }
}

}  // namespace
}  // namespace vexil
