// The Qt picture loader (formats without their own decoder) and caption renderer.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "transition/loader/PictureLoader.h"
#include "transition/qt/QtPictureSupport.h"

namespace vexil {
namespace {

// Background colour handed to the loader; the PNG test expects a fully transparent pixel to come
// out as exactly this colour.
constexpr Color kBack = MakeColor(10, 20, 30);

// Each test gets its own temporary directory, and SetUp installs the Qt loader before any test
// calls LoadPictureFile.
class QtPictureTest : public testing::Test {
  protected:
    void SetUp() override {
        // The ASSERT ends the test at once if the directory could not be made, since every path
        // the test uses lies inside it.
        ASSERT_TRUE(dir.isValid());
        InstallQtPictureLoader();
    }
    std::string file(const char* name) { return dir.filePath(name).toStdString(); }
    // Reads a saved file back whole, so a test can damage copies of its bytes.
    QByteArray bytes(const char* name) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    // Truncate makes the rewritten file hold exactly `data`, with nothing left over from an
    // earlier, longer write.
    void write(const char* name, const QByteArray& data) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(data);
    }
    QTemporaryDir dir;
};

TEST_F(QtPictureTest, LoadsByExtensionAndDrawsTransparencyOverTheBackground) {
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(QColor(200, 100, 50));
    image.setPixelColor(0, 0, QColor(0, 0, 0, 0));
    ASSERT_TRUE(image.save(dir.filePath("a.png")));
    // RGB888 has no alpha channel, so the BMP covers a second extension with an opaque picture of
    // the same size.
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
    QByteArray truncated = good.left(good.size() / 3);
    QByteArray corrupt = good;
    // Overwrites every byte from index 2 on with i * 37, which wraps when narrowed to char, and
    // keeps only the two-byte "BM" signature.
    for (int i = 2; i < corrupt.size(); ++i) corrupt[i] = char(i * 37);
    QByteArray huge = good;  // BITMAPINFOHEADER width and height: 60000 x 60000
    // Offsets 18 and 22 hold the little-endian 32-bit width and height: 0x60 + 0xEA * 256 = 60000.
    for (int offset : {18, 22}) {
        huge[offset] = char(0x60);
        huge[offset + 1] = char(0xEA);
        huge[offset + 2] = huge[offset + 3] = 0;
    }
    write("truncated.bmp", truncated);
    write("corrupt.bmp", corrupt);
    write("huge.bmp", huge);
    // "missing.bmp" is never written, so this name covers a file that does not exist.
    for (const char* name : {"missing.bmp", "truncated.bmp", "corrupt.bmp", "huge.bmp"}) {
        // Pre-filled with kBack, so any partial write by a failed load would show up in the
        // comparison below.
        Bitmap picture(2, 2, kBack);
        std::string error;
        EXPECT_FALSE(LoadPictureFile(file(name), kBack, picture, {}, &error)) << name;
        EXPECT_EQ(picture, Bitmap(2, 2, kBack)) << name;
    }
}

TEST_F(QtPictureTest, CaptionDrawsInsideItsMeasuredBox) {
    QtCaptionRenderer renderer;
    // An unknown family makes Qt fall back to another font, and measure and draw must still agree.
    FontSpec font{"No Such Font Family", 14, MakeColor(255, 0, 0), true};
    Size size = renderer.measure("Caption", font);
    EXPECT_GT(size.width, 30);
    EXPECT_GT(size.height, 10);
    // Filled with 0, so every non-zero pixel afterwards was drawn by the renderer.
    Bitmap target(200, 60, 0);
    renderer.draw(target, 20, 10, "Caption", font);
    int inside = 0, outside = 0;
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            Color c = target.pixel(x, y);
            if (c == 0) continue;
            EXPECT_EQ(BlueOf(c), 0);  // red text stays red: the rows are B, G, R
            // The box allows 2 pixels past the measured width; the height is used exactly.
            bool in = x >= 20 && x < 20 + size.width + 2 && y >= 10 && y < 10 + size.height;
            (in ? inside : outside)++;
        }
    }
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace vexil
