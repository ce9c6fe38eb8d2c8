#pragma once
// The process-wide pseudo-random generator (Random(n): uniform integer in 0..n-1,
// Random(0) = 0). Effects, picture placement, shuffles and the show's choices all draw
// from it in a fixed order, so a fixed seed reproduces a whole run. Main thread only.

#include <cstdint>

namespace vexil {

void RandomSeed(uint32_t seed);
void RandomizeFromClock();
// Uniform integer in 0..n-1; 0 when n <= 0.
int Random(int n);

}  // namespace vexil
