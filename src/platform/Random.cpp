#include "Random.h"

#include <chrono>

namespace vexil {

namespace {
uint32_t g_seed = 0;
}

void RandomSeed(uint32_t seed) {
    g_seed = seed;
}

void RandomizeFromClock() {
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    auto wall = std::chrono::system_clock::now().time_since_epoch();
    g_seed = uint32_t(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() ^
                      std::chrono::duration_cast<std::chrono::microseconds>(wall).count());
}

// A 32-bit linear congruential generator; the high bits of the product give the draw,
// so every n gets a near-uniform result without a modulo bias towards small values.
int Random(int n) {
    g_seed = g_seed * 134775813u + 1u;
    if (n <= 0) return 0;
    return int((uint64_t(g_seed) * uint32_t(n)) >> 32);
}

}  // namespace vexil
