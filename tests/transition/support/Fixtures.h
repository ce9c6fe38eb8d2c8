#pragma once
// Test doubles and picture fixtures for the display component: a host with a manual
// clock and event queue, a caption renderer with fixed metrics, and picture files
// written at test time.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/TempFolder.h"
#include "transition/core/Caption.h"
#include "transition/core/Vexilscreen.h"
#include "transition/core/VexilscreenHost.h"

namespace vexil::test {

// The test thread plays the main thread: queued calls run only when the test pumps.
// The clock moves only when something sleeps or waits for events.
class FakeHost : public VexilscreenHost {
  public:
    Size client{800, 600};
    bool aligned = true;
    TCustomVexilscreen* component = nullptr;  // painted on repaintNow
    std::vector<Rect> invalidated;
    int repaints = 0;
    std::atomic<uint64_t> now{1000};
    std::atomic<uint64_t> slept{0};

    Size clientSize() const override { return client; }
    bool isAligned() const override { return aligned; }
    void setClientSize(Size size) override { client = size; }
    void invalidate(const Rect& area) override { invalidated.push_back(area); }
    void repaintNow() override;
    void postToMainThread(std::function<void()> call) override;
    void processEvents(int maxWaitMs) override;
    bool isMainThread() const override { return std::this_thread::get_id() == main_; }
    uint64_t tickCount() const override { return now; }
    // Waits the whole time at once, however early it is woken.
    void waitMs(int ms, Wakeup&) override {
        now += uint64_t(ms);
        slept += uint64_t(ms);
    }

    // Runs queued calls until `done` holds; false after 10 s of real time.
    bool pumpUntil(const std::function<bool()>& done);
    // Runs the calls queued so far.
    void runQueued();

  private:
    std::thread::id main_ = std::this_thread::get_id();
    std::mutex mutex_;
    std::condition_variable queued_;
    std::deque<std::function<void()>> calls_;
};

// Every character is 7 pixels wide, a line 20 high; remembers where it drew.
class FakeCaptions : public CaptionRenderer {
  public:
    Point drawnAt{-1, -1};
    Size measure(const std::string& text, const FontSpec&) override {
        return {int(text.size()) * 7, 20};
    }
    void draw(Bitmap& target, int x, int y, const std::string&, const FontSpec& f) override {
        drawnAt = {x, y};
        target.setPixel(x, y, f.color);
    }
};

// A scratch folder removed at the end of the test.
using TempDir = test::TempFolder;

// A picture with some texture, so that decoders and crops can be checked by position.
Bitmap Gradient(int width, int height);
void WriteJpeg(const std::string& file, const Bitmap& picture, int quality = 90);
// A GIF from palette indices (one byte per pixel, rows top to bottom).
struct GifFixture {
    int screenWidth = 0, screenHeight = 0;
    int left = 0, top = 0, width = 0, height = 0;
    bool interlaced = false;
    int transparent = -1;
    std::vector<Color> palette;
    std::vector<uint8_t> pixels;
};
void WriteGif(const std::string& file, const GifFixture& fixture);
std::vector<uint8_t> ReadBytes(const std::string& file);
void WriteBytes(const std::string& file, const std::vector<uint8_t>& bytes);

}  // namespace vexil::test
