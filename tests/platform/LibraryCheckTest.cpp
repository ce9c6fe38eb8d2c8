/*
 * Checks three things: that NeededLibraries reads the list of needed shared libraries out of ELF
 * bytes, that MissingLibraries reports which of those the loader cannot load, and that
 * DebianPackageFor maps a soname to a package. Synthetic images from test::ElfImage cover both ELF
 * classes, while the test binary itself and a fixture library built without a path to its
 * dependency give real inputs. Cut and garbled bytes are parsed from exact-size heap copies, and
 * every such result must be either the whole list or empty.
 */
#include "platform/LibraryCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>

#include "platform/AtomicFile.h"
#include "support/ElfImage.h"

namespace vexil {
namespace {

// Builds a 64-bit image unless asked for 32-bit, and returns its raw bytes.
std::string elfImage(bool is64, const std::vector<std::string>& needed) {
    test::ElfImage image;
    if (!is64) image.elf32();
    return image.needs(needed).bytes();
}

// NeededLibraries of a copy in a buffer of exactly its size, so that a read past the end
// is caught by the address sanitizer.
std::vector<std::string> neededOfExactCopy(std::string_view bytes) {
    // Taking the max with 1 keeps the allocation non-empty for a zero-length input, while the view
    // still passes the true size, 0.
    std::unique_ptr<char[]> copy(new char[std::max<size_t>(bytes.size(), 1)]);
    std::memcpy(copy.get(), bytes.data(), bytes.size());
    return NeededLibraries(std::string_view(copy.get(), bytes.size()));
}

// Accepts a result only if it is empty or exactly the expected list, so a partial or wrong list
// from damaged input fails.
bool wholeOrNothing(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
    return part.empty() || part == whole;
}

TEST(LibraryCheckTest, NeededLibrariesOfARealProgram) {
    const auto self = ReadWholeFile("/proc/self/exe");
    ASSERT_TRUE(self);
    const auto needed = NeededLibraries(*self);
    EXPECT_NE(std::find(needed.begin(), needed.end(), "libstdc++.so.6"), needed.end());
    EXPECT_NE(std::find(needed.begin(), needed.end(), "libc.so.6"), needed.end());

    const auto fixture = ReadWholeFile(NEEDS_ABSENT_LIBRARY);
    ASSERT_TRUE(fixture);
    const auto fixtureNeeds = NeededLibraries(*fixture);
    EXPECT_NE(std::find(fixtureNeeds.begin(), fixtureNeeds.end(),
                        "libplatform_test_absent_dependency.so"),
              fixtureNeeds.end());
}

TEST(LibraryCheckTest, BothElfClassesAndWhatIsNotElf) {
    const std::vector<std::string> names = {"libA.so.1", "libB.so.2"};
    EXPECT_EQ(NeededLibraries(elfImage(true, names)), names);
    EXPECT_EQ(NeededLibraries(elfImage(false, names)), names);
    std::string bigEndian = elfImage(true, names);
    // Byte 5 of the ELF identification is the data encoding, and 2 marks big-endian. Such an image
    // must give no names rather than misread ones.
    bigEndian[5] = 2;
    for (const std::string& bytes :
         {std::string(),
          std::string("\x7f"
                      "ELF"),
          std::string("#!/bin/sh\necho\n"), std::string(4096, '\0'), bigEndian})
        EXPECT_EQ(NeededLibraries(bytes), std::vector<std::string>{});
}

// Every truncation and thousands of garbled copies: never a read outside the bytes, and
// what comes back is the true list or nothing.
TEST(LibraryCheckTest, TruncatedAndGarbledElfGivesNoWrongNames) {
    const std::vector<std::string> names = {"libA.so.1", "libB.so.2", "libC.so.3"};
    for (bool is64 : {true, false}) {
        const std::string image = elfImage(is64, names);
        for (size_t size = 0; size < image.size(); ++size)
            EXPECT_TRUE(
                wholeOrNothing(neededOfExactCopy(std::string_view(image).substr(0, size)), names))
                << size;
        // A fixed seed for each class makes the garbling repeatable, so a failing round can be
        // reproduced.
        std::mt19937 random(is64 ? 64 : 32);
        for (int round = 0; round < 5000; ++round) {
            std::string garbled = image;
            // Each round changes 1 to 4 bytes (round % 4 gives 0 to 3), about a quarter of them to
            // 0xff. The result is discarded: only reads outside the buffer matter here.
            for (int flips = 1 + round % 4; flips > 0; --flips)
                garbled[random() % garbled.size()] = char(random() % 4 == 0 ? 0xff : random());
            neededOfExactCopy(garbled);
        }
    }
    const auto self = ReadWholeFile("/proc/self/exe");
    ASSERT_TRUE(self);
    const auto needed = NeededLibraries(*self);
    for (size_t cut = 1; cut < 48; ++cut) {
        // 47 evenly spaced cuts of the real binary. For example, cut 24 keeps the first half of
        // its bytes.
        const size_t size = self->size() * cut / 48;
        EXPECT_TRUE(
            wholeOrNothing(neededOfExactCopy(std::string_view(*self).substr(0, size)), needed))
            << size;
    }
    // A name that runs off the end of its table is dropped.
    std::string unterminated = elfImage(true, {"libA.so.1"});
    // The name's offset plus its 9 characters points at the zero byte that ends it. Overwriting
    // that byte with 'X' leaves the name without a terminator.
    const size_t strsz = unterminated.find("libA.so.1") + 9;
    unterminated[strsz] = 'X';
    EXPECT_EQ(NeededLibraries(unterminated), std::vector<std::string>{});
}

TEST(LibraryCheckTest, MissingLibrariesNameWhatTheLoaderLacks) {
    const auto missing =
        MissingLibraries({"libc.so.6", "libdoesnotexist.so.9", NEEDS_ABSENT_LIBRARY,
                          "libdoesnotexist.so.9", ABSENT_LIBRARY});
    // Five inputs give exactly two entries. libc.so.6 loads, and the repeated missing name appears
    // only once, since a second copy would make at least three.
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_EQ(missing[0].soname, "libdoesnotexist.so.9");
    // The reason carries the loader's own message for a file it cannot open.
    EXPECT_NE(missing[0].reason.find("cannot open shared object file"), std::string::npos)
        << missing[0].reason;
    // There, but its own dependency is not: that one is named.
    EXPECT_EQ(missing[1].soname, "libplatform_test_absent_dependency.so") << missing[1].reason;
}

TEST(LibraryCheckTest, DebianPackages) {
    // Known sonames map to their package names, for example libQt6Core.so.6 to libqt6core6. A
    // soname with no known package gives an empty string.
    EXPECT_EQ(DebianPackageFor("libmpv.so.2"), "libmpv2");
    EXPECT_EQ(DebianPackageFor("libQt6WebEngineCore.so.6"), "libqt6webenginecore6");
    EXPECT_EQ(DebianPackageFor("libQt6Core.so.6"), "libqt6core6");
    EXPECT_EQ(DebianPackageFor("libdoesnotexist.so.9"), "");
}

}  // namespace
}  // namespace vexil
