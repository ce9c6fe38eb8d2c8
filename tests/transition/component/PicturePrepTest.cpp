// Picture preparation: fitting, cropping, backdrop placement, caption position and the
// cover border, as pure steps and through LoadPicture.

#include <gtest/gtest.h>

#include "Fixtures.h"
#include "platform/Random.h"
#include "transition/core/PicturePrep.h"
#include "transition/core/Vexilscreen.h"

namespace vexil::test {
namespace {

// Fill colour for every area that the picture does not cover.
constexpr Color kBack = MakeColor(10, 20, 30);

TEST(PicturePrep, FittedSizes) {
    struct Case {
        Size picture;
        PictureFit mode;
        Size fitted;
    } cases[] = {
        {{400, 300}, PictureFit::Shrink, {400, 300}},    // smaller: unchanged
        {{1600, 900}, PictureFit::Shrink, {800, 450}},   // width-limited
        {{900, 1600}, PictureFit::Shrink, {337, 600}},   // height-limited, 337.5 cut
        {{1000, 900}, PictureFit::Shrink, {666, 600}},   // 900 / 600 > 1000 / 800
        {{1600, 1200}, PictureFit::Shrink, {800, 600}},  // tie: height-limited, exact
        {{400, 300}, PictureFit::Always, {800, 600}},
        {{200, 400}, PictureFit::Always, {300, 600}},
        {{1000, 500}, PictureFit::Crop, {800, 600}},
        {{400, 300}, PictureFit::Crop, {400, 300}},
    };
    // Each case checks the pure size and that FitPicture resizes a real bitmap to the same size.
    for (const Case& c : cases) {
        Size got = FittedSize(c.picture, {800, 600}, c.mode);
        EXPECT_EQ(got, c.fitted) << c.picture.width << "x" << c.picture.height << " mode "
                                 << int(c.mode);
        Bitmap picture(c.picture.width, c.picture.height);
        FitPicture(picture, {800, 600}, c.mode, kBack);
        EXPECT_EQ(picture.width(), c.fitted.width);
        EXPECT_EQ(picture.height(), c.fitted.height);
    }
}

TEST(PicturePrep, CropTakesTheMiddleColumnsAndCentresVertically) {
    Bitmap picture(1000, 500);
    // Red holds the column's low byte and green its high byte, so each source column can be told
    // apart; 899 >> 8 = 3.
    for (int x = 0; x < 1000; ++x) picture.setPixel(x, 0, MakeColor(x & 0xFF, x >> 8, 1));
    // The 800 middle columns start at (1000 − 800) / 2 = 100, and the 500 rows start at (600 −
    // 500) / 2 = 50.
    ASSERT_TRUE(FitPicture(picture, {800, 600}, PictureFit::Crop, kBack));
    EXPECT_EQ(picture.pixel(0, 50), MakeColor(100, 0, 1));           // source column 100
    EXPECT_EQ(picture.pixel(799, 50), MakeColor(899 & 0xFF, 3, 1));  // source column 899
    // Rows 0..49 and 550..599 lie outside the picture and are filled with kBack.
    EXPECT_EQ(picture.pixel(0, 49), kBack);
    EXPECT_EQ(picture.pixel(0, 550), kBack);
}

TEST(PicturePrep, CaptionPositions) {
    struct Case {
        int position, areaHeight, x, y;
        Point expected;
    } cases[] = {
        {1, 400, 0, 0, {365, 510}},  // below the picture: 100 + 400 + 10
        {1, 560, 0, 0, {365, 570}},  // would be 590: lowered to 600 - 30
        {2, 400, 0, 0, {365, 70}},   // above: 100 - 30
        {2, 590, 0, 0, {365, 10}},   // raised to 10
        {3, 400, 0, 0, {365, 570}},   {4, 400, 0, 0, {365, 10}}, {5, 0, -5, 42, {0, 42}},
        {5, 0, 900, 700, {730, 580}},  // beyond the control: back inside by the text size
    };
    for (const Case& c : cases) {
        // The x, y values are used only for position 5; areaHeight is the height of the picture
        // the caption is placed around.
        CaptionLayout caption{"caption", {}, CaptionPlace(c.position), c.x, c.y, c.areaHeight};
        // With a 70x20 text, x = (800 − 70) / 2 = 365; the area's top is (600 − areaHeight) / 2,
        // and the caption stays at least 10 pixels inside the control.
        EXPECT_EQ(CaptionOrigin({70, 20}, {800, 600}, caption), c.expected) << c.position;
    }
}

TEST(PicturePrep, CoverBorderAroundASmallerPicture) {
    Bitmap previous(800, 600, MakeColor(1, 1, 1));
    Bitmap picture(700, 500, MakeColor(2, 2, 2));
    // A 700x500 picture in an 800x600 control gains a kBack border and comes out as 803x603.
    ASSERT_TRUE(PadToCover(picture, previous, false, {800, 600}, BackdropFill::Colour, kBack));
    EXPECT_EQ(picture.width(), 803);
    EXPECT_EQ(picture.height(), 603);
    EXPECT_EQ(picture.pixel(51, 52), kBack);
    // The picture itself spans columns 52..751 and rows 52..551.
    EXPECT_EQ(picture.pixel(52, 52), MakeColor(2, 2, 2));
    EXPECT_EQ(picture.pixel(751, 551), MakeColor(2, 2, 2));
    EXPECT_EQ(picture.pixel(752, 552), kBack);
    EXPECT_EQ(previous, Bitmap(700, 500, MakeColor(2, 2, 2)));  // unpadded copy

    Bitmap larger(900, 700);
    // A picture larger than the control gets no border, with either the Colour or the Tiled fill.
    EXPECT_FALSE(PadToCover(larger, previous, false, {800, 600}, BackdropFill::Colour, kBack));
    EXPECT_FALSE(
        PadToCover(larger, previous, false, {800, 600}, BackdropFill::Tiled, kBack));  // backdrop
    Bitmap any(10, 10);
    ASSERT_TRUE(
        PadToCover(any, previous, true, {800, 600}, BackdropFill::Colour, kBack));  // client rect
    EXPECT_EQ(any.width(), 803);
}

TEST(PicturePrep, RandomPositionStaysInsideTheControl) {
    // Fixed seed, so the 50 placements are the same on every run.
    RandomSeed(7);
    for (int i = 0; i < 50; ++i) {
        Bitmap picture(300, 200, MakeColor(5, 5, 5));
        ASSERT_TRUE(
            PlaceOnBackdrop(picture, {400, 300}, true, BackdropFill::Colour, Bitmap(), kBack));
        ASSERT_EQ(picture.width(), 400);
        int placed = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x) placed += picture.pixel(x, y) == MakeColor(5, 5, 5);
        // Counting exactly 300 × 200 picture pixels shows that no placement clipped the picture.
        EXPECT_EQ(placed, 300 * 200);
    }
    Bitmap full(400, 300);
    // A picture that already fills the control is not placed and the call returns false.
    EXPECT_FALSE(PlaceOnBackdrop(full, {400, 300}, true, BackdropFill::Colour, Bitmap(), kBack));
}

TEST(PicturePrep, BackdropTiledOrStretched) {
    Bitmap tile(2, 2, MakeColor(9, 9, 9));
    tile.setPixel(1, 1, MakeColor(8, 8, 8));
    Bitmap picture(2, 2, MakeColor(5, 5, 5));
    ASSERT_TRUE(PlaceOnBackdrop(picture, {6, 6}, false, BackdropFill::Tiled, tile, kBack));
    // The 6x6 backdrop repeats the 2x2 tile: 5 % 2 = 1 picks the tile's odd pixel, and 4 % 2 = 0
    // the plain one.
    EXPECT_EQ(picture.pixel(5, 5), MakeColor(8, 8, 8));
    EXPECT_EQ(picture.pixel(4, 4), MakeColor(9, 9, 9));
    EXPECT_EQ(picture.pixel(3, 3), MakeColor(5, 5, 5));  // centred at (2, 2)
    Bitmap another(2, 2, MakeColor(5, 5, 5));
    ASSERT_TRUE(PlaceOnBackdrop(another, {6, 6}, false, BackdropFill::Stretched, tile, kBack));
    // A stretched 2x2 tile maps the backdrop's corner (5, 5) onto the tile's pixel (1, 1).
    EXPECT_EQ(another.pixel(5, 5), MakeColor(8, 8, 8));  // the stretched tile's corner
}

TEST(PicturePrep, FitRectCentresProportionally) {
    // 400x300 into 1000x500 is height-limited: about 666.7 wide, centred from 166 to 833; 300x400
    // into 300x200 at (10, 10) becomes 150x200 at left 10 + 75 = 85.
    EXPECT_EQ(FitRect({0, 0, 400, 300}, {0, 0, 1000, 500}), (Rect{166, 0, 833, 500}));
    EXPECT_EQ(FitRect({0, 0, 300, 400}, {10, 10, 310, 210}), (Rect{85, 10, 235, 210}));
}

TEST(LoadPicture, PreparesAPictureWithCaptionInTheControl) {
    TempDir dir;
    std::string file = dir.file("wide.jpg");
    // 1600x900 halves to 800x450, which leaves room for the caption below it in the control.
    WriteJpeg(file, Bitmap(1600, 900, MakeColor(250, 250, 250)));
    FakeHost host;
    FakeCaptions captions;
    TCustomVexilscreen screen(host);
    screen.setCaptionRenderer(&captions);
    screen.SetColor(kBack);
    screen.CaptionText = "hello";
    screen.CaptionPosition = CaptionPlace::BelowPicture;
    screen.CaptionFont.color = MakeColor(0, 255, 0);
    int changes = 0;
    screen.OnChange = [&](TCustomVexilscreen&) { ++changes; };
    screen.LoadPicture(file);
    // 800x450 picture, centred at y 75 on an 800x600 caption canvas.
    EXPECT_EQ(screen.PictureArea, (Rect{0, 0, 800, 450}));
    EXPECT_EQ(captions.drawnAt, (Point{382, 75 + 450 + 10}));
    ASSERT_EQ(screen.Picture().width(), 800);
    ASSERT_EQ(screen.Picture().height(), 600);
    // Row 74 lies just above the picture, which starts at y 75, so it is still background.
    EXPECT_EQ(screen.Picture().pixel(0, 74), kBack);
    // The caption's origin row, 75 + 450 + 10 = 535, shows the font's green.
    EXPECT_EQ(screen.Picture().pixel(382, 535), MakeColor(0, 255, 0));
    // OnChange fires at least twice while one picture loads.
    EXPECT_GE(changes, 2);
    // The first picture is its own predecessor: no border.
    EXPECT_EQ(screen.PreviousPicture, screen.Picture());

    // A smaller one after it gets the cover border.
    std::string small = dir.file("small.jpg");
    WriteJpeg(small, Bitmap(700, 500, MakeColor(250, 250, 250)));
    // No caption this time, so only the cover border changes the size.
    screen.CaptionPosition = CaptionPlace::None;
    screen.LoadPicture(small);
    EXPECT_EQ(screen.Picture().width(), 803);
    // Same result as the pure PadToCover case: 700x500 after an 800x600 picture becomes 803x603.
    EXPECT_EQ(screen.Picture().height(), 603);
}

}  // namespace
}  // namespace vexil::test
