// The setup program's payload: what is written comes back whole, also files larger than
// the pieces they are read and unpacked in; a source that cannot be read fails the write
// and leaves nothing; a damaged, truncated or foreign file is refused, also an archive that
// passes its checksum; nothing lands outside the folder it is meant for.
#include <gtest/gtest.h>
#include <sodium.h>
#include <unistd.h>
#include <zstd.h>

#include <cstring>
#include <random>

#include "support/HandMadeSetup.h"
#include "support/TempFolder.h"
#include "tools/vexilbuild/SetupPayload.h"

namespace vexil {
namespace {

namespace fs = std::filesystem;

using test::Packed;
using test::Sealed;
using test::TarEntry;
using test::TarHeader;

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

// Files several times larger than the pieces they are read, compressed and unpacked in,
// beside bytes from memory and an empty file.
TEST_F(SetupPayloadTest, FilesOnDiskComeBackByteForByte) {
    std::mt19937_64 random(7);
    std::string clip((5 << 20) + 123, '\0');
    for (char& c : clip) c = char(random());
    writeFile(dir() / "clip.bin", clip);
    writeFile(dir() / "nothing", "");
    const std::vector<PayloadInput> inputs = {
        {"setup.iss", {}, "[Setup]\r\n"},
        {"files/3/clip.bin", dir() / "clip.bin", {}},
        {"files/3/nothing", dir() / "nothing", {}},
        {"files/4/a.jpg", {}, std::string(5000, 'a')},
    };
    WriteSetupFile(dir() / "stub", inputs, dir() / "Clip.run");

    EXPECT_EQ(ReadSetupProgram(dir() / "Clip.run"), test::ReadFile(dir() / "stub"));
    const std::vector<PayloadFile> read = ReadSetupPayload(dir() / "Clip.run");
    ASSERT_EQ(read.size(), inputs.size());
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].name, inputs[i].name);
        EXPECT_TRUE(read[i].bytes ==
                    (inputs[i].file.empty() ? inputs[i].bytes : test::ReadFile(inputs[i].file)))
            << read[i].name;
    }
}

// A file missing, replaced by a folder, unreadable, or longer than its size said when its
// header was written: the write fails naming it, the old setup file stays as it was and no
// other file is left, temporary or not.
TEST_F(SetupPayloadTest, ASourceThatCannotBeReadFailsTheWriteAndLeavesNothing) {
    fs::create_directory(dir() / "folder");
    writeFile(dir() / "locked", "locked");
    fs::permissions(dir() / "locked", fs::perms::none);
    std::vector<fs::path> sources = {dir() / "gone", dir() / "folder", "/proc/self/status"};
    if (::geteuid() != 0) sources.push_back(dir() / "locked");  // root reads it anyway
    const std::string before = setup();
    const std::vector<std::string> entries = folderEntries();
    for (const fs::path& source : sources) {
        SCOPED_TRACE(source);
        const std::vector<PayloadInput> inputs = {{"setup.iss", {}, "x"}, {"sample/x", source, {}}};
        for (const char* output : {"Setup.run", "New.run"}) {
            try {
                WriteSetupFile(dir() / "stub", inputs, dir() / output);
                ADD_FAILURE() << "written: " << output;
            } catch (const PayloadError& e) {
                EXPECT_NE(std::string(e.what()).find(source.string()), std::string::npos)
                    << e.what();
            }
        }
        EXPECT_EQ(setup(), before);
        EXPECT_EQ(folderEntries(), entries);
    }
}

// Whatever passes the checksum is still read as an archive of plain files that ends where
// it says, in one zstd frame that states its size.
TEST_F(SetupPayloadTest, AnArchiveThatPassesItsChecksumIsStillChecked) {
    const std::string program = test::ReadFile(dir() / "stub");
    const std::string a = TarEntry("a", std::string(700, 'a')), end(1024, '\0');
    std::string badSum = a;
    badSum[0] = 'b';
    const std::string longer = TarHeader("a", 5000) + std::string(1000, 'a') + end;
    const std::string whole = Packed({a + end});
    struct Case {
        const char* name;
        std::string payload;
    };
    const Case cases[] = {
        {"no end", Packed({a})},
        {"half an end", Packed({a + std::string(300, '\0')})},
        {"a file longer than the archive", Packed({longer})},
        {"a header whose sum is wrong", Packed({badSum + end})},
        {"a symbolic link", Packed({a + TarEntry("link", "", '2') + end})},
        {"a folder", Packed({TarEntry("dir", "", '5') + a + end})},
        {"a name leaving its folder", Packed({a + TarEntry("x/../../y", "y") + end})},
        {"two frames", Packed({a, end})},
        {"a frame without its size", Packed({a + end}, false)},
        {"bytes after the frame", whole + "more"},
        {"a frame cut short", whole.substr(0, whole.size() - 4)},
        {"no frame", std::string(100, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(dir() / "bad.run", Sealed(program, c.payload));
        EXPECT_THROW(ReadSetupPayload(dir() / "bad.run"), PayloadError);
    }
    // The same by hand, well formed: what follows the end is not read.
    writeFile(dir() / "good.run", Sealed(program, Packed({a + end + "ignored"})));
    const std::vector<PayloadFile> read = ReadSetupPayload(dir() / "good.run");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].bytes, std::string(700, 'a'));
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
    EXPECT_THROW(
        WriteSetupFile(dir() / "stub", std::vector<PayloadFile>{{"../x", "y"}}, dir() / "evil.run"),
        PayloadError);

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
