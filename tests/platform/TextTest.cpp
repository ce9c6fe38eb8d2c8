/*
 * Checks the text helpers: ASCII-only case-insensitive comparing and searching, trimming,
 * replacing, splitting, strict UTF-8 validation and conversion from Windows-1252 to UTF-8. Each
 * helper is called on small literal inputs that include empty and too-short cases.
 */
#include "platform/Text.h"

#include <gtest/gtest.h>

namespace vexil {
namespace {

TEST(Text, CaseInsensitiveComparisonsAreAsciiOnly) {
    EXPECT_TRUE(IEquals("Set", "sET"));
    EXPECT_FALSE(IEquals("\xC3\xA9", "\xC3\x89"));  // é and É stay different
    EXPECT_TRUE(IStartsWith("FlashSaver.scr", "flash"));
    EXPECT_TRUE(IEndsWith("a.JPG", ".jpg"));
    EXPECT_FALSE(IEndsWith("g", ".jpg"));
    // IFind returns the byte offset of the first match, here 6, where FLASH follows "C:\My ".
    EXPECT_EQ(IFind("C:\\My FLASH\\x.scr", "flash"), 6u);
    EXPECT_EQ(IFind("abc", "abcd"), std::string_view::npos);
    // An empty needle matches at 0, while a needle longer than the text gives npos.
    EXPECT_EQ(IFind("abc", ""), 0u);
    // Only ASCII letters change, and the two-byte sequence passes through as it is.
    EXPECT_EQ(ToUpperAscii("ab\xC3\xA9z"), "AB\xC3\xA9Z");
    EXPECT_EQ(Trim(" \t x y \r\n"), "x y");
    EXPECT_EQ(Trim("   "), "");
}

TEST(Text, ReplaceAll) {
    EXPECT_EQ(ReplaceAll("http://x/?id**5**6", "**", "="), "http://x/?id=5=6");
    // Matches do not overlap and replacements are not scanned again, so four $ make two matches
    // and two line breaks.
    EXPECT_EQ(ReplaceAll("a$$$$b", "$$", "\n"), "a\n\nb");
    // An empty pattern leaves the text unchanged.
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(Text, SplitKeepsEmptyPieces) {
    using Pieces = std::vector<std::string_view>;
    // An empty text still gives one empty piece, and in each case n separators give n+1 pieces.
    EXPECT_EQ(SplitText("", ':'), Pieces{""});
    EXPECT_EQ(SplitText("GNOME", ':'), Pieces{"GNOME"});
    EXPECT_EQ(SplitText("ubuntu:GNOME", ':'), (Pieces{"ubuntu", "GNOME"}));
    EXPECT_EQ(SplitText(":/usr/bin:", ':'), (Pieces{"", "/usr/bin", ""}));
}

TEST(Text, Utf8ValidationIsStrict) {
    struct Case {
        const char* bytes;
        bool valid;
    } cases[] = {
        {"plain", true},
        {"\xC3\xA9", true},
        {"\xE2\x82\xAC", true},
        {"\xF0\x9F\x98\x80", true},
        {"\xE9t\xE9", false},         // Windows-1252 text
        {"\xC3", false},              // truncated
        {"\xC0\xAF", false},          // overlong "/"
        {"\xED\xA0\x80", false},      // surrogate
        {"\xF4\x90\x80\x80", false},  // above U+10FFFF
        {"\x80", false},              // lone continuation byte
    };
    for (const Case& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
}

TEST(Text, Windows1252ConversionCoversEveryByte) {
    EXPECT_EQ(Windows1252ToUtf8("\x80\x81\x9F\xA0\xFF"),
              "\xE2\x82\xAC\xC2\x81\xC5\xB8\xC2\xA0\xC3\xBF");
    std::string all;
    // Every byte value from 0 to 255 is converted, so no byte may produce invalid UTF-8.
    for (int b = 0; b < 256; ++b) all += char(b);
    EXPECT_TRUE(IsValidUtf8(Windows1252ToUtf8(all)));
}

}  // namespace
}  // namespace vexil
