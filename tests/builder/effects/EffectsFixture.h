#pragma once
// A builder's start-up globals on a fresh folder: the program folder holds a catalogue and
// the two sample pictures, the settings file is "VexilPro.002" there.

#include <QFrame>
#include <QImage>
#include <QWidget>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/Startup.h"
#include "platform/IniFile.h"
#include "support/TempFolder.h"

namespace vexil::test {

// Three groups: all, some and none of their effects in the set {1, 2, 3}.
inline constexpr const char* kSmallCatalogue =
    "[Wipes]\nWipe one=1\nWipe two=2\n[Slides]\nSlide three=3\nSlide four=4\n"
    "[Fades]\nFade=118\n";

class EffectsFixture : public TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        for (const char* sample : {"t1.jpg", "t2.jpg"})
            writeFile(dir() / sample,
                      ReadFile(std::filesystem::path(VEXIL_SOURCE_DIR) / "data" / sample));
        catalogue(kSmallCatalogue);
        settingsPath_ = dir() / "VexilPro.002";
    }
    void catalogue(const std::string& text) { writeFile(dir() / "VexilSaver.001", text); }
    // Globals as start-up leaves them, on the settings file's text.
    StartupGlobals& globals(const std::string& settingsText = "[set]\nuseeffects=1,2,3,\n") {
        writeFile(settingsPath_, settingsText);
        globals_ = std::make_unique<StartupGlobals>();
        globals_->programFolder = dir();
        globals_->installFolder = dir() / "install";
        globals_->settingsFile = std::make_unique<IniFile>(settingsPath_);
        LoadSettings(globals_->settings, *globals_->settingsFile, globals_->installFolder);
        return *globals_;
    }
    std::string settingsOnDisk() const { return ReadFile(settingsPath_); }

    std::filesystem::path settingsPath_;
    std::unique_ptr<StartupGlobals> globals_;
};

// Whether a colour is near another, channel by channel (the pictures are JPEGs).
inline bool Near(QColor a, QColor b, int tolerance = 40) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The sample pictures' centres: t1 a yellow disc, t2 a dark blue square.
inline const QColor kT1Centre(0xff, 0xd2, 0x4a);
inline const QColor kT2Centre(0x1d, 0x35, 0x57);

inline QColor CentreOf(QWidget* panel) {
    const QImage image = panel->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// The root window's top left part as a PNG, when VEXIL_SCREENSHOT_DIR asks for pictures.
inline void ScreenshotOfRoot(const std::string& name, QSize size) {
    const char* folder = std::getenv("VEXIL_SCREENSHOT_DIR");
    if (!folder) return;
    const std::string command = "import -window root -crop " + std::to_string(size.width()) + "x" +
                                std::to_string(size.height()) + "+0+0 +repage '" + folder + "/" +
                                name + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

}  // namespace vexil::test
