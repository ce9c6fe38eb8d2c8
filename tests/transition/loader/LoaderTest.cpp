// Picture files: JPEG (scaled decoding) and GIF decoding, and damaged or hostile files
// that must leave the shown picture alone.

#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <cstdlib>

#include "Fixtures.h"
#include "support/Colours.h"
#include "transition/core/Blit.h"
#include "transition/core/PicturePrep.h"
#include "transition/core/Vexilscreen.h"
#include "transition/loader/GifLoader.h"
#include "transition/loader/PictureLoader.h"

namespace vexil::test {
namespace {

constexpr Color kBack = MakeColor(10, 20, 30);

bool near(Color a, Color b, int tolerance = 6) {
    return test::ColoursNear(a, b, tolerance);
}

// Sets the frame size fields of the first SOF marker of a JPEG.
void patchJpegSize(std::vector<uint8_t>& jpeg, int width, int height) {
    for (size_t i = 2; i + 8 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
            jpeg[i + 5] = uint8_t(height >> 8);
            jpeg[i + 6] = uint8_t(height);
            jpeg[i + 7] = uint8_t(width >> 8);
            jpeg[i + 8] = uint8_t(width);
            return;
        }
    }
    FAIL() << "no SOF marker";
}

GifFixture smallGif() {
    GifFixture g;
    g.screenWidth = 6;
    g.screenHeight = 10;
    g.left = 1;
    g.top = 1;
    g.width = 4;
    g.height = 8;
    g.palette = {MakeColor(255, 0, 0), MakeColor(0, 255, 0), MakeColor(0, 0, 255)};
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) g.pixels.push_back(uint8_t((x + y) % 3));
    return g;
}

TEST(JpegLoader, DecodesColours) {
    TempDir dir;
    Bitmap picture(64, 48, MakeColor(200, 100, 50));
    WriteJpeg(dir.file("a.JPEG"), picture, 95);
    Bitmap loaded;
    ASSERT_TRUE(LoadPictureFile(dir.file("a.JPEG"), kBack, loaded));
    ASSERT_EQ(loaded.width(), 64);
    ASSERT_EQ(loaded.height(), 48);
    EXPECT_TRUE(near(loaded.pixel(10, 10), MakeColor(200, 100, 50)));
}

TEST(JpegLoader, CmykPictureIsConverted) {
    TempDir dir;
    // Adobe-style inverted inks: full "cyan" and "black" values give red.
    std::vector<unsigned char> inks;
    for (int i = 0; i < 32 * 16; ++i) inks.insert(inks.end(), {255, 0, 0, 255});
    tjhandle handle = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    ASSERT_EQ(
        tjCompress2(handle, inks.data(), 32, 0, 16, TJPF_CMYK, &jpeg, &size, TJSAMP_444, 95, 0), 0);
    WriteBytes(dir.file("cmyk.jpg"), std::vector<uint8_t>(jpeg, jpeg + size));
    tjFree(jpeg);
    tjDestroy(handle);
    Bitmap loaded;
    ASSERT_TRUE(LoadPictureFile(dir.file("cmyk.jpg"), kBack, loaded));
    EXPECT_TRUE(near(loaded.pixel(5, 5), MakeColor(255, 0, 0))) << std::hex << loaded.pixel(5, 5);
}

TEST(JpegLoader, ScaledDecodeGivesTheExactFittedSize) {
    TempDir dir;
    std::string file = dir.file("big.jpg");
    WriteJpeg(file, Gradient(3001, 1999), 80);
    struct Case {
        Size box;
        PictureFit mode;
    } cases[] = {{{800, 600}, PictureFit::Shrink},
                 {{333, 333}, PictureFit::Shrink},
                 {{1600, 1200}, PictureFit::Always}};
    for (const Case& c : cases) {
        Size fitted = FittedSize({3001, 1999}, c.box, c.mode);
        Size real{};
        Bitmap loaded;
        FitTarget fit = [&](Size size) {
            real = size;
            return std::optional<Size>(FittedSize(size, c.box, c.mode));
        };
        ASSERT_TRUE(LoadPictureFile(file, kBack, loaded, fit));
        EXPECT_EQ(real, (Size{3001, 1999}));
        // Decoded at a reduced scale when that still covers the target; FitPicture
        // finishes a full-scale decode.
        FitPicture(loaded, c.box, c.mode, kBack);
        EXPECT_EQ(loaded.width(), fitted.width);
        EXPECT_EQ(loaded.height(), fitted.height);
        // The gradient survives: the right edge is blue-heavy, the left is not.
        EXPECT_GT(BlueOf(loaded.pixel(loaded.width() - 2, 5)), 200);
        EXPECT_LT(BlueOf(loaded.pixel(1, 5)), 50);
    }
    // Through the component: the picture ends at the fitting rule's size.
    FakeHost host;
    TCustomVexilscreen screen(host);
    screen.LoadPicture(file);
    EXPECT_EQ(screen.Picture().width(), 800);
    EXPECT_EQ(screen.Picture().height(), 532);  // Trunc(1999 * 800 / 3001)
}

TEST(GifLoader, FirstImageWithPaletteTransparencyAndInterlace) {
    TempDir dir;
    for (bool interlaced : {false, true}) {
        GifFixture fixture = smallGif();
        fixture.interlaced = interlaced;
        fixture.transparent = 2;
        WriteGif(dir.file("p.gif"), fixture);
        Bitmap loaded;
        ASSERT_TRUE(LoadPictureFile(dir.file("p.gif"), kBack, loaded));
        ASSERT_EQ(loaded.width(), 6);
        ASSERT_EQ(loaded.height(), 10);
        EXPECT_EQ(loaded.pixel(0, 0), kBack);  // outside the image
        for (int y = 0; y < fixture.height; ++y) {
            for (int x = 0; x < fixture.width; ++x) {
                int index = (x + y) % 3;
                Color expected = index == 2 ? kBack : fixture.palette[size_t(index)];
                ASSERT_EQ(loaded.pixel(x + 1, y + 1), expected)
                    << x << "," << y << " interlaced " << interlaced;
            }
        }
    }
}

// Damaged files of every kind leave the component's picture as it was.
TEST(LoadPicture, UnreadableFilesLeaveThePictureUnchanged) {
    TempDir dir;
    WriteJpeg(dir.file("good.jpg"), Gradient(120, 90));
    std::vector<uint8_t> jpeg = ReadBytes(dir.file("good.jpg"));
    WriteGif(dir.file("good.gif"), smallGif());
    std::vector<uint8_t> gif = ReadBytes(dir.file("good.gif"));

    auto truncated = [](std::vector<uint8_t> bytes) {
        bytes.resize(bytes.size() * 2 / 3);
        return bytes;
    };
    auto garbled = [](std::vector<uint8_t> bytes, size_t from) {
        for (size_t i = from; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 31 + 7);
        return bytes;
    };
    std::vector<uint8_t> hugeJpeg = jpeg;
    patchJpegSize(hugeJpeg, 60000, 60000);
    std::vector<uint8_t> hugeGif = gif;
    hugeGif[6] = hugeGif[8] = 0x60;  // logical screen 60000 x 60000
    hugeGif[7] = hugeGif[9] = 0xEA;

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"truncated.jpg", truncated(jpeg)},
        {"corrupt.jpg", garbled(jpeg, 2)},
        {"empty.jpg", {}},
        {"huge.jpg", hugeJpeg},
        {"truncated.gif", truncated(gif)},
        {"corrupt.gif", garbled(gif, 13)},
        {"notapicture.bmp", {'B', 'M', 1, 2, 3}},
    };
    FakeHost host;
    TCustomVexilscreen screen(host);
    screen.LoadPicture(dir.file("good.jpg"));
    const Bitmap shown = screen.Picture();
    ASSERT_FALSE(shown.empty());
    for (const Case& c : cases) {
        WriteBytes(dir.file(c.name), c.bytes);
        screen.LoadPicture(dir.file(c.name));
        EXPECT_EQ(screen.Picture(), shown) << c.name;
        Bitmap target(3, 3);
        EXPECT_FALSE(LoadFittedBitmap(target, dir.file(c.name), 100, 100, kBack)) << c.name;
        EXPECT_EQ(target, Bitmap(3, 3)) << c.name;
    }
    screen.LoadPicture(dir.file("missing.jpg"));
    EXPECT_EQ(screen.Picture(), shown);

    // A GIF's huge logical screen around a small image is no damage: it is composed
    // straight at its fitted size, and refused only where it would be made whole.
    WriteBytes(dir.file("huge.gif"), hugeGif);
    Bitmap target(3, 3);
    ASSERT_TRUE(LoadFittedBitmap(target, dir.file("huge.gif"), 100, 100, kBack));
    EXPECT_EQ(target.width(), 100);
    EXPECT_EQ(target.height(), 100);
    EXPECT_FALSE(LoadFittedBitmap(target, dir.file("huge.gif"), -1, -1, kBack));
}

void writeJpeg(const std::string& file, const Bitmap& picture, int subsampling, int flags) {
    tjhandle handle = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    int rc = tjCompress2(handle, picture.data(), picture.width(), int(picture.stride()),
                         picture.height(), TJPF_BGR, &jpeg, &size, subsampling, 85, flags);
    tjDestroy(handle);
    ASSERT_EQ(rc, 0);
    WriteBytes(file, std::vector<uint8_t>(jpeg, jpeg + size));
    tjFree(jpeg);
}

// A GIF of `size` whose image covers the screen but its first row and column, with a
// palette of 216 colours so that a cut in the wrong place shows.
GifFixture texturedGif(Size size) {
    GifFixture g;
    g.screenWidth = size.width;
    g.screenHeight = size.height;
    g.left = 1;
    g.top = 1;
    g.width = size.width - 1;
    g.height = size.height - 1;
    for (int i = 0; i < 216; ++i)
        g.palette.push_back(
            MakeColor(uint8_t(i % 6 * 51), uint8_t(i / 6 % 6 * 51), uint8_t(i / 36 * 51)));
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            g.pixels.push_back(uint8_t((x * 7 + y * 31 + x * y) % 216));
    return g;
}

// The part of `whole` at `part`, as a bitmap of its own.
Bitmap partOf(const Bitmap& whole, const Rect& part) {
    Bitmap out(part.width(), part.height());
    DrawBitmap(out, -part.left, -part.top, whole);
    return out;
}

// A picture the control cuts (crop mode, a picture left at its size, a tile larger than
// the control) is decoded only where it is seen, with exactly the pixels of a whole
// decode followed by the cut the preparation makes.
TEST(LoadPicture, CutPicturesEqualTheWholeDecodeCut) {
    TempDir dir;
    struct Shape {
        Size picture, box;
    } shapes[] = {
        {{301, 203}, {96, 60}},   // odd differences on both sides
        {{300, 200}, {96, 60}},   // even differences
        {{640, 90}, {211, 120}},  // wider, lower than the box
        {{75, 500}, {80, 157}},   // narrower, higher
        {{64, 64}, {64, 63}},     // one row too many
    };
    struct Format {
        const char* name;
        int subsampling = 0, flags = 0;  // JPEG only
    } formats[] = {
        {"420.jpg", TJSAMP_420, 0},
        {"422p.jpg", TJSAMP_422, TJFLAG_PROGRESSIVE},
        {"444.jpg", TJSAMP_444, 0},
        {"440.jpg", TJSAMP_440, 0},
        {"p.gif"},
    };
    for (const Shape& s : shapes) {
        for (const Format& f : formats) {
            SCOPED_TRACE(std::string(f.name) + " " + std::to_string(s.picture.width) + "x" +
                         std::to_string(s.picture.height));
            std::string file = dir.file(f.name);
            if (std::string(f.name).ends_with(".gif"))
                WriteGif(file, texturedGif(s.picture));
            else
                writeJpeg(file, Gradient(s.picture.width, s.picture.height), f.subsampling,
                          f.flags);
            Bitmap whole;
            ASSERT_TRUE(LoadPictureFile(file, kBack, whole));
            ASSERT_EQ(whole.width(), s.picture.width);

            // Crop mode: the box with the centre of the picture.
            Bitmap expected = whole;
            FitPicture(expected, s.box, PictureFit::Crop, kBack);
            Bitmap cut;
            ASSERT_TRUE(
                LoadPictureFile(file, kBack, cut, ShownPictureTarget({s.box, PictureFit::Crop})));
            EXPECT_EQ(cut, expected) << "crop";

            // A fit code that leaves the picture at its size: what the control shows of it,
            // centred or at its top left corner.
            for (bool centred : {true, false}) {
                PictureView view{s.box, PictureFit(3)};
                view.centred = centred;
                Rect part = CentredPart(s.picture, s.box);
                if (!centred) part = part.translated(-part.left, -part.top);
                ASSERT_TRUE(LoadPictureFile(file, kBack, cut, ShownPictureTarget(view)));
                EXPECT_EQ(cut, partOf(whole, part)) << "own size, centred " << centred;
            }

            // A tile: what one tiling of the box draws.
            Bitmap tile;
            ASSERT_TRUE(
                LoadPictureFile(file, kBack, tile, BackdropTarget(s.box, BackdropFill::Tiled)));
            Bitmap onWhole(1, 1, kBack), onTile(1, 1, kBack);
            PlaceOnBackdrop(onWhole, s.box, false, BackdropFill::Tiled, whole, kBack);
            PlaceOnBackdrop(onTile, s.box, false, BackdropFill::Tiled, tile, kBack);
            EXPECT_EQ(onTile, onWhole) << "tiled";
            EXPECT_LE(tile.width(), s.box.width);
            EXPECT_LE(tile.height(), s.box.height);
        }
    }
}

// The component decodes only what it shows, and shows what it showed before.
TEST(LoadPicture, ComponentCutsWhatItCannotShow) {
    TempDir dir;
    std::string file = dir.file("wide.jpg");
    WriteJpeg(file, Gradient(1201, 301));
    Bitmap whole;
    ASSERT_TRUE(LoadPictureFile(file, kBack, whole));

    FakeHost host;
    host.client = {400, 300};
    TCustomVexilscreen screen(host);
    screen.SetColor(kBack);
    screen.FitMode = PictureFit::Crop;
    screen.LoadPicture(file);
    Bitmap expected = whole;
    FitPicture(expected, host.client, PictureFit::Crop, kBack);
    EXPECT_EQ(screen.Picture(), expected);

    // Left at its size on a backdrop: drawn centred on the control-sized bitmap.
    Bitmap backdrop = Gradient(50, 40);
    screen.FitMode = PictureFit(7);
    screen.BackdropMode = BackdropFill::Tiled;
    screen.BackdropPicture = backdrop;
    screen.LoadPicture(file);
    expected = whole;
    PlaceOnBackdrop(expected, host.client, false, BackdropFill::Tiled, backdrop, kBack);
    EXPECT_EQ(screen.Picture(), expected);

    // A stretched backdrop is decoded at the control's size.
    Bitmap loaded;
    ASSERT_TRUE(screen.LoadPictureFile(file, loaded, BackdropFill::Stretched));
    EXPECT_EQ(loaded.width(), 400);
    EXPECT_EQ(loaded.height(), 300);
    ASSERT_TRUE(screen.LoadPictureFile(file, loaded, BackdropFill::Tiled));
    EXPECT_EQ(loaded, partOf(whole, {0, 0, 400, 300}));
}

TEST(LoadFittedBitmap, ShrinksIntoTheBoxOrKeepsTheSize) {
    TempDir dir;
    WriteJpeg(dir.file("p.jpg"), Gradient(400, 100));
    Bitmap target;
    ASSERT_TRUE(LoadFittedBitmap(target, dir.file("p.jpg"), 100, 100, kBack));
    EXPECT_EQ(target.width(), 100);
    EXPECT_EQ(target.height(), 25);
    ASSERT_TRUE(LoadFittedBitmap(target, dir.file("p.jpg"), -1, -1, kBack));
    EXPECT_EQ(target.width(), 400);
    EXPECT_FALSE(LoadFittedBitmap(target, "", 100, 100, kBack));
    EXPECT_EQ(target.width(), 400);
}

}  // namespace
}  // namespace vexil::test
