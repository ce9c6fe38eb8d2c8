// The vexil-render tool, run as a process.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "transition/loader/PictureLoader.h"

namespace {

const std::string kTool = std::string(VEXIL_BINARY_DIR) + "/tools/vexil-render/vexil-render";

struct ToolRun {
    int exitCode;
    std::string out;
};

ToolRun run(const std::string& args) {
    // Standard error is sent to /dev/null, so `out` holds only what the tool writes to standard
    // output, which is what the listing and timing tests parse.
    std::string cmd = kTool + " " + args + " 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    // If popen fails, the result has exit code -1 and empty output; no test expects -1, so the
    // test's assertion fails.
    if (!p) return {-1, {}};
    std::string out;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    int status = pclose(p);
    // A normal exit gives its status (0 for success, 2 for usage errors, 1 for other errors); a
    // run ended by a signal gives -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

class RenderTool : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::filesystem::exists(kTool)) GTEST_SKIP() << "vexil-render not built";
        // The process id in the name lets test processes running at the same time use separate
        // directories.
        dir = std::filesystem::temp_directory_path() /
              ("vexil-render-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(RenderTool, ListsAllEffects) {
    ToolRun r = run("--list");
    ASSERT_EQ(r.exitCode, 0);
    int lines = 0;
    size_t at = 0;
    // This counts only lines that end in a newline, so a last line without one is not counted; 150
    // means one line per effect.
    for (size_t nl; (nl = r.out.find('\n', at)) != std::string::npos; at = nl + 1) ++lines;
    EXPECT_EQ(lines, 150);
    // `rfind(s, 0) == 0` checks that the output starts with `s`, so effect 1 must be the first
    // line.
    EXPECT_EQ(r.out.rfind("1\tExpand from right\n", 0), 0u);
    EXPECT_NE(r.out.find("\n18\tExpand from bottom\n"), std::string::npos);
    // Effects 18 and 33 have the same name, so the listing does not require names to be unique.
    EXPECT_NE(r.out.find("\n33\tExpand from bottom\n"), std::string::npos);
    EXPECT_NE(r.out.find("\n150\tRotational star\n"), std::string::npos);
}

// "Reveal from left" at 50 %: the left half shows the new colour.
TEST_F(RenderTool, RendersAFrameAsPpm) {
    auto out = dir / "frame.ppm";
    ToolRun r = run("--style 5 --progress 50 --size 8x2 --old '#102030' --new '#A0B0C0' --out " +
                    out.string());
    ASSERT_EQ(r.exitCode, 0);
    std::ifstream f(out, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const std::string header = "P6\n8 2\n255\n";
    // The body holds 3 bytes for each pixel: 8 × 2 × 3 = 48 bytes after the header.
    ASSERT_EQ(bytes.size(), header.size() + 8 * 2 * 3);
    EXPECT_EQ(bytes.substr(0, header.size()), header);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 8; ++x) {
            const unsigned char* p = reinterpret_cast<const unsigned char*>(
                bytes.data() + header.size() + (y * 8 + x) * 3);
            // At 50 % of an 8-pixel width, columns 0 to 3 already show the new colour and columns
            // 4 to 7 still show the old one.
            if (x < 4)
                EXPECT_TRUE(p[0] == 0xA0 && p[1] == 0xB0 && p[2] == 0xC0) << x;
            else
                EXPECT_TRUE(p[0] == 0x10 && p[1] == 0x20 && p[2] == 0x30) << x;
        }
    // The BMP of the same frame is readable back as the same size, through a new file.
    auto bmp = dir / "frame.bmp";
    ASSERT_EQ(run("--style 5 --progress 50 --size 8x2 --out " + bmp.string()).exitCode, 0);
    // The BMP has a 54-byte header and two rows of 8 × 3 = 24 bytes each; 24 is already a multiple
    // of 4, so no row padding is added.
    EXPECT_EQ(std::filesystem::file_size(bmp), 54u + 2 * 24);
    auto png = dir / "again.png";
    // The BMP from the previous run is read back as the new picture, so the tool must be able to
    // read the BMPs it writes.
    ASSERT_EQ(
        run("--style 9 --progress 30 --new " + bmp.string() + " --out " + png.string()).exitCode,
        0);
    EXPECT_GT(std::filesystem::file_size(png), 0u);
}

TEST_F(RenderTool, TimesAFrame) {
    ToolRun r = run("--style 3 --progress 50 --size 64x48 --time 5");
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out.rfind("effect 3 frame_ms ", 0), 0u) << r.out;
    EXPECT_NE(r.out.find(" memcpy_ms "), std::string::npos);
    EXPECT_NE(r.out.find(" ratio "), std::string::npos);
}

TEST_F(RenderTool, BadArgumentsExitWithUsage) {
    const char* bad[] = {
        "",                                                              // nothing to do
        "--style 151 --progress 5 --size 4x4 --out x.ppm",               // no such effect
        "--style 1 --progress 101 --size 4x4 --out x.ppm",               // progress above 100
        "--style 1 --progress 5 --size 4by4 --out x.ppm",                // malformed size
        "--style 1 --progress 5 --size 4x4 --old '#12345' --out x.ppm",  // short colour
        "--style 1 --progress 5 --size 4x4 --out x.gif",                 // no writer for GIF
        "--style 1 --progress 5 --size 4x4 --frobnicate 1 --out x.ppm",
        "--style 1 --progress",  // missing value
    };
    // Every malformed or unknown option is expected to give exit code 2, the usage error.
    for (const char* args : bad) EXPECT_EQ(run(args).exitCode, 2) << args;
    // A missing input file is an error, but not a usage error; nothing is written.
    auto out = dir / "never.ppm";
    EXPECT_EQ(run("--style 1 --progress 5 --new /nonexistent.png --out " + out.string()).exitCode,
              1);
    // A load failure must stop the run before an output file is created.
    EXPECT_FALSE(std::filesystem::exists(out));
}

// Pictures go through the saver's loaders: an SVG with text (which Qt's renderer could not
// draw without a GUI application) and an OS/2 palette BMP come out as LoadPictureFile
// makes them.
TEST_F(RenderTool, ReadsPicturesAsTheSaverDoes) {
    {
        std::ofstream(dir / "text.svg")
            << "<svg xmlns='http://www.w3.org/2000/svg' width='60' height='30'>"
               "<rect width='60' height='30' fill='#204060'/>"
               "<text x='4' y='22' font-size='20' fill='#ffff00'>Ab</text></svg>";
    }
    const std::string os2 = (dir / "os2.bmp").string();
    // ImageMagick's BMP2 prefix writes an old-style BMP with a palette; the test needs `convert`
    // to be on the path.
    const std::string make =
        "convert -size 12x6 gradient:'#ff0000'-'#0000ff' -colors 64 "
        "-type Palette BMP2:'" +
        os2 + "'";
    ASSERT_EQ(std::system(make.c_str()), 0);
    for (const std::string picture : {(dir / "text.svg").string(), os2}) {
        SCOPED_TRACE(picture);
        vexil::Bitmap expected;
        // The expected pixels come from the library's own loader with a black background, so the
        // tool must load pictures the same way.
        ASSERT_TRUE(vexil::LoadPictureFile(picture, vexil::MakeColor(0, 0, 0), expected));
        auto out = dir / "frame.ppm";
        ASSERT_EQ(
            run("--style 5 --progress 100 --new " + picture + " --out " + out.string()).exitCode,
            0);
        std::ifstream f(out, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        const std::string header = "P6\n" + std::to_string(expected.width()) + " " +
                                   std::to_string(expected.height()) + "\n255\n";
        ASSERT_EQ(bytes.substr(0, header.size()), header);
        ASSERT_EQ(bytes.size(), header.size() + expected.byteSize());
        int differing = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x) {
                const auto* p = reinterpret_cast<const unsigned char*>(
                    bytes.data() + header.size() + (size_t(y) * expected.width() + x) * 3);
                vexil::Color c = expected.pixel(x, y);
                // Adding the bool counts each pixel once, however many of its channels differ.
                differing += p[0] != vexil::RedOf(c) || p[1] != vexil::GreenOf(c) ||
                             p[2] != vexil::BlueOf(c);
            }
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
