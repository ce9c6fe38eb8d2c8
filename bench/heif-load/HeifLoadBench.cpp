// A 12-megapixel HEIC (4032x3024, a phone's size) loaded and fitted into 1920x1080, beside
// libheif's own decode of the whole picture in process and heif-convert run on the same
// file (to Y4M, its cheapest output: no colour conversion, no compression). libheif
// decodes only whole pictures, so the fit costs the full decode plus the placing of rows.
//
// The HEIC is made at start-up with heif-enc (x265) from a JPEG of the same size.

#include <benchmark/benchmark.h>
#include <libheif/heif.h>
#include <turbojpeg.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../BenchJpeg.h"
#include "transition/core/Bitmap.h"
#include "transition/core/PicturePrep.h"
#include "transition/loader/PictureLoader.h"

namespace {

using namespace vexil;

constexpr Size kPicture{4032, 3024};
constexpr Size kTarget{1920, 1080};

std::filesystem::path g_folder;
std::string g_heic;

// The benches' photograph made a HEIC by heif-enc.
bool makeHeic() {
    const std::vector<unsigned char> jpeg = BenchJpeg(kPicture.width, kPicture.height, 90);
    g_folder =
        std::filesystem::temp_directory_path() / ("vexil-heif-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(g_folder);
    const std::string source = (g_folder / "source.jpg").string();
    std::ofstream(source, std::ios::binary)
        .write(reinterpret_cast<const char*>(jpeg.data()), long(jpeg.size()));
    g_heic = (g_folder / "photo.heic").string();
    const std::string command = "heif-enc -q 80 '" + source + "' -o '" + g_heic + "' >/dev/null";
    return std::system(command.c_str()) == 0;
}

void BM_LoadAndFit(benchmark::State& state) {
    const FitTarget fit = ShownPictureTarget({kTarget, PictureFit::Shrink});
    for (auto _ : state) {
        Bitmap picture;
        if (!LoadPictureFile(g_heic, 0, picture, fit)) state.SkipWithError("load failed");
        FitPicture(picture, kTarget, PictureFit::Shrink, 0);
        benchmark::DoNotOptimize(picture.data());
    }
}
BENCHMARK(BM_LoadAndFit)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// libheif alone: the whole picture decoded to interleaved RGB, nothing fitted.
void BM_LibheifDecodeWhole(benchmark::State& state) {
    for (auto _ : state) {
        heif_context* context = heif_context_alloc();
        heif_image_handle* handle = nullptr;
        heif_image* image = nullptr;
        if (heif_context_read_from_file(context, g_heic.c_str(), nullptr).code ||
            heif_context_get_primary_image_handle(context, &handle).code ||
            heif_decode_image(handle, &image, heif_colorspace_RGB, heif_chroma_interleaved_RGB,
                              nullptr)
                .code)
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(image);
        heif_image_release(image);
        heif_image_handle_release(handle);
        heif_context_free(context);
    }
}
BENCHMARK(BM_LibheifDecodeWhole)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_HeifConvertToY4m(benchmark::State& state) {
    const std::string command =
        "heif-convert '" + g_heic + "' '" + (g_folder / "out.y4m").string() + "' >/dev/null";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) state.SkipWithError("heif-convert failed");
}
BENCHMARK(BM_HeifConvertToY4m)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!makeHeic()) {
        std::fprintf(stderr, "heif-enc could not make the test picture\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(g_folder);
    return 0;
}
