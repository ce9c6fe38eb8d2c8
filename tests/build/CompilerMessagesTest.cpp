// The compiler's messages: framing across split reads, and the build page's line filter.
#include <gtest/gtest.h>

#include "build/CompilerMessages.h"

namespace vexil {
namespace {

TEST(CompilerMessagesTest, FramesSurviveArrivingInPieces) {
    const std::string stream = EncodeCompilerMessage({kCompilerProgress, "Reading file: a.jpg"}) +
                               EncodeCompilerMessage({kCompilerSucceeded, ""}) +
                               EncodeCompilerMessage({7, "Line 3: unknown section"});
    CompilerMessageReader reader;
    std::vector<CompilerMessage> got;
    // Feeding one byte at a time and draining after each byte splits every frame at every possible
    // point.
    for (char byte : stream) {
        reader.feed(std::string_view(&byte, 1));
        while (auto message = reader.next()) got.push_back(*message);
    }
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].kind, kCompilerProgress);
    EXPECT_EQ(got[0].text, "Reading file: a.jpg");
    EXPECT_EQ(got[1].kind, kCompilerSucceeded);
    // A kind with no named constant, 7, comes through as its number.
    EXPECT_EQ(got[2].kind, 7u);
    EXPECT_EQ(got[2].text, "Line 3: unknown section");
}

TEST(CompilerMessagesTest, AnOverlongFrameBreaksTheStream) {
    CompilerMessageReader reader;
    // These bytes, fed as one piece, form a frame the reader refuses as overlong; once broken, it
    // decodes nothing further, not even the valid frame fed after them.
    reader.feed(std::string("\x10\x27\0\0\xff\xff\xff\x7f", 8));
    reader.feed(EncodeCompilerMessage({kCompilerSucceeded, ""}));
    EXPECT_FALSE(reader.next());
    EXPECT_TRUE(reader.broken());
}

TEST(CompilerMessagesTest, ProgressLinesAreTrimmedRenamedOrLeftOut) {
    const struct {
        const char* line;
        const char* shown;  // nullptr: left out
    } cases[] = {
        {"  Reading version info: /w/CreatedImageSaver.scr  ",
         "Reading file: /w/CreatedImageSaver.scr"},
        {"Compressing 4 files", "Compressing 4 files"},
        {"[Files]", nullptr},
        {"Parsing [Setup] section", nullptr},
        {"File: /w/a.jpg", nullptr},
        {"Reading file (12 bytes)", nullptr},
        {"Adding UNINST.E32", nullptr},
        {"Reading script file", nullptr},
        {"reading FILE: a", "reading FILE: a"},  // the filter compares with letter case
        {"Only [ one bracket", "Only [ one bracket"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // An empty optional means the line is hidden. Outer spaces are trimmed, and "Reading
        // version info:" is shown as "Reading file:". Echoed script lines such as bracketed
        // sections, File: entries, byte counts, UNINST and "Reading script file" are hidden,
        // matched with letter case.
        const auto shown = ShownProgressLine(c.line);
        if (c.shown) {
            ASSERT_TRUE(shown);
            EXPECT_EQ(*shown, c.shown);
        } else {
            EXPECT_FALSE(shown);
        }
    }
}

}  // namespace
}  // namespace vexil
