/*
 * Tests that InstallIdleAgent writes the saver choice and an autostart desktop entry, and that
 * StartIdleAgent runs the agent through a FakeCommandRunner. It also tests that UninstallIdleAgent
 * puts back what was there before, but only while the current choice is still the one it
 * installed. The fixture points XDG_CONFIG_HOME into the temporary folder, so settings and entry
 * paths are derived from it.
 */
#include "platform/IdleAgentInstall.h"

#include <gtest/gtest.h>

#include "platform/Folders.h"
#include "support/FakeCommandRunner.h"
#include "support/TempFolder.h"

namespace vexil {
namespace {

namespace fs = std::filesystem;

// SetUp and TearDown scope the XDG_CONFIG_HOME override to one test.
class IdleAgentInstallTest : public test::TempFolderTest {
  protected:
    void SetUp() override {
        test::TempFolderTest::SetUp();
        config_.emplace("XDG_CONFIG_HOME", (dir() / "config").c_str());
    }
    void TearDown() override {
        // The environment is restored before the base class removes the temporary folder.
        config_.reset();
        test::TempFolderTest::TearDown();
    }
    fs::path settings() const { return dir() / "config/vexil/idle.ini"; }
    fs::path entry() const { return dir() / "config/autostart/vexil-idle.desktop"; }
    // Creates the saver file only on its first use, so later calls return the same existing path
    // without rewriting it.
    fs::path saver(const std::string& name) {
        const fs::path path = dir() / "savers" / name;
        if (!fs::exists(path)) writeFile(path, "saver");
        return path;
    }

  private:
    std::optional<test::EnvGuard> config_;
};

TEST_F(IdleAgentInstallTest, TheChoiceAndTheEntryAreWrittenAndTheAgentStarts) {
    const fs::path agent = dir() / "my programs/vexil-idle";
    // With no earlier settings or entry, the returned install records no previous choice or entry.
    const IdleAgentInstall install = InstallIdleAgent({saver("Garden.scr"), 300}, agent);
    EXPECT_FALSE(install.previousChoice);
    EXPECT_FALSE(install.previousEntry);
    const auto choice = ReadIdleAgentChoice(settings());
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->saver, saver("Garden.scr"));
    EXPECT_EQ(choice->afterSeconds, 300);
    // The Exec value is quoted, which keeps the space in "my programs" part of one path.
    EXPECT_EQ(readFile(entry()),
              "[Desktop Entry]\nType=Application\nVersion=1.0\nName=Vexil idle agent\n"
              "Comment=Starts the chosen screensaver after the idle time\n"
              "Exec=\"" +
                  agent.string() +
                  "\"\nTerminal=false\n"
                  "NoDisplay=true\nX-GNOME-Autostart-enabled=true\n");

    test::FakeCommandRunner runner;
    // The fake runs only listed commands and records each as "start <path>".
    runner.installed = {agent.string()};
    EXPECT_TRUE(StartIdleAgent(runner, agent));
    EXPECT_EQ(runner.lines(), std::vector<std::string>{"start " + agent.string()});
    // A bare, relative agent name is rejected with an exception.
    EXPECT_THROW(InstallIdleAgent({saver("Garden.scr"), 300}, "vexil-idle"), std::runtime_error);
    // Whole minutes are shown as minutes and anything else as seconds, so 90 stays "90 seconds".
    EXPECT_EQ(IdleTimeText(60).english(), "1 minute");
    EXPECT_EQ(IdleTimeText(600).english(), "10 minutes");
    EXPECT_EQ(IdleTimeText(90).english(), "90 seconds");
}

// What an uninstall leaves, by what happened since the installation.
TEST_F(IdleAgentInstallTest, UndoingPutsBackWhatWasThereOnlyWhileTheChoiceIsOurs) {
    const fs::path agent = "/opt/vexil/vexil-idle";
    const std::string oldEntry = "[Desktop Entry]\nExec=/old/vexil-idle\n";
    struct Case {
        const char* what;
        bool before;           // another saver was chosen, with its entry
        bool previousGone;     // that saver was removed since
        bool otherSetSince;    // a third saver was chosen after ours
        std::string userKeys;  // the settings file's other keys
    };
    const Case cases[] = {
        {"nothing before", false, false, false, ""},
        {"nothing before, the user's keys", false, false, false, "[Look]\nDim=1\n"},
        {"another saver before", true, false, false, ""},
        {"another saver before, gone since", true, true, false, ""},
        {"a third saver set since", true, false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty config and saver folder, so earlier cases leave nothing
        // behind.
        fs::remove_all(dir() / "config");
        fs::remove_all(dir() / "savers");
        if (!c.userKeys.empty()) writeFile(settings(), c.userKeys);
        if (c.before) {
            ASSERT_TRUE(WriteIdleAgentChoice({saver("Old.scr"), 120}));
            writeFile(entry(), oldEntry);
        }
        const IdleAgentInstall install = InstallIdleAgent({saver("Garden.scr"), 300}, agent);
        if (c.previousGone) fs::remove(saver("Old.scr"));
        // A later install with another agent replaces our choice, so the uninstall must leave it
        // alone.
        if (c.otherSetSince) InstallIdleAgent({saver("Third.scr"), 60}, "/opt/other/vexil-idle");
        const std::string settingsBefore = readFile(settings());
        const std::string entryBefore = readFile(entry());

        EXPECT_TRUE(UninstallIdleAgent(install));
        const auto choice = ReadIdleAgentChoice();
        // When another choice was set since, both files must stay byte for byte as they were.
        if (c.otherSetSince) {
            EXPECT_EQ(readFile(settings()), settingsBefore);
            EXPECT_EQ(readFile(entry()), entryBefore);
            continue;
        }
        // The earlier choice comes back only if its saver file still exists; otherwise no choice
        // is left.
        if (c.before && !c.previousGone) {
            ASSERT_TRUE(choice);
            EXPECT_EQ(choice->saver, saver("Old.scr"));
            EXPECT_EQ(choice->afterSeconds, 120);
        } else {
            EXPECT_FALSE(choice);
        }
        // The old entry is restored exactly; with none before, the entry and the autostart folder
        // are both removed.
        if (c.before) {
            EXPECT_EQ(readFile(entry()), oldEntry);
        } else {
            EXPECT_FALSE(fs::exists(entry()));
            EXPECT_FALSE(fs::exists(entry().parent_path()));
        }
        // The user's own keys stay at the start of the file, and nothing with "Idle" is left in
        // it.
        if (!c.userKeys.empty()) {
            const std::string left = readFile(settings());
            EXPECT_EQ(left.find(c.userKeys), 0u) << left;
            EXPECT_EQ(left.find("Idle"), std::string::npos) << left;
        } else if (!c.before) {
            // With nothing before and no user keys, even the vexil config folder is removed.
            EXPECT_FALSE(fs::exists(settings().parent_path()));
        }
    }
}

}  // namespace
}  // namespace vexil
