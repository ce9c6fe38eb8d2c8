/*
 * Builds, in memory, a small little-endian ELF shared object with two program headers: a load
 * segment spanning the whole image and a dynamic segment. Setters only record the layout and
 * return the image for chaining; bytes() places the ELF header, program headers, string table and
 * dynamic entries back to back with no padding.
 */
#pragma once
// A minimal dynamically linked ELF image (little endian) made in memory: one loaded
// segment holding everything, then a dynamic section naming the libraries it needs, its
// soname and search paths, after their string table.

#include <cstdint>
#include <string>
#include <vector>

namespace vexil::test {

// Described field by field: ElfImage().needs({"libc.so.6"}).soname("libA.so.1").bytes().
class ElfImage {
  public:
    // Switches to 32-bit words and header sizes; machine 3 is i386 in the ELF standard.
    ElfImage& elf32(uint16_t machine = 3) {
        layout.is64 = false, layout.machine = machine;
        return *this;
    }
    ElfImage& machine(uint16_t machine) {
        layout.machine = machine;
        return *this;
    }
    ElfImage& needs(std::vector<std::string> needed) {
        layout.needed = std::move(needed);
        return *this;
    }
    ElfImage& soname(std::string soname) {
        layout.soname = std::move(soname);
        return *this;
    }
    ElfImage& runpath(std::string runpath) {
        layout.runpath = std::move(runpath);
        return *this;
    }
    ElfImage& rpath(std::string rpath) {
        layout.rpath = std::move(rpath);
        return *this;
    }
    std::string bytes() const;

  private:
    struct {
        bool is64 = true;
        uint16_t machine = 62;  // x86-64
        std::vector<std::string> needed;
        std::string soname, runpath, rpath;  // none when empty
    } layout;
};

inline std::string ElfImage::bytes() const {
    const unsigned word = layout.is64 ? 8 : 4;
    const size_t header = layout.is64 ? 64 : 52, phentsize = layout.is64 ? 56 : 32;
    const uint64_t base = 0x400000;
    // Leading null byte: offset 0 is the empty name, so the first real name sits at offset 1.
    std::string strtab(1, '\0');
    std::vector<std::pair<uint64_t, uint64_t>> names;  // tag, offset in strtab
    const auto name = [&](uint64_t tag, const std::string& text) {
        names.emplace_back(tag, strtab.size());
        strtab += text + '\0';
    };
    // ELF tags: 1 DT_NEEDED, 14 DT_SONAME, 15 DT_RPATH, 29 DT_RUNPATH. needs({"libc.so.6"}) with
    // soname "libA.so.1" gives a 21-byte table with offsets 1 and 11.
    for (const auto& library : layout.needed) name(1, library);
    if (!layout.soname.empty()) name(14, layout.soname);
    if (!layout.rpath.empty()) name(15, layout.rpath);
    if (!layout.runpath.empty()) name(29, layout.runpath);
    const size_t strOffset = header + 2 * phentsize;
    const size_t dynOffset = strOffset + strtab.size();
    // Three entries beyond the names: DT_STRTAB, DT_STRSZ and the closing DT_NULL, each tag and
    // value a word. The example above on 64 bits: strOffset 64 + 2 × 56 = 176, dynOffset 197,
    // dynSize 5 × 16 = 80, 277 bytes in all.
    const size_t dynSize = (names.size() + 3) * 2 * word;
    std::string image(dynOffset + dynSize, '\0');
    // Writes `value` in `width` bytes, low byte first.
    const auto put = [&](size_t at, uint64_t value, unsigned width) {
        for (unsigned i = 0; i < width; ++i) image[at + i] = char(value >> (8 * i));
    };
    image.replace(0, 4,
                  "\x7f"
                  "ELF");
    image[4] = layout.is64 ? 2 : 1;  // class
    image[5] = 1;                    // little endian
    image[6] = 1;
    put(16, 3, 2);  // a shared object
    put(18, layout.machine, 2);
    // e_phoff: program headers follow the ELF header directly; then e_phentsize and e_phnum of 2.
    put(layout.is64 ? 0x20 : 0x1c, header, word);
    put(layout.is64 ? 0x36 : 0x2a, phentsize, 2);
    put(layout.is64 ? 0x38 : 0x2c, 2, 2);
    // Fills p_type, p_offset, p_vaddr (base plus the file offset) and p_filesz at their 64- or
    // 32-bit positions; other fields stay zero.
    const auto segment = [&](size_t at, uint32_t type, uint64_t offset, uint64_t size) {
        put(at, type, 4);
        put(at + (layout.is64 ? 8 : 4), offset, word);
        put(at + (layout.is64 ? 16 : 8), base + offset, word);
        put(at + (layout.is64 ? 32 : 16), size, word);
    };
    // PT_LOAD over the whole image, then PT_DYNAMIC over the dynamic entries.
    segment(header, 1, 0, image.size());
    segment(header + phentsize, 2, dynOffset, dynSize);
    image.replace(strOffset, strtab.size(), strtab);
    size_t at = dynOffset;
    const auto entry = [&](uint64_t tag, uint64_t value) {
        put(at, tag, word), put(at + word, value, word);
        at += 2 * word;
    };
    for (const auto& [tag, offset] : names) entry(tag, offset);
    // DT_STRTAB takes the table's virtual address, base plus its file offset, inside the load
    // segment.
    entry(5, base + strOffset);
    entry(10, strtab.size());
    entry(0, 0);
    return image;
}

}  // namespace vexil::test
