#include "platform/LibraryCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>

#include "platform/AtomicFile.h"

namespace vexil {
namespace {

// A minimal dynamically linked ELF image (little endian): one loaded segment holding
// everything, a dynamic section naming `needed`, its string table.
std::string elfImage(bool is64, const std::vector<std::string>& needed) {
    const unsigned word = is64 ? 8 : 4;
    const size_t header = is64 ? 64 : 52, phentsize = is64 ? 56 : 32;
    const uint64_t base = 0x400000;
    std::string strtab(1, '\0');
    std::vector<uint64_t> offsets;
    for (const auto& name : needed) offsets.push_back(strtab.size()), strtab += name + '\0';
    const size_t strOffset = header + 2 * phentsize;
    const size_t dynOffset = strOffset + strtab.size();
    const size_t dynSize = (needed.size() + 3) * 2 * word;
    std::string image(dynOffset + dynSize, '\0');
    const auto put = [&](size_t at, uint64_t value, unsigned width) {
        for (unsigned i = 0; i < width; ++i) image[at + i] = char(value >> (8 * i));
    };
    image.replace(0, 4,
                  "\x7f"
                  "ELF");
    image[4] = is64 ? 2 : 1;  // class
    image[5] = 1;             // little endian
    image[6] = 1;
    put(16, 3, 2);  // a shared object
    put(is64 ? 0x20 : 0x1c, header, word);
    put(is64 ? 0x36 : 0x2a, phentsize, 2);
    put(is64 ? 0x38 : 0x2c, 2, 2);
    const auto segment = [&](size_t at, uint32_t type, uint64_t offset, uint64_t size) {
        put(at, type, 4);
        put(at + (is64 ? 8 : 4), offset, word);
        put(at + (is64 ? 16 : 8), base + offset, word);
        put(at + (is64 ? 32 : 16), size, word);
    };
    segment(header, 1, 0, image.size());
    segment(header + phentsize, 2, dynOffset, dynSize);
    image.replace(strOffset, strtab.size(), strtab);
    size_t at = dynOffset;
    const auto entry = [&](uint64_t tag, uint64_t value) {
        put(at, tag, word), put(at + word, value, word);
        at += 2 * word;
    };
    for (uint64_t offset : offsets) entry(1, offset);
    entry(5, base + strOffset);
    entry(10, strtab.size());
    entry(0, 0);
    return image;
}

// NeededLibraries of a copy in a buffer of exactly its size, so that a read past the end
// is caught by the address sanitizer.
std::vector<std::string> neededOfExactCopy(std::string_view bytes) {
    std::unique_ptr<char[]> copy(new char[std::max<size_t>(bytes.size(), 1)]);
    std::memcpy(copy.get(), bytes.data(), bytes.size());
    return NeededLibraries(std::string_view(copy.get(), bytes.size()));
}

bool isPrefix(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
    return part.size() <= whole.size() && std::equal(part.begin(), part.end(), whole.begin());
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
    bigEndian[5] = 2;
    for (const std::string& bytes :
         {std::string(),
          std::string("\x7f"
                      "ELF"),
          std::string("#!/bin/sh\necho\n"), std::string(4096, '\0'), bigEndian})
        EXPECT_EQ(NeededLibraries(bytes), std::vector<std::string>{});
}

// Every truncation and thousands of garbled copies: never a read outside the bytes,
// and what comes back is a leading part of the true list.
TEST(LibraryCheckTest, TruncatedAndGarbledElfGivesPartialResultsOnly) {
    const std::vector<std::string> names = {"libA.so.1", "libB.so.2", "libC.so.3"};
    for (bool is64 : {true, false}) {
        const std::string image = elfImage(is64, names);
        for (size_t size = 0; size < image.size(); ++size)
            EXPECT_TRUE(isPrefix(neededOfExactCopy(std::string_view(image).substr(0, size)), names))
                << size;
        std::mt19937 random(is64 ? 64 : 32);
        for (int round = 0; round < 5000; ++round) {
            std::string garbled = image;
            for (int flips = 1 + round % 4; flips > 0; --flips)
                garbled[random() % garbled.size()] = char(random() % 4 == 0 ? 0xff : random());
            neededOfExactCopy(garbled);
        }
    }
    const auto self = ReadWholeFile("/proc/self/exe");
    ASSERT_TRUE(self);
    const auto needed = NeededLibraries(*self);
    for (size_t cut = 1; cut < 48; ++cut) {
        const size_t size = self->size() * cut / 48;
        EXPECT_TRUE(isPrefix(neededOfExactCopy(std::string_view(*self).substr(0, size)), needed))
            << size;
    }
    // A name that runs off the end of its table is dropped.
    std::string unterminated = elfImage(true, {"libA.so.1"});
    const size_t strsz = unterminated.find("libA.so.1") + 9;
    unterminated[strsz] = 'X';
    EXPECT_EQ(NeededLibraries(unterminated), std::vector<std::string>{});
}

TEST(LibraryCheckTest, MissingLibrariesNameWhatTheLoaderLacks) {
    const auto missing =
        MissingLibraries({"libc.so.6", "libdoesnotexist.so.9", NEEDS_ABSENT_LIBRARY,
                          "libdoesnotexist.so.9", ABSENT_LIBRARY});
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_EQ(missing[0].soname, "libdoesnotexist.so.9");
    EXPECT_NE(missing[0].reason.find("cannot open shared object file"), std::string::npos)
        << missing[0].reason;
    // There, but its own dependency is not: that one is named.
    EXPECT_EQ(missing[1].soname, "libplatform_test_absent_dependency.so") << missing[1].reason;
}

TEST(LibraryCheckTest, PackagesAndTheMessage) {
    EXPECT_EQ(DebianPackageFor("libmpv.so.2"), "libmpv2");
    EXPECT_EQ(DebianPackageFor("libQt6WebEngineCore.so.6"), "libqt6webenginecore6");
    EXPECT_EQ(DebianPackageFor("libQt6Core.so.6"), "libqt6core6");
    EXPECT_EQ(DebianPackageFor("libdoesnotexist.so.9"), "");

    EXPECT_EQ(MissingLibrariesMessage({}), "");
    const std::string message = MissingLibrariesMessage({{"libmpv.so.2", "x"},
                                                         {"libQt6Widgets.so.6", "x"},
                                                         {"libdoesnotexist.so.9", "x"},
                                                         {"libQt6Core.so.6", "x"}});
    EXPECT_EQ(message,
              "These libraries are missing on this computer:\n"
              "  libmpv.so.2 (package libmpv2)\n"
              "  libQt6Widgets.so.6 (package libqt6widgets6)\n"
              "  libdoesnotexist.so.9\n"
              "  libQt6Core.so.6 (package libqt6core6)\n"
              "Install them with:\n"
              "  sudo apt install libmpv2 libqt6core6 libqt6widgets6\n");
}

}  // namespace
}  // namespace vexil
