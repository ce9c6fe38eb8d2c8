// Photographs stored turned, in every format that records an orientation, checked by the
// pixels they show: JPEG through libjpeg-turbo and through Qt's reader, PNG's eXIf, TIFF's
// tag on both of its decoding paths, WebP's EXIF chunk. Fixtures are made at test time.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "support/Colours.h"
#include "support/ExifBytes.h"
#include "transition/core/Blit.h"
#include "transition/core/PicturePrep.h"
#include "transition/loader/Orientation.h"
#include "transition/loader/PictureLoader.h"
#include "transition/qt/QtPictureSupport.h"

namespace vexil {
namespace {

using namespace vexil::test;

constexpr Color kBack = MakeColor(10, 20, 30);
constexpr Size kShown{64, 32};
// The shown picture's quarters: top left, top right, bottom left, bottom right.
constexpr Color kQuarters[] = {MakeColor(230, 30, 30), MakeColor(30, 200, 30),
                               MakeColor(30, 30, 230), MakeColor(230, 230, 40)};

// The turn that undoes `orientation`: the quarter turns undo each other, the rest
// themselves.
int inverse(int orientation) {
    return orientation == 6 ? 8 : orientation == 8 ? 6 : orientation;
}

// The shown picture with a texture over its quarters, so that cuts are checked by position.
Bitmap shownPicture() {
    Bitmap b(kShown.width, kShown.height);
    for (int y = 0; y < kShown.height; ++y)
        for (int x = 0; x < kShown.width; ++x) {
            const Color c = kQuarters[(y >= kShown.height / 2) * 2 + (x >= kShown.width / 2)];
            const bool dot = (x % 16 == 5 || x % 16 == 11) && y % 16 == 3;  // away from the centres
            b.setPixel(x, y, dot ? MakeColor(0, 0, 0) : c);
        }
    return b;
}

std::vector<uint8_t> encoded(const Bitmap& picture, const char* format) {
    const QImage image(picture.data(), picture.width(), picture.height(), int(picture.stride()),
                       QImage::Format_BGR888);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 100);
    const QByteArray& data = buffer.data();
    return {data.begin(), data.end()};
}

const char* const kImageMagickOrient[] = {"",           "TopLeft", "TopRight", "BottomRight",
                                          "BottomLeft", "LeftTop", "RightTop", "RightBottom",
                                          "LeftBottom"};

class TurnedPicturesTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        InstallQtPictureLoader();
    }
    std::string path(const std::string& name) {
        return dir.filePath(QString::fromStdString(name)).toStdString();
    }
    void write(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream(path(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // The shown picture stored turned with `orientation` recorded, in each format; returns
    // the file names.
    std::vector<std::string> writeAll(int orientation) {
        Bitmap stored = shownPicture();
        TurnBitmap(stored, inverse(orientation));
        const std::vector<uint8_t> tiff = ExifTiff(uint16_t(orientation), orientation % 2 == 0);
        const std::string base = std::to_string(orientation);
        const std::vector<uint8_t> jpeg = JpegWithApp1(encoded(stored, "jpg"), ExifApp1(tiff));
        write(base + ".jpg", jpeg);
        write(base + ".jfif", jpeg);  // no decoder of ours by that name: Qt's reader
        write(base + ".png", PngWithExif(encoded(stored, "png"), tiff));
        write(base + ".webp",
              WebpWithExif(encoded(stored, "webp"), stored.width(), stored.height(), tiff));
        write(base + "-plain.png", encoded(stored, "png"));
        const std::string orient = kImageMagickOrient[orientation];
        const std::string command = "cd '" + dir.path().toStdString() + "' && convert " + base +
                                    "-plain.png -orient " + orient + " -compress none " + base +
                                    ".tif && convert " + base + "-plain.png -orient " + orient +
                                    " -define tiff:tile-geometry=16x16 " + base + "-tiled.tif";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::vector<std::string> names;
        for (const char* ext : {".jpg", ".jfif", ".png", ".webp", ".tif", "-tiled.tif"})
            names.push_back(path(base + ext));
        return names;
    }
    QTemporaryDir dir;
};

// Each orientation shows each quarter where it belongs, whatever the format.
TEST_F(TurnedPicturesTest, EveryOrientationShowsUprightInEveryFormat) {
    for (int orientation = 1; orientation <= 8; ++orientation)
        for (const std::string& file : writeAll(orientation)) {
            SCOPED_TRACE(file);
            Bitmap picture;
            std::string error;
            ASSERT_TRUE(LoadPictureFile(file, kBack, picture, {}, &error)) << error;
            ASSERT_EQ(picture.width(), kShown.width);
            ASSERT_EQ(picture.height(), kShown.height);
            const Point centres[] = {{16, 8}, {48, 8}, {16, 24}, {48, 24}};
            for (int q = 0; q < 4; ++q)
                EXPECT_TRUE(
                    test::ColoursNear(picture.pixel(centres[q].x, centres[q].y), kQuarters[q], 40))
                    << "quarter " << q;
        }
}

// Fitted and cut targets speak of the picture as shown: a fitted picture has the shown
// proportions (a decoder that cannot decode smaller leaves the fit to the preparation), and a cut
// is the part of the whole turned picture, pixel for pixel.
TEST_F(TurnedPicturesTest, TargetsAreInShownCoordinates) {
    for (int orientation : {3, 5, 6, 7, 8})
        for (const std::string& file : writeAll(orientation)) {
            SCOPED_TRACE(file);
            Bitmap whole, picture;
            ASSERT_TRUE(LoadPictureFile(file, kBack, whole));
            ASSERT_TRUE(LoadPictureFile(file, kBack, picture,
                                        ShownPictureTarget({{32, 32}, PictureFit::Shrink})));
            FitPicture(picture, {32, 32}, PictureFit::Shrink, kBack);  // Qt's reader does not
            EXPECT_EQ(picture.width(), 32);
            EXPECT_EQ(picture.height(), 16);
            EXPECT_TRUE(test::ColoursNear(picture.pixel(6, 12), kQuarters[2], 40));

            Bitmap expected = whole;
            FitPicture(expected, {40, 20}, PictureFit::Crop, kBack);
            ASSERT_TRUE(LoadPictureFile(file, kBack, picture,
                                        ShownPictureTarget({{40, 20}, PictureFit::Crop})));
            EXPECT_EQ(picture, expected) << "crop";
            ASSERT_TRUE(LoadPictureFile(file, kBack, picture,
                                        BackdropTarget({50, 40}, BackdropFill::Tiled)));
            Bitmap onWhole(1, 1, kBack), onTile(1, 1, kBack);
            PlaceOnBackdrop(onWhole, {50, 40}, false, BackdropFill::Tiled, whole, kBack);
            PlaceOnBackdrop(onTile, {50, 40}, false, BackdropFill::Tiled, picture, kBack);
            EXPECT_EQ(onTile, onWhole) << "tiled";
        }
}

}  // namespace
}  // namespace vexil
