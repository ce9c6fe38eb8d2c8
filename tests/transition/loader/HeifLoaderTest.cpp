// HEIC and AVIF pictures: made at test time by heif-enc, or by libheif's encoder where a
// picture needs its own rotation or mirror, and checked by the pixels they produce.

#include <gtest/gtest.h>
#include <libheif/heif.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

#include "Fixtures.h"
#include "support/Colours.h"
#include "transition/loader/PictureLoader.h"

namespace vexil::test {
namespace {

constexpr Color kBack = MakeColor(10, 20, 30);
constexpr Color kRed = MakeColor(255, 0, 0), kGreen = MakeColor(0, 255, 0),
                kBlue = MakeColor(0, 0, 255), kWhite = MakeColor(255, 255, 255);

bool near(Color a, Color b, int tolerance = 40) {
    return test::ColoursNear(a, b, tolerance);
}

// The colours at the centres of a picture's four quarters: top left, top right, bottom
// left, bottom right.
std::vector<Color> quarters(const Bitmap& b) {
    const int w = b.width(), h = b.height();
    return {b.pixel(w / 4, h / 4), b.pixel(3 * w / 4, h / 4), b.pixel(w / 4, 3 * h / 4),
            b.pixel(3 * w / 4, 3 * h / 4)};
}

void expectQuarters(const Bitmap& b, const std::vector<Color>& expected) {
    const std::vector<Color> got = quarters(b);
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_TRUE(near(got[i], expected[i])) << "quarter " << i << ": " << test::ColourHex(got[i])
                                               << ", expected " << test::ColourHex(expected[i]);
}

// A 64 x 32 picture of four coloured quarters: red, green / blue, white. heif-enc reads
// 8-bit RGB PNGs only (palettes come out wrong, 16 bits make the AV1 encoder abort).
constexpr const char* kQuartersPng =
    "-size 64x32 xc:white -fill red -draw 'rectangle 0,0 31,15' -fill lime "
    "-draw 'rectangle 32,0 63,15' -fill blue -draw 'rectangle 0,16 31,31' PNG24:";

void run(const std::string& command) {
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// The quarters picture encoded as HEIC by libheif with its own orientation property.
void writeTurnedHeic(const std::string& path, heif_orientation orientation) {
    heif_image* image = nullptr;
    ASSERT_EQ(
        heif_image_create(64, 32, heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image).code,
        heif_error_Ok);
    std::unique_ptr<heif_image, void (*)(const heif_image*)> imageOwner(image, heif_image_release);
    ASSERT_EQ(heif_image_add_plane(image, heif_channel_interleaved, 64, 32, 8).code, heif_error_Ok);
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            const Color c = y < 16 ? (x < 32 ? kRed : kGreen) : (x < 32 ? kBlue : kWhite);
            uint8_t* p = plane + y * stride + x * 3;
            p[0] = RedOf(c);
            p[1] = GreenOf(c);
            p[2] = BlueOf(c);
        }
    std::unique_ptr<heif_context, void (*)(heif_context*)> context(heif_context_alloc(),
                                                                   heif_context_free);
    heif_encoder* encoder = nullptr;
    ASSERT_EQ(
        heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &encoder).code,
        heif_error_Ok);
    heif_encoder_set_lossy_quality(encoder, 90);
    heif_encoding_options* options = heif_encoding_options_alloc();
    options->image_orientation = orientation;
    const heif_error encoded =
        heif_context_encode_image(context.get(), image, encoder, options, nullptr);
    heif_encoding_options_free(options);
    heif_encoder_release(encoder);
    ASSERT_EQ(encoded.code, heif_error_Ok) << encoded.message;
    ASSERT_EQ(heif_context_write_to_file(context.get(), path.c_str()).code, heif_error_Ok);
}

std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

class HeifLoaderTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(
            run("cd '" + dir.path().string() + "' && convert " + kQuartersPng + "quarters.png"));
    }
    TempDir dir;
};

// heif-enc's HEIC (x265) and AVIF (aom), and libheif's own turns and mirrors: each comes
// out upright, and a fit target is met on the turned size.
TEST_F(HeifLoaderTest, PicturesComeOutUprightByTheirPixels) {
    ASSERT_NO_FATAL_FAILURE(run("cd '" + dir.path().string() +
                                "' && heif-enc -q 90 quarters.png -o plain.heic >/dev/null && "
                                "heif-enc -q 90 quarters.png -o plain.avif >/dev/null"));
    writeTurnedHeic(dir.file("turned.heic"), heif_orientation_rotate_90_cw);
    writeTurnedHeic(dir.file("mirrored.HEIF"), heif_orientation_flip_horizontally);
    writeTurnedHeic(dir.file("half.heic"), heif_orientation_rotate_180);
    struct Case {
        const char* name;
        Size size;
        std::vector<Color> quarters;
    } cases[] = {
        {"plain.heic", {64, 32}, {kRed, kGreen, kBlue, kWhite}},
        {"plain.avif", {64, 32}, {kRed, kGreen, kBlue, kWhite}},
        {"turned.heic", {32, 64}, {kBlue, kRed, kWhite, kGreen}},
        {"mirrored.HEIF", {64, 32}, {kGreen, kRed, kWhite, kBlue}},
        {"half.heic", {64, 32}, {kWhite, kBlue, kGreen, kRed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap whole;
        std::string error;
        ASSERT_TRUE(LoadPictureFile(dir.file(c.name), kBack, whole, {}, &error)) << error;
        EXPECT_EQ(whole.width(), c.size.width);
        EXPECT_EQ(whole.height(), c.size.height);
        expectQuarters(whole, c.quarters);

        // Into a 16 x 16 box: half the turned size, never the coded one.
        Bitmap fitted;
        ASSERT_TRUE(LoadFittedBitmap(fitted, dir.file(c.name), 16, 16, kBack));
        EXPECT_EQ(fitted.width(), c.size.width / 4);
        EXPECT_EQ(fitted.height(), c.size.height / 4);
        expectQuarters(fitted, c.quarters);

        // From memory, as a scrambled picture is shown: the same pixels.
        const std::vector<uint8_t> bytes = readBytes(dir.file(c.name));
        EXPECT_TRUE(PictureHeaderPlausible(bytes, c.name));
        Bitmap fromMemory;
        ASSERT_TRUE(LoadPictureData(bytes, c.name, kBack, fromMemory));
        EXPECT_EQ(fromMemory, whole);
    }
}

// A cutting target (crop mode) keeps only the centre of the turned picture.
TEST_F(HeifLoaderTest, CropTargetCutsTheTurnedPicture) {
    writeTurnedHeic(dir.file("turned.heic"), heif_orientation_rotate_90_cw);
    PictureView view;
    view.box = {32, 32};
    view.fit = PictureFit::Crop;
    Bitmap cropped;
    ASSERT_TRUE(LoadPictureFile(dir.file("turned.heic"), kBack, cropped, ShownPictureTarget(view)));
    ASSERT_EQ(cropped.width(), 32);
    ASSERT_EQ(cropped.height(), 32);
    // Rows 16..47 of the 32 x 64 turned picture: blue over white left, red over green right.
    expectQuarters(cropped, {kBlue, kRed, kWhite, kGreen});
}

// Transparent parts are drawn over the background.
TEST_F(HeifLoaderTest, AlphaIsDrawnOverTheBackground) {
    ASSERT_NO_FATAL_FAILURE(
        run("cd '" + dir.path().string() +
            "' && convert -size 32x16 xc:none -fill red -draw 'rectangle 0,0 15,15' "
            "PNG32:clear.png && heif-enc -q 95 clear.png -o clear.heic >/dev/null"));
    Bitmap picture;
    std::string error;
    ASSERT_TRUE(LoadPictureFile(dir.file("clear.heic"), kBack, picture, {}, &error)) << error;
    EXPECT_TRUE(near(picture.pixel(4, 8), kRed)) << test::ColourHex(picture.pixel(4, 8));
    EXPECT_TRUE(near(picture.pixel(27, 8), kBack, 12)) << test::ColourHex(picture.pixel(27, 8));
}

// Damaged files and pictures beyond the limits are refused and leave the bitmap alone;
// an oversized picture is refused from its header, before it is decoded.
TEST_F(HeifLoaderTest, BadOrOversizedPicturesAreRefused) {
    ASSERT_NO_FATAL_FAILURE(run("cd '" + dir.path().string() +
                                "' && heif-enc -q 90 quarters.png -o good.heic >/dev/null"));
    const std::vector<uint8_t> good = readBytes(dir.file("good.heic"));

    std::vector<uint8_t> truncated(good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2));
    writeBytes(dir.file("truncated.heic"), truncated);
    std::vector<uint8_t> garbage(good.begin(), good.begin() + 32);
    garbage.resize(4096, 0x5A);
    writeBytes(dir.file("garbage.heic"), garbage);
    writeBytes(dir.file("empty.avif"), {});
    // Every size box claims 20000 x 20000 pixels, within libheif's own limits.
    std::vector<uint8_t> huge = good;
    for (size_t i = 0; i + 16 <= huge.size(); ++i)
        if (std::equal(huge.begin() + std::ptrdiff_t(i), huge.begin() + std::ptrdiff_t(i + 4),
                       "ispe")) {
            const uint8_t side[4] = {0, 0, 0x4E, 0x20};
            std::copy(side, side + 4, huge.begin() + std::ptrdiff_t(i + 8));
            std::copy(side, side + 4, huge.begin() + std::ptrdiff_t(i + 12));
        }
    writeBytes(dir.file("huge.heic"), huge);

    for (const char* name : {"truncated.heic", "garbage.heic", "empty.avif", "huge.heic"}) {
        SCOPED_TRACE(name);
        Bitmap picture(3, 3, kRed);
        std::string error;
        EXPECT_FALSE(LoadPictureFile(dir.file(name), kBack, picture, {}, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(picture, Bitmap(3, 3, kRed));
        if (std::string(name) == "huge.heic") {
            EXPECT_NE(error.find("too large"), std::string::npos) << error;
        }
    }
    EXPECT_FALSE(
        PictureHeaderPlausible(std::vector<uint8_t>{0xFF, 0xD8, 0xFF, 0xE0, 0, 0, 0, 0}, "a.heic"));
}

}  // namespace
}  // namespace vexil::test
