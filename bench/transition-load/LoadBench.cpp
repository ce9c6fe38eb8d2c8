// JPEG load-and-fit of a 6000x4000 picture into 1920x1080, beside a plain in-process
// libjpeg-turbo decode at the DCT scale that still covers the target. Prints the ratio
// (goal: at most 1.2). The same picture recorded as turned a quarter (EXIF orientation 6,
// a phone's portrait photo) is shown 4000x6000, fitted to 720x1080: its covering scale is
// 1/4, and its ratio is printed beside that decode.

#include <benchmark/benchmark.h>
#include <turbojpeg.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/ExifBytes.h"
#include "transition/core/Bitmap.h"
#include "transition/core/PicturePrep.h"
#include "transition/loader/PictureLoader.h"

namespace {

using namespace vexil;

constexpr Size kPicture{6000, 4000};
constexpr Size kTarget{1920, 1080};

std::string g_file, g_turnedFile;
std::vector<unsigned char> g_jpeg;

// Smooth gradients with a fine pattern on top, so the file is not trivially small.
void makeJpeg() {
    std::vector<unsigned char> pixels(size_t(kPicture.width) * kPicture.height * 3);
    for (int y = 0; y < kPicture.height; ++y) {
        unsigned char* p = pixels.data() + size_t(y) * kPicture.width * 3;
        for (int x = 0; x < kPicture.width; ++x, p += 3) {
            p[0] = (unsigned char)(x * 255 / kPicture.width + ((x * y) & 15));
            p[1] = (unsigned char)(y * 255 / kPicture.height + ((x ^ y) & 31));
            p[2] = (unsigned char)((x / 7 + y / 11) * 3);
        }
    }
    tjhandle handle = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    tjCompress2(handle, pixels.data(), kPicture.width, 0, kPicture.height, TJPF_BGR, &jpeg, &size,
                TJSAMP_420, 85, 0);
    g_jpeg.assign(jpeg, jpeg + size);
    tjFree(jpeg);
    tjDestroy(handle);
    g_file = (std::filesystem::temp_directory_path() /
              ("vexil-load-bench-" + std::to_string(getpid()) + ".jpg"))
                 .string();
    std::ofstream(g_file, std::ios::binary)
        .write(reinterpret_cast<const char*>(g_jpeg.data()), std::streamsize(g_jpeg.size()));
    const std::vector<uint8_t> turned = vexil::test::JpegWithApp1(
        {g_jpeg.begin(), g_jpeg.end()}, vexil::test::ExifApp1(vexil::test::ExifTiff(6)));
    g_turnedFile = g_file + ".turned.jpg";
    std::ofstream(g_turnedFile, std::ios::binary)
        .write(reinterpret_cast<const char*>(turned.data()), std::streamsize(turned.size()));
}

void BM_LoadAndFit(benchmark::State& state) {
    FitTarget fit = [](Size real) {
        return std::optional<Size>(FittedSize(real, kTarget, PictureFit::Shrink));
    };
    for (auto _ : state) {
        Bitmap picture;
        if (!LoadPictureFile(g_file, 0, picture, fit)) state.SkipWithError("load failed");
        FitPicture(picture, kTarget, PictureFit::Shrink, 0);
        benchmark::DoNotOptimize(picture.data());
    }
}
BENCHMARK(BM_LoadAndFit)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same picture already in memory (an unscrambled picture): no file reads.
void BM_LoadAndFitFromMemory(benchmark::State& state) {
    FitTarget fit = ShownPictureTarget({kTarget, PictureFit::Shrink});
    for (auto _ : state) {
        Bitmap picture;
        if (!LoadPictureData(g_jpeg, "p.jpg", 0, picture, fit)) state.SkipWithError("load failed");
        FitPicture(picture, kTarget, PictureFit::Shrink, 0);
        benchmark::DoNotOptimize(picture.data());
    }
}
BENCHMARK(BM_LoadAndFitFromMemory)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Crop mode: the 1920x1080 centre, rows above it skipped and block columns outside it
// cropped.
void BM_LoadCropped(benchmark::State& state) {
    FitTarget fit = ShownPictureTarget({kTarget, PictureFit::Crop});
    for (auto _ : state) {
        Bitmap picture;
        if (!LoadPictureFile(g_file, 0, picture, fit)) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(picture.data());
    }
}
BENCHMARK(BM_LoadCropped)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The portrait photo: decoded at 1/4 (1500x1000 covers the stored 1080x720), stretched
// to 1080x720 and turned to 720x1080.
void BM_LoadAndFitTurned(benchmark::State& state) {
    FitTarget fit = ShownPictureTarget({kTarget, PictureFit::Shrink});
    for (auto _ : state) {
        Bitmap picture;
        if (!LoadPictureFile(g_turnedFile, 0, picture, fit) || picture.width() != 720)
            state.SkipWithError("load failed");
        FitPicture(picture, kTarget, PictureFit::Shrink, 0);
        benchmark::DoNotOptimize(picture.data());
    }
}
BENCHMARK(BM_LoadAndFitTurned)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void scaledDecode(benchmark::State& state, tjscalingfactor factor) {
    int w = TJSCALED(kPicture.width, factor), h = TJSCALED(kPicture.height, factor);
    std::vector<unsigned char> out(size_t(w) * h * 3);
    tjhandle handle = tjInitDecompress();
    for (auto _ : state) {
        tjDecompress2(handle, g_jpeg.data(), g_jpeg.size(), out.data(), w, 0, h, TJPF_BGR, 0);
        benchmark::DoNotOptimize(out.data());
    }
    tjDestroy(handle);
}

void BM_ScaledDecodeQuarter(benchmark::State& state) {
    scaledDecode(state, {1, 4});
}
BENCHMARK(BM_ScaledDecodeQuarter)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_ScaledDecode(benchmark::State& state) {
    // 1/2 is the largest of 1/2, 1/4, 1/8 whose size (3000x2000) covers 1620x1080.
    scaledDecode(state, {1, 2});
}
BENCHMARK(BM_ScaledDecode)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> realMs, cpuMs;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            // The median of the repetitions: the machine is shared, single runs are noisy.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                realMs[run.run_name.function_name] = run.GetAdjustedRealTime();
                cpuMs[run.run_name.function_name] = run.GetAdjustedCPUTime();
            }
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    makeJpeg();
    std::printf("6000x4000 JPEG: %zu bytes\n", g_jpeg.size());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // CPU time is the steadier figure on a shared machine; both are printed.
    for (auto* times : {&reporter.realMs, &reporter.cpuMs}) {
        double load = (*times)["BM_LoadAndFit"], decode = (*times)["BM_ScaledDecode"];
        double turned = (*times)["BM_LoadAndFitTurned"],
               quarter = (*times)["BM_ScaledDecodeQuarter"];
        const char* kind = times == &reporter.realMs ? "real" : "CPU";
        if (load > 0 && decode > 0)
            std::printf("load-and-fit / scaled decode (%s time) = %.2f (goal <= 1.2)\n", kind,
                        load / decode);
        if (turned > 0 && quarter > 0)
            std::printf("turned load-and-fit / 1/4 decode (%s time) = %.2f (goal <= 1.2)\n", kind,
                        turned / quarter);
    }
    std::filesystem::remove(g_file);
    std::filesystem::remove(g_turnedFile);
    benchmark::Shutdown();
}
