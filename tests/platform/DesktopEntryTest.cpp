/*
 * Checks the launcher and menu files written for the desktop. Every word of the Exec line must
 * read back unchanged, and names, comments and icons must stay on one line. A written launcher
 * must land in its folder, be executable and pass desktop-file-validate. Menu folders must get
 * their ids and paths under the XDG folders. execWords is a reader written apart from the code
 * under test, so each quoting rule is checked by reading the text back rather than by matching it,
 * and validation is skipped when the validator is not installed.
 */
#include "platform/DesktopEntry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <sstream>

#include "support/Process.h"
#include "support/TempFolder.h"

namespace vexil {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The Exec= line read back the way a launcher reads it: string escapes first, then the
// words (double quotes grouping, \" \` \$ \\ inside them), then "%%" as "%". A field
// code ("%" before anything else) is reported as "<field code>".
std::vector<std::string> execWords(const std::string& text) {
    // Adding 6 skips the newline and "Exec="; raw runs to the end of that line.
    const size_t start = text.find("\nExec=") + 6;
    const std::string raw = text.substr(start, text.find('\n', start) - start);
    std::string value;
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\' && i + 1 < raw.size()) {
            const char c = raw[++i];
            value += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
        } else {
            value += raw[i];
        }
    }
    std::vector<std::string> words;
    std::string word;
    bool inWord = false, quoted = false;
    for (size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        // An unquoted space ends a word; inWord keeps runs of spaces from making empty words.
        if (!quoted && c == ' ') {
            if (inWord) words.push_back(word);
            word.clear(), inWord = false;
        } else if (c == '"') {
            // A quote opens or closes quoting and marks a word even when nothing follows it, so ""
            // reads as one empty word.
            quoted = !quoted, inWord = true;
        } else if (quoted && c == '\\' && i + 1 < value.size()) {
            // Inside quotes, a backslash takes the next character as it is: \" gives ".
            word += value[++i];
        } else if (c == '%') {
            // %% gives one %, so 50%% reads back as 50%; any other % returns just "<field code>",
            // and no comparison of words can then pass.
            if (i + 1 < value.size() && value[i + 1] == '%')
                word += '%', ++i;
            else
                return {"<field code>"};
            inWord = true;
        } else {
            word += c, inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

TEST(DesktopEntryTest, ExecGivesBackEveryWordAsItWas) {
    const struct {
        std::string word, exec;
    } cases[] = {
        {"plain", "plain"},
        {"My Saver", "\"My Saver\""},
        {"50%", "50%%"},
        {"%f 100% sure", "\"%%f 100%% sure\""},
        {"$HOME", "\"\\$HOME\""},
        {"it's \"best\"", "\"it's \\\"best\\\"\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"`id`;rm -rf ~ &", "\"\\`id\\`;rm -rf ~ &\""},
        {"", "\"\""},
    };
    // The program path holds both a space and a %, so it too must come back quoted and with %%.
    DesktopLauncher launcher{"Saver", "/opt/My Saver/run 100%.scr", {}, {}, {}, {}};
    for (const auto& c : cases) {
        EXPECT_EQ(DesktopExecWord(c.word), c.exec) << c.word;
        launcher.arguments.push_back(c.word);
    }
    // The newline reaches the file as a string escape and reads back whole.
    launcher.arguments.push_back("two\nlines");
    // The whole Exec line must read back as the program followed by each argument, in order.
    std::vector<std::string> expected = {launcher.program.string()};
    expected.insert(expected.end(), launcher.arguments.begin(), launcher.arguments.end());
    EXPECT_EQ(execWords(DesktopLauncherText(launcher)), expected);
}

// A control character can only be written as a blank; unquoted, that blank would split
// the word in two.
TEST(DesktopEntryTest, ControlCharacterInAWordDoesNotSplitIt) {
    // \001 and \037 come back as blanks inside their words, while \r survives as a string escape.
    DesktopLauncher launcher{"Saver", "/bin/run\001it", {}, {}, {}, {}};
    launcher.arguments = {"a\037b", "c\rd"};
    EXPECT_EQ(execWords(DesktopLauncherText(launcher)),
              (std::vector<std::string>{"/bin/run it", "a b", "c\rd"}));
}

TEST(DesktopEntryTest, NamesStayOnTheirLine) {
    const DesktopLauncher launcher{"Two\nLines\\n",   "/bin/true", {},
                                   "/icons/a\\b.png", "Say\r\nhi", "X-Vexil-a"};
    const std::string text = DesktopLauncherText(launcher);
    // The newline in the name becomes a space and each backslash is doubled, so the literal \n
    // stays two characters.
    EXPECT_NE(text.find("\nName=Two Lines\\\\n\n"), std::string::npos) << text;
    // \r and \n each become their own blank, hence the two spaces.
    EXPECT_NE(text.find("\nComment=Say  hi\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nIcon=/icons/a\\\\b.png\n"), std::string::npos) << text;
    // The category is written with a closing semicolon.
    EXPECT_NE(text.find("\nCategories=X-Vexil-a;\n"), std::string::npos) << text;
}

class DesktopFilesTest : public test::TempFolderTest {
  protected:
    // desktop-file-validate's verdict, or nothing when it is not installed.
    std::optional<std::string> validate(const fs::path& file) {
        test::Process validator("desktop-file-validate", {file.string()}, {},
                                dir() / "validate.log");
        if (!validator.started()) return std::nullopt;
        const int exit = validator.waitExit(20s);
        // Exit 127 or 255 is taken as a validator that could not run, the same as one that is not
        // installed.
        if (exit == 127 || exit == 255) return std::nullopt;
        return exit == 0 ? ""
                         : "exit " + std::to_string(exit) + ": " + readFile(dir() / "validate.log");
    }
};

TEST_F(DesktopFilesTest, LauncherIsExecutableValidAndStaysInItsFolder) {
    const fs::path folder = dir() / "Desktop";
    const DesktopLauncher launcher{
        "My \"Saver\" 100%", dir() / "Program Files" / "it's $x" / "My Saver.scr",
        {"/s", "50% off"},   dir() / "icon.png",
        "Starts the saver",  "X-Vexil-MySaver"};
    // A name holding "..", a slash and a leading dot still gives a file directly in folder, not
    // hidden, ending in .desktop.
    const fs::path written = WriteDesktopLauncher(folder, "../up/.hidden", launcher);
    EXPECT_EQ(written.parent_path(), folder);
    EXPECT_NE(written.filename().string()[0], '.');
    EXPECT_EQ(written.extension(), ".desktop");
    EXPECT_EQ(readFile(written), DesktopLauncherText(launcher));
    struct stat st {};
    ASSERT_EQ(::stat(written.c_str(), &st), 0);
    // The permission bits are exactly 0755, with no set-id or sticky bits.
    EXPECT_EQ(st.st_mode & 07777, 0755u);
    // An empty name falls back to launcher.desktop.
    EXPECT_EQ(WriteDesktopLauncher(folder, "", launcher).filename(), "launcher.desktop");

    const auto verdict = validate(written);
    if (!verdict) GTEST_SKIP() << "desktop-file-validate is not installed";
    EXPECT_EQ(*verdict, "");
}

TEST_F(DesktopFilesTest, MenuFolderLivesUnderTheXdgFoldersAndNamesNeverShareAnId) {
    test::EnvGuard data("XDG_DATA_HOME", (dir() / "data").c_str());
    test::EnvGuard config("XDG_CONFIG_HOME", (dir() / "config").c_str());
    const MenuFolder folder = MenuFolderFor("My Saver & <Co>");
    const std::string id = folder.directoryFile.stem().string();
    // The id starts with vexil- and the name's letters and digits, followed by a further part
    // after the last dash.
    EXPECT_EQ(id.rfind("vexil-MySaverCo-", 0), 0u) << id;
    EXPECT_EQ(folder.entriesFolder, dir() / "data" / "applications" / id);
    EXPECT_EQ(folder.directoryFile, dir() / "data" / "desktop-directories" / (id + ".directory"));
    EXPECT_EQ(folder.menuFile, dir() / "config" / "menus" / "applications-merged" / (id + ".menu"));

    // Names that differ only in spacing, punctuation or case each get their own category, while
    // the same name always gives the same one.
    for (const char* other :
         {"My Saver & Co", "MySaver&<Co>", "My Saver & <Co>!", "my saver & <co>"})
        EXPECT_NE(MenuFolderFor(other).category, folder.category) << other;
    EXPECT_EQ(MenuFolderFor("My Saver & <Co>").category, folder.category);
    // A name with no ASCII letters still yields an id made only of ASCII letters, digits and
    // dashes.
    EXPECT_EQ(
        MenuFolderFor("Ünïcode ✓")
            .directoryFile.stem()
            .string()
            .find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-"),
        std::string::npos);

    EXPECT_EQ(WriteMenuFolder(folder, "My Saver & <Co>"),
              (std::vector<fs::path>{folder.directoryFile, folder.menuFile}));
    const std::string menu = readFile(folder.menuFile);
    // The menu file escapes &, < and > as XML, while the .directory file keeps the name as given.
    EXPECT_NE(menu.find("<Name>My Saver &amp; &lt;Co&gt;</Name>"), std::string::npos) << menu;
    EXPECT_NE(menu.find("<Directory>" + id + ".directory</Directory>"), std::string::npos) << menu;
    EXPECT_NE(menu.find("<Category>" + folder.category + "</Category>"), std::string::npos) << menu;
    EXPECT_NE(readFile(folder.directoryFile).find("\nName=My Saver & <Co>\n"), std::string::npos);
    if (const auto verdict = validate(folder.directoryFile)) {
        EXPECT_EQ(*verdict, "");
    }

    // Without the variables, the defaults under HOME.
    test::EnvGuard noData("XDG_DATA_HOME", nullptr), noConfig("XDG_CONFIG_HOME", nullptr);
    test::EnvGuard home("HOME", dir().c_str());
    EXPECT_EQ(MenuFolderFor("My Saver & <Co>").menuFile,
              dir() / ".config" / "menus" / "applications-merged" / (id + ".menu"));
    EXPECT_EQ(MenuFolderFor("My Saver & <Co>").entriesFolder,
              dir() / ".local" / "share" / "applications" / id);
}

}  // namespace
}  // namespace vexil
