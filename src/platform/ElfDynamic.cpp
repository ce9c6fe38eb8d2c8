/*
 * Reads the dynamic-linking names of an ELF file from its bytes. ReadElfDynamic checks the
 * identification bytes, picks the 32- or 64-bit field layout and reads the program headers with
 * segmentsOf. It then walks the PT_DYNAMIC segment, collecting tags and string-table offsets, and
 * afterwards resolves each offset through the string table, whose address PT_LOAD segments map to
 * a file offset. Every field read goes through Bytes, so a field out of range becomes an ElfError
 * rather than a read past the end. ReadElfDynamicFile keeps a MappedFile alive for the whole parse
 * and prefixes errors with the path.
 */
#include "platform/ElfDynamic.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <cstring>
#include <optional>

#include "platform/FileDescriptor.h"

namespace vexil {

namespace {

// Little-endian reads that throw instead of reading past the end.
class Bytes {
  public:
    explicit Bytes(std::string_view bytes) : bytes_(bytes) {}

    uint64_t read(uint64_t offset, unsigned width, const char* what) const {
        // offset is compared first so that size - offset cannot wrap, and this form avoids the
        // overflow that offset + width could have. Values are assembled little-endian: bytes 01 02
        // read with width 2 give 0x0201.
        if (offset > bytes_.size() || width > bytes_.size() - offset)
            throw ElfError(std::string(what) + " lies outside the file");
        uint64_t value = 0;
        for (unsigned i = 0; i < width; ++i)
            value |= uint64_t(static_cast<unsigned char>(bytes_[size_t(offset) + i])) << (8 * i);
        return value;
    }
    // The NUL-terminated string at `offset`, which must end before `limit`.
    std::string string(uint64_t offset, uint64_t limit) const {
        if (limit > bytes_.size()) throw ElfError("the string table lies outside the file");
        if (offset >= limit) throw ElfError("a name lies outside the string table");
        // memchr looks only up to limit, so a name with no NUL before the end of the table throws
        // instead of running into other data.
        const void* end = std::memchr(bytes_.data() + offset, '\0', size_t(limit - offset));
        if (!end) throw ElfError("a name runs past the end of the string table");
        return std::string(bytes_.data() + offset, static_cast<const char*>(end));
    }

  private:
    std::string_view bytes_;
};

// The field layout of the two ELF classes.
struct ElfLayout {
    unsigned word;  // size of an address or offset
    uint64_t phoff, phentsize, phnum;
    // Within a program header.
    uint64_t pType, pOffset, pVaddr, pFilesz;
};
// Offsets of e_phoff, e_phentsize and e_phnum in the ELF header, then of p_type, p_offset, p_vaddr
// and p_filesz within a program header; p_type is 4 bytes wide in both classes.
constexpr ElfLayout kElf64{8, 0x20, 0x36, 0x38, 0x00, 0x08, 0x10, 0x20};
constexpr ElfLayout kElf32{4, 0x1c, 0x2a, 0x2c, 0x00, 0x04, 0x08, 0x10};
constexpr uint64_t kMachineOffset = 0x12;

constexpr uint32_t kPtLoad = 1, kPtDynamic = 2;
constexpr uint64_t kDtNull = 0, kDtNeeded = 1, kDtStrtab = 5, kDtSoname = 14, kDtRpath = 15,
                   kDtStrsz = 10, kDtRunpath = 29;

struct Segment {
    uint64_t type, offset, vaddr, filesz;
};

std::vector<Segment> segmentsOf(const Bytes& elf, const ElfLayout& layout) {
    const uint64_t phoff = elf.read(layout.phoff, layout.word, "the ELF header");
    const uint64_t phentsize = elf.read(layout.phentsize, 2, "the ELF header");
    const uint64_t phnum = elf.read(layout.phnum, 2, "the ELF header");
    // Each program header must reach at least through p_filesz: 0x28 bytes for ELF64 (0x20 + 8),
    // 0x14 for ELF32 (0x10 + 4). With no headers the entry size is not checked.
    if (phnum > 0 && phentsize < layout.pFilesz + layout.word)
        throw ElfError("the program headers are too small");
    std::vector<Segment> segments;
    for (uint64_t i = 0; i < phnum; ++i) {
        const uint64_t at = phoff + i * phentsize;
        const char* what = "a program header";
        segments.push_back({elf.read(at + layout.pType, 4, what),
                            elf.read(at + layout.pOffset, layout.word, what),
                            elf.read(at + layout.pVaddr, layout.word, what),
                            elf.read(at + layout.pFilesz, layout.word, what)});
    }
    return segments;
}

// The file offset of a loaded address.
std::optional<uint64_t> fileOffset(const std::vector<Segment>& segments, uint64_t address) {
    // Only the file-backed part of a PT_LOAD segment counts, and comparing address - vaddr with
    // filesz avoids overflow in vaddr + filesz. Example: vaddr 0x1000, offset 0x800 and filesz
    // 0x400 map 0x1100 to 0x900. The first matching segment wins.
    for (const auto& segment : segments)
        if (segment.type == kPtLoad && address >= segment.vaddr &&
            address - segment.vaddr < segment.filesz)
            return segment.offset + (address - segment.vaddr);
    return std::nullopt;
}

std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    // Empty parts are kept: "a::b" gives a, an empty string and b, and an empty path gives one
    // empty string.
    for (size_t colon; (colon = path.find(':', start)) != std::string::npos; start = colon + 1)
        parts.push_back(path.substr(start, colon - start));
    parts.push_back(path.substr(start));
    return parts;
}

// A mapped file's bytes, unmapped when it goes.
class MappedFile {
  public:
    explicit MappedFile(const std::filesystem::path& file) {
        FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
        struct stat status {};
        if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0)
            throw ElfError(file.string() + ": " + std::strerror(errno));
        if (!S_ISREG(status.st_mode)) throw ElfError(file.string() + ": not a file");
        size_ = size_t(status.st_size);
        // An empty file is not mapped; bytes() then returns an empty view, which ReadElfDynamic
        // rejects as not an ELF file. The descriptor closes when the constructor returns, and the
        // mapping stays valid after that.
        if (size_ == 0) return;
        void* data = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd.get(), 0);
        if (data == MAP_FAILED) throw ElfError(file.string() + ": " + std::strerror(errno));
        data_ = static_cast<const char*>(data);
    }
    ~MappedFile() {
        if (data_) ::munmap(const_cast<char*>(data_), size_);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    std::string_view bytes() const { return data_ ? std::string_view(data_, size_) : ""; }

  private:
    const char* data_ = nullptr;
    size_t size_ = 0;
};

}  // namespace

ElfDynamic ReadElfDynamic(std::string_view bytes) {
    // 16 bytes cover e_ident, so bytes[4] (class) and bytes[5] (data encoding) can be indexed
    // directly.
    if (bytes.size() < 16 || bytes.substr(0, 4) != std::string_view("\x7f"
                                                                    "ELF",
                                                                    4))
        throw ElfError("not an ELF file");
    if (bytes[5] != 1) throw ElfError("not a little-endian ELF file");
    const ElfLayout* layout = bytes[4] == 2 ? &kElf64 : bytes[4] == 1 ? &kElf32 : nullptr;
    if (!layout) throw ElfError("an ELF file of unknown class");
    const Bytes elf(bytes);
    ElfDynamic result;
    result.is64 = layout == &kElf64;
    result.machine = uint16_t(elf.read(kMachineOffset, 2, "the ELF header"));
    const auto segments = segmentsOf(elf, *layout);
    const Segment* dynamic = nullptr;
    // When there are several PT_DYNAMIC headers, the last one is used.
    for (const Segment& segment : segments)
        if (segment.type == kPtDynamic) dynamic = &segment;
    if (!dynamic) return result;

    // Names are offsets into the string table, which may come after them.
    std::vector<std::pair<uint64_t, uint64_t>> names;  // tag, offset
    std::optional<uint64_t> strtabAddress, strsz;
    const uint64_t entrySize = 2 * layout->word;
    // Entries are two words, 16 bytes for ELF64 and 8 for ELF32; a trailing partial entry is
    // ignored and DT_NULL stops the walk early.
    for (uint64_t i = 0; i < dynamic->filesz / entrySize; ++i) {
        const uint64_t at = dynamic->offset + i * entrySize;
        const uint64_t tag = elf.read(at, layout->word, "the dynamic section");
        const uint64_t value = elf.read(at + layout->word, layout->word, "the dynamic section");
        if (tag == kDtNull) break;
        if (tag == kDtNeeded || tag == kDtSoname || tag == kDtRunpath || tag == kDtRpath)
            names.emplace_back(tag, value);
        if (tag == kDtStrtab) strtabAddress = value;
        if (tag == kDtStrsz) strsz = value;
    }
    // Without any name tags the string table is not needed, so a missing one is no error.
    if (names.empty()) return result;
    if (!strtabAddress || !strsz) throw ElfError("the dynamic section has no string table");
    const auto strtab = fileOffset(segments, *strtabAddress);
    if (!strtab) throw ElfError("the string table is not in a loaded segment");
    // The check is written so that neither addition can overflow, and each name offset is then
    // checked against strsz before it is read.
    if (*strsz > bytes.size() || *strtab > bytes.size() - *strsz)
        throw ElfError("the string table lies outside the file");
    for (const auto& [tag, offset] : names) {
        if (offset >= *strsz) throw ElfError("a name lies outside the string table");
        std::string name = elf.string(*strtab + offset, *strtab + *strsz);
        if (tag == kDtNeeded) result.needed.push_back(std::move(name));
        if (tag == kDtSoname) result.soname = std::move(name);
        // Only the last DT_SONAME, DT_RUNPATH or DT_RPATH is kept, while every DT_NEEDED is
        // appended in order.
        if (tag == kDtRunpath) result.runpath = splitPath(name);
        if (tag == kDtRpath) result.rpath = splitPath(name);
    }
    return result;
}

ElfDynamic ReadElfDynamicFile(const std::filesystem::path& file) {
    // A failure to open or map throws before the try and already carries the path, so it is not
    // prefixed twice.
    const MappedFile mapped(file);
    try {
        return ReadElfDynamic(mapped.bytes());
    } catch (const ElfError& error) {
        throw ElfError(file.string() + ": " + error.what());
    }
}

}  // namespace vexil
