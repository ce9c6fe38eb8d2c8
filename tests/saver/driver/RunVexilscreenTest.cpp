/*
 * Drives TRunVexilscreen through a fake display and a fake timer, with settings held in the
 * fixture and pictures written into the temporary folder. start() builds a new show from the
 * current settings, which already applies the look and arms the timer. TimerTick picks and loads
 * the next picture and calls Execute. Because the fake display only marks itself busy, a test ends
 * each transition itself with TransitionComplete, usually through tickAndComplete. The FakeDisplay
 * and FakeTimer fields record every request, so assertions read them directly after each step.
 */
#include "saver/driver/RunVexilscreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>

#include "app/Scramble.h"
#include "platform/IniFile.h"
#include "platform/Random.h"
#include "support/TempFolder.h"

namespace vexil {
namespace {

// Records what the show asks of the display. A loaded picture's content is kept, so that
// a test can see what the display was given; Execute makes the display busy when it has a
// picture, and the test completes the transition by hand.
class FakeDisplay : public ShowDisplay {
  public:
    void ApplyLook(const ShowLook& l) override { look = l; }
    bool SetBackdrop(BackdropFill mode, const std::string& file) override {
        // Only image fills can fail, so the show's fallback to BackdropFill::Colour always
        // succeeds.
        if (mode != BackdropFill::Colour && failBackdrop) return false;
        backdropMode = mode;
        backdropFile = file;
        return true;
    }
    void SetCaptionText(const std::string& text) override { caption = text; }
    void LoadPicture(const std::string& file) override {
        // The name is recorded before the read, so the list shows every load request; an
        // unreadable file leaves loadedContent empty.
        loaded.push_back(file);
        std::ifstream in(file, std::ios::binary);
        loadedContent.assign(std::istreambuf_iterator<char>(in), {});
        hasPicture = true;
    }
    void LoadPictureData(std::span<const uint8_t> bytes, const std::string& name) override {
        loaded.push_back("memory:" + name);
        loadedContent.assign(bytes.begin(), bytes.end());
        hasPicture = true;
    }
    bool Busy() const override { return busy; }
    void Stop() override {
        busy = false;
        log.push_back("stop");
    }
    void Clear() override { log.push_back("clear"); }
    void Repaint() override {}
    void SetRandomPosition(bool value) override { randomPosition = value; }
    void SetStyle(int effect) override { style = effect; }
    void SetReverse(bool value) override { reverse = value; }
    void Execute() override {
        log.push_back("execute " + std::to_string(style));
        // With no picture loaded, Execute leaves the display idle, so no TransitionComplete will
        // follow, as in the test where the first picture never loads.
        busy = hasPicture;
    }

    ShowLook look;
    std::optional<BackdropFill> backdropMode;
    std::string backdropFile;
    bool failBackdrop = false;
    std::string caption;
    std::vector<std::string> loaded;
    std::string loadedContent;
    std::vector<std::string> log;
    // reverse starts true so that the splash test can see the show turn it off.
    bool hasPicture = false, busy = false, randomPosition = false, reverse = true;
    // -1 is never a real effect, so it shows whether SetStyle was ever called.
    int style = -1;
};

class FakeTimer : public ShowTimer {
  public:
    void SetInterval(int ms) override { interval = ms; }
    void SetEnabled(bool e) override { enabled = e; }
    bool Enabled() const override { return enabled; }
    int interval = 0;
    bool enabled = false;
};

class RunVexilscreenTest : public test::TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        // A fixed seed makes the effect chosen at random from a set the same on every run.
        RandomSeed(11);
        std::filesystem::create_directories(dir() / "sample");
        env.settings = &settings;
        // Splash and demo pictures are looked for under these folders; the tests place them in
        // dir()/sample and dir()/program.
        env.folders = {dir(), dir() / "program"};
        // With this value, the order tests expect the list in the order it was given: a, b, c,
        // then a again.
        settings.ImageSequence = 0;
    }
    // Writes the picture, appends it to the playlist, and returns its full path.
    std::string picture(const std::string& name, const std::string& content = "picture") {
        writeFile(file(name), content);
        settings.Pictures.push_back(file(name));
        return file(name);
    }
    void useIni(const std::string& text) {
        writeFile(file("saver.002"), text);
        // env keeps only a raw pointer, so the fixture owns the IniFile for as long as the show
        // needs it.
        ini = std::make_unique<IniFile>(file("saver.002"));
        env.settingsFile = ini.get();
    }
    // Each call replaces the previous show, and the new show reads the settings as they are at
    // that moment.
    TRunVexilscreen& start(ShowFlags flags = {}) {
        show = std::make_unique<TRunVexilscreen>(display, timer, env, flags);
        return *show;
    }
    // One tick and, when a transition started, its end.
    void tickAndComplete() {
        show->TimerTick();
        // Clearing busy first makes the show see an idle display, as it would once a real
        // transition had ended.
        if (display.busy) {
            display.busy = false;
            show->TransitionComplete();
        }
    }

    TSaverSetting settings;
    ShowEnvironment env;
    std::unique_ptr<IniFile> ini;
    FakeDisplay display;
    FakeTimer timer;
    std::unique_ptr<TRunVexilscreen> show;
};

TEST_F(RunVexilscreenTest, FirstTickAfter100msThenIntervalCountsFromTransitionEnd) {
    const std::string a = picture("a.jpg");
    settings.ImageInterval = 4;
    start();
    // The first picture comes 100 ms after start, whatever ImageInterval is.
    EXPECT_EQ(timer.interval, 100);
    EXPECT_TRUE(timer.enabled);

    show->TimerTick();
    EXPECT_EQ(display.loaded, std::vector<std::string>{a});
    EXPECT_FALSE(timer.enabled);  // off while the transition runs
    // ImageInterval is in seconds: 4 becomes 4000 ms, and the timer is only enabled again by
    // TransitionComplete.
    EXPECT_EQ(timer.interval, 4000);
    EXPECT_FALSE(show->FirstShow());
    show->TransitionComplete();
    EXPECT_TRUE(timer.enabled);

    settings.ImageInterval = 0;  // hand-edited: would never fire again
    show->TimerTick();
    // An interval of 0 is replaced by 1000 ms, so the timer still fires.
    EXPECT_EQ(timer.interval, 1000);
}

TEST_F(RunVexilscreenTest, ApplySettingsCopiesLookSpeedAndBackdrop) {
    settings.EffectSpeed2 = 2;
    settings.ImageSize = 2;
    settings.BackgroundColor = 0x123456;
    settings.Position = 3;
    settings.FontName = "DejaVu Sans";
    settings.FontSize = 20;
    settings.FontItalic = 1;
    settings.TransparentMode = 1;
    settings.TransparentModeColor = 0xFF;
    settings.Back_Mode_UseColor = 0;
    settings.Back_Image_UseTiled = 0;
    writeFile(file("back.jpg"), "x");
    settings.Back_Image_Filename = file("back.jpg");
    start();
    // EffectSpeed2 of 2 becomes step 6 with delay 20; ImageSize 2 becomes PictureFit::Always, and
    // Position 3 becomes CaptionPlace::ControlBottom.
    EXPECT_EQ(display.look.step, 6);
    EXPECT_EQ(display.look.delay, 20);
    EXPECT_EQ(display.look.fitMode, PictureFit::Always);
    EXPECT_EQ(display.look.color, 0x123456u);
    EXPECT_EQ(display.look.captionPosition, CaptionPlace::ControlBottom);
    EXPECT_EQ(display.look.captionFont, (FontSpec{"DejaVu Sans", 20, 16777215, false, true}));
    EXPECT_TRUE(display.look.transparentFrame);
    EXPECT_FALSE(display.look.useClientRect);
    // Back_Mode_UseColor 0 with a readable file and tiling off gives a stretched image.
    EXPECT_EQ(display.backdropMode, BackdropFill::Stretched);

    settings.EffectSpeed2 = 9;  // other values keep the component's speed
    settings.Back_Image_UseTiled = 1;
    show->ApplySettings();
    // The step comes out as 0 here.
    EXPECT_FALSE(display.look.step);
    EXPECT_EQ(display.backdropMode, BackdropFill::Tiled);

    display.failBackdrop = true;  // unreadable picture: plain colour
    show->ApplySettings();
    EXPECT_EQ(display.backdropMode, BackdropFill::Colour);
    display.failBackdrop = false;

    // A backdrop file that no longer exists also falls back to a plain colour.
    settings.Back_Image_Filename = file("gone.jpg");
    show->ApplySettings();
    EXPECT_EQ(display.backdropMode, BackdropFill::Colour);
}

TEST_F(RunVexilscreenTest, PreviewHasNoBackdropAndNoCaptionsAndPadsPictures) {
    settings.Back_Mode_UseColor = 0;
    writeFile(file("back.jpg"), "x");
    settings.Back_Image_Filename = file("back.jpg");
    settings.Position = 1;
    picture("a.jpg");
    start({.PreviewMode = true});
    // Preview ignores the image backdrop and draws within the client rectangle.
    EXPECT_EQ(display.backdropMode, BackdropFill::Colour);
    EXPECT_TRUE(display.look.useClientRect);
    show->TimerTick();
    // Position 1 would show a caption, but preview never does.
    EXPECT_EQ(display.caption, "");
}

TEST_F(RunVexilscreenTest, CaptionsFromSectionOrFileName) {
    // The caption key keeps the brackets of the file name "a[1].jpg".
    useIni("[captions]\na[1].jpg=Harbour at dawn\n");
    const std::string a = picture("a[1].jpg"), b = picture("b.jpg");
    settings.Position = 1;
    start();
    tickAndComplete();
    EXPECT_EQ(display.caption, "Harbour at dawn");
    tickAndComplete();
    EXPECT_EQ(display.caption, "b");  // no key: the name without extension

    // First Position 0 with ForceHide off, then Position 1 with ForceHide on; either one hides the
    // caption.
    for (auto hide : {std::pair{1, 0}, std::pair{0, 1}}) {  // Position 0, or ForceHide
        settings.Position = hide.first ? 0 : 1;
        settings.ForceHide = hide.second;
        tickAndComplete();
        EXPECT_EQ(display.caption, "");
    }
}

TEST_F(RunVexilscreenTest, PerPictureEffectSetsByBracketFreeKey) {
    // Effect keys drop the brackets: "a1.jpg" names a[1].jpg. "7," is a set holding one effect,
    // and an empty value is an empty set.
    useIni("[effects]\na1.jpg=7,\nb.jpg=\n");
    picture("a[1].jpg");
    picture("b.jpg");
    picture("c.jpg");
    settings.useeffects = ParseEffectList("40,41,");
    start();
    std::vector<int> styles;
    // Nine ticks go through the three pictures three times, so each index modulo 3 names the same
    // picture.
    for (int i = 0; i < 9; ++i) {
        tickAndComplete();
        styles.push_back(display.style);
    }
    for (int i = 0; i < 9; i += 3) {
        EXPECT_EQ(styles[i], 7);      // a[1].jpg: its own set
        EXPECT_EQ(styles[i + 1], 0);  // b.jpg: an empty own set means no transition
        EXPECT_TRUE(styles[i + 2] == 40 || styles[i + 2] == 41);  // the global set
    }

    env.settingsFile = ini.get();
    // With GlobalEffectsOnly the [effects] section is not used, so the style comes from the global
    // set, not from a picture's own set.
    start({.GlobalEffectsOnly = true});
    tickAndComplete();
    EXPECT_TRUE(display.style == 40 || display.style == 41);
}

TEST_F(RunVexilscreenTest, EmptyGlobalSetShowsWithoutTransition) {
    picture("a.jpg");
    settings.useeffects = {};
    start();
    tickAndComplete();
    // An empty global set gives style 0, the same as an empty per-picture set.
    EXPECT_EQ(display.style, 0);
}

TEST_F(RunVexilscreenTest, SplashFirstWithoutEffectThenPicturesAndNeverAgain) {
    writeFile(dir() / "sample" / "splash.jpg", "splash");
    settings.ShowSplash = 1;
    // A bare name is looked up in the sample folder.
    settings.SplashImage = "splash.jpg";  // found in the sample folder
    const std::string a = picture("a.jpg"), b = picture("b.jpg"), c = picture("c.jpg");
    settings.useeffects = ParseEffectList("5,");
    display.reverse = true;
    start();
    // The splash is shown with style 0 and with reverse turned off, and it is not a playlist
    // entry, so CurrentFile stays empty.
    tickAndComplete();
    EXPECT_EQ(display.loaded.back(), (dir() / "sample" / "splash.jpg").string());
    EXPECT_EQ(display.style, 0);
    EXPECT_FALSE(display.reverse);
    EXPECT_EQ(show->CurrentFile(), "");
    for (int i = 0; i < 4; ++i) tickAndComplete();
    // After the splash the playlist wraps from c back to a without showing the splash again.
    EXPECT_EQ(std::vector<std::string>(display.loaded.begin() + 1, display.loaded.end()),
              (std::vector<std::string>{a, b, c, a}));
    EXPECT_EQ(display.style, 5);
}

TEST_F(RunVexilscreenTest, EmptyListDoesNothingAtAll) {
    writeFile(dir() / "sample" / "splash.jpg", "splash");
    settings.ShowSplash = 1;
    settings.SplashImage = "splash.jpg";
    start();
    show->TimerTick();
    // With no pictures even the splash is skipped: nothing reaches the display, the timer stays
    // off and FirstShow is still true.
    EXPECT_TRUE(display.log.empty());
    EXPECT_FALSE(timer.enabled);
    EXPECT_TRUE(show->FirstShow());
}

TEST_F(RunVexilscreenTest, MissingPictureKeepsThePreviousOne) {
    const std::string a = picture("a.jpg");
    const std::string b = picture("b.jpg");
    start();
    tickAndComplete();
    // b is removed after a is shown, so the next tick finds b missing.
    std::filesystem::remove(b);
    tickAndComplete();
    // CurrentFile moves on to b, but nothing new is loaded and a stays on the display.
    EXPECT_EQ(display.loaded, std::vector<std::string>{a});
    EXPECT_EQ(show->CurrentFile(), b);
    EXPECT_TRUE(timer.enabled);  // the old picture ran its transition again
}

TEST_F(RunVexilscreenTest, ShowGoesOnWhenTheFirstPictureNeverLoads) {
    // Nothing on the display: Execute starts nothing and no completion will re-arm the
    // timer, so the show must re-arm it itself and try the next picture.
    settings.Pictures = {file("gone.jpg")};
    const std::string b = picture("b.jpg");
    start();
    show->TimerTick();
    EXPECT_TRUE(display.loaded.empty());
    EXPECT_TRUE(timer.enabled);
    show->TimerTick();
    EXPECT_EQ(display.loaded, std::vector<std::string>{b});
}

TEST_F(RunVexilscreenTest, BusyTransitionIsStoppedAndClearOldImageClears) {
    picture("a.jpg");
    settings.ClearOldImage = 1;
    settings.RandomPosition = 1;
    start();
    show->TimerTick();  // leaves the display busy
    // The first tick leaves the display busy, so the second stops that transition before clearing
    // and executing again; ClearOldImage puts a clear before each execute.
    show->TimerTick();
    EXPECT_EQ(display.log,
              (std::vector<std::string>{"clear", "execute " + std::to_string(display.style), "stop",
                                        "clear", "execute " + std::to_string(display.style)}));
    // RandomPosition 1 reaches the display as SetRandomPosition(true).
    EXPECT_TRUE(display.randomPosition);
}

TEST_F(RunVexilscreenTest, DemoAlternatesSamplePicturesWithFixedEffect) {
    writeFile(dir() / "sample" / "t1.jpg", "1");
    std::filesystem::create_directories(dir() / "program");
    writeFile(dir() / "program" / "T2.JPG", "2");
    // With both T2.JPG and t2.jpg present, the lower-case name is the one shown.
    writeFile(dir() / "program" / "t2.jpg", "2");
    start({.PreviewMode = true, .DemoMode = true, .FixedEffect = 59});
    for (int i = 0; i < 3; ++i) tickAndComplete();
    EXPECT_EQ(display.loaded, (std::vector<std::string>{(dir() / "sample" / "t1.jpg").string(),
                                                        (dir() / "program" / "t2.jpg").string(),
                                                        (dir() / "sample" / "t1.jpg").string()}));
    EXPECT_EQ(display.style, 59);
    // A new fixed effect applies from the next transition.
    show->SetFixedEffect(12);
    tickAndComplete();
    EXPECT_EQ(display.style, 12);
}

TEST_F(RunVexilscreenTest, CreatedSaverUnscramblesInMemoryOnly) {
    namespace fs = std::filesystem;
    const std::string clear = "\xFF\xD8\xFF\xE0 JFIF picture bytes";
    writeFile(file("plain.jpg"), clear);
    // a.jpg holds only the scrambled form; the plain source is deleted.
    ScrambleFile(file("plain.jpg"), file("a.jpg"));
    fs::remove(file("plain.jpg"));
    // A link planted where a temporary copy used to go, beside the program and here.
    writeFile(file("victim"), "untouched");
    fs::create_directories(dir() / "program");
    for (const fs::path& folder : {dir(), dir() / "program"})
        fs::create_symlink(file("victim"), folder / "tempimagefile.jpg");
    // Lists every path under the folder, sorted, so that a file created or removed anywhere shows
    // up as a difference.
    auto listing = [&] {
        std::vector<fs::path> names;
        for (const auto& entry : fs::recursive_directory_iterator(dir()))
            names.push_back(entry.path());
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<fs::path> before = listing();
    settings.Pictures = {file("a.jpg")};
    settings.ImageEncrypt = 1;
    env.createdSaver = true;
    start();
    show->TimerTick();
    // A created saver passes the decoded bytes to LoadPictureData under the file's own name, so
    // nothing is written through either link.
    ASSERT_EQ(display.loaded, std::vector<std::string>{"memory:a.jpg"});
    EXPECT_EQ(display.loadedContent, clear);
    EXPECT_EQ(readFile(file("victim")), "untouched");
    EXPECT_EQ(listing(), before);

    // Not a picture of its type once unscrambled, or too large to hold: skipped, with
    // only its first bytes read.
    writeFile(file("b.jpg"), "not scrambled at all");
    {
        std::ofstream big(file("c.jpg"), std::ios::binary);
        // The first four bytes are the scrambled form of a valid header, so only the size limit
        // can reject c.jpg.
        for (char c : clear.substr(0, 4)) big.put(char(ScrambleByte(uint8_t(c))));
    }
    // One byte over kMaxScrambledPictureBytes; the file is extended without writing its whole
    // size.
    fs::resize_file(file("c.jpg"), uintmax_t(kMaxScrambledPictureBytes) + 1);
    for (const char* name : {"b.jpg", "c.jpg"}) {
        settings.Pictures = {file(name)};
        start();
        show->TimerTick();
        // The display outlives each start(), so its count stays at the single earlier load of
        // a.jpg when both files are skipped.
        EXPECT_EQ(display.loaded.size(), 1u) << name;
    }

    // The builder program shows the same file as it is.
    settings.Pictures = {file("a.jpg")};
    env.createdSaver = false;
    start();
    show->TimerTick();
    // Without createdSaver the scrambled file's path goes to LoadPicture unchanged.
    EXPECT_EQ(display.loaded.back(), file("a.jpg"));
}

}  // namespace
}  // namespace vexil
