#pragma once
// How much memory one page may take: the resident memory of its renderer process, read
// from /proc, against a limit of 1 GiB or a quarter of the machine's memory, whichever is
// smaller. A page's buffers (typed arrays, pictures) live outside the script heap, so the
// process is what is measured. Pure functions: no Qt.

#include <sys/types.h>

#include <cstdint>
#include <optional>

namespace vexil {

// The limit for a machine with `machineBytes` of memory.
uint64_t PageMemoryLimit(uint64_t machineBytes);
// The limit for this machine; the environment variable VEXIL_PAGE_MEMORY_MB, when set to a
// positive number, gives another one (the tests use a small one).
uint64_t PageMemoryLimit();

// The resident memory of process `pid` in bytes; nothing when it cannot be read.
std::optional<uint64_t> ResidentBytes(pid_t pid);

}  // namespace vexil
