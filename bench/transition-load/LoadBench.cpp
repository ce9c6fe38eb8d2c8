// JPEG load-and-fit of a 6000x4000 picture into 1920x1080, beside a plain in-process
// libjpeg-turbo decode at the DCT scale that still covers the target. Prints the ratio
// (goal: at most 1.2), also for the same picture carrying a Display P3 profile as phones
// write it, and the parts of that profile's conversion to sRGB per picture. The same
// picture recorded as turned a quarter (EXIF orientation 6, a phone's portrait photo) is
// shown 4000x6000, fitted to 720x1080: its covering scale is 1/4, and its ratio is printed
// beside that decode.

#include <benchmark/benchmark.h>
#include <lcms2.h>
#include <turbojpeg.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "../BenchJpeg.h"
#include "support/ExifBytes.h"
#include "support/MadeProfiles.h"
#include "transition/core/Bitmap.h"
#include "transition/core/PicturePrep.h"
#include "transition/loader/ColorProfile.h"
#include "transition/loader/PictureLoader.h"

namespace {

using namespace vexil;

constexpr Size kPicture{6000, 4000};
constexpr Size kTarget{1920, 1080};

// Each benchmark's repetitions, summed up by their median and, on a shared machine where
// other work only ever adds time, by the fastest.
constexpr int kRepetitions = 7;
double fastest(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}

std::string g_file, g_p3File, g_turnedFile;
std::vector<unsigned char> g_jpeg, g_p3Jpeg;
std::vector<uint8_t> g_p3;

// The picture with the profile in an APP2 marker after its start-of-image marker.
std::vector<unsigned char> withProfile(const std::vector<unsigned char>& jpeg) {
    std::vector<unsigned char> out(jpeg.begin(), jpeg.begin() + 2);
    const size_t length = 2 + 14 + g_p3.size();
    out.insert(out.end(), {0xFF, 0xE2, uint8_t(length >> 8), uint8_t(length)});
    const char tag[] = "ICC_PROFILE";
    out.insert(out.end(), tag, tag + sizeof tag);
    out.insert(out.end(), {1, 1});
    out.insert(out.end(), g_p3.begin(), g_p3.end());
    out.insert(out.end(), jpeg.begin() + 2, jpeg.end());
    return out;
}

void writeFile(const std::string& file, const std::vector<unsigned char>& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The picture, and its copies with a profile and with an orientation, in files.
void makeJpeg() {
    g_jpeg = BenchJpeg(kPicture.width, kPicture.height, 85);
    const std::string base =
        (std::filesystem::temp_directory_path() / ("vexil-load-bench-" + std::to_string(getpid())))
            .string();
    g_file = base + ".jpg";
    writeFile(g_file, g_jpeg);
    g_p3 = vexil::test::DisplayP3Profile();
    g_p3Jpeg = withProfile(g_jpeg);
    g_p3File = base + "-p3.jpg";
    writeFile(g_p3File, g_p3Jpeg);
    const std::vector<uint8_t> turned = vexil::test::JpegWithApp1(
        {g_jpeg.begin(), g_jpeg.end()}, vexil::test::ExifApp1(vexil::test::ExifTiff(6)));
    g_turnedFile = base + "-turned.jpg";
    writeFile(g_turnedFile, {turned.begin(), turned.end()});
}

void loadAndFit(benchmark::State& state, const std::string& file) {
    FitTarget fit = [](Size real) {
        return std::optional<Size>(FittedSize(real, kTarget, PictureFit::Shrink));
    };
    for (auto _ : state) {
        Bitmap picture;
        if (!LoadPictureFile(file, 0, picture, fit)) state.SkipWithError("load failed");
        FitPicture(picture, kTarget, PictureFit::Shrink, 0);
        benchmark::DoNotOptimize(picture.data());
    }
}
void BM_LoadAndFit(benchmark::State& state) {
    loadAndFit(state, g_file);
}
BENCHMARK(BM_LoadAndFit)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ComputeStatistics("min", fastest)
    ->ReportAggregatesOnly(true);

// The same with the Display P3 profile: the fitted picture is converted to sRGB.
void BM_LoadAndFitWithProfile(benchmark::State& state) {
    loadAndFit(state, g_p3File);
}
BENCHMARK(BM_LoadAndFitWithProfile)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ComputeStatistics("min", fastest)
    ->ReportAggregatesOnly(true);

// The profile conversion's two costs per picture: making the transform (parsing the
// profile, building and checking the transform) and converting the fitted picture.
void BM_ProfileTransform(benchmark::State& state) {
    for (auto _ : state) {
        ColorConversion conversion = ColorConversion::ToSrgb(g_p3, IccPixels::Bgr);
        if (!conversion) state.SkipWithError("no conversion");
        benchmark::DoNotOptimize(conversion);
    }
}
BENCHMARK(BM_ProfileTransform)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ComputeStatistics("min", fastest)
    ->ReportAggregatesOnly(true);

void BM_ProfileConvertFitted(benchmark::State& state) {
    const ColorConversion conversion = ColorConversion::ToSrgb(g_p3, IccPixels::Bgr);
    // The picture itself, fitted: a photograph's colours, not one repeated.
    Bitmap picture, converted;
    LoadPictureData(g_jpeg, "p.jpg", 0, picture, ShownPictureTarget({kTarget, PictureFit::Shrink}));
    converted.resize(picture.width(), picture.height());
    const size_t pixels = size_t(picture.width()) * size_t(picture.height());
    for (auto _ : state) {
        conversion.convert(picture.data(), converted.data(), pixels);
        benchmark::DoNotOptimize(converted.data());
    }
}
BENCHMARK(BM_ProfileConvertFitted)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ComputeStatistics("min", fastest)
    ->ReportAggregatesOnly(true);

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
    ->Repetitions(kRepetitions)
    ->ComputeStatistics("min", fastest)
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
    ->Repetitions(kRepetitions)
    ->ComputeStatistics("min", fastest)
    ->ReportAggregatesOnly(true);

// The same conversion by Little CMS's general transform, which profiles with tables take.
void BM_ProfileConvertFittedGeneral(benchmark::State& state) {
    cmsHPROFILE p3 = cmsOpenProfileFromMem(g_p3.data(), cmsUInt32Number(g_p3.size()));
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHTRANSFORM transform =
        cmsCreateTransform(p3, TYPE_BGR_8, srgb, TYPE_BGR_8, INTENT_RELATIVE_COLORIMETRIC, 0);
    Bitmap picture, converted;
    LoadPictureData(g_jpeg, "p.jpg", 0, picture, ShownPictureTarget({kTarget, PictureFit::Shrink}));
    converted.resize(picture.width(), picture.height());
    const auto pixels = cmsUInt32Number(picture.width()) * cmsUInt32Number(picture.height());
    for (auto _ : state) {
        cmsDoTransform(transform, picture.data(), converted.data(), pixels);
        benchmark::DoNotOptimize(converted.data());
    }
    cmsDeleteTransform(transform);
    cmsCloseProfile(srgb);
    cmsCloseProfile(p3);
}
BENCHMARK(BM_ProfileConvertFittedGeneral)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ComputeStatistics("min", fastest)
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
    ->Repetitions(kRepetitions)
    ->ComputeStatistics("min", fastest)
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
    ->Repetitions(kRepetitions)
    ->ComputeStatistics("min", fastest)
    ->ReportAggregatesOnly(true);

void BM_ScaledDecode(benchmark::State& state) {
    // 1/2 is the largest of 1/2, 1/4, 1/8 whose size (3000x2000) covers 1620x1080.
    scaledDecode(state, {1, 2});
}
BENCHMARK(BM_ScaledDecode)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ComputeStatistics("min", fastest)
    ->ReportAggregatesOnly(true);

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // By statistic ("median", "min"), then "real" or "CPU", then benchmark.
    std::map<std::string, std::map<std::string, std::map<std::string, double>>> ms;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate &&
                (run.aggregate_name == "median" || run.aggregate_name == "min")) {
                ms[run.aggregate_name]["real"][run.run_name.function_name] =
                    run.GetAdjustedRealTime();
                ms[run.aggregate_name]["CPU"][run.run_name.function_name] =
                    run.GetAdjustedCPUTime();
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
    // CPU time is the steadier figure on a shared machine; all are printed.
    for (auto& [statistic, clocks] : reporter.ms)
        for (auto& [clock, times] : clocks) {
            const double decode = times["BM_ScaledDecode"];
            for (const char* load : {"BM_LoadAndFit", "BM_LoadAndFitWithProfile"})
                if (times[load] > 0 && decode > 0)
                    std::printf("%s / scaled decode (%s, %s time) = %.2f (goal <= 1.2)\n", load,
                                statistic.c_str(), clock.c_str(), times[load] / decode);
            const double turned = times["BM_LoadAndFitTurned"],
                         quarter = times["BM_ScaledDecodeQuarter"];
            if (turned > 0 && quarter > 0)
                std::printf("BM_LoadAndFitTurned / 1/4 decode (%s, %s time) = %.2f (goal <= 1.2)\n",
                            statistic.c_str(), clock.c_str(), turned / quarter);
        }
    std::filesystem::remove(g_file);
    std::filesystem::remove(g_p3File);
    std::filesystem::remove(g_turnedFile);
    benchmark::Shutdown();
}
