// JPEG load-and-fit of a 6000x4000 picture into 1920x1080, beside a plain in-process
// libjpeg-turbo decode at the DCT scale that still covers the target. Prints the ratio
// (goal: at most 1.2).

#include <benchmark/benchmark.h>
#include <turbojpeg.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "transition/core/Bitmap.h"
#include "transition/core/PicturePrep.h"
#include "transition/loader/PictureLoader.h"

namespace {

using namespace vexil;

constexpr Size kPicture{6000, 4000};
constexpr Size kTarget{1920, 1080};

std::string g_file;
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

void BM_ScaledDecode(benchmark::State& state) {
    // 1/2 is the largest of 1/2, 1/4, 1/8 whose size (3000x2000) covers 1620x1080.
    tjscalingfactor half{1, 2};
    int w = TJSCALED(kPicture.width, half), h = TJSCALED(kPicture.height, half);
    std::vector<unsigned char> out(size_t(w) * h * 3);
    tjhandle handle = tjInitDecompress();
    for (auto _ : state) {
        tjDecompress2(handle, g_jpeg.data(), g_jpeg.size(), out.data(), w, 0, h, TJPF_BGR, 0);
        benchmark::DoNotOptimize(out.data());
    }
    tjDestroy(handle);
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
        if (load > 0 && decode > 0)
            std::printf("load-and-fit / scaled decode (%s time) = %.2f (goal <= 1.2)\n",
                        times == &reporter.realMs ? "real" : "CPU", load / decode);
    }
    std::filesystem::remove(g_file);
    benchmark::Shutdown();
}
