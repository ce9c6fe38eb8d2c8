// Picture types that have their own decoder in front of Qt's generic reader: SVG (what a
// picture may refer to, and what Qt's renderer draws wrongly), PNG, TIFF and BMP variants
// that other programs write. Fixtures are made at test time, by hand or by ImageMagick.

#include <gtest/gtest.h>
#include <png.h>

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/Colours.h"
#include "transition/core/PicturePrep.h"
#include "transition/loader/PictureLoader.h"
#include "transition/qt/QtPictureSupport.h"

namespace vexil {
namespace {

constexpr Color kBack = MakeColor(10, 20, 30);

class PictureFormatsTest : public testing::Test {
  protected:
    void SetUp() override {
        // ASSERT in SetUp ends the test before its body if the temporary folder could not be made,
        // so no fixture is ever written to a path that does not exist.
        ASSERT_TRUE(dir.isValid());
        // Called before each test, so every LoadPictureFile call in a test body runs after this
        // set-up.
        InstallQtPictureLoader();
    }
    // Joins a bare file name onto this test's own temporary folder, so names such as src.png that
    // two tests both use never collide.
    std::string path(const std::string& name) {
        return dir.filePath(QString::fromStdString(name)).toStdString();
    }
    void write(const std::string& name, const std::string& text) {
        // Binary mode writes the text byte for byte; the unnamed stream is flushed and closed at
        // the end of the statement, before any load reads the file.
        std::ofstream(path(name), std::ios::binary) << text;
    }
    void write(const std::string& name, const std::vector<uint8_t>& bytes) {
        // Same as the text overload, but for the raw bytes that the PNG and BMP builders return.
        std::ofstream(path(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // Runs ImageMagick's convert in the fixture folder.
    void convert(const std::string& args) {
        // The cd makes relative file names in args land in the fixture folder, the same folder
        // that path() points at; the folder path is wrapped in single quotes for the shell.
        std::string command = "cd '" + dir.path().toStdString() + "' && convert " + args;
        // A nonzero exit, from a missing or failing convert, is reported together with the full
        // command.
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    // Removed with its contents when the fixture is destroyed.
    QTemporaryDir dir;
};

// --- SVG -----------------------------------------------------------------------------

constexpr const char* kSvgHead =
    "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
    "width='40' height='40'>";

// An SVG that shows itself, and one that names pictures outside its folder: the first is
// drawn once without recursing, the others are never read.
TEST_F(PictureFormatsTest, SvgReferencesStayInsideThePictureFolder) {
    Bitmap picture;
    std::string error;
    // Three spellings of one self-reference: relative name, absolute path and file URL; each must
    // load without recursing and leave the green fill visible.
    for (const std::string& self :
         {std::string("self.svg"), path("self.svg"), "file://" + path("self.svg")}) {
        SCOPED_TRACE(self);
        // The image element and the use element both point back at this same file, the use element
        // at a fragment of it.
        write(std::string("self.svg"), std::string(kSvgHead) +
                                           "<rect width='40' height='40' fill='#00ff00'/>"
                                           "<image xlink:href='" +
                                           self +
                                           "' width='40' height='40'/>"
                                           "<use xlink:href='" +
                                           self + "#r'/></svg>");
        ASSERT_TRUE(LoadPictureFile(path("self.svg"), kBack, picture, {}, &error)) << error;
        // Green at (30,30) means the self-reference drew nothing beyond the file's own green
        // rectangle.
        EXPECT_EQ(picture.pixel(30, 30), MakeColor(0, 255, 0));
    }

    // A red picture in a sibling folder, named by absolute path, file URL and "..".
    QTemporaryDir other;
    // QTemporaryDir puts both folders under the system temp folder, so they are siblings and the
    // ".." path below reaches red.png.
    const std::string red = other.filePath("red.png").toStdString();
    QImage redImage(8, 8, QImage::Format_RGB32);
    redImage.fill(Qt::red);
    ASSERT_TRUE(redImage.save(QString::fromStdString(red)));
    // Climbs out of dir and down into the other folder by its name.
    const std::string relative =
        "../" + QFileInfo(other.path()).fileName().toStdString() + "/red.png";
    for (const std::string& href : {red, "file://" + red, relative}) {
        SCOPED_TRACE(href);
        write(std::string("outside.svg"), std::string(kSvgHead) +
                                              "<rect width='40' height='40' fill='#00ff00'/>"
                                              "<image xlink:href='" +
                                              href + "' width='40' height='40'/></svg>");
        ASSERT_TRUE(LoadPictureFile(path("outside.svg"), kBack, picture, {}, &error)) << error;
        // Green at the centre means the red picture outside the SVG's folder was not drawn.
        EXPECT_EQ(picture.pixel(20, 20), MakeColor(0, 255, 0));
    }
    // The same picture beside the SVG is shown.
    ASSERT_TRUE(redImage.save(dir.filePath("red.png")));
    write(std::string("inside.svg"),
          std::string(kSvgHead) + "<image xlink:href='red.png' width='40' height='40'/></svg>");
    ASSERT_TRUE(LoadPictureFile(path("inside.svg"), kBack, picture, {}, &error)) << error;
    // Red here shows that references inside the folder still work, so the earlier green results
    // come from the folder rule and not from images being dropped altogether.
    EXPECT_EQ(picture.pixel(20, 20), MakeColor(255, 0, 0));
}

// Filters, masks, clip paths and nested documents, drawn at a fitted size.
TEST_F(PictureFormatsTest, SvgFiltersMasksAndClipPathsRender) {
    // A 400x100 strip of four 100-pixel cells, one feature each: a flood that paints blue over
    // red, a mask that uncovers only x 100..150, a clip path that keeps the top 50 rows of the
    // third cell, and a nested svg whose 10x10 viewBox puts magenta in its right half.
    write(std::string("effects.svg"),
          "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='100'>"
          "<defs>"
          "<filter id='flood' x='0' y='0' width='1' height='1'>"
          "<feFlood flood-color='#0000ff'/></filter>"
          "<mask id='left'><rect x='100' width='50' height='100' fill='white'/></mask>"
          "<clipPath id='top'><rect x='200' width='100' height='50'/></clipPath>"
          "</defs>"
          "<rect width='100' height='100' fill='#ff0000' filter='url(#flood)'/>"
          "<rect x='100' width='100' height='100' fill='#00ff00' mask='url(#left)'/>"
          "<rect x='200' width='100' height='100' fill='#ffff00' clip-path='url(#top)'/>"
          "<svg x='300' width='100' height='100' viewBox='0 0 10 10'>"
          "<rect x='5' width='5' height='10' fill='#ff00ff'/></svg>"
          "</svg>");
    const Size box{200, 200};
    // Shrink-fits the SVG's own size into 200x200; 400x100 scaled by 0.5 gives 200x50.
    FitTarget fit = [box](Size real) -> std::optional<PictureTarget> {
        return FittedSize(real, box, PictureFit::Shrink);
    };
    Bitmap picture;
    std::string error;
    ASSERT_TRUE(LoadPictureFile(path("effects.svg"), kBack, picture, fit, &error)) << error;
    ASSERT_EQ(picture.width(), 200);
    ASSERT_EQ(picture.height(), 50);
    // Probe points are in fitted coordinates; doubling x and y gives the point in the SVG.
    struct Probe {
        int x, y;
        Color expected;
    } probes[] = {
        {25, 25, MakeColor(0, 0, 255)},  // flood filter
        {60, 25, MakeColor(0, 255, 0)},
        {90, 25, kBack},  // mask: left half only
        {125, 10, MakeColor(255, 255, 0)},
        {125, 40, kBack},  // clip path: top half only
        {160, 25, kBack},
        {190, 25, MakeColor(255, 0, 255)},  // nested viewBox: right half
    };
    // Compared as hex strings so that a failure prints readable colours. Example: probe (160,25)
    // is SVG x 320, in the nested svg's empty left half, so kBack shows.
    for (const Probe& p : probes)
        EXPECT_EQ(test::ColourHex(picture.pixel(p.x, p.y)), test::ColourHex(p.expected))
            << p.x << "," << p.y;
}

// --- PNG -----------------------------------------------------------------------------

// A 16-bit RGB PNG whose transparent colour (tRNS) marks the left column.
std::vector<uint8_t> png16WithTransparentColour(int width, int height) {
    // The write callback appends the encoded bytes here instead of writing them to a file.
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // The capture-less lambda converts to the plain function pointer that libpng takes;
    // png_get_io_ptr hands back &out.
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, size_t n) {
            auto* v = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
            v->insert(v->end(), data, data + n);
        },
        nullptr);
    // 16 bits per sample and RGB with no alpha channel, so transparency can come only from tRNS.
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 16, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // A colour key that is matched against whole 16-bit samples; pixels equal to it in all three
    // channels are transparent.
    png_color_16 transparent{};
    transparent.red = 0x1234, transparent.green = 0x5678, transparent.blue = 0x9ABC;
    // A null alpha array and a count of zero: for RGB images only the colour key is used.
    png_set_tRNS(png, info, nullptr, 0, &transparent);
    png_write_info(png, info);
    // Three samples of 2 bytes each give 6 bytes per pixel.
    std::vector<uint8_t> row(size_t(width) * 6);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Column 0 equals the key exactly. Other columns repeat each byte in both halves
            // (0xC8C8, 0x6464 + y*0x101), so any 16-to-8 reduction, by top byte or by scaling,
            // yields 200, 100+y and 50.
            const uint16_t c[3] = {x == 0 ? uint16_t(0x1234) : uint16_t(0xC8C8),
                                   x == 0 ? uint16_t(0x5678) : uint16_t(0x6464 + y * 0x101),
                                   x == 0 ? uint16_t(0x9ABC) : uint16_t(0x3232)};
            for (int i = 0; i < 3; ++i) {
                // PNG stores 16-bit samples with the most significant byte first.
                row[size_t(x) * 6 + size_t(i) * 2] = uint8_t(c[i] >> 8);  // big-endian
                row[size_t(x) * 6 + size_t(i) * 2 + 1] = uint8_t(c[i]);
            }
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    // Frees the libpng structures; out already holds the whole file.
    png_destroy_write_struct(&png, &info);
    return out;
}

TEST_F(PictureFormatsTest, SixteenBitPngWithTransparentColour) {
    // 7x5 picture: column 0 is the key colour and the rest is an opaque gradient down the rows.
    write(std::string("trns16.png"), png16WithTransparentColour(7, 5));
    Bitmap picture;
    std::string error;
    ASSERT_TRUE(LoadPictureFile(path("trns16.png"), kBack, picture, {}, &error)) << error;
    ASSERT_EQ(picture.width(), 7);
    // The keyed column must show kBack; every other pixel must match, e.g. row 3 gives
    // (200,103,50).
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(test::ColourHex(picture.pixel(x, y)),
                      test::ColourHex(x == 0 ? kBack : MakeColor(200, uint8_t(100 + y), 50)))
                << x << "," << y;
}

// --- TIFF ----------------------------------------------------------------------------

// Deep and floating-point TIFFs that ImageMagick writes, against the 8-bit picture they
// were made from.
TEST_F(PictureFormatsTest, DeepAndFloatTiffs) {
    // 24x16 source: a red-to-blue gradient down the rows plus a green-to-black gradient rotated to
    // run across, added with compose plus, so most pixels mix more than one channel.
    convert(
        "-size 24x16 gradient:'#ff0000'-'#0000ff' \\( -size 16x24 gradient:'#00ff00'-black "
        "-rotate 90 \\) -compose plus -composite src.png");
    // Every variant is written from the same src.png so that all of them compare against one 8-bit
    // reference.
    convert("src.png -type TrueColor -depth 16 deep16.tif");
    convert("src.png -type TrueColor -depth 12 deep12.tif");
    convert("src.png -type TrueColor -define quantum:format=floating-point -depth 32 float32.tif");
    convert("src.png -type TrueColor -define quantum:format=floating-point -depth 16 float16.tif");
    convert("src.png -type TrueColor -define quantum:format=floating-point -depth 64 float64.tif");
    convert("src.png -colorspace Gray -depth 16 grey16.tif");
    // Alpha is set to 0 everywhere, so every pixel is expected to show kBack.
    convert("src.png -alpha set -channel A -evaluate set 0 +channel -depth 16 clear16.tif");
    // Few colours: a palette whose indices ImageMagick marks as floating point.
    convert("-size 24x16 gradient:'#ff0000'-'#0000ff' palette.png");
    convert("palette.png -define quantum:format=floating-point -depth 16 palette.tif");
    Bitmap expected;
    // Loaded with default arguments; this decoded PNG is the expected picture.
    ASSERT_TRUE(LoadPictureFile(path("src.png"), kBack, expected));
    Bitmap paletteExpected;
    ASSERT_TRUE(LoadPictureFile(path("palette.png"), kBack, paletteExpected));
    for (const char* name : {"deep16.tif", "deep12.tif", "float32.tif", "float16.tif",
                             "float64.tif", "grey16.tif", "clear16.tif", "palette.tif"}) {
        SCOPED_TRACE(name);
        Bitmap picture;
        std::string error;
        ASSERT_TRUE(LoadPictureFile(path(name), kBack, picture, {}, &error)) << error;
        ASSERT_EQ(picture.width(), 24);
        ASSERT_EQ(picture.height(), 16);
        // Samples columns 0, 7, 14 and 21 on rows 0, 5, 10 and 15 rather than every pixel.
        for (int y = 0; y < 16; y += 5)
            for (int x = 0; x < 24; x += 7) {
                Color want = expected.pixel(x, y);
                // Grey conversion changes the colours, so only red equal to blue is checked, not
                // the source colour.
                if (name == std::string("grey16.tif")) {
                    EXPECT_EQ(RedOf(picture.pixel(x, y)), BlueOf(picture.pixel(x, y)));
                    continue;
                }
                if (name == std::string("clear16.tif")) want = kBack;
                if (name == std::string("palette.tif")) want = paletteExpected.pixel(x, y);
                // A tolerance of 2 per channel allows for rounding from 12-bit, 16-bit and
                // floating-point samples.
                EXPECT_TRUE(test::ColoursNear(picture.pixel(x, y), want, 2))
                    << x << "," << y << ": " << test::ColourHex(picture.pixel(x, y)) << " not "
                    << test::ColourHex(want);
            }
    }
}

// --- BMP -----------------------------------------------------------------------------

// A BMP built field by field: the header of `infoBytes` bytes (12 for OS/2 1.x), an
// optional mask block, the palette, then rows of pixels given by `pixel(x, y)` as the
// raw value of their `bits` bits.
struct BmpSpec {
    // Label used for the file name and in SCOPED_TRACE.
    const char* name;
    // infoBytes is the header size field: 12 gives the OS/2 1.x layout, below 40 a cut-short
    // 40-byte header, and above 40 a header whose four masks follow the 40-byte fields.
    int infoBytes, bits;
    // Written to the compression field; the specs below pair 3 and 6 with masks.
    uint32_t compression;
    // Not written for 12-byte headers; above 40 bytes, masks that are not given are written as 0.
    std::vector<uint32_t> masks;  // after a 40-byte header, or inside a larger one
    // Written after the header and masks; entries take 3 bytes in the OS/2 1.x layout and 4
    // otherwise.
    std::vector<Color> palette;
    // Stored as a negative height; the 12-byte layout has no room for that, and its rows always go
    // bottom-up here.
    bool topDown;
    // The raw stored value; for 16, 24 and 32 bits its low byte is written first.
    std::function<uint32_t(int x, int y)> pixel;
    // What the loader should produce at (x,y); only the test loop reads it.
    std::function<Color(int x, int y)> expected;
};

std::vector<uint8_t> makeBmp(const BmpSpec& s, int width, int height) {
    std::vector<uint8_t> b;
    // Appends v little-endian in `bytes` bytes, the order BMP uses for every header field.
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b.push_back(uint8_t(v >> (8 * i)));
    };
    const bool core = s.infoBytes == 12;
    // A separate mask block exists only after a 40-byte header, because larger headers carry the
    // masks inside.
    const int maskBlock = s.infoBytes == 40 ? int(s.masks.size()) * 4 : 0;
    const int entry = core ? 3 : 4;
    // Pixel data starts right after the file header (14 bytes), info header, masks and palette.
    // Example: a 40-byte header with no masks and 16 colours gives 14+40+64 = 118.
    const int offset = 14 + s.infoBytes + maskBlock + int(s.palette.size()) * entry;
    // Rows pad to a multiple of 4 bytes: 9 pixels at 4 bits is 36 bits, and (36+31)/32*4 = 8
    // bytes.
    const int rowBytes = (width * s.bits + 31) / 32 * 4;
    b.push_back('B'), b.push_back('M');
    // File size, the two reserved 16-bit fields written as one zero, then the offset of the pixel
    // data.
    put(uint32_t(offset + rowBytes * height), 4), put(0, 4), put(uint32_t(offset), 4);
    put(uint32_t(s.infoBytes), 4);
    if (core) {
        // OS/2 1.x: 16-bit width and height, one plane and the bit count, and nothing more.
        put(uint32_t(width), 2), put(uint32_t(height), 2), put(1, 2), put(uint32_t(s.bits), 2);
    } else {
        // A negative height marks top-down rows; the unsigned cast keeps its two's-complement
        // bits.
        put(uint32_t(width), 4), put(uint32_t(s.topDown ? -height : height), 4), put(1, 2);
        put(uint32_t(s.bits), 2), put(s.compression, 4), put(uint32_t(rowBytes * height), 4);
        // Horizontal and vertical resolution, colours used (the palette size) and colours
        // important (0).
        put(2835, 4), put(2835, 4), put(uint32_t(s.palette.size()), 4), put(0, 4);
        if (s.infoBytes < 40) {  // OS/2 2.x: the same fields, cut short
            // For the 16-byte spec this keeps size, width, height, planes and bit count, and drops
            // compression onward.
            b.resize(14 + size_t(s.infoBytes));
        } else if (s.infoBytes > 40) {
            // Red, green, blue and alpha masks follow the 40-byte fields; e.g. os2v2-64-8bit has
            // no masks, gets four zeros, and the resize then pads it to 64 bytes.
            for (size_t i = 0; i < 4; ++i) put(i < s.masks.size() ? s.masks[i] : 0, 4);
            b.resize(14 + size_t(s.infoBytes), 0);  // colour space fields left zero
        } else {
            for (uint32_t m : s.masks) put(m, 4);
        }
    }
    for (Color c : s.palette) {
        // Palette entries are blue, green and red, plus a zero byte outside OS/2 1.x.
        b.push_back(BlueOf(c)), b.push_back(GreenOf(c)), b.push_back(RedOf(c));
        if (!core) b.push_back(0);
    }
    for (int r = 0; r < height; ++r) {
        // Bottom-up files store the last picture row first; y is the picture row and r the order
        // in the file.
        const int y = s.topDown ? r : height - 1 - r;
        // Zero-filled so that padding bytes and unused low bits stay 0.
        std::vector<uint8_t> row(size_t(rowBytes), 0);
        for (int x = 0; x < width; ++x) {
            uint32_t v = s.pixel(x, y);
            if (s.bits < 8) {
                const int bit = x * s.bits;
                // Packs from the most significant bit: at 4 bits, x=0 takes the high nibble (shift
                // 4) and x=1 the low one (shift 0).
                row[size_t(bit / 8)] |= uint8_t(v << (8 - s.bits - bit % 8));
            } else {
                // Wider values are written little-endian, which is why the 24-bit pixel functions
                // put blue in the low byte.
                for (int i = 0; i < s.bits / 8; ++i)
                    row[size_t(x * s.bits / 8 + i)] = uint8_t(v >> (8 * i));
            }
        }
        b.insert(b.end(), row.begin(), row.end());
    }
    return b;
}

TEST_F(PictureFormatsTest, BmpVariantsShowTheirColours) {
    // Sixteen colours with distinct red, green and blue; e.g. entry 3 is (51,204,15).
    const std::vector<Color> sixteen = [] {
        std::vector<Color> p;
        for (int i = 0; i < 16; ++i)
            p.push_back(MakeColor(uint8_t(i * 17), uint8_t(255 - i * 17), uint8_t(i * 5)));
        return p;
    }();
    // Channels reach 248 at x or y = 8, the largest coordinate the 9x7 pictures use.
    auto gradient = [](int x, int y) { return MakeColor(uint8_t(x * 31), uint8_t(y * 31), 128); };
    // Indices run 0..15 and repeat along diagonals, so the 9x7 picture uses all sixteen.
    auto indexed = [](int x, int y) { return uint32_t(x + y) % 16; };
    auto fromPalette = [sixteen, indexed](int x, int y) { return sixteen[indexed(x, y)]; };
    // 5/6/5, 4/4/4/4 and 10/10/10/2 fields; values are what each field holds of gradient().
    auto rgb565 = [](int x, int y) {
        // Keeps the top 5, 6 and 5 bits of gradient's channels; x=8 gives 248>>3 = 31 for red, and
        // blue 128 becomes 16.
        return uint32_t((x * 31 >> 3) << 11 | (y * 31 >> 2) << 5 | 128 >> 3);
    };
    auto from565 = [](int x, int y) {
        auto up = [](int v, int bits) {
            // Scales an n-bit field to 0..255 with rounding: the 5-bit value 16 becomes
            // (16*255+15)/31 = 132.
            return uint8_t((v * 255 + ((1 << bits) - 1) / 2) / ((1 << bits) - 1));
        };
        return MakeColor(up(x * 31 >> 3, 5), up(y * 31 >> 2, 6), up(128 >> 3, 5));
    };
    auto rgb101010 = [](int x, int y) {
        // Shifted left 2, the 8-bit channels fill 10-bit fields, so reading their top 8 bits gives
        // gradient back.
        return uint32_t(x * 31 << 2) << 20 | uint32_t(y * 31 << 2) << 10 | 128u << 2;
    };
    auto argb = [](int x, int y) {
        // Column 0 has alpha 0 and every other column full alpha.
        return (x == 0 ? 0u : 0xFF000000u) | uint32_t(x * 31) << 16 | uint32_t(y * 31) << 8 | 128u;
    };
    // The transparent column shows the background.
    auto overBack = [gradient](int x, int y) { return x == 0 ? kBack : gradient(x, y); };
    const std::vector<Color> mono = {MakeColor(255, 0, 0), MakeColor(0, 0, 255)};
    const BmpSpec specs[] = {
        {"os2-core-8bit",
         12,
         8,
         0,
         {},
         [&] {
             // The core 8-bit palette is padded to 256 entries; indexed uses only the first 16.
             auto p = sixteen;
             p.resize(256);
             return p;
         }(),
         false,
         indexed,
         fromPalette},
        {"os2-core-4bit", 12, 4, 0, {}, sixteen, false, indexed, fromPalette},
        {"os2-core-1bit",
         12,
         1,
         0,
         {},
         mono,
         false,
         [](int x, int) { return uint32_t(x & 1); },
         [mono](int x, int) { return mono[x & 1]; }},
        {"os2-core-24bit",
         12,
         24,
         0,
         {},
         {},
         false,
         [gradient](int x, int y) {
             Color c = gradient(x, y);  // stored blue, green, red
             return uint32_t(BlueOf(c)) | uint32_t(GreenOf(c)) << 8 | uint32_t(RedOf(c)) << 16;
         },
         gradient},
        {"os2-core-8bit-short-palette", 12, 8, 0, {}, sixteen, false, indexed, fromPalette},
        {"os2v2-64-8bit", 64, 8, 0, {}, sixteen, true, indexed, fromPalette},
        {"os2v2-16-4bit", 16, 4, 0, {}, sixteen, false, indexed, fromPalette},
        {"short-palette-4bit",
         40,
         4,
         0,
         {},
         {sixteen.begin(), sixteen.begin() + 12},
         false,
         indexed,
         [sixteen, indexed](int x, int y) {
             // The 12-entry palette has no entry for indices 12..15, and the test expects black
             // for those pixels.
             return indexed(x, y) < 12 ? sixteen[indexed(x, y)] : MakeColor(0, 0, 0);
         }},
        {"bitfields-565", 40, 16, 3, {0xF800, 0x07E0, 0x001F}, {}, false, rgb565, from565},
        {"bitfields-565-v5", 124, 16, 3, {0xF800, 0x07E0, 0x001F}, {}, true, rgb565, from565},
        {"bitfields-444-alpha-v4",
         108,
         16,
         3,
         {0x0F00, 0x00F0, 0x000F, 0xF000},
         {},
         false,
         [](int x, int) { return x == 0 ? 0x0F0Fu : 0xFF0Fu; },
         [](int x, int) { return x == 0 ? kBack : MakeColor(255, 0, 255); }},
        {"bitfields-101010",
         40,
         32,
         3,
         {0x3FF00000, 0x000FFC00, 0x000003FF},
         {},
         false,
         rgb101010,
         gradient},
        {"bitfields-argb-v5",
         124,
         32,
         3,
         {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000},
         {},
         false,
         argb,
         overBack},
        {"alphabitfields-argb",
         40,
         32,
         6,
         {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000},
         {},
         true,
         argb,
         overBack},
        {"bitfields-bgr-32",
         56,
         32,
         3,
         {0x000000FF, 0x0000FF00, 0x00FF0000, 0},
         {},
         false,
         [gradient](int x, int y) {
             // This spec's masks put red in the low byte and blue in the third, the reverse of the
             // usual order.
             Color c = gradient(x, y);
             return uint32_t(BlueOf(c)) << 16 | uint32_t(GreenOf(c)) << 8 | RedOf(c);
         },
         gradient},
    };
    // Odd sizes so that rows need padding at most depths: 9 pixels at 24 bits is 27 bytes, padded
    // to 28.
    constexpr int kWidth = 9, kHeight = 7;
    for (const BmpSpec& s : specs) {
        SCOPED_TRACE(s.name);
        const std::string name = std::string(s.name) + ".bmp";
        write(name, makeBmp(s, kWidth, kHeight));
        Bitmap picture;
        std::string error;
        ASSERT_TRUE(LoadPictureFile(path(name), kBack, picture, {}, &error)) << error;
        ASSERT_EQ(picture.width(), kWidth);
        ASSERT_EQ(picture.height(), kHeight);
        // Counts per spec; only the first three mismatches are reported, so one broken variant
        // does not flood the output.
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (!test::ColoursNear(picture.pixel(x, y), s.expected(x, y), 1) && wrong++ < 3)
                    ADD_FAILURE() << x << "," << y << ": " << test::ColourHex(picture.pixel(x, y))
                                  << " not " << test::ColourHex(s.expected(x, y));
    }

    // The same from ImageMagick: an OS/2 1.x (BMP2) palette file and 16-bit bit fields.
    convert("-size 16x8 gradient:'#ff0000'-'#0000ff' -type TrueColor src.png");
    // 200 colours in a palette, written in ImageMagick's BMP2 (OS/2 1.x) layout.
    convert("src.png -colors 200 -type Palette BMP2:os2.bmp");
    // 16-bit bit fields with 5/6/5 masks.
    convert("src.png -type TrueColor -define bmp:subtype=RGB565 rgb565.bmp");
    Bitmap reference;
    ASSERT_TRUE(LoadPictureFile(path("src.png"), kBack, reference));
    for (const char* name : {"os2.bmp", "rgb565.bmp"}) {
        SCOPED_TRACE(name);
        Bitmap picture;
        ASSERT_TRUE(LoadPictureFile(path(name), kBack, picture));
        // Checks row 4 only, every third column; a tolerance of 8 allows for palette reduction and
        // for the 5- and 6-bit channels.
        for (int x = 0; x < 16; x += 3)
            EXPECT_TRUE(test::ColoursNear(picture.pixel(x, 4), reference.pixel(x, 4), 8))
                << x << ": " << test::ColourHex(picture.pixel(x, 4)) << " not "
                << test::ColourHex(reference.pixel(x, 4));
    }
}

// Cut short, a BMP is refused; its header cannot make a bitmap larger than the limit.
TEST_F(PictureFormatsTest, DamagedBmpsAreRefused) {
    // A 20x10 24-bit picture of one colour; expected stays empty because each file built from it
    // here must be refused.
    BmpSpec s{"plain", 40, 24, 0, {}, {}, false, [](int, int) { return 0x102030u; }, {}};
    std::vector<uint8_t> good = makeBmp(s, 20, 10);
    // Drops the last 5 bytes of the pixel data.
    std::vector<uint8_t> cut(good.begin(), good.end() - 5);
    std::vector<uint8_t> huge = makeBmp(s, 20, 10);
    // Bytes 18..21 are the width field (a 14-byte file header plus the 4-byte size field), stored
    // little-endian.
    huge[18] = 0xFF, huge[19] = 0xFF, huge[20] = 0xFF, huge[21] = 0x7F;  // width 2^31 - 1
    std::vector<uint8_t> badDepth = good;
    // Byte 28 is the low byte of the bit count; 7 is not a depth that BMP defines.
    badDepth[28] = 7;
    write(std::string("cut.bmp"), cut);
    write(std::string("huge.bmp"), huge);
    write(std::string("depth.bmp"), badDepth);
    for (const char* name : {"cut.bmp", "huge.bmp", "depth.bmp"}) {
        // Preset so the test can check that a refused load leaves the output untouched.
        Bitmap picture(2, 2, kBack);
        EXPECT_FALSE(LoadPictureFile(path(name), kBack, picture)) << name;
        EXPECT_EQ(picture, Bitmap(2, 2, kBack)) << name;
    }
}

// A picture beyond the pixel limit is refused whole but composed at its fitted size,
// and in crop mode only its centre is made.
TEST_F(PictureFormatsTest, LargeBmpLoadsOnlyAtItsFittedSize) {
    // Palette index 0 is red and 1 is blue.
    const std::vector<Color> halves = {MakeColor(255, 0, 0), MakeColor(0, 0, 255)};
    constexpr int kWidth = 20000, kHeight = 6000;  // 120 million pixels, 15 MB at one bit
    BmpSpec s{"large", 40,     1,     0,
              {},      halves, false, [](int x, int) { return x < kWidth / 2 ? 0u : 1u; },
              {}};
    // Rows take (20000+31)/32*4 = 2500 bytes each, 15,000,000 bytes in all.
    write(std::string("large.bmp"), makeBmp(s, kWidth, kHeight));
    Bitmap picture(2, 2, kBack);
    // With no fit target, the whole 120-million-pixel picture is over the limit and refused.
    EXPECT_FALSE(LoadPictureFile(path("large.bmp"), kBack, picture));
    const Size box{400, 300};
    // Shrink into 400x300: the scale is 400/20000 = 0.02, so the height is 6000*0.02 = 120.
    ASSERT_TRUE(LoadPictureFile(path("large.bmp"), kBack, picture,
                                ShownPictureTarget({box, PictureFit::Shrink})));
    EXPECT_EQ(picture.width(), 400);
    EXPECT_EQ(picture.height(), 120);
    EXPECT_EQ(picture.pixel(10, 60), halves[0]);
    EXPECT_EQ(picture.pixel(390, 60), halves[1]);
    // Crop fills the box: a scale of 300/6000 = 0.05 gives 1000x300, whose centre 400 columns are
    // 300..699, so the red/blue split at 500 falls between columns 199 and 200.
    ASSERT_TRUE(LoadPictureFile(path("large.bmp"), kBack, picture,
                                ShownPictureTarget({box, PictureFit::Crop})));
    EXPECT_EQ(picture.width(), 400);
    EXPECT_EQ(picture.height(), 300);
    EXPECT_EQ(picture.pixel(199, 150), halves[0]);
    EXPECT_EQ(picture.pixel(200, 150), halves[1]);
}

}  // namespace
}  // namespace vexil
