// The widget in a real window: a picture replaces another through an effect, frames
// reach the screen, and stopping a threaded transition does not deadlock.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>

#include "transition/qt/TVexilscreen.h"

namespace vexil {
namespace {

// Polls the predicate and pumps the event loop in 5 ms slices, because paints and the worker's
// requests to the main thread arrive as events; returns false once ms (10 s by default) has
// passed.
bool waitFor(const std::function<bool()>& done, int ms = 10000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Masks off the alpha byte so that comparisons use RGB only.
QRgb at(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFF;
}

class WidgetTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // With client alignment the widget fills the 160x120 window, which SetUp waits for before
        // creating the fixtures.
        window.resize(160, 120);
        screen = new TVexilscreen(&window);
        screen->setAlignClient(true);
        TCustomVexilscreen& c = screen->component();
        // The control's background is black, which the transparency test uses as its key colour.
        c.SetColor(0);
        c.SetAutoSize(false);
        c.SetBgMode(TBackgroundMode::bmNone);
        c.SetCenter(true);
        c.SetDelay(5);
        // Counts finished transitions so that tests can check that stopped or destroyed runs
        // report none.
        c.OnComplete = [this](TCustomVexilscreen&) { ++completions; };
        window.show();
        ASSERT_TRUE(waitFor([&] { return screen->isVisible() && screen->width() == 160; }));
        QImage red(160, 120, QImage::Format_RGB32);
        red.fill(QColor(255, 0, 0));
        ASSERT_TRUE(red.save(dir.filePath("red.png")));
        QImage blue(160, 120, QImage::Format_RGB32);
        blue.fill(QColor(0, 0, 255));
        // Blue is saved as JPEG, so checks on it use thresholds rather than exact values.
        ASSERT_TRUE(blue.save(dir.filePath("blue.jpg"), nullptr, 95));
    }
    std::string file(const char* name) { return dir.filePath(name).toStdString(); }

    QTemporaryDir dir;
    QWidget window;
    TVexilscreen* screen = nullptr;
    int completions = 0;
};

// The first run, with style 0, puts red on screen as the starting picture for the effect that
// follows.
TEST_F(WidgetTest, PictureReplacesAnotherThroughAnEffect) {
    TCustomVexilscreen& c = screen->component();
    c.LoadPicture(file("red.png"));
    c.SetStyle(0);
    c.Execute();
    ASSERT_TRUE(waitFor([&] { return !c.Busy(); }));
    EXPECT_EQ(at(screen->grab().toImage(), 80, 60), 0xFF0000u);

    c.LoadPicture(file("blue.jpg"));
    c.SetStyle(5);  // Reveal from left
    c.SetStep(10);
    completions = 0;
    QImage halfway;
    // Grabs the screen only at progress 50, when the reveal should cover the left part and leave
    // the right part red.
    c.OnProgress = [&](TCustomVexilscreen& s) {
        if (s.Progress() == 50) halfway = screen->grab().toImage();
    };
    c.Execute();
    ASSERT_TRUE(waitFor([&] { return !c.Busy(); }));
    ASSERT_FALSE(halfway.isNull());
    EXPECT_LT(qRed(halfway.pixel(20, 60)), 30);
    EXPECT_GT(qBlue(halfway.pixel(20, 60)), 220);
    EXPECT_EQ(at(halfway, 140, 60), 0xFF0000u);
    QImage end = screen->grab().toImage();
    EXPECT_GT(qBlue(end.pixel(140, 60)), 220);
    EXPECT_EQ(completions, 1);
    // Clears the callback, because it captures locals of this test.
    c.OnProgress = nullptr;
}

// The 80x60 red picture is centred in 160x120, so black surrounds it; with black as the key
// colour, the window's green must show at the corner.
TEST_F(WidgetTest, TransparentFrameShowsTheParentThroughTheKeyColour) {
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0, 255, 0));
    window.setPalette(palette);
    QImage small(80, 60, QImage::Format_RGB32);
    small.fill(QColor(255, 0, 0));
    ASSERT_TRUE(small.save(dir.filePath("small.png")));
    TCustomVexilscreen& c = screen->component();
    c.TransparentFrame = true;
    c.TransparentColor = 0;  // the control's black background
    c.LoadPicture(file("small.png"));
    c.SetStyle(0);
    c.Execute();
    ASSERT_TRUE(waitFor([&] { return !c.Busy(); }));
    window.grab();  // the first paint switches the widget to transparent drawing
    QCoreApplication::processEvents();
    QImage shot = window.grab().toImage();
    EXPECT_EQ(at(shot, 5, 5), 0x00FF00u);
    EXPECT_EQ(at(shot, 80, 60), 0xFF0000u);
}

// Twenty rounds of stopping mid-run: Stop must return with the worker gone and nothing busy, and
// no stopped run may report completion.
TEST_F(WidgetTest, StopWhileTheWorkerWaitsForTheMainThread) {
    TCustomVexilscreen& c = screen->component();
    c.LoadPicture(file("red.png"));
    c.SetStyle(5);
    c.SetStep(1);
    c.SetDelay(1);
    for (int round = 0; round < 20; ++round) {
        c.Execute();
        ASSERT_TRUE(waitFor([&] { return c.Progress() >= 3; }));
        c.Stop();
        EXPECT_FALSE(c.Busy());
        EXPECT_EQ(c.Thread(), nullptr);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(completions, 0);
}

// The worker waits out Delay between frames; a new Delay, Manual and Stop each end that
// wait at once instead of after the minute it was asked to wait.
TEST_F(WidgetTest, ALongWaitBetweenFramesEndsWhenTheReasonsChange) {
    // The worker waits a minute after the frame at progress 10; the run can finish inside
    // waitFor's 10 s only if SetDelay(1) ends that wait.
    TCustomVexilscreen& c = screen->component();
    c.LoadPicture(file("red.png"));
    c.SetStyle(5);
    c.SetStep(10);
    constexpr int kMinute = 60000;
    c.SetDelay(kMinute);
    c.Execute();
    ASSERT_TRUE(waitFor([&] { return c.Progress() == 10; }));
    c.SetDelay(1);
    ASSERT_TRUE(waitFor([&] { return !c.Busy(); }));
    EXPECT_EQ(completions, 1);

    c.LoadPicture(file("blue.jpg"));
    c.SetDelay(kMinute);
    c.Execute();
    ASSERT_TRUE(waitFor([&] { return c.Progress() == 10; }));
    c.SetManual(true);  // the worker ends and leaves the transition to the caller
    ASSERT_TRUE(waitFor([&] { return c.Thread() == nullptr; }));
    EXPECT_EQ(c.State(), TransitionState::Manual);
    c.SetManual(false);  // a new worker draws the next frame, then waits again
    ASSERT_TRUE(waitFor([&] { return c.Progress() == 20; }));
    c.Stop();
    EXPECT_EQ(c.State(), TransitionState::Idle);
    // The stopped second run adds no completion to the first run's one.
    EXPECT_EQ(completions, 1);
}

// Without a thread, Execute runs the whole transition before it returns, so the result is checked
// straight after the call.
TEST_F(WidgetTest, MainThreadLoopPaintsAndCompletes) {
    TCustomVexilscreen& c = screen->component();
    c.SetThreaded(false);
    c.LoadPicture(file("blue.jpg"));
    c.SetStyle(22);
    c.SetStep(20);
    c.Execute();
    EXPECT_FALSE(c.Busy());
    EXPECT_EQ(completions, 1);
    EXPECT_GT(qBlue(screen->grab().toImage().pixel(80, 110)), 220);
}

// Deleting the widget mid-run, then processing queued events, must not run the completion
// callback.
TEST_F(WidgetTest, DestroyedWhileRunning) {
    TCustomVexilscreen& c = screen->component();
    c.LoadPicture(file("red.png"));
    c.SetStyle(5);
    c.SetStep(1);
    c.Execute();
    ASSERT_TRUE(waitFor([&] { return c.Progress() >= 2; }));
    delete screen;
    screen = nullptr;
    QCoreApplication::processEvents();
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace vexil
