// Pictures stored turned: the turn itself, the EXIF orientation as libexif reads it, and
// JPEG photographs shown upright at every target.

#include <gtest/gtest.h>
#include <turbojpeg.h>

#include "Fixtures.h"
#include "support/ExifBytes.h"
#include "transition/core/Blit.h"
#include "transition/core/PicturePrep.h"
#include "transition/loader/ExifOrientation.h"
#include "transition/loader/Orientation.h"
#include "transition/loader/PictureLoader.h"

namespace vexil::test {
namespace {

constexpr Color kBack = MakeColor(10, 20, 30);

Bitmap partOf(const Bitmap& whole, const Rect& part) {
    Bitmap out(part.width(), part.height());
    DrawBitmap(out, -part.left, -part.top, whole);
    return out;
}

// Where the stored picture's top left and top right pixels are shown, by orientation.
TEST(TurnBitmap, EachOrientationShowsTheStoredCornersWhereItSays) {
    enum Corner { TL, TR, BL, BR };
    struct Case {
        int orientation;
        Corner topLeft, topRight;
    } cases[] = {{1, TL, TR}, {2, TR, TL}, {3, BR, BL}, {4, BL, BR},
                 {5, TL, BL}, {6, TR, BR}, {7, BR, TR}, {8, BL, TL}};
    Bitmap stored(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) stored.setPixel(x, y, MakeColor(uint8_t(x), uint8_t(y), 9));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        Bitmap shown = stored;
        TurnBitmap(shown, c.orientation);
        const Size size = ShownSize({3, 2}, c.orientation);
        ASSERT_EQ(shown.width(), size.width);
        ASSERT_EQ(shown.height(), size.height);
        EXPECT_EQ(size.width, c.orientation >= 5 ? 2 : 3);
        auto at = [&](Corner corner) {
            return shown.pixel(corner == TR || corner == BR ? size.width - 1 : 0,
                               corner == BL || corner == BR ? size.height - 1 : 0);
        };
        EXPECT_EQ(at(c.topLeft), stored.pixel(0, 0));
        EXPECT_EQ(at(c.topRight), stored.pixel(2, 0));
    }
}

// A picture larger than the turn's tiles, every pixel where the stored rectangle of each
// shown pixel says, and a shown part cut from the turned picture equal to its stored
// rectangle turned.
TEST(TurnBitmap, LargePicturesAndPartsAgreeWithTheStoredRectangles) {
    const Bitmap stored = Gradient(70, 45);
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        Bitmap shown = stored;
        TurnBitmap(shown, orientation);
        bool same = true;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                Rect from = StoredRect({x, y, x + 1, y + 1}, {70, 45}, orientation);
                same = same && shown.pixel(x, y) == stored.pixel(from.left, from.top);
            }
        EXPECT_TRUE(same);
        const Rect part{3, 5, 40, 30};
        Bitmap storedPart = partOf(stored, StoredRect(part, {70, 45}, orientation));
        TurnBitmap(storedPart, orientation);
        EXPECT_EQ(storedPart, partOf(shown, part));
    }
}

TEST(ExifOrientation, ReadsTheTagAndTakesDamageForUpright) {
    std::vector<uint8_t> farIfd = ExifTiff(6);
    farIfd[4] = 0xF0;  // the IFD beyond the block
    std::vector<uint8_t> noValue = ExifTiff(6);
    noValue[14] = 0;  // the entry's count of values
    std::vector<uint8_t> cutShort = ExifTiff(6);
    cutShort.resize(14);
    std::vector<uint8_t> huge = ExifTiff(6);
    huge.resize(kMaxExifBytes + 1);
    struct Case {
        const char* what;
        std::vector<uint8_t> block;
        int expected;
    } cases[] = {
        {"Intel order", ExifTiff(6), 6},
        {"Motorola order", ExifTiff(3, true), 3},
        {"APP1 payload", ExifApp1(ExifTiff(8)), 8},
        {"zero", ExifTiff(0), 1},
        {"nine", ExifTiff(9), 1},
        {"not a SHORT", ExifTiff(6, false, 4), 1},
        {"cut short", cutShort, 1},
        {"IFD outside", farIfd, 1},
        {"no value", noValue, 1},
        {"not EXIF", std::vector<uint8_t>(64, 0xA5), 1},
        {"empty", {}, 1},
        {"too large", huge, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(ExifOrientation(c.block), c.expected) << c.what;
}

std::vector<uint8_t> jpegOf(const Bitmap& picture) {
    tjhandle handle = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    tjCompress2(handle, picture.data(), picture.width(), int(picture.stride()), picture.height(),
                TJPF_BGR, &jpeg, &size, TJSAMP_420, 90, 0);
    std::vector<uint8_t> out(jpeg, jpeg + size);
    tjFree(jpeg);
    tjDestroy(handle);
    return out;
}

// A photograph stored on its side is shown upright whole, fitted at a DCT scale and cut,
// and a cut equals the part of the whole picture, pixel for pixel.
TEST(JpegLoader, PhotographsAreShownByTheirOrientation) {
    TempDir dir;
    const Bitmap stored = Gradient(301, 203);
    const std::vector<uint8_t> plain = jpegOf(stored);
    WriteBytes(dir.file("plain.jpg"), plain);
    Bitmap decoded;
    ASSERT_TRUE(LoadPictureFile(dir.file("plain.jpg"), kBack, decoded));
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        const std::string file = dir.file(std::to_string(orientation) + ".jpg");
        WriteBytes(file, JpegWithApp1(plain, ExifApp1(ExifTiff(uint16_t(orientation)))));
        Bitmap expected = decoded, whole;
        TurnBitmap(expected, orientation);
        ASSERT_TRUE(LoadPictureFile(file, kBack, whole));
        EXPECT_EQ(whole, expected);

        const Size box{60, 60};
        Bitmap fitted;
        ASSERT_TRUE(
            LoadPictureFile(file, kBack, fitted, ShownPictureTarget({box, PictureFit::Shrink})));
        Bitmap shrunk = whole;
        FitPicture(shrunk, box, PictureFit::Shrink, kBack);
        ASSERT_EQ((Size{fitted.width(), fitted.height()}), (Size{shrunk.width(), shrunk.height()}));
        // The smooth channels (blue across the stored picture, green down it) agree, but for
        // what a DCT reduction averages.
        for (Point p : {Point{2, 2}, Point{fitted.width() - 3, 2}, Point{2, fitted.height() - 3}})
            for (auto channel : {BlueOf, GreenOf})
                EXPECT_NEAR(channel(fitted.pixel(p.x, p.y)), channel(shrunk.pixel(p.x, p.y)), 40);

        Bitmap cut, crop = whole;
        FitPicture(crop, {96, 70}, PictureFit::Crop, kBack);
        ASSERT_TRUE(
            LoadPictureFile(file, kBack, cut, ShownPictureTarget({{96, 70}, PictureFit::Crop})));
        EXPECT_EQ(cut, crop);
        PictureView own{{96, 250}, PictureFit(3)};
        ASSERT_TRUE(LoadPictureFile(file, kBack, cut, ShownPictureTarget(own)));
        EXPECT_EQ(cut, partOf(whole, CentredPart({whole.width(), whole.height()}, own.box)));
    }
}

// The Exif segment is found among other APP1 segments (XMP, a second Exif copy: the first
// counts), and a damaged one is no reason to refuse a photograph: it is shown as stored.
TEST(JpegLoader, ExifIsFoundAmongOtherSegmentsAndDamageIsIgnored) {
    TempDir dir;
    const std::vector<uint8_t> plain = jpegOf(Gradient(40, 30));
    WriteBytes(dir.file("plain.jpg"), plain);
    Bitmap stored;
    ASSERT_TRUE(LoadPictureFile(dir.file("plain.jpg"), kBack, stored));
    Bitmap turned = stored;
    TurnBitmap(turned, 3);
    const std::string xmpText = "http://ns.adobe.com/xap/1.0/";
    const std::vector<uint8_t> xmp(xmpText.begin(), xmpText.end() + 1);
    std::vector<uint8_t> cut = ExifApp1(ExifTiff(6));
    cut.resize(12);
    struct Case {
        const char* what;
        std::vector<uint8_t> jpeg;
        const Bitmap& expected;
    } cases[] = {
        {"after XMP", JpegWithApp1(JpegWithApp1(plain, ExifApp1(ExifTiff(3))), xmp), turned},
        {"first of two",
         JpegWithApp1(JpegWithApp1(plain, ExifApp1(ExifTiff(6))), ExifApp1(ExifTiff(3))), turned},
        {"cut short", JpegWithApp1(plain, cut), stored},
        {"garbage", JpegWithApp1(plain, ExifApp1(std::vector<uint8_t>(300, 0xFF))), stored},
    };
    for (const Case& c : cases) {
        WriteBytes(dir.file("p.jpg"), c.jpeg);
        Bitmap picture;
        ASSERT_TRUE(LoadPictureFile(dir.file("p.jpg"), kBack, picture)) << c.what;
        EXPECT_EQ(picture, c.expected) << c.what;
    }
}

}  // namespace
}  // namespace vexil::test
