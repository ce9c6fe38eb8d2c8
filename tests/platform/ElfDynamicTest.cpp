/*
 * Checks that ReadElfDynamic and ReadElfDynamicFile pull the machine, needed libraries, soname,
 * runpath and rpath out of 64-bit and 32-bit ELF images. Images come from test::ElfImage or from
 * real files on the host. Corrupted or cut-short input must throw ElfError with an exact message,
 * and errors from files must start with the file's path. readExactCopy puts each input in a heap
 * buffer of exactly its size, so the address sanitizer sees any read past the end.
 */
#include "platform/ElfDynamic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "support/ElfImage.h"
#include "support/TempFolder.h"

namespace vexil {
namespace {

using Names = std::vector<std::string>;

// ReadElfDynamic of a copy in a buffer of exactly its size, so that a read past the end
// is caught by the address sanitizer.
ElfDynamic readExactCopy(std::string_view bytes) {
    // At least one byte is allocated, so an empty input still has a real buffer; the view keeps
    // bytes.size(), so it reads as zero bytes.
    std::unique_ptr<char[]> copy(new char[std::max<size_t>(bytes.size(), 1)]);
    std::memcpy(copy.get(), bytes.data(), bytes.size());
    return ReadElfDynamic(std::string_view(copy.get(), bytes.size()));
}

TEST(ElfDynamicTest, EveryFieldOfBothClasses) {
    for (bool is64 : {true, false}) {
        test::ElfImage image;
        if (!is64) image.elf32();
        const ElfDynamic elf = ReadElfDynamic(image.needs({"libA.so.1", "libB.so"})
                                                  .soname("libSelf.so.4")
                                                  .runpath("$ORIGIN/../lib:/opt/x")
                                                  .rpath("/old")
                                                  .bytes());
        EXPECT_EQ(elf.is64, is64);
        // These are the ELF machine codes for x86-64 (62) and i386 (3), one for each class of the
        // built image.
        EXPECT_EQ(elf.machine, is64 ? 62 : 3);
        EXPECT_EQ(elf.needed, (Names{"libA.so.1", "libB.so"}));
        EXPECT_EQ(elf.soname, "libSelf.so.4");
        // The runpath string is split on ':' into separate entries, in order.
        EXPECT_EQ(elf.runpath, (Names{"$ORIGIN/../lib", "/opt/x"}));
        EXPECT_EQ(elf.rpath, Names{"/old"});
    }
    // An image with no needs, soname or runpath gives empty fields, not an error.
    const ElfDynamic bare = ReadElfDynamic(test::ElfImage().bytes());
    EXPECT_TRUE(bare.needed.empty() && bare.soname.empty() && bare.runpath.empty());
}

// Depends on the host being x86-64 Linux with libstdc++ at the multiarch path.
TEST(ElfDynamicTest, RealProgramAndLibrary) {
    const ElfDynamic self = ReadElfDynamicFile("/proc/self/exe");
    EXPECT_EQ(self.machine, 62);
    EXPECT_NE(std::find(self.needed.begin(), self.needed.end(), "libc.so.6"), self.needed.end());
    // An executable has no DT_SONAME, so the field stays empty.
    EXPECT_EQ(self.soname, "");

    const ElfDynamic cxx = ReadElfDynamicFile("/usr/lib/x86_64-linux-gnu/libstdc++.so.6");
    EXPECT_EQ(cxx.soname, "libstdc++.so.6");
    EXPECT_NE(std::find(cxx.needed.begin(), cxx.needed.end(), "libc.so.6"), cxx.needed.end());
}

TEST(ElfDynamicTest, WhatIsNotAReadableElfFileSaysWhy) {
    const std::string good = test::ElfImage().needs({"libA.so.1"}).bytes();
    const auto changed = [&](size_t at, std::string_view bytes) {
        std::string image = good;
        image.replace(at, bytes.size(), bytes);
        return image;
    };
    // The byte before the first name is taken as the string table's start, its leading NUL. For
    // example, if the name is at offset 300, the table starts at 299.
    const size_t strtab = good.find("libA.so.1") - 1;
    // The dynamic section is taken to follow right after the table: a NUL, the 9-byte name and a
    // NUL make 11 bytes, so it starts at 299 + 11 = 310 in that example.
    const size_t dynamic = strtab + std::strlen("?libA.so.1?");
    const struct {
        std::string bytes;
        const char* message;
    } cases[] = {
        {"", "not an ELF file"},
        {"#!/bin/sh\necho hello\n", "not an ELF file"},
        {changed(5, "\x02"), "not a little-endian ELF file"},
        {changed(4, "\x03"), "an ELF file of unknown class"},
        {good.substr(0, 40), "the ELF header lies outside the file"},
        {changed(0x20, "\xf0\xff"), "a program header lies outside the file"},  // e_phoff
        {changed(0x36, "\x08"), "the program headers are too small"},           // e_phentsize
        {changed(64 + 56 + 8, "\xff\xff"), "the dynamic section lies outside the file"},
        {changed(dynamic + 8, "\x40"), "a name lies outside the string table"},  // DT_NEEDED
        {changed(strtab + 10, "X"), "a name runs past the end of the string table"},
        {changed(dynamic + 16, "\x0b"), "the dynamic section has no string table"},  // DT_STRTAB
        {changed(dynamic + 24, std::string_view("\0\0\x90", 3)),
         "the string table is not in a loaded segment"},
        {changed(dynamic + 40, "\xff\xff"), "the string table lies outside the file"},  // DT_STRSZ
    };
    // Reaching ADD_FAILURE means the corrupted bytes were parsed without an ElfError, so the case
    // fails with its expected message.
    for (const auto& c : cases) {
        try {
            readExactCopy(c.bytes);
            ADD_FAILURE() << "read: " << c.message;
        } catch (const ElfError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

// Every strict prefix of a valid image, from zero bytes up to one byte short, must throw, for both
// classes.
TEST(ElfDynamicTest, EveryTruncationIsAnError) {
    for (bool is64 : {true, false}) {
        test::ElfImage made;
        if (!is64) made.elf32();
        const std::string image = made.needs({"libA.so.1"}).soname("libS.so").bytes();
        for (size_t size = 0; size < image.size(); ++size)
            EXPECT_THROW(readExactCopy(std::string_view(image).substr(0, size)), ElfError) << size;
    }
}

// Covers a missing file, a directory and an empty file. Each message must start with the path
// followed by ": ", which rfind(..., 0) tests as a prefix.
TEST(ElfDynamicTest, FilesThatCannotBeReadNameThemselves) {
    test::TempFolder folder;
    const auto empty = folder.write("empty.so", "");
    for (const auto& path : {folder / "absent.so", folder.path(), empty}) {
        try {
            ReadElfDynamicFile(path);
            ADD_FAILURE() << path;
        } catch (const ElfError& error) {
            EXPECT_EQ(std::string(error.what()).rfind(path.string() + ": ", 0), 0u) << error.what();
        }
    }
}

}  // namespace
}  // namespace vexil
