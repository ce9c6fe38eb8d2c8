/*
 * Computes the memory ceiling for one page and reads a process's resident size from /proc, so a
 * caller can compare the two.
 */
#include "media/web/PageMemory.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

namespace vexil {

namespace {
constexpr uint64_t kMiB = 1ull << 20;
constexpr uint64_t kMostPerPage = 1024 * kMiB;
}  // namespace

uint64_t PageMemoryLimit(uint64_t machineBytes) {
    // For example, 16 GiB of memory gives 4 GiB, capped to 1 GiB; 2 GiB gives 512 MiB.
    return std::min(kMostPerPage, machineBytes / 4);
}

uint64_t PageMemoryLimit() {
    if (const char* text = std::getenv("VEXIL_PAGE_MEMORY_MB")) {
        const long long mb = std::atoll(text);
        if (mb > 0) return uint64_t(mb) * kMiB;
    }
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // When the machine's size cannot be read, the limit falls back to the 1 GiB cap.
    if (pages <= 0 || pageSize <= 0) return kMostPerPage;
    return PageMemoryLimit(uint64_t(pages) * uint64_t(pageSize));
}

std::optional<uint64_t> ResidentBytes(pid_t pid) {
    if (pid <= 0) return std::nullopt;
    // statm: total and resident size, in pages.
    std::ifstream statm("/proc/" + std::to_string(pid) + "/statm");
    uint64_t total = 0, resident = 0;
    // The first field is read only to reach the second, the resident page count.
    if (!(statm >> total >> resident)) return std::nullopt;
    return resident * uint64_t(sysconf(_SC_PAGESIZE));
}

}  // namespace vexil
