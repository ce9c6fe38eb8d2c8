/*
 * Checks the effect table's layout: its size, names looked up by number, duplicates and which
 * number falls in each kind range. Every entry must have a procedure. A second test runs all 150
 * effects at progress 0 and 100, where each must leave the screen old or show the whole picture
 * and report the picture's rectangle. Style 0 is handled apart, drawing the picture at once and
 * forcing progress to 100.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "TestPictures.h"
#include "transition/core/FrameComposer.h"
#include "transition/effects/Effect.h"

namespace vexil {
namespace {

using testing::kOldColor;
using testing::Patterned;

TEST(EffectTable, NumbersNamesAndKinds) {
    ASSERT_EQ(EffectTable.size(), 150u);
    EXPECT_STREQ(EffectByNumber(1).Name, "Expand from right");
    EXPECT_STREQ(EffectByNumber(57).Name, "Quarters Slide in to middle");
    EXPECT_STREQ(EffectByNumber(76).Name, "Unven shred from bottom");
    EXPECT_STREQ(EffectByNumber(134).Name, "Push and sqeeze down");
    EXPECT_STREQ(EffectByNumber(145).Name, "Rectangles apear from left and disapear to right");
    EXPECT_STREQ(EffectByNumber(150).Name, "Rotational star");
    // Two names occur twice; the number tells the effects apart.
    EXPECT_STREQ(EffectByNumber(18).Name, "Expand from bottom");
    EXPECT_STREQ(EffectByNumber(33).Name, "Expand from bottom");
    EXPECT_STREQ(EffectByNumber(25).Name, "Expand in from top");
    EXPECT_STREQ(EffectByNumber(34).Name, "Expand in from top");
    EXPECT_NE(EffectByNumber(18).Proc, EffectByNumber(33).Proc);
    EXPECT_NE(EffectByNumber(25).Proc, EffectByNumber(34).Proc);
    std::set<std::string> names;
    for (const TEffect& e : EffectTable) names.insert(e.Name);
    // 150 entries less the two repeated names leave 148 distinct ones.
    EXPECT_EQ(names.size(), 148u);

    for (int n = 1; n <= 150; ++n) {
        // 1..57 copy rectangles, 58..117 and 123..127 draw regions, 118..122 are pixel effects and
        // 128..150 are procedures. For example, 118 is a Pixel effect and 150 a Procedure.
        EffectKind want = n <= 57    ? EffectKind::RectCopy
                          : n <= 117 ? EffectKind::Region
                          : n <= 122 ? EffectKind::Pixel
                          : n <= 127 ? EffectKind::Region
                                     : EffectKind::Procedure;
        EXPECT_EQ(EffectByNumber(n).Kind, want) << n;
        EXPECT_NE(EffectByNumber(n).Proc, nullptr) << n;
    }
}

// Progress 0 draws nothing and 100 the whole picture, for every effect of every kind;
// style 0 shows the picture at once and ends the transition.
TEST(EffectFrame, EndsOfTheTransitionAndStyleZero) {
    const Bitmap picture = Patterned(23, 17);
    const Bitmap old(23, 17, kOldColor);
    EffectScratch scratch;
    for (int style = 1; style <= 150; ++style) {
        for (int p : {0, 100}) {
            Bitmap screen = old;
            int progress = p;
            // Even at progress 0 the reported change covers the whole picture, and EffectFrame
            // leaves progress at 0 or 100 as it was.
            Rect changed = EffectFrame(screen, picture, style, progress, 4, {}, scratch);
            EXPECT_EQ(screen, p == 0 ? old : picture) << style << " at " << p;
            EXPECT_EQ(changed, picture.rect());
            EXPECT_EQ(progress, p);
        }
    }
    Bitmap screen = old;
    // Style 0 at progress 8 must still show the whole picture and set progress to 100.
    int progress = 8;
    EXPECT_EQ(EffectFrame(screen, picture, 0, progress, 4, {}, scratch), picture.rect());
    EXPECT_EQ(screen, picture);
    EXPECT_EQ(progress, 100);
}

}  // namespace
}  // namespace vexil
