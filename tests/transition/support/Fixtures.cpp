/*
 * Test doubles and picture files for the display component's tests. FakeHost keeps calls posted
 * from any thread in a locked queue, and they run only when the test thread pumps it through
 * runQueued, processEvents or pumpUntil. Its clock `now` moves only in processEvents and waitMs,
 * never with real time. Gradient makes a textured 24-bit picture, WriteJpeg and WriteGif encode
 * pictures to files with libjpeg-turbo and giflib, and ReadBytes and WriteBytes move raw bytes in
 * and out of files.
 */
#include "Fixtures.h"

#include <gif_lib.h>
#include <turbojpeg.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <stdexcept>

#include "transition/core/Geometry.h"

namespace vexil::test {

void FakeHost::repaintNow() {
    // Counts the call even when no component is attached, so tests can check repaint requests on
    // their own.
    ++repaints;
    // Paints the whole client area at once, on the calling thread, instead of waiting for a queued
    // event.
    if (component) component->Paint({0, 0, client.width, client.height});
}

void FakeHost::postToMainThread(std::function<void()> call) {
    std::lock_guard lock(mutex_);
    // Safe from any thread; notify_all wakes a pumpUntil that is blocked waiting for work.
    calls_.push_back(std::move(call));
    queued_.notify_all();
}

void FakeHost::processEvents(int maxWaitMs) {
    // Runs what was queued before the call, then advances the fake clock by the whole wait,
    // whether or not anything ran.
    runQueued();
    now += uint64_t(maxWaitMs);
}

void FakeHost::runQueued() {
    std::deque<std::function<void()>> calls;
    {
        std::lock_guard lock(mutex_);
        // Swapping under the lock lets the calls run without holding the mutex, so a call may post
        // further calls without deadlocking; those wait for the next pump.
        calls.swap(calls_);
    }
    for (auto& call : calls) call();
}

bool FakeHost::pumpUntil(const std::function<bool()>& done) {
    // The deadline is real time, not the fake clock, so a test whose condition never comes true
    // fails after 10 s instead of hanging.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // `done` is tested before each wait, so a condition that already holds returns true without
    // running anything.
    while (!done()) {
        std::function<void()> call;
        {
            std::unique_lock lock(mutex_);
            // The predicate form returns false only when the deadline passes with the queue still
            // empty.
            if (!queued_.wait_until(lock, deadline, [&] { return !calls_.empty(); })) return false;
            // Takes one call at a time so that `done` is checked again after each call, not after
            // a whole batch.
            call = std::move(calls_.front());
            calls_.pop_front();
        }
        call();
    }
    return true;
}

Bitmap Gradient(int width, int height) {
    Bitmap b(width, height);
    for (int y = 0; y < height; ++y) {
        uint8_t* p = b.row(y);
        for (int x = 0; x < width; ++x, p += 3) {
            // Channel 0 ramps from 0 to 255 across x and channel 1 down y, while channel 2 adds
            // texture; max(…, 1) avoids dividing by zero for a 1-pixel side. For width 5, x = 2
            // gives 2 * 255 / 4 = 127.
            p[0] = uint8_t(x * 255 / std::max(width - 1, 1));
            p[1] = uint8_t(y * 255 / std::max(height - 1, 1));
            p[2] = uint8_t((x * 7 + y * 13) & 0xFF);
        }
    }
    return b;
}

void WriteJpeg(const std::string& file, const Bitmap& picture, int quality) {
    tjhandle handle = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    // The bitmap's bytes are read as BGR with its own row stride, and chroma is subsampled 4:2:0.
    int rc = tjCompress2(handle, picture.data(), picture.width(), int(picture.stride()),
                         picture.height(), TJPF_BGR, &jpeg, &size, TJSAMP_420, quality, 0);
    // The handle is destroyed before the error check, so a failed compression does not leak it.
    tjDestroy(handle);
    if (rc != 0) throw std::runtime_error("tjCompress2 failed");
    WriteBytes(file, std::vector<uint8_t>(jpeg, jpeg + size));
    tjFree(jpeg);
}

void WriteGif(const std::string& file, const GifFixture& fixture) {
    int error = 0;
    GifFileType* gif = EGifOpenFileName(file.c_str(), false, &error);
    if (!gif) throw std::runtime_error("EGifOpenFileName failed");
    GifColorType colors[256] = {};
    // Palette entries past 256 are ignored, and entries the fixture leaves out stay black from the
    // zero initialisation.
    for (size_t i = 0; i < fixture.palette.size() && i < 256; ++i)
        colors[i] = {RedOf(fixture.palette[i]), GreenOf(fixture.palette[i]),
                     BlueOf(fixture.palette[i])};
    ColorMapObject* map = GifMakeMapObject(256, colors);
    // The GIF89 version is needed for the graphics control extension written below.
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, fixture.screenWidth, fixture.screenHeight, 8, 0, map);
    if (fixture.transparent >= 0) {
        // The control block names the transparent palette index; it is written before the image
        // descriptor it applies to.
        GraphicsControlBlock gcb{DISPOSAL_UNSPECIFIED, false, 0, fixture.transparent};
        GifByteType extension[4];
        size_t length = EGifGCBToExtension(&gcb, extension);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension);
    }
    EGifPutImageDesc(gif, fixture.left, fixture.top, fixture.width, fixture.height,
                     fixture.interlaced, nullptr);
    std::vector<int> rows;
    if (fixture.interlaced) {
        // Interlaced rows are stored in four passes, so the top-to-bottom pixel rows are reordered
        // into file order. For height 10: 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
        const int start[] = {0, 4, 2, 1}, step[] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
            for (int y = start[pass]; y < fixture.height; y += step[pass]) rows.push_back(y);
    } else {
        for (int y = 0; y < fixture.height; ++y) rows.push_back(y);
    }
    for (int y : rows) {
        auto* line = const_cast<GifPixelType*>(fixture.pixels.data() + size_t(y) * fixture.width);
        EGifPutLine(gif, line, fixture.width);
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
}

std::vector<uint8_t> ReadBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened reads as an empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& file, const std::vector<uint8_t>& bytes) {
    // Truncates any existing file, so the result holds exactly `bytes`.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace vexil::test
