// Colour profiles embedded in pictures: every decoder shows an Adobe RGB picture in the
// colours it was taken with, a CMYK JPEG through its profile, and a damaged or unsuitable
// profile as if the picture had none. Pictures are made at test time by ImageMagick
// (which embeds a profile without converting the pixels) and by hand.

#include <gtest/gtest.h>
#include <lcms2.h>

#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/Colours.h"
#include "support/MadeProfiles.h"
#include "transition/loader/ColorProfile.h"
#include "transition/loader/PictureLoader.h"
#include "transition/qt/QtPictureSupport.h"

namespace vexil {
namespace {

constexpr Color kBack = MakeColor(10, 20, 30);
constexpr const char* kIccFolder = "/usr/share/color/icc/";
constexpr int kPatch = 16;  // each colour is a square of this size, left to right

struct Rgb {
    int r, g, b;
};
// Colours of an Adobe RGB picture: out of sRGB's gamut, and inside it where they shift.
constexpr Rgb kColours[] = {{0, 255, 0}, {255, 0, 0}, {128, 64, 32}, {60, 180, 200}};
constexpr int kHalfAlpha = 128;  // the alpha ImageMagick writes for 0.5

Color colourOf(Rgb c) {
    return MakeColor(uint8_t(c.r), uint8_t(c.g), uint8_t(c.b));
}

// Adobe RGB (1998) to sRGB from the two standards' own numbers, without Little CMS:
// the Adobe gamma of 563/256, both spaces' primaries under D65 (the linear matrix), and
// the sRGB curve; colours outside sRGB are clipped.
Color adobeToSrgb(Rgb c) {
    constexpr double kMatrix[3][3] = {
        {1.39836, -0.39835, 0.0}, {0.0, 1.0, 0.0}, {0.0, -0.04292, 1.04292}};
    const double linear[3] = {std::pow(c.r / 255.0, 563.0 / 256),
                              std::pow(c.g / 255.0, 563.0 / 256),
                              std::pow(c.b / 255.0, 563.0 / 256)};
    uint8_t out[3];
    for (int i = 0; i < 3; ++i) {
        double v = 0;
        for (int j = 0; j < 3; ++j) v += kMatrix[i][j] * linear[j];
        v = std::clamp(v, 0.0, 1.0);
        v = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
        out[i] = uint8_t(std::lround(v * 255));
    }
    return MakeColor(out[0], out[1], out[2]);
}

std::vector<uint8_t> readFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const std::string& file, const std::vector<uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// `profile` as APP2 markers of at most `pieceBytes` each, just after a JPEG's SOI.
std::vector<uint8_t> withIccMarkers(const std::vector<uint8_t>& jpeg,
                                    const std::vector<uint8_t>& profile, size_t pieceBytes,
                                    int claimedCount = 0) {
    std::vector<uint8_t> out(jpeg.begin(), jpeg.begin() + 2);
    const size_t count = (profile.size() + pieceBytes - 1) / pieceBytes;
    for (size_t i = 0; i < count; ++i) {
        const size_t from = i * pieceBytes, n = std::min(pieceBytes, profile.size() - from);
        const size_t length = 2 + 14 + n;
        out.insert(out.end(), {0xFF, 0xE2, uint8_t(length >> 8), uint8_t(length)});
        const char tag[] = "ICC_PROFILE";
        out.insert(out.end(), tag, tag + sizeof tag);
        out.push_back(uint8_t(i + 1));
        out.push_back(uint8_t(claimedCount ? claimedCount : int(count)));
        out.insert(out.end(), profile.begin() + long(from), profile.begin() + long(from + n));
    }
    out.insert(out.end(), jpeg.begin() + 2, jpeg.end());
    return out;
}

// A CMYK printer profile that shows each ink as another colour than a print would: cyan
// as yellow, magenta as cyan, yellow as magenta (black stays black). A picture shown
// through it cannot be mistaken for one shown by the plain ink formula.
std::vector<uint8_t> madeCmykProfile() {
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM toLab = cmsCreateTransform(srgb, TYPE_RGB_DBL, lab, TYPE_Lab_DBL,
                                             INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE);
    cmsHPROFILE profile = cmsCreateProfilePlaceholder(nullptr);
    cmsSetProfileVersion(profile, 2.1);
    cmsSetDeviceClass(profile, cmsSigOutputClass);
    cmsSetColorSpace(profile, cmsSigCmykData);
    cmsSetPCS(profile, cmsSigLabData);
    cmsWriteTag(profile, cmsSigMediaWhitePointTag, cmsD50_XYZ());
    cmsPipeline* pipeline = cmsPipelineAlloc(nullptr, 4, 3);
    cmsStage* table = cmsStageAllocCLut16bit(nullptr, 2, 4, 3, nullptr);
    cmsStageSampleCLut16bit(
        table,
        [](const cmsUInt16Number in[], cmsUInt16Number out[], void* cargo) -> cmsInt32Number {
            const double c = in[0] / 65535.0, m = in[1] / 65535.0, y = in[2] / 65535.0,
                         k = in[3] / 65535.0;
            const double rgb[3] = {(1 - m) * (1 - k), (1 - y) * (1 - k), (1 - c) * (1 - k)};
            cmsCIELab colour;
            cmsDoTransform(static_cast<cmsHTRANSFORM>(cargo), rgb, &colour, 1);
            cmsFloat2LabEncodedV2(out, &colour);
            return TRUE;
        },
        toLab, 0);
    cmsPipelineInsertStage(pipeline, cmsAT_BEGIN, table);
    cmsWriteTag(profile, cmsSigAToB0Tag, pipeline);
    std::vector<uint8_t> bytes = test::ProfileBytes(profile);
    cmsPipelineFree(pipeline);
    cmsCloseProfile(profile);
    cmsDeleteTransform(toLab);
    cmsCloseProfile(lab);
    cmsCloseProfile(srgb);
    return bytes;
}

class ColorProfileTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        InstallQtPictureLoader();
    }
    std::string path(const std::string& name) {
        return dir.filePath(QString::fromStdString(name)).toStdString();
    }
    // Runs ImageMagick's convert in the fixture folder.
    void convert(const std::string& args) {
        std::string command = "cd '" + dir.path().toStdString() + "' && convert " + args;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    // The colour patches, with a half transparent copy of the third one when `alpha`.
    std::string patches(bool alpha) {
        std::string args;
        for (Rgb c : kColours)
            args += "-size 16x16 xc:'rgb(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
                    std::to_string(c.b) + ")' ";
        if (alpha) args += "-size 16x16 xc:'rgba(128,64,32,0.5)' ";
        return args + "+append ";
    }
    static std::string icc(const std::string& name) { return kIccFolder + name; }
    static bool haveProfiles() {
        return std::filesystem::exists(icc("compatibleWithAdobeRGB1998.icc")) &&
               std::filesystem::exists(icc("sRGB.icc"));
    }
    QTemporaryDir dir;
};

#define SKIP_WITHOUT_PROFILES()                                                               \
    if (!haveProfiles())                                                                      \
    GTEST_SKIP() << "the icc-profiles-free package (scripts/install-deps) is not installed: " \
                 << kIccFolder

// Every decoder, on pictures with an Adobe RGB profile, with an sRGB one and with none.
// Colours of the Adobe picture come out as the standards convert them; the others
// unchanged. The half transparent patch is converted before it is drawn over the
// background, which stays as it is.
TEST_F(ColorProfileTest, EveryDecoderShowsTheProfilesColours) {
    SKIP_WITHOUT_PROFILES();
    struct Format {
        const char* file;
        const char* options;
        bool alpha;
    } formats[] = {
        {"jpg", "-quality 100 -sampling-factor 1x1", false},
        {"png", "", true},
        {"tif", "", true},
        {"tif", "-compress jpeg -quality 100 -sampling-factor 1x1", false},  // libtiff's reader
        {"webp", "-define webp:lossless=true", true},                        // Qt's reader
        {"heic", "", true},  // heif-enc, lossless, from a PNG with the profile
    };
    const char* profiles[] = {"compatibleWithAdobeRGB1998.icc", "sRGB.icc", ""};
    int n = 0;
    for (const Format& format : formats)
        for (const char* profile : profiles) {
            const std::string name = "p" + std::to_string(n++) + "." + format.file;
            SCOPED_TRACE(name + " " + format.options + " " + profile);
            const std::string assign = *profile ? "-profile '" + icc(profile) + "' " : "";
            if (std::string(format.file) == "heic") {
                convert(patches(format.alpha) + assign + "PNG32:" + name + ".png && heif-enc -L " +
                        name + ".png -o " + name + " >/dev/null");
            } else {
                convert(patches(format.alpha) + assign + format.options + " " + name);
            }
            Bitmap loaded;
            std::string error;
            ASSERT_TRUE(LoadPictureFile(path(name), kBack, loaded, {}, &error)) << error;
            const bool adobe = std::string(profile).starts_with("compatible");
            auto shown = [&](Rgb c) { return adobe ? adobeToSrgb(c) : colourOf(c); };
            for (size_t i = 0; i < std::size(kColours); ++i) {
                const Color got = loaded.pixel(int(i) * kPatch + kPatch / 2, kPatch / 2);
                EXPECT_TRUE(test::ColoursNear(got, shown(kColours[i]), 4))
                    << "patch " << i << ": " << test::ColourHex(got) << " instead of "
                    << test::ColourHex(shown(kColours[i]));
            }
            if (!format.alpha) continue;
            const Color solid = shown(kColours[2]);
            auto blend = [](int v, int back) {
                return uint8_t((v * kHalfAlpha + back * (255 - kHalfAlpha) + 127) / 255);
            };
            const Color over =
                MakeColor(blend(RedOf(solid), RedOf(kBack)), blend(GreenOf(solid), GreenOf(kBack)),
                          blend(BlueOf(solid), BlueOf(kBack)));
            const Color got = loaded.pixel(4 * kPatch + kPatch / 2, kPatch / 2);
            EXPECT_TRUE(test::ColoursNear(got, over, 4))
                << test::ColourHex(got) << " instead of " << test::ColourHex(over);
        }
}

// The JPEG decoder converts whichever bitmap it makes: the whole picture, the picture
// decoded at a reduced scale and fitted, and a part placed on the background (which
// keeps its colour exactly).
TEST_F(ColorProfileTest, JpegConvertsFittedAndCutPictures) {
    SKIP_WITHOUT_PROFILES();
    // Patches twice as large, so that half the size still shows each.
    convert(patches(false) + "-scale 200% -profile '" + icc("compatibleWithAdobeRGB1998.icc") +
            "' -quality 100 -sampling-factor 1x1 big.jpg");
    const Size real{int(std::size(kColours)) * kPatch * 2, kPatch * 2};
    struct Case {
        const char* name;
        FitTarget fit;
        int scale;  // picture pixels per result pixel
        Point at;   // where the picture's top left corner lands
    } cases[] = {
        {"whole", {}, 1, {}},
        {"fitted",
         [&](Size s) -> std::optional<PictureTarget> {
             return Size{s.width / 2, s.height / 2};
         },
         2,
         {}},
        {"cut",
         [&](Size s) -> std::optional<PictureTarget> {
             return PictureTarget({s.width + 8, s.height + 8}, {0, 0, s.width, s.height}, {4, 4});
         },
         1,
         {4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap loaded;
        ASSERT_TRUE(LoadPictureFile(path("big.jpg"), kBack, loaded, c.fit));
        ASSERT_EQ(loaded.width(), real.width / c.scale + 2 * c.at.x);
        for (size_t i = 0; i < std::size(kColours); ++i) {
            const int x = c.at.x + (int(i) * 2 * kPatch + kPatch) / c.scale;
            const Color got = loaded.pixel(x, c.at.y + kPatch / c.scale);
            EXPECT_TRUE(test::ColoursNear(got, adobeToSrgb(kColours[i]), 4))
                << "patch " << i << ": " << test::ColourHex(got);
        }
        if (c.at.x > 0) EXPECT_EQ(loaded.pixel(1, 1), kBack);
    }
}

// A CMYK JPEG as ImageMagick writes it (inverted inks behind Adobe's marker) is shown
// through its profile when it has one, and by the plain ink formula when it has none.
// The profile's pieces may be spread over several markers.
TEST_F(ColorProfileTest, CmykJpegGoesThroughItsProfile) {
    convert(
        "-size 16x16 xc:cyan xc:magenta xc:yellow xc:black +append -colorspace CMYK "
        "-quality 100 -sampling-factor 1x1 plain.jpg");
    const std::vector<uint8_t> plain = readFile(path("plain.jpg"));
    const std::vector<uint8_t> profile = madeCmykProfile();
    ASSERT_GT(profile.size(), 200u);
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        std::array<Color, 4> shown;
    } cases[] = {
        {"no profile",
         plain,
         {MakeColor(0, 255, 255), MakeColor(255, 0, 255), MakeColor(255, 255, 0), 0}},
        {"profile",
         withIccMarkers(plain, profile, 65519),
         {MakeColor(255, 255, 0), MakeColor(0, 255, 255), MakeColor(255, 0, 255), 0}},
        {"profile in pieces",
         withIccMarkers(plain, profile, 100),
         {MakeColor(255, 255, 0), MakeColor(0, 255, 255), MakeColor(255, 0, 255), 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(path("cmyk.jpg"), c.file);
        Bitmap loaded;
        ASSERT_TRUE(LoadPictureFile(path("cmyk.jpg"), kBack, loaded));
        for (int i = 0; i < 4; ++i) {
            const Color got = loaded.pixel(i * kPatch + kPatch / 2, kPatch / 2);
            EXPECT_TRUE(test::ColoursNear(got, c.shown[size_t(i)], 6))
                << "ink " << i << ": " << test::ColourHex(got);
        }
    }
}

// Inks stored plainly (0 for none) and inverted as Adobe stores them give the same
// colours through one profile.
TEST(ColorConversion, PlainAndAdobeInvertedInks) {
    const std::vector<uint8_t> profile = madeCmykProfile();
    const ColorConversion plain = ColorConversion::ToSrgb(profile, IccPixels::Cmyk);
    const ColorConversion adobe = ColorConversion::ToSrgb(profile, IccPixels::AdobeCmyk);
    ASSERT_TRUE(plain && adobe);
    const uint8_t inks[] = {255, 0, 0, 0, 0, 255, 0, 0};  // cyan, magenta
    const uint8_t inverted[] = {0, 255, 255, 255, 255, 0, 255, 255};
    uint8_t fromPlain[6], fromAdobe[6];
    plain.convert(inks, fromPlain, 2);
    adobe.convert(inverted, fromAdobe, 2);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(fromPlain[i], fromAdobe[i], 1) << i;
    // Blue, green, red: cyan ink shows yellow through this profile.
    EXPECT_LE(fromPlain[0], 2);
    EXPECT_GE(fromPlain[1], 253);
    EXPECT_GE(fromPlain[2], 253);
}

// Profiles of curves and a matrix are converted by their numbers, not by Little CMS's
// general transform: both give the same colours, within a level, in either pixel layout.
TEST(ColorConversion, CurvesAndMatrixAgreeWithLittleCms) {
    std::vector<uint8_t> adobe =
        readFile(std::string(kIccFolder) + "compatibleWithAdobeRGB1998.icc");
    if (adobe.empty())
        GTEST_SKIP() << "the icc-profiles-free package (scripts/install-deps) is not installed";
    for (const std::vector<uint8_t>& bytes : {adobe, test::DisplayP3Profile()}) {
        cmsHPROFILE profile = cmsOpenProfileFromMem(bytes.data(), cmsUInt32Number(bytes.size()));
        cmsHPROFILE srgb = cmsCreate_sRGBProfile();
        cmsHTRANSFORM reference = cmsCreateTransform(
            profile, TYPE_RGB_8, srgb, TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE);
        ASSERT_TRUE(reference);
        std::vector<uint8_t> rgb, rgba;
        for (int r = 0; r < 256; r += 15)
            for (int g = 0; g < 256; g += 15)
                for (int b = 0; b < 256; b += 15) {
                    rgb.insert(rgb.end(), {uint8_t(r), uint8_t(g), uint8_t(b)});
                    rgba.insert(rgba.end(), {uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(r ^ b)});
                }
        const size_t count = rgb.size() / 3;
        std::vector<uint8_t> expected(rgb.size());
        cmsDoTransform(reference, rgb.data(), expected.data(), cmsUInt32Number(count));
        cmsDeleteTransform(reference);
        cmsCloseProfile(srgb);
        cmsCloseProfile(profile);

        const ColorConversion asRgba = ColorConversion::ToSrgb(bytes, IccPixels::Rgba);
        ASSERT_TRUE(asRgba);
        asRgba.convert(rgba.data(), rgba.data(), count);
        Bitmap picture(int(count), 1);
        for (size_t i = 0; i < count; ++i)
            picture.setPixel(int(i), 0, MakeColor(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]));
        const uint8_t* alphaSource = rgb.data();
        ASSERT_TRUE(ConvertToSrgb(bytes, IccPixels::Bgr, picture.data(), picture.width(), 1,
                                  picture.stride()));
        int worst = 0;
        for (size_t i = 0; i < count; ++i) {
            const Color fromBgr = picture.pixel(int(i), 0);
            const uint8_t got[3] = {RedOf(fromBgr), GreenOf(fromBgr), BlueOf(fromBgr)};
            for (size_t c = 0; c < 3; ++c) {
                worst = std::max(worst, std::abs(int(got[c]) - int(expected[3 * i + c])));
                worst = std::max(worst, std::abs(int(rgba[4 * i + c]) - int(expected[3 * i + c])));
            }
            ASSERT_EQ(rgba[4 * i + 3], alphaSource[3 * i] ^ alphaSource[3 * i + 2]) << i;
        }
        EXPECT_LE(worst, 1);

        // A picture large enough to be converted in two halves comes out as row by row.
        const ColorConversion asBgr = ColorConversion::ToSrgb(bytes, IccPixels::Bgr);
        Bitmap large(1024, 768);
        for (size_t i = 0; i < large.byteSize(); ++i) large.data()[i] = uint8_t(i * 7 + i / 3071);
        Bitmap byRows = large;
        asBgr.convert(large, large.rect());
        for (int y = 0; y < byRows.height(); ++y)
            asBgr.convert(byRows.row(y), byRows.row(y), size_t(byRows.width()));
        EXPECT_TRUE(large == byRows);
    }
}

// Profiles that cannot describe the picture's pixels are ignored, and cost nothing: no
// conversion is made. Bytes that only look like a profile never crash the parser.
TEST(ColorConversion, UnusableProfilesMakeNoConversion) {
    std::vector<uint8_t> adobe =
        readFile(std::string(kIccFolder) + "compatibleWithAdobeRGB1998.icc");
    std::vector<uint8_t> grey = readFile(std::string(kIccFolder) + "Gray.icc");
    if (adobe.empty() || grey.empty())
        GTEST_SKIP() << "the icc-profiles-free package (scripts/install-deps) is not installed";
    ASSERT_TRUE(ColorConversion::ToSrgb(adobe, IccPixels::Bgr));
    std::vector<uint8_t> truncated(adobe.begin(), adobe.begin() + 300);
    std::vector<uint8_t> badTags = adobe;
    for (size_t i = 132; i < badTags.size(); ++i) badTags[i] = uint8_t(i * 37);
    std::vector<uint8_t> huge = adobe;
    huge.resize(kMaxIccProfileBytes + 1);
    std::vector<uint8_t> srgb(4096);
    cmsHPROFILE made = cmsCreate_sRGBProfile();
    cmsUInt32Number size = cmsUInt32Number(srgb.size());
    ASSERT_TRUE(cmsSaveProfileToMem(made, srgb.data(), &size));
    srgb.resize(size);
    cmsCloseProfile(made);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        IccPixels layout;
    } cases[] = {
        {"empty", {}, IccPixels::Bgr},
        {"truncated", truncated, IccPixels::Bgr},
        {"damaged tags", badTags, IccPixels::Rgba},
        {"larger than the limit", huge, IccPixels::Bgr},
        {"grey profile for colour pixels", grey, IccPixels::Bgr},
        {"colour profile for inks", adobe, IccPixels::AdobeCmyk},
        {"sRGB itself", srgb, IccPixels::Rgba},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ColorConversion::ToSrgb(c.bytes, c.layout));
        uint8_t pixel[4] = {1, 2, 3, 4};
        EXPECT_FALSE(ConvertToSrgb(c.bytes, c.layout, pixel, 1, 1, 4));
        EXPECT_EQ(pixel[0], 1);
    }
}

// A JPEG whose profile is damaged, incomplete or too large is shown as if it had none.
TEST_F(ColorProfileTest, JpegWithUnusableProfileShowsItsOwnColours) {
    SKIP_WITHOUT_PROFILES();
    convert(patches(false) + "-quality 100 -sampling-factor 1x1 plain.jpg");
    const std::vector<uint8_t> plain = readFile(path("plain.jpg"));
    std::vector<uint8_t> adobe = readFile(icc("compatibleWithAdobeRGB1998.icc"));
    std::vector<uint8_t> damaged = adobe;
    for (size_t i = 132; i < damaged.size(); ++i) damaged[i] = uint8_t(i * 37);
    std::vector<uint8_t> huge(kMaxIccProfileBytes + 1000, 0xAB);
    std::copy(adobe.begin(), adobe.end(), huge.begin());
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
    } cases[] = {
        {"damaged", withIccMarkers(plain, damaged, 65519)},
        {"a piece missing", withIccMarkers(plain, adobe, 200, 4)},
        {"pieces claiming another count", withIccMarkers(plain, adobe, 100, 1)},
        {"larger than the limit", withIccMarkers(plain, huge, 65519)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(path("p.jpg"), c.file);
        Bitmap loaded;
        std::string error;
        ASSERT_TRUE(LoadPictureFile(path("p.jpg"), kBack, loaded, {}, &error)) << error;
        for (size_t i = 0; i < std::size(kColours); ++i) {
            const Color got = loaded.pixel(int(i) * kPatch + kPatch / 2, kPatch / 2);
            EXPECT_TRUE(test::ColoursNear(got, colourOf(kColours[i]), 4))
                << "patch " << i << ": " << test::ColourHex(got);
        }
    }
}

}  // namespace
}  // namespace vexil
