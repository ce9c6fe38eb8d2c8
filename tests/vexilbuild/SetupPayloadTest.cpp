// The setup program's payload: what is written comes back whole; a damaged, truncated or
// foreign file is refused; nothing lands outside the folder it is meant for.
#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "tools/vexilbuild/SetupPayload.h"

namespace vexil {
namespace {

class SetupPayloadTest : public test::TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        writeFile(dir() / "stub", std::string("\x7f"
                                              "ELF pretend program",
                                              20));
        files_ = {{"sample/a.jpg", std::string(5000, 'a')},
                  {"sample/b b.jpg", "bytes\0with\0nul"},
                  {"My Saver.002", "[set]\r\nScrName=x\r\n"},
                  {"empty", ""}};
        WriteSetupFile(dir() / "stub", files_, dir() / "Setup.run");
    }
    std::string setup() { return test::ReadFile(dir() / "Setup.run"); }
    std::vector<PayloadFile> files_;
};

TEST_F(SetupPayloadTest, WhatIsWrittenComesBackBehindTheProgram) {
    EXPECT_EQ(setup().substr(0, 20), test::ReadFile(dir() / "stub"));
    const auto status = std::filesystem::status(dir() / "Setup.run");
    EXPECT_NE(status.permissions() & std::filesystem::perms::owner_exec,
              std::filesystem::perms::none);
    const std::vector<PayloadFile> read = ReadSetupPayload(dir() / "Setup.run");
    ASSERT_EQ(read.size(), files_.size());
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].name, files_[i].name);
        EXPECT_EQ(read[i].bytes, files_[i].bytes);
    }
    ExtractPayload(read, dir() / "install");
    EXPECT_EQ(test::ReadFile(dir() / "install/sample/b b.jpg"), files_[1].bytes);
}

TEST_F(SetupPayloadTest, DamagedTruncatedAndForeignFilesAreRefused) {
    const std::string good = setup();
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string flipped = good;
    flipped[good.size() / 2] ^= 0x20;  // inside the compressed files
    std::string badChecksum = good;
    badChecksum[good.size() - 1] ^= 1;
    const Case cases[] = {
        {"a byte changed", flipped},
        {"checksum changed", badChecksum},
        {"cut short", good.substr(0, good.size() - 10)},
        {"trailer only half there", good.substr(0, good.size() - 40)},
        {"the program alone", test::ReadFile(dir() / "stub")},
        {"empty", ""},
        {"something else", std::string(200, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(dir() / "bad.run", c.bytes);
        EXPECT_THROW(ReadSetupPayload(dir() / "bad.run"), PayloadError);
    }
    EXPECT_THROW(ReadSetupPayload(dir() / "missing.run"), PayloadError);
}

TEST_F(SetupPayloadTest, NothingLandsOutsideItsFolder) {
    for (const char* name : {"../x", "/etc/x", "a/../../x", "a/./b", "", "a//b", "a\\..\\b", "."})
        EXPECT_FALSE(SafePayloadName(name)) << name;
    for (const char* name : {"a", "sample/b b.jpg", "..x", "x..", "a/.b"})
        EXPECT_TRUE(SafePayloadName(name)) << name;
    EXPECT_THROW(WriteSetupFile(dir() / "stub", {{"../x", "y"}}, dir() / "evil.run"), PayloadError);

    // A link inside the folder that points out of it: refused, and nothing written at all.
    std::filesystem::create_directories(dir() / "install");
    std::filesystem::create_directories(dir() / "outside");
    std::filesystem::create_directory_symlink(dir() / "outside", dir() / "install" / "sample");
    EXPECT_THROW(ExtractPayload(files_, dir() / "install"), PayloadError);
    EXPECT_FALSE(std::filesystem::exists(dir() / "install" / "My Saver.002"));
    EXPECT_TRUE(std::filesystem::is_empty(dir() / "outside"));
    EXPECT_THROW(ExtractPayload({{"../x", "y"}}, dir() / "install"), PayloadError);
}

}  // namespace
}  // namespace vexil
