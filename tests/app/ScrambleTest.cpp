/*
 * Checks the byte scrambling applied to picture files: ScrambleByte must undo itself and change
 * every byte value, and ScrambleFile must keep the size, allow the same file as source and target,
 * throw for a bad source and return false for a bad target.
 */
#include "app/Scramble.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace vexil {
namespace {

class ScrambleTest : public test::TempFolderTest {};

TEST(ScrambleByte, IsItsOwnInverseAndChangesBytes) {
    int unchanged = 0;
    for (int b = 0; b < 256; ++b) {
        EXPECT_EQ(ScrambleByte(ScrambleByte(uint8_t(b))), b);
        unchanged += ScrambleByte(uint8_t(b)) == b;
    }
    EXPECT_EQ(unchanged, 0);
}

TEST_F(ScrambleTest, RoundTripGivesBackEveryByte) {
    std::string bytes;
    // 31 is odd, so i*31 mod 256 runs through all 256 byte values, and the 70000 bytes go past
    // 65536.
    for (int i = 0; i < 70000; ++i) bytes.push_back(char(i * 31 % 256));
    writeFile(file("a.jpg"), bytes);
    ASSERT_TRUE(ScrambleFile(file("a.jpg"), file("s.jpg")));
    const std::string scrambled = readFile(file("s.jpg"));
    EXPECT_EQ(scrambled.size(), bytes.size());
    EXPECT_NE(scrambled, bytes);
    ASSERT_TRUE(ScrambleFile(file("s.jpg"), file("s.jpg")));  // in place
    EXPECT_EQ(readFile(file("s.jpg")), bytes);
}

TEST_F(ScrambleTest, EmptyFileGivesEmptyFile) {
    writeFile(file("empty.jpg"), "");
    writeFile(file("out.jpg"), "old content");
    ASSERT_TRUE(ScrambleFile(file("empty.jpg"), file("out.jpg")));
    EXPECT_EQ(readFile(file("out.jpg")), "");
}

TEST_F(ScrambleTest, UnreadableSourceThrowsAndUnwritableTargetFails) {
    EXPECT_THROW(ScrambleFile(file("missing.jpg"), file("out.jpg")), ScrambleError);
    EXPECT_THROW(ScrambleFile(dir(), file("out.jpg")), ScrambleError);  // a folder
    // A source that failed must leave no target file behind.
    EXPECT_FALSE(std::filesystem::exists(file("out.jpg")));
    writeFile(file("a.jpg"), "abc");
    EXPECT_FALSE(ScrambleFile(file("a.jpg"), file("no-such-folder/out.jpg")));
}

}  // namespace
}  // namespace vexil
