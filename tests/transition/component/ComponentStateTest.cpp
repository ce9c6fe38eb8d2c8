// The component's state machine: stepping, pacing, completion, stop, manual and
// reverse transitions, driven through a fake host on the test thread.

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Fixtures.h"
#include "transition/core/Vexilscreen.h"

namespace vexil::test {
namespace {

// Red and blue differ in every channel, so any pixel shows which picture it came from.
constexpr Color kOld = MakeColor(200, 0, 0);
constexpr Color kNew = MakeColor(0, 0, 200);

// A component in an 80x60 control showing a red picture, ready for a blue one.
struct Rig {
    // Declared before `screen`, so the host is built first and outlives the component it serves.
    FakeHost host;
    TCustomVexilscreen screen{host};
    // Progress values in the order OnProgress reported them.
    std::vector<int> progress;
    int completions = 0;

    // Builds one finished transition to the red picture, then loads the blue one, so each test
    // starts with red on screen.
    Rig() {
        host.client = {80, 60};
        host.component = &screen;
        // Set before the first SetPicture and restored at 197, so the tests run style 5, a reveal
        // from the left, at a 30 ms delay.
        screen.SetStyle(5);
        screen.SetDelay(30);
        screen.OnProgress = [this](TCustomVexilscreen& s) { progress.push_back(s.Progress()); };
        screen.OnComplete = [this](TCustomVexilscreen&) { ++completions; };
        // Show the old picture at once, as the show's first picture would be.
        screen.SetPicture(Bitmap(80, 60, kOld));
        // Style 0 shows the picture in the first frame, so the set-up transition ends after a
        // single frame.
        screen.SetStyle(0);
        screen.Execute();
        EXPECT_TRUE(run());
        screen.SetStyle(5);
        screen.SetPicture(Bitmap(80, 60, kNew));
        // The set-up transition's events are cleared so each test sees only its own.
        progress.clear();
        completions = 0;
    }
    // Returns pumpUntil's result; each test asserts it is true before checking the end state.
    bool run() {
        return host.pumpUntil([this] { return !screen.Busy(); });
    }
};

TEST(VexilscreenProperties, StepAndStyleAreClamped) {
    FakeHost host;
    TCustomVexilscreen screen(host);
    struct Case {
        int set, step;
    } cases[] = {{0, 1}, {250, 100}, {4, 4}, {-3, 1}};
    for (const Case& c : cases) {
        screen.SetStep(c.set);
        EXPECT_EQ(screen.Step(), c.step) << c.set;
    }
    screen.SetStyle(151);
    EXPECT_EQ(screen.Style(), 150);
}

TEST(VexilscreenTransition, ForwardStepsEndAtOneHundredWithOneCompletion) {
    struct Case {
        int step;
        std::vector<int> expected;
    } cases[] = {{30, {0, 30, 60, 90, 100}}, {4, {}}};
    // Fills in 0, 4, …, 100, which is 26 values for step 4.
    for (int p = 0; p <= 100; p += 4) cases[1].expected.push_back(p);
    for (const Case& c : cases) {
        // A fresh rig for each case, so nothing carries over between them.
        Rig rig;
        rig.screen.SetStep(c.step);
        rig.screen.Execute();
        EXPECT_EQ(rig.screen.Progress(), 0);  // the first frame shows the old screen
        ASSERT_TRUE(rig.run());
        EXPECT_EQ(rig.progress, c.expected);
        EXPECT_EQ(rig.completions, 1);
        EXPECT_EQ(rig.screen.ScreenBitmap(), Bitmap(80, 60, kNew));
        EXPECT_TRUE(rig.screen.OldScreen().empty());  // released at the end
        EXPECT_TRUE(rig.screen.PictureBitmap().empty());
        EXPECT_EQ(rig.screen.Thread(), nullptr);
    }
}

TEST(VexilscreenTransition, PacingSubtractsTheFramesOwnTime) {
    Rig rig;
    rig.screen.SetStep(4);
    // Every frame takes 12 ms of (fake) time to draw.
    rig.screen.OnAfterNewFrame = [&](TCustomVexilscreen&, Bitmap&, Bitmap&) { rig.host.now += 12; };
    // A baseline taken after the rig's own transition, so only this transition's sleeps are
    // counted.
    uint64_t slept = rig.host.slept;
    rig.screen.Execute();
    // Each of the 24 waits is 30 ms Delay − 12 ms drawing = 18 ms.
    ASSERT_TRUE(rig.run());
    // 25 frames; after each of the first 24 the thread waits Delay minus drawing time.
    EXPECT_EQ(rig.host.slept - slept, 24u * 18u);
}

TEST(VexilscreenTransition, FirstFrameStartsFromWhatWasOnScreen) {
    Rig rig;
    rig.screen.SetManual(true);
    rig.screen.Execute();
    EXPECT_EQ(rig.screen.OldScreen(), Bitmap(80, 60, kOld));
    // 50% of 80 columns is 40, so columns 0..39 are new and column 40 is still old.
    rig.screen.SetProgress(50);  // Reveal from left: the left half is new
    EXPECT_EQ(rig.screen.ScreenBitmap().pixel(39, 30), kNew);
    EXPECT_EQ(rig.screen.ScreenBitmap().pixel(40, 30), kOld);
    EXPECT_EQ(rig.screen.FrameBuffer().pixel(39, 30), kNew);  // painted at once
}

TEST(VexilscreenTransition, ReverseRunsFromNewPictureBackToOldScreen) {
    Rig rig;
    rig.screen.SetStep(25);
    rig.screen.SetReverse(true);
    rig.screen.Execute();
    // Progress already is 100 from the last transition, so no frame is drawn for it.
    EXPECT_EQ(rig.screen.Progress(), 100);
    ASSERT_TRUE(rig.run());
    // Starts from 100 and falls by 25 until it reaches 0, ending on the old screen.
    EXPECT_EQ(rig.progress, (std::vector<int>{75, 50, 25, 0}));
    EXPECT_EQ(rig.completions, 1);
    EXPECT_EQ(rig.screen.ScreenBitmap(), Bitmap(80, 60, kOld));
}

TEST(VexilscreenTransition, StopKeepsTheFrameAndRaisesNoCompletion) {
    Rig rig;
    rig.screen.SetStep(10);
    rig.screen.Execute();
    ASSERT_TRUE(rig.host.pumpUntil([&] { return rig.screen.Progress() >= 40; }));
    Bitmap frame = rig.screen.ScreenBitmap();
    // Stop acts synchronously: afterwards nothing is busy and no worker thread remains.
    rig.screen.Stop();
    EXPECT_FALSE(rig.screen.Busy());
    EXPECT_EQ(rig.screen.Thread(), nullptr);
    EXPECT_EQ(rig.screen.ScreenBitmap(), frame);
    rig.host.runQueued();  // leftovers of the ended thread are harmless
    EXPECT_EQ(rig.completions, 0);
    EXPECT_EQ(rig.screen.Progress(), 40);
}

TEST(VexilscreenTransition, StopFromInsideAFrameEvent) {
    Rig rig;
    rig.screen.SetStep(10);
    rig.screen.OnProgress = [&](TCustomVexilscreen& s) {
        if (s.Progress() == 30) s.Stop();  // runs inside the worker's synchronised call
    };
    rig.screen.Execute();
    ASSERT_TRUE(rig.run());
    rig.host.runQueued();
    // Progress stays at the value where the handler stopped it.
    EXPECT_EQ(rig.screen.Progress(), 30);
    EXPECT_EQ(rig.screen.Thread(), nullptr);
    EXPECT_EQ(rig.completions, 0);
    // The handler is cleared, or the second run would stop again at 30.
    rig.screen.OnProgress = nullptr;
    rig.screen.Execute();  // the next transition starts normally
    ASSERT_TRUE(rig.run());
    EXPECT_EQ(rig.completions, 1);
}

TEST(VexilscreenTransition, SecondExecuteWhileBusyDoesNothing) {
    Rig rig;
    rig.screen.SetStep(20);
    rig.screen.Execute();
    ASSERT_TRUE(rig.host.pumpUntil([&] { return rig.screen.Progress() >= 40; }));
    rig.screen.SetPicture(Bitmap(80, 60, MakeColor(0, 255, 0)));
    rig.screen.Execute();
    EXPECT_EQ(rig.screen.Progress(), 40);
    EXPECT_EQ(rig.screen.PictureBitmap(), Bitmap(80, 60, kNew));
    ASSERT_TRUE(rig.run());
    // The first transition runs through unchanged, with no restart at 40.
    EXPECT_EQ(rig.progress, (std::vector<int>{0, 20, 40, 60, 80, 100}));
    EXPECT_EQ(rig.completions, 1);
}

TEST(VexilscreenTransition, StyleZeroShowsThePictureInTheFirstFrame) {
    Rig rig;
    rig.screen.SetStyle(0);
    rig.screen.Execute();
    ASSERT_TRUE(rig.run());
    // Style 0 reports a single event, at 100.
    EXPECT_EQ(rig.progress, std::vector<int>{100});
    EXPECT_EQ(rig.completions, 1);
    EXPECT_EQ(rig.screen.ScreenBitmap(), Bitmap(80, 60, kNew));
}

TEST(VexilscreenTransition, ManualTransitionFollowsTheCallerThenResumes) {
    Rig rig;
    rig.screen.SetStep(25);
    rig.screen.SetManual(true);  // while idle this also resets Progress to 0
    rig.screen.Execute();
    // A manual transition is busy but has no worker thread; the caller moves it with SetProgress.
    EXPECT_TRUE(rig.screen.Busy());
    EXPECT_EQ(rig.screen.Thread(), nullptr);
    rig.screen.SetProgress(50);
    rig.screen.SetProgress(20);  // backwards is allowed in manual mode
    EXPECT_EQ(rig.progress, (std::vector<int>{50, 20}));
    rig.screen.SetManual(false);  // resumes pacing from the current progress
    ASSERT_TRUE(rig.run());
    // Pacing resumes from 20 in steps of 25: 45, 70 and 95, then the last step is cut to 100.
    EXPECT_EQ(rig.progress, (std::vector<int>{50, 20, 45, 70, 95, 100}));
    EXPECT_EQ(rig.completions, 1);
}

TEST(VexilscreenTransition, SettingManualWhileRunningKeepsTheTransition) {
    Rig rig;
    rig.screen.SetStep(10);
    rig.screen.OnProgress = [&](TCustomVexilscreen& s) {
        // Switching to manual from inside a frame event ends the worker but keeps the transition.
        if (s.Progress() == 30) s.SetManual(true);
    };
    rig.screen.Execute();
    ASSERT_TRUE(rig.host.pumpUntil([&] { return rig.screen.Thread() == nullptr; }));
    EXPECT_TRUE(rig.screen.Busy());
    EXPECT_EQ(rig.screen.Progress(), 30);
    EXPECT_FALSE(rig.screen.PictureBitmap().empty());
    rig.screen.SetProgress(70);
    // 70% of 80 is 56 columns, so column 55 already shows the new picture.
    EXPECT_EQ(rig.screen.ScreenBitmap().pixel(55, 30), kNew);
    // Stopping a manual transition ends it without raising OnComplete.
    rig.screen.Stop();
    EXPECT_FALSE(rig.screen.Busy());
    EXPECT_EQ(rig.completions, 0);
}

TEST(VexilscreenTransition, ManualWhileIdleResetsProgress) {
    FakeHost host;
    TCustomVexilscreen screen(host);
    screen.SetReverse(true);
    screen.SetManual(true);
    // While idle, SetManual resets Progress to the start for the current direction, which is 100
    // when reversing.
    EXPECT_EQ(screen.Progress(), 100);
    screen.SetReverse(false);
    screen.SetManual(false);
    EXPECT_EQ(screen.Progress(), 0);
}

TEST(VexilscreenTransition, MainThreadLoopWithoutWorker) {
    Rig rig;
    // Without a worker, Execute runs the whole loop itself, so no pumping is needed.
    rig.screen.SetThreaded(false);
    rig.screen.SetStep(25);
    rig.screen.Execute();  // returns when the transition has ended
    EXPECT_FALSE(rig.screen.Busy());
    EXPECT_EQ(rig.progress, (std::vector<int>{0, 25, 50, 75, 100}));
    EXPECT_EQ(rig.completions, 1);
}

TEST(VexilscreenTransition, FailedFrameOnTheWorkerIsSkipped) {
    Rig rig;
    rig.screen.SetStep(25);
    bool thrown = false;
    rig.screen.OnProgress = [&](TCustomVexilscreen& s) {
        // Replaces the rig's recorder, so the handler records values itself; 50 is pushed before
        // the throw and so stays in the list.
        rig.progress.push_back(s.Progress());
        if (s.Progress() == 50 && !thrown) {
            thrown = true;
            // Thrown only once; the next frames go on and the transition completes.
            throw std::runtime_error("frame failed");
        }
    };
    rig.screen.Execute();
    ASSERT_TRUE(rig.run());
    EXPECT_EQ(rig.progress, (std::vector<int>{0, 25, 50, 75, 100}));
    EXPECT_EQ(rig.completions, 1);
}

TEST(VexilscreenTransition, FailedPreparationReleasesAndPropagates) {
    Rig rig;
    // The first frame (back to progress 0) is drawn inside Execute.
    rig.screen.OnBeforeNewFrame = [](TCustomVexilscreen&, Bitmap&, Bitmap&) {
        throw std::runtime_error("hook failed");
    };
    // The exception leaves Execute, and the component is left idle with its old screen released.
    EXPECT_THROW(rig.screen.Execute(), std::runtime_error);
    EXPECT_FALSE(rig.screen.Busy());
    EXPECT_TRUE(rig.screen.OldScreen().empty());
}

TEST(VexilscreenTransition, ClearOnlyWhenIdle) {
    Rig rig;
    rig.screen.SetManual(true);
    rig.screen.Execute();
    // Ignored while the manual transition is busy; after Stop the same call empties the screen.
    rig.screen.Clear();
    EXPECT_FALSE(rig.screen.ScreenBitmap().empty());
    rig.screen.Stop();
    rig.screen.Clear();
    EXPECT_TRUE(rig.screen.ScreenBitmap().empty());
    rig.host.repaintNow();
    // An emptied screen repaints as the plain background colour.
    EXPECT_EQ(rig.screen.FrameBuffer(), Bitmap(80, 60, rig.screen.Color()));
}

TEST(VexilscreenTransition, DestroyedWhileRunningEndsQuietly) {
    FakeHost host;
    int completions = 0;
    {
        TCustomVexilscreen screen(host);
        // Step 1 makes the transition long enough to still be running when the scope ends.
        screen.SetStep(1);
        screen.OnComplete = [&](TCustomVexilscreen&) { ++completions; };
        screen.SetPicture(Bitmap(8, 8, kNew));
        screen.Execute();
        ASSERT_TRUE(host.pumpUntil([&] { return screen.Progress() >= 3; }));
    }
    // Work the worker queued before the destruction runs after it and raises no completion.
    host.runQueued();
    EXPECT_EQ(completions, 0);
}

TEST(VexilscreenGeometry, InvalidatedAreaFollowsPlacement) {
    struct Case {
        bool center, stretch, fine;
        Rect expected;
    } cases[] = {
        {false, false, false, {0, 0, 40, 30}},
        {true, false, false, {20, 15, 60, 45}},  // centred in 80x60
        {false, true, false, {0, 0, 80, 60}},    // stretched over the client
        {true, true, true, {0, 0, 80, 60}},      // same aspect: the fit is the client
    };
    for (const Case& c : cases) {
        FakeHost host;
        host.client = {80, 60};
        TCustomVexilscreen screen(host);
        // Without this, SetPicture resizes the control to the picture (see the AutoSize test), and
        // the client would no longer be 80x60.
        screen.SetAutoSize(false);
        screen.SetCenter(c.center);
        screen.SetStretch(c.stretch);
        screen.SetStretchFine(c.fine);
        screen.SetStyle(0);
        screen.SetPicture(Bitmap(40, 30, kNew));
        screen.Execute();
        ASSERT_TRUE(host.pumpUntil([&] { return !screen.Busy(); }));
        ASSERT_FALSE(host.invalidated.empty());
        // Centring gives (80 − 40) / 2 = 20 and (60 − 30) / 2 = 15.
        EXPECT_EQ(host.invalidated.back(), c.expected) << c.center << c.stretch << c.fine;
    }
}

TEST(VexilscreenGeometry, AutoSizeFollowsThePictureUnlessAligned) {
    FakeHost host;
    host.aligned = false;
    TCustomVexilscreen screen(host);
    screen.SetPicture(Bitmap(123, 45));
    // While not aligned, the client takes the picture's size; once aligned, it keeps the size it
    // had.
    EXPECT_EQ(host.client, (Size{123, 45}));
    host.aligned = true;
    screen.SetPicture(Bitmap(10, 10));
    EXPECT_EQ(host.client, (Size{123, 45}));
}

TEST(VexilscreenPaint, ComposesBackgroundAndCentredPicture) {
    FakeHost host;
    host.client = {10, 10};
    TCustomVexilscreen screen(host);
    screen.SetAutoSize(false);
    screen.SetColor(MakeColor(1, 2, 3));
    screen.SetCenter(true);
    // Only the tile's top-left pixel differs, so its repeats mark every third column and row.
    Bitmap tile(3, 3, MakeColor(9, 9, 9));
    tile.setPixel(0, 0, MakeColor(7, 7, 7));
    screen.SetBgPicture(tile);
    screen.SetBgMode(TBackgroundMode::bmTiled);
    screen.SetStyle(0);
    screen.SetPicture(Bitmap(4, 4, kNew));
    screen.Execute();
    host.pumpUntil([&] { return !screen.Busy(); });
    // Paint composes the given rectangle into FrameBuffer, which the checks below read.
    screen.Paint({0, 0, 10, 10});
    const Bitmap& frame = screen.FrameBuffer();
    EXPECT_EQ(frame.pixel(0, 0), MakeColor(7, 7, 7));
    EXPECT_EQ(frame.pixel(6, 9), MakeColor(7, 7, 7));  // tiles repeat every 3 pixels
    EXPECT_EQ(frame.pixel(1, 0), MakeColor(9, 9, 9));
    // (10 − 4) / 2 = 3, so the picture covers columns and rows 3..6.
    EXPECT_EQ(frame.pixel(3, 3), kNew);  // picture at (3, 3)..(7, 7)
    EXPECT_EQ(frame.pixel(6, 6), kNew);
    // (7, 7) lies outside the picture, and 7 % 3 = 1 gives the tile's plain pixel.
    EXPECT_EQ(frame.pixel(7, 7), MakeColor(9, 9, 9));
    screen.SetBgMode(TBackgroundMode::bmNone);
    screen.Paint({0, 0, 10, 10});
    // With no background mode, the area outside the picture is filled with Color.
    EXPECT_EQ(frame.pixel(1, 0), MakeColor(1, 2, 3));
    EXPECT_EQ(frame.pixel(9, 9), MakeColor(1, 2, 3));
    EXPECT_EQ(frame.pixel(2, 5), MakeColor(1, 2, 3));
    EXPECT_EQ(frame.pixel(3, 3), kNew);
    EXPECT_EQ(frame.pixel(6, 6), kNew);
}

}  // namespace
}  // namespace vexil::test
