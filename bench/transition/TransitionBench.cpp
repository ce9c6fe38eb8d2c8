// Frame cost of every effect at 1920x1080, as a ratio to the memcpy of one full frame
// measured in the same run. One frame = restore of the old screen + the effect, composed
// through FrameComposer exactly as the display component does, at progress 25, 50, 75.
//
// Each benchmark reports a "ratio" counter (CPU time against the memcpy benchmark's);
// a summary per effect and per family follows the table, from the fastest repetition of
// each case. Quick pass: --benchmark_min_time=0.05; on a busy machine add
// --benchmark_repetitions=3.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Random.h"
#include "transition/core/FrameComposer.h"
#include "transition/core/Region.h"
#include "transition/effects/Effect.h"

namespace {

using namespace vexil;

constexpr int kW = 1920, kH = 1080, kStep = 4;
const int kProgress[] = {25, 50, 75};

Bitmap gradient(int w, int h, int seed) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y) {
        uint8_t* p = b.row(y);
        for (int x = 0; x < w; ++x, p += 3)
            p[0] = uint8_t(x + seed), p[1] = uint8_t(y * 3 + seed), p[2] = uint8_t((x ^ y) + seed);
    }
    return b;
}

const Bitmap& oldScreen() {
    static const Bitmap b = gradient(kW, kH, 0);
    return b;
}
const Bitmap& newPicture() {
    static const Bitmap b = gradient(kW, kH, 97);
    return b;
}

void BM_Memcpy(benchmark::State& state) {
    Bitmap dst(kW, kH);
    for (auto _ : state) {
        std::memcpy(dst.data(), oldScreen().data(), oldScreen().byteSize());
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.counters["ratio"] = 1.0;
}

// Region building alone, for the two shapes of work the region effects give it: many
// one-row spans of shapes repeated over a grid (arg 0), and rows of small cells (arg 1).
void BM_RegionBuilder(benchmark::State& state) {
    RegionBuilder builder;
    Region out;
    const Region triangle = Region::polygon({{0, 0}, {288, 0}, {0, 162}});
    for (auto _ : state) {
        if (state.range(0) == 0) {
            for (int r = 0; r < 10; ++r)
                for (int c = 0; c < 10; ++c) {
                    Region t = triangle;
                    t.translate(c * kW / 10, r * kH / 10);
                    builder.add(t);
                }
        } else {
            for (int y = 0; y < kH; y += 2) {
                builder.add(Rect{kW / 2, y, kW, y + 4});
                for (int i = 1; i <= 20; i += 2)
                    builder.add(Rect{kW / 2 - 4 * i, y, kW / 2 - 4 * i + 4, y + 4});
            }
        }
        builder.build(out);
        benchmark::DoNotOptimize(out);
    }
}

// Frames alternate between progress P - Step and P, as in a running transition, so each
// one pays for restoring what the other drew. Arg 2 selects the composition: 0 the fused
// composeFrame (the display component's path when no frame hook is set), 1 restore()
// followed by drawEffect().
void BM_Frame(benchmark::State& state) {
    const int style = int(state.range(0)), progress = int(state.range(1));
    const bool twoStep = state.range(2) != 0;
    RandomSeed(1);
    FrameComposer composer;
    Bitmap screen;
    composer.restore(oldScreen(), screen);
    int frame = 0;
    for (auto _ : state) {
        int p = (frame++ & 1) ? progress : progress - kStep;
        if (twoStep) {
            composer.restore(oldScreen(), screen);
            composer.drawEffect(screen, newPicture(), style, p, kStep);
        } else {
            composer.composeFrame(oldScreen(), screen, newPicture(), style, p, kStep);
        }
        benchmark::DoNotOptimize(screen.data());
        benchmark::ClobberMemory();
    }
}

// The fastest repetition of each (style, progress, composition): on a shared machine the
// minimum is the figure least disturbed by other work.
std::map<std::tuple<int, int, int>, double> g_best;

// Prints the usual table with a ratio column (CPU time against the memcpy benchmark's
// CPU time, which runs first) and keeps every frame for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> copy = runs;
        for (Run& r : copy) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
            double ns = r.GetAdjustedCPUTime();
            if (r.run_name.function_name == "BM_Memcpy")
                floorNs = floorNs > 0 ? std::min(floorNs, ns) : ns;
            r.counters["ratio"] = floorNs > 0 ? ns / floorNs : 0;
            int style, progress, twoStep;
            if (std::sscanf(r.benchmark_name().c_str(), "BM_Frame/%d/%d/%d", &style, &progress,
                            &twoStep) == 3) {
                double& best = g_best[{style, progress, twoStep}];
                best = best > 0 ? std::min(best, ns) : ns;
            }
        }
        ConsoleReporter::ReportRuns(copy);
    }
    double floorNs = 0;
};

// Families in number order: the key is the family's first effect number. The pivots
// are apart because their goal is looser.
std::pair<int, const char*> familyOf(int n) {
    if (n <= 17) return {1, "1-17 horizontal copies"};
    if (n <= 34) return {18, "18-34 vertical copies"};
    if (n <= 57) return {35, "35-57 corner/centre copies"};
    if (n <= 117 || (n >= 123 && n <= 127)) return {58, "58-117,123-127 regions"};
    if (n == 118) return {118, "118 fade"};
    if (n <= 122) return {119, "119-122 pivots"};
    if (n <= 135) return {128, "128-135 pushes"};
    return {136, "136-150 procedures"};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void printSummary(double floor, int twoStep) {
    std::map<int, double> worstPerEffect;
    std::map<int, std::vector<double>> perEffect;
    std::map<std::pair<int, const char*>, std::vector<double>> perFamily;
    std::vector<double> all;
    for (const auto& [key, ns] : g_best) {
        auto [style, progress, composition] = key;
        if (composition != twoStep) continue;
        double ratio = ns / floor;
        worstPerEffect[style] = std::max(worstPerEffect[style], ratio);
        perEffect[style].push_back(ratio);
        perFamily[familyOf(style)].push_back(ratio);
        all.push_back(ratio);
    }
    if (all.empty()) return;
    std::printf("\n%s: ratio of one frame to one memcpy of a %dx%d frame (%.3f ms)\n",
                twoStep ? "restore + drawEffect" : "composeFrame", kW, kH, floor / 1e6);
    std::printf("%-30s %8s %8s %8s\n", "family", "frames", "median", "worst");
    for (auto& [family, ratios] : perFamily)
        std::printf("%-30s %8zu %8.2f %8.2f\n", family.second, ratios.size(), median(ratios),
                    *std::max_element(ratios.begin(), ratios.end()));
    std::printf("%-30s %8zu %8.2f %8.2f\n", "all", all.size(), median(all),
                *std::max_element(all.begin(), all.end()));
    std::vector<double> effectMedians;
    for (auto& [style, ratios] : perEffect) effectMedians.push_back(median(ratios));
    std::printf("median over effects of each effect's median: %.2f\n", median(effectMedians));
    std::printf("worst ratio per effect:\n");
    int col = 0;
    for (auto& [style, ratio] : worstPerEffect)
        std::printf("%4d %5.2f%s", style, ratio, ++col % 8 == 0 ? "\n" : "  ");
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("BM_Memcpy", BM_Memcpy)->Unit(benchmark::kNanosecond);
    benchmark::RegisterBenchmark("BM_RegionBuilder", BM_RegionBuilder)->Arg(0)->Arg(1);
    for (int twoStep : {0, 1})
        for (int style = 1; style <= kEffectCount; ++style)
            for (int p : kProgress)
                benchmark::RegisterBenchmark("BM_Frame", BM_Frame)
                    ->Args({style, p, twoStep})
                    ->Unit(benchmark::kNanosecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.floorNs > 0) {
        printSummary(reporter.floorNs, 0);
        printSummary(reporter.floorNs, 1);
    }
    benchmark::Shutdown();
    return 0;
}
