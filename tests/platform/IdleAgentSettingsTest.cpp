/*
 * Tests WriteIdleAgentChoice and ReadIdleAgentChoice on a given settings file. Writing keeps the
 * user's other lines, and reading falls back to defaults for missing or odd values.
 */
#include "platform/IdleAgentSettings.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace vexil {
namespace {

class IdleAgentSettingsTest : public test::TempFolderTest {};

// The existing After line is updated in place, Saver is appended at the end of the section, and
// the comment and Colour stay as they were.
TEST_F(IdleAgentSettingsTest, ChoiceComesBackAndOtherKeysStay) {
    const auto file = dir() / "config" / "vexil" / "idle.ini";
    writeFile(file, "; the user's note\n[Idle]\nAfter=30\nColour=blue\n");
    ASSERT_TRUE(WriteIdleAgentChoice({"/opt/savers/Garden.scr", 90}, file));
    const auto choice = ReadIdleAgentChoice(file);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->saver, "/opt/savers/Garden.scr");
    EXPECT_EQ(choice->afterSeconds, 90);
    EXPECT_EQ(readFile(file),
              "; the user's note\n[Idle]\nAfter=90\nColour=blue\nSaver=/opt/savers/Garden.scr\n");
}

// A relative saver path means no choice; a missing, negative or non-numeric After gives
// kDefaultIdleSeconds; section and key names match in any case.
TEST_F(IdleAgentSettingsTest, MissingOrOddValuesReadSafely) {
    const struct {
        const char* text;
        bool chosen;
        int after;
    } cases[] = {
        {"", false, 0},
        {"[Idle]\nSaver=relative/Garden.scr\nAfter=60\n", false, 0},
        {"[Idle]\nSaver=/opt/Garden.scr\n", true, kDefaultIdleSeconds},
        {"[Idle]\nSaver=/opt/Garden.scr\nAfter=-5\n", true, kDefaultIdleSeconds},
        {"[Idle]\nSaver=/opt/Garden.scr\nAfter=ten\n", true, kDefaultIdleSeconds},
        {"[idle]\nsaver=/opt/Garden.scr\nafter=45\n", true, 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        writeFile(dir() / "idle.ini", c.text);
        const auto choice = ReadIdleAgentChoice(dir() / "idle.ini");
        ASSERT_EQ(choice.has_value(), c.chosen);
        if (choice) EXPECT_EQ(choice->afterSeconds, c.after);
    }
    // A relative saver path is refused, and no file is created.
    EXPECT_FALSE(WriteIdleAgentChoice({"Garden.scr", 60}, dir() / "other.ini"));
    EXPECT_FALSE(std::filesystem::exists(dir() / "other.ini"));
}

}  // namespace
}  // namespace vexil
