/*
 * Tests IniFile, which reads INI files the way the Windows private profile functions do and writes
 * changes in place. Reads are case-insensitive and trimmed, the first duplicate wins, and
 * integers, booleans and quotes follow the Windows rules. Writes change only the touched lines and
 * are buffered until flush, which replaces the file as a whole. They keep line endings, a byte
 * order mark, permissions and symbolic links. Bad paths, binary data, Windows-1252 text, huge
 * values and failed writes are each covered by a test.
 */
#include "platform/IniFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "support/TempFolder.h"

namespace vexil {
namespace {

using test::TempFolderTest;
namespace fs = std::filesystem;

class IniFileTest : public TempFolderTest {
  protected:
    fs::path ini() const { return dir() / "settings.002"; }
};

// Duplicate sections and keys, odd spacing, comments and a line without "=".
constexpr const char* kMixed =
    "; leading comment\n"
    "stray=before any section\n"
    "[Set]\n"
    "ImageSize=1\n"
    "  Spaced Key  =  spaced value  \n"
    "NoEquals\n"
    "imagesize=2\n"
    "# hash comment=9\n"
    "Empty=\n"
    "[Other]\n"
    "A=other\n"
    "[set]\n"
    "Late=3\n"
    "ImageSize=4\n";

// Section and key lookups ignore case and outer spaces, and the first match wins, even across a
// repeated section. A line without '=' is not a key. Lines starting with ';' or '#' are comments.
// A key before any section cannot be reached by the empty section name.
TEST_F(IniFileTest, ReadsLikeThePrivateProfileFunctions) {
    writeFile(ini(), kMixed);
    IniFile f(ini());
    struct Case {
        const char* section;
        const char* key;
        std::optional<std::string> value;
    } cases[] = {
        {"Set", "ImageSize", "1"},  // first occurrence wins
        {"SET", "IMAGESIZE", "1"},
        {"set", "spaced key", "spaced value"},
        {" Set ", " Spaced Key ", "spaced value"},
        {"Set", "NoEquals", std::nullopt},
        {"Set", "Empty", ""},
        {"Set", "Late", "3"},  // from the later duplicate section
        {"Set", "# hash comment", std::nullopt},
        {"Set", "A", std::nullopt},
        {"other", "a", "other"},
        {"Missing", "ImageSize", std::nullopt},
        {"", "stray", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.readRaw(c.section, c.key), c.value) << c.section << "/" << c.key;

    // A line with no '=' counts as absent, so the default is returned.
    EXPECT_EQ(f.readString("Set", "NoEquals", "dflt"), "dflt");
    EXPECT_FALSE(f.valueExists("Set", "noequals"));
    EXPECT_FALSE(f.valueExists("Set", "nothing"));
    EXPECT_TRUE(f.sectionExists("OTHER"));
    // Duplicate sections are listed once, under the spelling of their first header.
    EXPECT_EQ(f.sections(), (std::vector<std::string>{"Set", "Other"}));
    // Keys are merged across the repeated [Set] and [set] sections, without case duplicates, in
    // first-seen order.
    EXPECT_EQ(f.sectionKeys("SET"),
              (std::vector<std::string>{"ImageSize", "Spaced Key", "Empty", "Late"}));
    EXPECT_TRUE(f.sectionKeys("Missing").empty());
    // Reading alone never marks the file modified.
    EXPECT_FALSE(f.modified());
}

TEST_F(IniFileTest, OnePairOfMatchingQuotesIsDroppedWhenReading) {
    writeFile(ini(),
              "[q]\n"
              "name2=\"val2\"\n"
              "single=  ' in quotes '  \n"
              "odd=\"half\n"
              "mixed=\"both'\n"
              "lone=\"\n"
              "empty=\"\"\n"
              "nested=\"'x'\"\n"
              "inner=a \"b\" c\n");
    IniFile f(ini());
    // A pair is dropped only when the trimmed value starts and ends with the same quote and has at
    // least two characters. So a lone '"' stays, and in "'x'" inside double quotes only the outer
    // pair goes.
    const std::pair<const char*, const char*> cases[] = {
        {"name2", "val2"}, {"single", " in quotes "},
        {"odd", "\"half"}, {"mixed", "\"both'"},
        {"lone", "\""},    {"empty", ""},
        {"nested", "'x'"}, {"inner", "a \"b\" c"},
    };
    for (const auto& [key, value] : cases) EXPECT_EQ(f.readString("q", key, "dflt"), value) << key;
    // Writing stores the value as given; the file keeps it byte for byte.
    f.writeString("q", "written", "\"w\"");
    ASSERT_TRUE(f.flush());
    EXPECT_NE(readFile(ini()).find("written=\"w\"\n"), std::string::npos);
}

// Decimals may have a sign and leading spaces and must fit int32. Hex needs 0x, takes no sign and
// wraps at 32 bits, so 0xFFFFFFFF reads as -1. Anything else gives the default. readBool is false
// where the value reads as zero.
TEST_F(IniFileTest, IntegersAndBooleansReadTheWindowsWay) {
    struct Case {
        const char* text;
        int32_t integer;  // default 77
        bool boolean;     // default true
    } cases[] = {
        {"12", 12, true},
        {"  -12", -12, true},
        {"+7", 7, true},
        {"\"42\"", 42, true},  // quotes go before the number is read
        {"0", 0, false},
        {"000", 0, false},
        {"-0", 0, false},
        {"0x10", 16, true},
        {"0XfF", 255, true},
        {"0xFFFFFFFF", -1, true},
        {"2147483647", 2147483647, true},
        {"-2147483648", INT32_MIN, true},
        // Not wholly an integer: the default.
        {"12abc", 77, true},
        {"abc", 77, true},
        {"", 77, true},
        {"-", 77, true},
        {"- 5", 77, true},
        {"1.5", 77, true},
        {"1 2", 77, true},
        {"0x", 77, true},
        {"0x1G", 77, true},
        {"-0x10", 77, true},
        {"0x100000000", 77, true},
        {"2147483648", 77, true},
        {"-2147483649", 77, true},
        {"99999999999999999999", 77, true},
    };
    // Each case gets its own key, k0, k1 and so on, in a single section.
    auto key = [](size_t i) { return std::string("k").append(std::to_string(i)); };
    std::string text = "[n]\n";
    for (size_t i = 0; i < std::size(cases); ++i)
        text.append(key(i)).append("=").append(cases[i].text).append("\n");
    writeFile(ini(), text);
    IniFile f(ini());
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(f.readInteger("n", key(i), 77), cases[i].integer) << cases[i].text;
        EXPECT_EQ(f.readBool("n", key(i), true), cases[i].boolean) << cases[i].text;
    }
    EXPECT_FALSE(f.readBool("n", "absent", false));
    EXPECT_EQ(f.readInteger("n", "absent", -5), -5);
}

// The changed line keeps the file's key spelling and CRLF ending. New keys go after the section's
// last non-blank line. New sections are appended after a blank line, and addSection on an unknown
// name writes just the header. "weird line ]" is not a header.
TEST_F(IniFileTest, WritesInPlaceAndKeepsEveryOtherLineByteForByte) {
    writeFile(ini(),
              "; settings\r\n"
              "[Set]\r\n"
              "ImageSize = 1 \r\n"
              "weird line ]\r\n"
              "Keep=  as is  \r\n"
              "\r\n"
              "; about captions\r\n"
              "[Caption]\r\n"
              "X=10\r\n");
    IniFile f(ini());
    f.writeInteger("set", "imagesize", 2);
    f.writeString("Set", "NewKey", "new");
    f.writeBool("Caption", "FontBold", true);
    f.writeString("Added", "A", "1");
    f.addSection("Empty");
    ASSERT_TRUE(f.modified());
    ASSERT_TRUE(f.flush());
    EXPECT_FALSE(f.modified());
    EXPECT_EQ(readFile(ini()),
              "; settings\r\n"
              "[Set]\r\n"
              "ImageSize=2\r\n"
              "weird line ]\r\n"
              "Keep=  as is  \r\n"
              "NewKey=new\r\n"
              "\r\n"
              "; about captions\r\n"
              "[Caption]\r\n"
              "X=10\r\n"
              "FontBold=1\r\n"
              "\r\n"
              "[Added]\r\n"
              "A=1\r\n"
              "\r\n"
              "[Empty]\r\n");
}

// Rewriting "A = 1" as "A=1" counts as a change. After the flush, the same value and an existing
// section in another case change nothing.
TEST_F(IniFileTest, WritingAnUnchangedValueLeavesTheFileUnmodified) {
    writeFile(ini(), "[Set]\nA = 1\n");
    IniFile f(ini());
    f.writeString("Set", "A", "1");  // the line differs in spacing only: rewritten
    EXPECT_TRUE(f.modified());
    ASSERT_TRUE(f.flush());
    f.writeString("SET", "a", "1");
    f.addSection("set");
    EXPECT_FALSE(f.modified());
}

// deleteKey removes every case-insensitive match in every duplicate section, so both ImageSize
// lines go. eraseSection removes a header with all its lines.
TEST_F(IniFileTest, EraseSectionAndDeleteKeyRemoveEveryDuplicate) {
    writeFile(ini(), kMixed);
    IniFile f(ini());
    f.deleteKey("SET", "imagesize");
    EXPECT_EQ(f.readRaw("Set", "ImageSize"), std::nullopt);
    f.deleteKey("Set", "NoEquals");
    EXPECT_FALSE(f.valueExists("Set", "NoEquals"));
    f.eraseSection("other");
    ASSERT_TRUE(f.flush());
    EXPECT_EQ(readFile(ini()),
              "; leading comment\n"
              "stray=before any section\n"
              "[Set]\n"
              "  Spaced Key  =  spaced value  \n"
              "NoEquals\n"  // no key: nothing to delete
              "# hash comment=9\n"
              "Empty=\n"
              "[set]\n"
              "Late=3\n");

    // Erasing "Set" removes both [Set] and [set]. Writing afterwards makes a fresh section that
    // can be read back.
    f.eraseSection("Set");
    EXPECT_FALSE(f.sectionExists("set"));
    EXPECT_TRUE(f.sections().empty());
    // Writing the section again, as the list code does after erasing it.
    f.writeString("Set", "Late", "4");
    EXPECT_EQ(f.sectionKeys("Set"), std::vector<std::string>{"Late"});
    ASSERT_TRUE(f.flush());
    IniFile again(ini());
    EXPECT_EQ(again.readString("set", "late", ""), "4");
}

// Keys that are empty, hold '=', or start with '[' or ';' are refused without creating the
// section. Line breaks in values and names become spaces, "\r\n" giving two. Lookups map names the
// same way, so "Two\nLines" still finds its section.
TEST_F(IniFileTest, WritesThatCouldNotBeReadBackAreRefusedOrMadeSafe) {
    IniFile f(ini());
    f.writeString("Set", "a=b", "1");
    f.writeString("Set", "", "1");
    f.writeString("Set", "[x]", "1");
    f.writeString("Set", ";c", "1");
    EXPECT_FALSE(f.sectionExists("Set"));
    f.writeString("Set", "Caption", "line one\r\n[Set]\nMouseMove=1");
    f.writeString("Two\nLines", "Key\nName", "1");
    f.writeString("Two\nLines", "Key\nName", "2");
    ASSERT_TRUE(f.flush());
    IniFile back(ini());
    EXPECT_EQ(back.sections(), (std::vector<std::string>{"Set", "Two Lines"}));
    EXPECT_EQ(back.sectionKeys("Set"), std::vector<std::string>{"Caption"});
    EXPECT_EQ(back.readString("Set", "Caption", ""), "line one  [Set] MouseMove=1");
    EXPECT_EQ(back.readString("Two\nLines", "Key\nName", ""), "2");
}

// Bytes that are not valid UTF-8 are read as Windows-1252 and turned into UTF-8, and the flush
// writes the whole file back as UTF-8.
TEST_F(IniFileTest, Windows1252FileIsReadAndWrittenBackAsUtf8) {
    writeFile(ini(), "[captions]\nbeach.jpg=Caf\xE9 \x80 \x93ok\x94\n");
    IniFile f(ini());
    EXPECT_EQ(f.readString("captions", "beach.jpg", ""),
              "Caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Cok\xE2\x80\x9D");
    f.writeString("captions", "x.jpg", "\xC3\xBC");
    ASSERT_TRUE(f.flush());
    EXPECT_EQ(readFile(ini()),
              "[captions]\nbeach.jpg=Caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Cok\xE2\x80\x9D\n"
              "x.jpg=\xC3\xBC\n");
}

// The byte order mark is kept and is not part of the first section's name; new lines take the
// file's CRLF ending.
TEST_F(IniFileTest, ByteOrderMarkAndLineEndsAreKept) {
    writeFile(ini(), "\xEF\xBB\xBF[Set]\r\nA=\xC3\xA9\r\n");
    IniFile withBom(ini());
    EXPECT_EQ(withBom.sections(), std::vector<std::string>{"Set"});
    EXPECT_EQ(withBom.readString("Set", "A", ""), "\xC3\xA9");
    withBom.writeString("Set", "B", "2");
    ASSERT_TRUE(withBom.flush());
    EXPECT_EQ(readFile(ini()), "\xEF\xBB\xBF[Set]\r\nA=\xC3\xA9\r\nB=2\r\n");

    // Flushing an unchanged new file creates nothing; a file created later uses "\n" endings.
    fs::path fresh = dir() / "new.ini";
    IniFile created(fresh);
    EXPECT_TRUE(created.flush());  // nothing changed: no file
    EXPECT_FALSE(fs::exists(fresh));
    created.writeString("S", "k", "v");
    ASSERT_TRUE(created.flush());
    EXPECT_EQ(readFile(fresh), "[S]\nk=v\n");
}

// reload reads the file again and drops the unflushed write, so the value written outside, 3, is
// seen.
TEST_F(IniFileTest, ReloadDropsUnflushedChanges) {
    writeFile(ini(), "[Set]\nA=1\n");
    IniFile f(ini());
    f.writeString("Set", "A", "2");
    writeFile(ini(), "[Set]\nA=3\n");
    f.reload();
    EXPECT_FALSE(f.modified());
    EXPECT_EQ(f.readString("Set", "A", ""), "3");
}

// A folder or an unwritable path reads as empty, and its flush fails while the changes stay
// pending.
TEST_F(IniFileTest, BadFilesReadAsEmptyOrAsTextWithoutCrashing) {
    // A folder where the file should be: reads empty, cannot be written, stays a folder.
    fs::create_directory(ini());
    IniFile folder(ini());
    EXPECT_TRUE(folder.sections().empty());
    folder.writeString("Set", "A", "1");
    EXPECT_FALSE(folder.flush());
    EXPECT_TRUE(fs::is_directory(ini()));
    EXPECT_TRUE(folder.modified());

    // A path below a regular file.
    writeFile(dir() / "plain", "x");
    IniFile below(dir() / "plain" / "settings.002");
    EXPECT_TRUE(below.sections().empty());
    below.writeString("Set", "A", "1");
    EXPECT_FALSE(below.flush());

    // Binary noise with NUL bytes and stray brackets.
    std::string noise;
    // A fixed byte pattern covering all 256 values, so the test runs the same every time.
    for (int i = 0; i < 4096; ++i) noise += char((i * 7919 + i / 3) & 0xFF);
    // The explicit length of 25 keeps the embedded NUL bytes in the string.
    noise += std::string("\0[Set]\0\n[Set]\nA=\0\xFF\n=\n[\n]\n", 25);
    fs::path binary = dir() / "binary.ini";
    writeFile(binary, noise);
    IniFile bin(binary);
    // NUL bytes and stray brackets do not stop parsing, so the later [Set] header is still found.
    EXPECT_TRUE(bin.sectionExists("Set"));
    bin.writeString("Set", "B", "2");
    ASSERT_TRUE(bin.flush());
    EXPECT_EQ(IniFile(binary).readString("Set", "B", ""), "2");

    // A FIFO must not block the read.
    fs::path fifo = dir() / "fifo.ini";
    // Opening the FIFO must not wait for a writer.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_TRUE(IniFile(fifo).sections().empty());
}

// An 8 MiB value with an '=' inside round trips, and the key that follows it still reads.
TEST_F(IniFileTest, HugeValueRoundTrips) {
    std::string huge(8 << 20, 'x');
    huge[12345] = '=';
    IniFile f(ini());
    f.writeString("Big", "Value", huge);
    f.writeString("Big", "After", "1");
    ASSERT_TRUE(f.flush());
    IniFile back(ini());
    EXPECT_EQ(back.readString("Big", "Value", ""), huge);
    EXPECT_EQ(back.readInteger("Big", "After", 0), 1);
}

// In a child limited to 4096-byte files, SIGXFSZ is ignored, so the oversized write fails with an
// error instead of killing the child. The child returns 1 only if flush claimed success.
TEST_F(IniFileTest, FailedFlushLeavesTheOldFileAndNoTemporaryFile) {
    const std::string old = "[Set]\nA=1\n";
    writeFile(ini(), old);
    ::chmod(ini().c_str(), 0640);
    // A child process limited to small files: the write of the new content fails halfway.
    EXPECT_TRUE(test::inChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        IniFile f(ini());
        f.writeString("Set", "Big", std::string(100000, 'y'));
        return f.flush() ? 1 : 0;
    })) << "flush reported success";
    // After the failed flush, the old content is unchanged and the folder holds only the original
    // file.
    EXPECT_EQ(readFile(ini()), old);
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"settings.002"});

    // A successful flush keeps the permissions and leaves no temporary file either.
    IniFile f(ini());
    f.writeString("Set", "A", "2");
    ASSERT_TRUE(f.flush());
    struct stat st;
    ASSERT_EQ(::stat(ini().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"settings.002"});
}

// The link itself stays a link, and the new content lands in the file it points to.
TEST_F(IniFileTest, FlushThroughASymbolicLinkReplacesItsTarget) {
    fs::create_directory(dir() / "real");
    writeFile(dir() / "real" / "s.ini", "[Set]\nA=1\n");
    fs::create_symlink(dir() / "real" / "s.ini", ini());
    IniFile f(ini());
    f.writeString("Set", "A", "2");
    ASSERT_TRUE(f.flush());
    EXPECT_TRUE(fs::is_symlink(ini()));
    EXPECT_EQ(readFile(dir() / "real" / "s.ini"), "[Set]\nA=2\n");
}

}  // namespace
}  // namespace vexil
