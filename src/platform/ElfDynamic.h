#pragma once
// ElfDynamic: what the dynamic loader reads from an ELF program or library before it
// loads it — the libraries it needs, where it looks for them and its own soname — read
// from the file's bytes without running it.

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vexil {

// The bytes are not an ELF file this reader understands, or one of its tables lies
// outside them. The message says which.
class ElfError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct ElfDynamic {
    bool is64 = true;
    uint16_t machine = 0;              // e_machine: 62 is x86-64
    std::vector<std::string> needed;   // DT_NEEDED, in order
    std::string soname;                // DT_SONAME; empty when it has none
    std::vector<std::string> runpath;  // DT_RUNPATH split at ':', as written ($ORIGIN kept)
    std::vector<std::string> rpath;    // DT_RPATH, likewise
};

// The dynamic section of a little-endian ELF file of either class. A file without one
// (linked statically) gives empty lists. Throws ElfError for anything else that is not
// such a file, and for tables, entries or names that do not lie wholly within `bytes`.
ElfDynamic ReadElfDynamic(std::string_view bytes);

// The same for a file, mapped rather than read so that large libraries cost no copy.
// Throws ElfError also when the file cannot be opened.
ElfDynamic ReadElfDynamicFile(const std::filesystem::path& file);

}  // namespace vexil
