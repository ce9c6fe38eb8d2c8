// vexil-render: composes one frame of a transition without a window, through the same
// FrameComposer the display component uses, and writes it to a picture file; or lists
// the effects; or times the frame against a full-frame memcpy.
#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "PictureFiles.h"
#include "RenderOptions.h"
#include "platform/Random.h"
#include "transition/core/FrameComposer.h"
#include "transition/effects/Effect.h"

using namespace vexil;
using namespace vexil::render;

namespace {

int usageError(const std::string& message) {
    std::fprintf(stderr, "vexil-render: %s\n%s", message.c_str(), kUsage);
    return 2;
}

int failure(const std::string& message) {
    std::fprintf(stderr, "vexil-render: %s\n", message.c_str());
    return 1;
}

bool loadSource(const PictureSource& src, int w, int h, Bitmap& out, std::string& error) {
    if (src.color) {
        out.reset(w, h, *src.color);
        return true;
    }
    return ReadPictureFile(src.file, w, h, out, error);
}

double medianMs(std::vector<double>& samples) {
    std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
    return samples[samples.size() / 2];
}

template <class F>
double timeMs(F&& f) {
    auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Times the frame at o.progress the way a running transition meets it: the frame before
// (one step earlier) was composed into the same screen, so the composer restores only
// what that frame wrote. Two paths: composeFrame (the component's, when no frame hook
// runs between restore and effect) and restore() followed by drawEffect(). Each is
// given as a ratio to a memcpy of the frame timed in the same loop.
void printTiming(const RenderOptions& o, const Bitmap& old, const Bitmap& picture) {
    const int before = std::max(0, o.progress - o.step);
    FrameComposer fused, twoStep;
    Bitmap fusedScreen, twoStepScreen, copy(old.width(), old.height());
    std::vector<double> fusedMs, twoStepMs, copyMs;
    for (int i = 0; i < o.times; ++i) {
        int p = before;
        fused.composeFrame(old, fusedScreen, picture, o.style, p, o.step);
        fusedMs.push_back(timeMs([&] {
            int progress = o.progress;
            fused.composeFrame(old, fusedScreen, picture, o.style, progress, o.step);
        }));
        p = before;
        twoStep.restore(old, twoStepScreen);
        twoStep.drawEffect(twoStepScreen, picture, o.style, p, o.step);
        twoStepMs.push_back(timeMs([&] {
            int progress = o.progress;
            twoStep.restore(old, twoStepScreen);
            twoStep.drawEffect(twoStepScreen, picture, o.style, progress, o.step);
        }));
        copyMs.push_back(timeMs([&] { std::memcpy(copy.data(), old.data(), old.byteSize()); }));
    }
    const double f = medianMs(fusedMs), t = medianMs(twoStepMs), m = medianMs(copyMs);
    auto ratio = [m](double ms) { return m > 0 ? ms / m : 0.0; };
    std::printf(
        "effect %d frame_ms %.4f memcpy_ms %.4f ratio %.3f two_step_ms %.4f "
        "two_step_ratio %.3f\n",
        o.style, f, m, ratio(f), t, ratio(t));
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto parsed = ParseRenderOptions(args, error);
    if (!parsed) return usageError(error);
    const RenderOptions& o = *parsed;
    if (o.list) {
        for (int n = 1; n <= kEffectCount; ++n) std::printf("%d\t%s\n", n, EffectByNumber(n).Name);
        return 0;
    }
    if (!o.out.empty() && !IsOutputFile(o.out))
        return usageError("--out must end in .png, .bmp or .ppm");

    // The generic picture loader needs a GUI application; no display is used.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int w = o.width, h = o.height;
    Bitmap old, picture;
    if (w == 0) {  // the size of the first file given
        const PictureSource& sized = o.newPicture.color ? o.oldScreen : o.newPicture;
        if (!ReadPictureFile(sized.file, 0, 0, sized.color ? old : picture, error))
            return failure(error);
        const Bitmap& b = sized.color ? old : picture;
        w = b.width(), h = b.height();
    }
    if (!loadSource(o.oldScreen, w, h, old, error) ||
        !loadSource(o.newPicture, w, h, picture, error))
        return failure(error);

    RandomSeed(o.seed);
    FrameComposer composer;
    Bitmap screen;
    int progress = o.progress;
    composer.composeFrame(old, screen, picture, o.style, progress, o.step);
    if (!o.out.empty() && !WritePictureFile(o.out, screen, error)) return failure(error);
    if (o.times > 0) printTiming(o, old, picture);
    return 0;
}
