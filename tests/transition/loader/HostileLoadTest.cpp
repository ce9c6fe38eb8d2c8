// What a load costs: pictures whose headers claim far more than they hold, and a truly
// huge JPEG, each loaded in a child process whose peak resident memory is read back (a
// measure of allocation, not of time). Also the loads that take these paths for normal
// pictures: GIFs composed at their fitted size, and pictures decoded from memory.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "Fixtures.h"
#include "HostileFixtures.h"
#include "transition/core/PicturePrep.h"
#include "transition/loader/JpegLoader.h"
#include "transition/loader/PictureLoader.h"

namespace vexil::test {
namespace {

constexpr Color kBack = MakeColor(10, 20, 30);
constexpr Size kScreen{1920, 1080};

// What one load may add to a child's peak memory. AddressSanitizer keeps freed blocks in
// quarantine and pads every block, so there the bound is looser; either way it is far
// below what the hostile headers claim (300 MB to 1.4 GB).
#if defined(__SANITIZE_ADDRESS__)
constexpr long kLoadBoundMiB = 160;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr long kLoadBoundMiB = 160;
#else
constexpr long kLoadBoundMiB = 40;
#endif
#else
constexpr long kLoadBoundMiB = 40;
#endif

struct ChildLoad {
    bool loaded = false;
    Size size{};
    long peakMiB = 0;
};

// Runs `load` in a forked child, which reports the outcome through a pipe; the child's
// peak resident set comes from wait4.
ChildLoad loadInChild(const std::function<bool(Bitmap&)>& load) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        Bitmap picture;
        int result[3] = {0, 0, 0};
        if (load(picture)) {
            result[0] = 1;
            result[1] = picture.width();
            result[2] = picture.height();
        }
        ssize_t ignored = write(fds[1], result, sizeof result);
        (void)ignored;
        _exit(0);
    }
    close(fds[1]);
    int result[3] = {0, 0, 0};
    ssize_t got = read(fds[0], result, sizeof result);
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    EXPECT_EQ(got, ssize_t(sizeof result)) << "the child died";
    return {result[0] == 1, {result[1], result[2]}, usage.ru_maxrss / 1024};
}

FitTarget screenFit() {
    return [](Size real) {
        return std::optional<Size>(FittedSize(real, kScreen, PictureFit::Shrink));
    };
}

TEST(HostilePictures, CostOnlyWhatTheLoadedPictureNeeds) {
    TempDir dir;
    WriteBytes(dir.file("screen.gif"), HugeScreenGif(65535, 1525));
    WriteBytes(dir.file("cmyk.jpg"), CmykJpegClaiming(10000, 10000));
    WriteBytes(dir.file("progressive.jpg"), CmykJpegClaiming(20000, 5000, true));
    MakeSparseFile(dir.file("sparse.jpg"), int64_t(1) << 30);
    WriteBytes(dir.file("photo.jpg"), LargeJpeg(16000, 10000));

    // How the picture is loaded: what the target leaves of it.
    enum Use { Whole, Fitted, Cropped, OwnSize, Tiled, Stretched };
    auto targetFor = [](Use use) -> FitTarget {
        switch (use) {
            case Whole:
                return {};
            case Fitted:
                return screenFit();
            case Cropped:
                return ShownPictureTarget({kScreen, PictureFit::Crop});
            case OwnSize:
                return ShownPictureTarget({kScreen, PictureFit(3)});
            case Tiled:
                return BackdropTarget(kScreen, BackdropFill::Tiled);
            case Stretched:
                return BackdropTarget(kScreen, BackdropFill::Stretched);
        }
        return {};
    };
    struct Case {
        const char* file;
        Use use;
        std::optional<Size> loaded;  // nothing: refused
    } cases[] = {
        {"screen.gif", Fitted, Size{1920, 44}},
        {"screen.gif", Cropped, kScreen},  // the screen's centre on the box
        {"screen.gif", OwnSize, kScreen},
        {"screen.gif", Tiled, Size{1920, 1080}},
        // Whole (a load for no control), the screen is made: 99.9 megapixels is within
        // the limit, so that case is a cost by design and not in this table.
        {"cmyk.jpg", Fitted, std::nullopt},
        {"cmyk.jpg", Whole, std::nullopt},
        {"cmyk.jpg", Cropped, std::nullopt},
        {"progressive.jpg", Fitted, std::nullopt},
        {"progressive.jpg", Whole, std::nullopt},
        {"progressive.jpg", Cropped, std::nullopt},
        {"sparse.jpg", Fitted, std::nullopt},
        {"sparse.jpg", Cropped, std::nullopt},
        {"photo.jpg", Fitted, Size{1728, 1080}},
        {"photo.jpg", Cropped, kScreen},
        {"photo.jpg", OwnSize, kScreen},
        {"photo.jpg", Tiled, kScreen},
        {"photo.jpg", Stretched, kScreen},
        // Whole, the huge photo would be a 160-megapixel bitmap.
        {"photo.jpg", Whole, std::nullopt},
    };
    const char* useNames[] = {"whole", "fitted", "cropped", "own size", "tiled", "stretched"};
    const long baseline = loadInChild([](Bitmap&) { return false; }).peakMiB;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + useNames[c.use]);
        std::string file = dir.file(c.file);
        ChildLoad result = loadInChild([&](Bitmap& picture) {
            if (!LoadPictureFile(file, kBack, picture, targetFor(c.use))) return false;
            if (c.use == Fitted) FitPicture(picture, kScreen, PictureFit::Shrink, kBack);
            return true;
        });
        EXPECT_EQ(result.loaded, c.loaded.has_value());
        if (c.loaded) {
            EXPECT_EQ(result.size, *c.loaded);
        }
        // The largest of these, the fitted photo, holds a 2000x1250 reduced decode and
        // the 1728x1080 picture: about 13 MiB.
        EXPECT_LT(result.peakMiB - baseline, kLoadBoundMiB) << "peak " << result.peakMiB << " MiB";
    }
}

TEST(HostilePictures, MultiScanJpegWorkingMemoryFollowsTheFileSize) {
    EXPECT_EQ(JpegWorkingMemoryLimit(1300), int64_t(64) << 20);
    EXPECT_EQ(JpegWorkingMemoryLimit(int64_t(300) << 10), int64_t(300) << 20);
    EXPECT_EQ(JpegWorkingMemoryLimit(int64_t(100) << 20), int64_t(1) << 30);
    // A whole progressive CMYK picture decodes within its limit.
    TempDir dir;
    std::vector<uint8_t> jpeg = CmykJpegClaiming(16, 16, true);
    WriteBytes(dir.file("small.jpg"), jpeg);
    Bitmap picture;
    std::string error;
    EXPECT_TRUE(LoadPictureFile(dir.file("small.jpg"), kBack, picture, {}, &error)) << error;
    EXPECT_EQ(picture.width(), 16);
}

// A GIF composed straight at its fitted size is exactly the whole screen composed and
// then stretched, whatever the image's place, transparency and interlacing.
TEST(GifLoader, FittedCompositionEqualsStretchingTheScreen) {
    TempDir dir;
    GifFixture g;
    g.screenWidth = 301;
    g.screenHeight = 203;
    g.left = 17;
    g.top = 9;
    g.width = 250;
    g.height = 171;
    g.transparent = 3;
    g.palette = {MakeColor(255, 0, 0), MakeColor(0, 255, 0), MakeColor(0, 0, 255),
                 MakeColor(9, 9, 9)};
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) g.pixels.push_back(uint8_t((x / 3 + y / 2) % 4));
    for (bool interlaced : {false, true}) {
        g.interlaced = interlaced;
        WriteGif(dir.file("p.gif"), g);
        for (Size box : {Size{97, 61}, Size{150, 300}, Size{300, 40}}) {
            SCOPED_TRACE(testing::Message()
                         << box.width << "x" << box.height << " interlaced " << interlaced);
            Bitmap whole, fitted;
            ASSERT_TRUE(LoadPictureFile(dir.file("p.gif"), kBack, whole));
            FitPicture(whole, box, PictureFit::Shrink, kBack);
            FitTarget fit = [box](Size real) {
                return std::optional<Size>(FittedSize(real, box, PictureFit::Shrink));
            };
            ASSERT_TRUE(LoadPictureFile(dir.file("p.gif"), kBack, fitted, fit));
            EXPECT_EQ(fitted, whole);
        }
    }
}

// Pictures held in memory decode as their files do; the name only gives the type.
TEST(LoadPictureData, DecodesAsTheFileDoes) {
    TempDir dir;
    WriteJpeg(dir.file("p.jpg"), Gradient(640, 480));
    GifFixture g;
    g.screenWidth = g.width = 5;
    g.screenHeight = g.height = 4;
    g.palette = {MakeColor(1, 2, 3), MakeColor(200, 100, 0)};
    for (int i = 0; i < 20; ++i) g.pixels.push_back(uint8_t(i % 2));
    WriteGif(dir.file("p.gif"), g);
    for (const char* name : {"p.jpg", "p.gif"}) {
        SCOPED_TRACE(name);
        std::vector<uint8_t> bytes = ReadBytes(dir.file(name));
        for (FitTarget fit : {FitTarget{}, FitTarget{[](Size) {
                                  return std::optional<Size>(Size{100, 75});
                              }}}) {
            Bitmap fromFile, fromMemory;
            ASSERT_TRUE(LoadPictureFile(dir.file(name), kBack, fromFile, fit));
            ASSERT_TRUE(LoadPictureData(bytes, name, kBack, fromMemory, fit));
            EXPECT_EQ(fromMemory, fromFile);
        }
        // Cut short in memory: refused like the file.
        bytes.resize(bytes.size() / 2);
        Bitmap picture;
        EXPECT_FALSE(LoadPictureData(bytes, name, kBack, picture));
        EXPECT_FALSE(LoadPictureData({}, name, kBack, picture));
    }
}

}  // namespace
}  // namespace vexil::test
