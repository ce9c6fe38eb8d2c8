// Every option control of the builder against its settings key, both ways: set the
// control, save, read the key; write the key, open the builder, read the control. One
// row per control.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include "app/SaverSetting.h"
#include "builder/ColorBox.h"
#include "builder/VexilConfigForm.h"
#include "platform/IniFile.h"
#include "support/BuilderWindow.h"
#include "support/TempFolder.h"

namespace vexil {
namespace {

// Check and Uncheck share one branch in set and shows: Check expects the box ticked and the key
// stored as "1", Uncheck expects it cleared and "0". Radio only ever selects its button.
enum class Control { Check, Uncheck, Radio, Spin, Combo, Edit };

struct Row {
    const char* name;
    Control control;
    // Only read for Spin and Combo rows; every other row leaves it at 0.
    int value;         // spin value or combo item
    const char* text;  // edit text
    const char* section;
    const char* key;
    // Also what the reading direction writes back into the file before reopening, so one value
    // tests both ways.
    const char* stored;  // what the file holds afterwards
};

// Several rows share one key to cover its values: ImageSize as 1 and 2, and Position three times.
// The Position rows show that the combo index is not the stored number: index 1 stores 4, index 4
// stores 1, index 5 stores 5. IntervalEdit is driven as a QSpinBox because its row says Spin.
const Row kRows[] = {
    {"RandomPositionCheck", Control::Check, 0, "", "Set", "RandomPosition", "1"},
    {"splashcheck", Control::Check, 0, "", "Set", "ShowSplash", "1"},
    {"ImageMonitorCheck", Control::Uncheck, 0, "", "Set", "ImageSameMonitor", "0"},
    {"FlashMuteCheck", Control::Check, 0, "", "Set", "FlashMute", "1"},
    {"FlashMonitorCheck", Control::Uncheck, 0, "", "Set", "FlashSameMonitor", "0"},
    {"FlashPreviewCheck", Control::Uncheck, 0, "", "Set", "FlashPreview", "0"},
    {"VideoMuteCheck", Control::Check, 0, "", "Set", "VideoMute", "1"},
    {"VideoStatusCheck", Control::Uncheck, 0, "", "Set", "VideoShowStatus", "0"},
    {"VideoMonitorCheck", Control::Uncheck, 0, "", "Set", "VideoSameMonitor", "0"},
    {"VideoPreviewCheck", Control::Check, 0, "", "Set", "VideoPreview", "1"},
    {"WebImageCheck", Control::Uncheck, 0, "", "Set", "WebImage", "0"},
    {"WebSoundCheck", Control::Uncheck, 0, "", "Set", "WebSound", "0"},
    {"WebVideoCheck", Control::Uncheck, 0, "", "Set", "WebVideo", "0"},
    {"WebScriptCheck", Control::Uncheck, 0, "", "Set", "WebScript", "0"},
    {"WebActivexCheck", Control::Uncheck, 0, "", "Set", "WebActiveX", "0"},
    {"WebOfflineCheck", Control::Check, 0, "", "Set", "WebOffline", "1"},
    {"WebHideScrollBarCheck", Control::Uncheck, 0, "", "Set", "WebHideScrollBar", "0"},
    {"WebFlatBorderCheck", Control::Uncheck, 0, "", "Set", "WebFlatBorder", "0"},
    {"WebStopPopupCheck", Control::Uncheck, 0, "", "Set", "WebStopPopup", "0"},
    {"WebStatusCheck", Control::Uncheck, 0, "", "Set", "WebShowStatus", "0"},
    {"WebMonitorCheck", Control::Uncheck, 0, "", "Set", "WebSameMonitor", "0"},
    {"PlayMusicCheck", Control::Uncheck, 0, "", "Set", "PlayMusic", "0"},
    {"RandomMusicCheck", Control::Check, 0, "", "Set", "RandomMusic", "1"},
    {"LoopMusicCheck", Control::Uncheck, 0, "", "Set", "LoopMusic", "0"},
    {"ReverseCheck", Control::Check, 0, "", "Set", "AllowReverseTransition", "1"},
    {"ClearOldCheck", Control::Check, 0, "", "Set", "ClearOldImage", "1"},
    {"TransparentCheck", Control::Check, 0, "", "Set", "TransparentMode", "1"},
    {"MouseMoveCheck", Control::Check, 0, "", "Set", "MouseMove", "1"},
    {"MousePressCheck", Control::Uncheck, 0, "", "Set", "MousePress", "0"},
    {"KeyboardCheck", Control::Uncheck, 0, "", "Set", "KeyboardPress", "0"},
    {"ShowCursorCheck", Control::Check, 0, "", "Set", "ShowCursor", "1"},
    {"EscKeyCheck", Control::Check, 0, "", "Set", "OnlyEscKeyExit", "1"},
    {"NoPromptCheck", Control::Check, 0, "", "Set", "Build_DisableSetupPrompt", "1"},
    {"NoIconCheck", Control::Check, 0, "", "Set", "Build_NotCreateIcons", "1"},
    {"NoSettingCheck", Control::Check, 0, "", "Set", "NoUserSetting", "1"},
    {"HideTextCheck", Control::Check, 0, "", "Set", "HideOrvaneText", "1"},
    {"EncryptCheck", Control::Check, 0, "", "Set", "ImageEncrypt", "1"},
    {"OriginalRadio", Control::Radio, 0, "", "Set", "ImageSize", "1"},
    {"StretchRadio", Control::Radio, 0, "", "Set", "ImageSize", "2"},
    {"NormalizeRadio", Control::Radio, 0, "", "Set", "ImageSequence", "0"},
    {"ImageIntelliRadio", Control::Radio, 0, "", "Set", "ImageSequence", "2"},
    {"FlashShuffleRadio", Control::Radio, 0, "", "Set", "FlashSequence", "1"},
    {"VideoIntelliRadio", Control::Radio, 0, "", "Set", "VideoSequence", "2"},
    {"WebShuffleRadio", Control::Radio, 0, "", "Set", "WebSequence", "1"},
    {"BackImageRadio", Control::Radio, 0, "", "Set", "Back_Mode_UseColor", "0"},
    {"BackStretrchRadio", Control::Radio, 0, "", "Set", "Back_Image_UseTiled", "0"},
    {"XSpin", Control::Spin, 123, "", "Caption", "X", "123"},
    {"YSpin", Control::Spin, 45, "", "Caption", "Y", "45"},
    {"IntervalEdit", Control::Spin, 7, "", "Set", "ImageInterval", "7"},
    {"FlashStopTimeSpin", Control::Spin, 77, "", "Set", "FlashStopTime", "77"},
    {"FlashDownloadTimeSpin", Control::Spin, 88, "", "Set", "FlashDownloadTime", "88"},
    {"VideoDownloadTimeSpin", Control::Spin, 99, "", "Set", "VideoDownloadTime", "99"},
    {"WebIntervalSpin", Control::Spin, 12, "", "Set", "WebInterval", "12"},
    {"WebMaxIntervalSpin", Control::Spin, 34, "", "Set", "WebMaxInterval", "34"},
    {"FlashSizeCb", Control::Combo, 2, "", "Set", "FlashSize", "2"},
    {"FlashQualityCb", Control::Combo, 3, "", "Set", "FlashQuality", "3"},
    {"VideoSizeCb", Control::Combo, 2, "", "Set", "VideoSize", "2"},
    {"PositionCb", Control::Combo, 1, "", "Caption", "Position", "4"},  // "Top of Screen"
    {"PositionCb", Control::Combo, 4, "", "Caption", "Position", "1"},  // "Below Image"
    {"PositionCb", Control::Combo, 5, "", "Caption", "Position", "5"},  // "Fixed Position:"
    {"NameEdit", Control::Edit, 0, "Sea Saver", "Set", "BuildName", "Sea Saver"},
    {"AuthorEdit", Control::Edit, 0, "Ann", "Set", "BuildAuthor", "Ann"},
    {"EmailEdit", Control::Edit, 0, "ann@example.org", "Set", "BuildEmail", "ann@example.org"},
    {"WebsiteEdit", Control::Edit, 0, "http://a.example", "Set", "BuildWebsite",
     "http://a.example"},
};

class OptionBindingTest : public test::TempFolderTest {
  protected:
    // The settings file and the three folder arguments all point into the fixture's temporary
    // folder, so every test starts from whatever that folder holds, which is nothing unless a test
    // writes or saves the file first.
    TVexilConfigForm& open() {
        return test::OpenBuilder(globals_, form_, dir() / "VexilPro.002", dir(), dir());
    }
    // Looks the child up by object name in form_; a missing name, or a child of another type,
    // gives null and a non-fatal failure carrying that name.
    template <typename T>
    T* control(const char* name) {
        T* found = form_->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Puts a control into the state its row describes, picking the widget type from row.control.
    void set(const Row& row) {
        switch (row.control) {
            case Control::Check:
            case Control::Uncheck:
                control<QAbstractButton>(row.name)->setChecked(row.control == Control::Check);
                break;
            case Control::Radio:
                control<QAbstractButton>(row.name)->setChecked(true);
                break;
            case Control::Spin:
                control<QSpinBox>(row.name)->setValue(row.value);
                break;
            case Control::Combo:
                control<QComboBox>(row.name)->setCurrentIndex(row.value);
                break;
            case Control::Edit:
                control<QLineEdit>(row.name)->setText(row.text);
                break;
        }
    }
    // Mirrors set: true when the reopened control is in the state set would have put it in. A
    // Radio row only needs its button selected, since its single stored value should select it.
    bool shows(const Row& row) {
        switch (row.control) {
            case Control::Check:
            case Control::Uncheck:
                return control<QAbstractButton>(row.name)->isChecked() ==
                       (row.control == Control::Check);
            case Control::Radio:
                return control<QAbstractButton>(row.name)->isChecked();
            case Control::Spin:
                return control<QSpinBox>(row.name)->value() == row.value;
            case Control::Combo:
                return control<QComboBox>(row.name)->currentIndex() == row.value;
            case Control::Edit:
                return control<QLineEdit>(row.name)->text() == row.text;
        }
        // Reached only if row.control holds a value outside the enum; it also keeps the function
        // from ending without a return.
        return false;
    }

    // Handed to OpenBuilder together with form_ on each open().
    std::unique_ptr<StartupGlobals> globals_;
    std::unique_ptr<TVexilConfigForm> form_;
};

// Each row runs both ways from a fresh start: with the file removed the form opens on its
// defaults, the row's control is set and saved, and the key is read back. The key is read with "?"
// as the default, so a key that never gets written fails the comparison.
TEST_F(OptionBindingTest, EachControlStoresItsKeyAndShowsIt) {
    for (const Row& row : kRows) {
        // All rows run inside one test, so this labels each failure with the control and key it
        // came from.
        SCOPED_TRACE(std::string(row.name) + " " + row.key);
        std::filesystem::remove(dir() / "VexilPro.002");
        TVexilConfigForm& form = open();
        // A newly opened form must not report changes before anything has been set.
        EXPECT_FALSE(form.OptionsChanged());
        set(row);
        // A failed save ends the whole test: the read that follows would otherwise compare against
        // a stale or missing file.
        ASSERT_TRUE(form.Save1Click());
        EXPECT_EQ(IniFile(dir() / "VexilPro.002").readString(row.section, row.key, "?"),
                  row.stored);

        // The file now holds only this row's key, so the control must take its state from that key
        // alone; for example "[Caption]\nPosition=4\n" must select PositionCb index 1.
        writeFile(dir() / "VexilPro.002",
                  std::string("[") + row.section + "]\n" + row.key + "=" + row.stored + "\n");
        open();
        // For Uncheck rows a stored "0" must leave the box cleared.
        EXPECT_TRUE(shows(row));
    }
}

TEST_F(OptionBindingTest, ChangesAreSeenAndDependentControlsFollow) {
    // Position=5 pairs with combo index 5, the fixed-position choice in kRows.
    writeFile(dir() / "VexilPro.002", "[Caption]\nPosition=5\n");
    TVexilConfigForm& form = open();
    EXPECT_TRUE(control<QWidget>("PositionPanel")->isEnabled()) << "fixed position stored";
    // Index 0 is not the fixed-position choice, so the panel must turn off.
    control<QComboBox>("PositionCb")->setCurrentIndex(0);
    EXPECT_FALSE(control<QWidget>("PositionPanel")->isEnabled());

    // "Exit only when press ESC key" disables the other three without changing them.
    auto* move = control<QAbstractButton>("MouseMoveCheck");
    auto* press = control<QAbstractButton>("MousePressCheck");
    control<QAbstractButton>("EscKeyCheck")->setChecked(true);
    EXPECT_FALSE(move->isEnabled());
    EXPECT_FALSE(press->isEnabled());
    // Disabling must leave the checked state as it was loaded; only enabled is expected to change.
    EXPECT_TRUE(press->isChecked());
    control<QAbstractButton>("EscKeyCheck")->setChecked(false);
    EXPECT_TRUE(move->isEnabled());
    EXPECT_TRUE(press->isEnabled());

    // Compared controls count as changes; the sequence choices do not.
    EXPECT_FALSE(form.OptionsChanged());
    // Two sequence radios are selected; the assertion after them requires that neither selection
    // counts as a change.
    control<QAbstractButton>("RandomizeRadio")->setChecked(true);
    control<QAbstractButton>("NormalizeRadio")->setChecked(true);
    EXPECT_FALSE(form.OptionsChanged());
    // WebIntervalSpin is one of the compared controls, so any new value must make OptionsChanged
    // true.
    control<QSpinBox>("WebIntervalSpin")->setValue(77);
    EXPECT_TRUE(form.OptionsChanged());
}

TEST_F(OptionBindingTest, AColourIsTakenOnlyOnceTheUserChangedItsBox) {
    // 1193046 is 0x123456. FlashColor is never touched and must come through both saves unchanged.
    writeFile(dir() / "VexilPro.002", "[Set]\nBackgroundColor=1193046\nFlashColor=255\n");
    TVexilConfigForm& form = open();
    auto* back = control<ColorBox>("BackcolorCb");
    EXPECT_EQ(back->color(), 1193046u);
    back->setColor(0xFFFFFF);  // a change by the program, not the user
    ASSERT_TRUE(form.Save1Click());
    // The file must still hold the loaded value, so a save only writes the colour after a user
    // change.
    EXPECT_EQ(IniFile(dir() / "VexilPro.002").readInteger("Set", "BackgroundColor", 0), 1193046);
    // The user picks "White" from the list.
    back->setCurrentIndex(back->findText("White"));
    // setCurrentIndex is followed by an emitted activated signal, as a user's pick would produce,
    // and the save below expects the new colour.
    emit back->activated(back->currentIndex());
    ASSERT_TRUE(form.Save1Click());
    EXPECT_EQ(IniFile(dir() / "VexilPro.002").readInteger("Set", "BackgroundColor", 0), 0xFFFFFF);
    // Saving after the background colour changed must leave the untouched flash colour as it was
    // loaded.
    EXPECT_EQ(IniFile(dir() / "VexilPro.002").readInteger("Set", "FlashColor", 0), 255);
}

}  // namespace
}  // namespace vexil
