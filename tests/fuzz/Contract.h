#pragma once
// A harness's check of a reader's contract: a broken one aborts, so libFuzzer keeps the
// input like any crash.

#include <cstdio>
#include <cstdlib>

namespace vexil::fuzz {

inline void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "contract broken: %s\n", what);
    std::abort();
}

}  // namespace vexil::fuzz
