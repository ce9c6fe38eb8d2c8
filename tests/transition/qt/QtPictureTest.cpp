// The Qt picture loader (formats without their own decoder) and caption renderer.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "transition/core/Blit.h"
#include "transition/core/PicturePrep.h"
#include "transition/loader/PictureLoader.h"
#include "transition/qt/QtPictureSupport.h"

namespace vexil {
namespace {

// Background colour that transparent pixels are composed over; the failure cases also use it as
// the untouched content a refused load must leave behind.
constexpr Color kBack = MakeColor(10, 20, 30);

// Each test gets its own temporary directory for fixtures, and SetUp installs the Qt loader so
// that LoadPictureFile can reach formats without their own decoder.
class QtPictureTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        InstallQtPictureLoader();
    }
    std::string file(const char* name) { return dir.filePath(name).toStdString(); }
    // Returns a saved file's contents so that tests can damage them and write them back under
    // another name.
    QByteArray bytes(const char* name) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    void write(const char* name, const QByteArray& data) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(data);
    }
    QTemporaryDir dir;
};

// The PNG keeps its alpha channel, so its fully transparent corner must come out exactly as kBack;
// the BMP is saved as RGB888 and so carries no transparency.
TEST_F(QtPictureTest, LoadsByExtensionAndDrawsTransparencyOverTheBackground) {
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(QColor(200, 100, 50));
    image.setPixelColor(0, 0, QColor(0, 0, 0, 0));
    ASSERT_TRUE(image.save(dir.filePath("a.png")));
    ASSERT_TRUE(image.convertToFormat(QImage::Format_RGB888).save(dir.filePath("a.bmp")));
    Bitmap png, bmp;
    ASSERT_TRUE(LoadPictureFile(file("a.png"), kBack, png));
    EXPECT_EQ(png.pixel(0, 0), kBack);
    EXPECT_EQ(png.pixel(1, 0), MakeColor(200, 100, 50));
    ASSERT_TRUE(LoadPictureFile(file("a.bmp"), kBack, bmp));
    EXPECT_EQ(bmp.width(), 4);
    EXPECT_EQ(bmp.pixel(3, 2), MakeColor(200, 100, 50));
}

TEST_F(QtPictureTest, DamagedFilesAreRefused) {
    QImage image(64, 48, QImage::Format_RGB888);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(dir.filePath("good.bmp")));
    QByteArray good = bytes("good.bmp");
    // Keeps only the first third of the file: the small header survives, but most pixel rows are
    // missing.
    QByteArray truncated = good.left(good.size() / 3);
    QByteArray corrupt = good;
    // Overwrites every byte after the first two, so the file still starts like a bitmap while its
    // header fields and pixels are arbitrary.
    for (int i = 2; i < corrupt.size(); ++i) corrupt[i] = char(i * 37);
    QByteArray huge = good;  // BITMAPINFOHEADER width and height: 60000 x 60000
    for (int offset : {18, 22}) {
        huge[offset] = char(0x60);
        huge[offset + 1] = char(0xEA);
        huge[offset + 2] = huge[offset + 3] = 0;
    }
    write("truncated.bmp", truncated);
    write("corrupt.bmp", corrupt);
    write("huge.bmp", huge);
    // missing.bmp is never written, so the loop also covers a file that does not exist.
    for (const char* name : {"missing.bmp", "truncated.bmp", "corrupt.bmp", "huge.bmp"}) {
        Bitmap picture(2, 2, kBack);
        std::string error;
        EXPECT_FALSE(LoadPictureFile(file(name), kBack, picture, {}, &error)) << name;
        // A failed load must leave the output bitmap exactly as it was, not partly written.
        EXPECT_EQ(picture, Bitmap(2, 2, kBack)) << name;
    }
}

// A picture the control cuts decodes, through Qt, to exactly the whole picture cut: with
// and without transparency, for odd and even differences to the box.
TEST_F(QtPictureTest, CutPicturesEqualTheWholeDecodeCut) {
    // Sizes are chosen so that the cut has odd (301x203) and even (300x200) margins, a picture
    // much wider than its box, and one narrower than its box (75 against 80).
    struct Shape {
        Size picture, box;
    } shapes[] = {{{301, 203}, {96, 60}},
                  {{300, 200}, {96, 60}},
                  {{640, 90}, {211, 120}},
                  {{75, 500}, {80, 157}}};
    for (const Shape& s : shapes) {
        for (bool alpha : {false, true}) {
            SCOPED_TRACE(testing::Message() << s.picture.width << "x" << s.picture.height
                                            << (alpha ? " with alpha" : ""));
            QImage image(s.picture.width, s.picture.height,
                         alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    image.setPixel(x, y,
                                   qRgba(x & 0xFF, y & 0xFF, (x * 7 + y * 13) & 0xFF,
                                         alpha && (x + y) % 5 == 0 ? 0 : 255));
            // Every case saves over the same p.png.
            ASSERT_TRUE(image.save(dir.filePath("p.png")));
            Bitmap whole, cut;
            ASSERT_TRUE(LoadPictureFile(file("p.png"), kBack, whole));
            // The reference is the full decode cut afterwards, so the loader's direct cut must
            // match it pixel for pixel.
            Bitmap expected = whole;
            FitPicture(expected, s.box, PictureFit::Crop, kBack);
            ASSERT_TRUE(LoadPictureFile(file("p.png"), kBack, cut,
                                        ShownPictureTarget({s.box, PictureFit::Crop})));
            EXPECT_EQ(cut, expected) << "crop";

            // For fit value 3 (the test's "own size"), the expected image is the centred part of
            // the whole decode, copied by drawing the whole at the part's negative offset.
            Rect part = CentredPart(s.picture, s.box);
            expected = Bitmap(part.width(), part.height());
            DrawBitmap(expected, -part.left, -part.top, whole);
            ASSERT_TRUE(LoadPictureFile(file("p.png"), kBack, cut,
                                        ShownPictureTarget({s.box, PictureFit(3)})));
            EXPECT_EQ(cut, expected) << "own size";
        }
    }
}

// A load may make only what the picture's header announces: Qt's allocation limit is
// set for each load to that size (or to the fitted or cut size the load makes).
TEST_F(QtPictureTest, AllocationFollowsTheAnnouncedSize) {
    // An icon whose directory says 16x16 around a PNG of 3000x2000: Qt would make the
    // 3000x2000 picture; the load refuses it.
    QImage inner(3000, 2000, QImage::Format_Mono);
    inner.fill(0);
    // Encodes the PNG into memory so that it can be embedded in a hand-built icon file.
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(inner.save(&buffer, "png"));
    }
    QByteArray ico;
    // Appends a 16-bit little-endian value, the byte order of ICO headers.
    auto put16 = [&](int v) {
        ico.append(char(v & 0xFF));
        ico.append(char(v >> 8 & 0xFF));
    };
    put16(0), put16(1), put16(1);                            // icon file, one image
    ico.append("\x10\x10\x00\x00", 4), put16(1), put16(32);  // 16x16, 32 bits
    // The 32-bit data size is written as two 16-bit halves; the data offset 22 is the 6-byte file
    // header plus one 16-byte directory entry.
    put16(int(png.size() & 0xFFFF)), put16(int(png.size() >> 16)), put16(22), put16(0);
    ico.append(png);
    write("liar.ico", ico);
    Bitmap picture(2, 2, kBack);
    std::string error;
    EXPECT_FALSE(LoadPictureFile(file("liar.ico"), kBack, picture, {}, &error));
    EXPECT_EQ(picture, Bitmap(2, 2, kBack));

    // An SVG announcing 200000x100000 pixels (20 gigapixels): refused whole, rendered
    // straight at its fitted size, and only its centre in crop mode.
    write("huge.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' width='200000' height='100000'>"
          "<rect width='100000' height='100000' fill='#ff0000'/>"
          "<rect x='100000' width='100000' height='100000' fill='#0000ff'/></svg>");
    // With no fit target, the full 200000x100000 size is refused.
    EXPECT_FALSE(LoadPictureFile(file("huge.svg"), kBack, picture));
    const Size box{1920, 1080};
    // The loader passes the picture's real size to the fit callback, which returns the size the
    // loader should render at.
    FitTarget fit = [box](Size real) -> std::optional<PictureTarget> {
        // Shrink takes the smaller scale, min(1920/200000, 1080/100000) = 0.0096, which gives
        // 1920x960.
        return FittedSize(real, box, PictureFit::Shrink);
    };
    ASSERT_TRUE(LoadPictureFile(file("huge.svg"), kBack, picture, fit, &error)) << error;
    EXPECT_EQ(picture.width(), 1920);
    EXPECT_EQ(picture.height(), 960);
    // The left half of the SVG is red and the right half blue, so these pixels check that the
    // whole width was scaled in, not cut.
    EXPECT_EQ(picture.pixel(10, 500), MakeColor(255, 0, 0));
    EXPECT_EQ(picture.pixel(1910, 500), MakeColor(0, 0, 255));
    // Crop takes the larger scale, 0.0108, which gives 2160x1080; the centre 1920 columns are
    // kept, and they still reach into both halves.
    ASSERT_TRUE(LoadPictureFile(file("huge.svg"), kBack, picture,
                                ShownPictureTarget({box, PictureFit::Crop}), &error))
        << error;
    EXPECT_EQ(picture.width(), 1920);
    EXPECT_EQ(picture.height(), 1080);
    EXPECT_EQ(picture.pixel(10, 500), MakeColor(255, 0, 0));
    EXPECT_EQ(picture.pixel(1910, 500), MakeColor(0, 0, 255));
}

TEST_F(QtPictureTest, CaptionDrawsInsideItsMeasuredBox) {
    QtCaptionRenderer renderer;
    // The family does not exist, so Qt falls back to another font; the test checks only the
    // placement and the colour.
    FontSpec font{"No Such Font Family", 14, MakeColor(255, 0, 0), true};
    Size size = renderer.measure("Caption", font);
    EXPECT_GT(size.width, 30);
    EXPECT_GT(size.height, 10);
    // The target starts all zero, so any non-zero pixel was drawn by the renderer.
    Bitmap target(200, 60, 0);
    renderer.draw(target, 20, 10, "Caption", font);
    int inside = 0, outside = 0;
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            Color c = target.pixel(x, y);
            if (c == 0) continue;
            EXPECT_EQ(BlueOf(c), 0);  // red text stays red: the rows are B, G, R
            // Allows two extra columns to the right of the measured width; everything else must
            // fall inside the measured box.
            bool in = x >= 20 && x < 20 + size.width + 2 && y >= 10 && y < 10 + size.height;
            (in ? inside : outside)++;
        }
    }
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace vexil
