#pragma once
// A private temporary folder per fuzzer process, for the APIs that take a file name: each
// input is written to one file in it. The folder is removed when the process exits.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vexil::fuzz {

// The process's folder (created on first use), without a trailing separator.
const std::string& ScratchFolder();

// Writes `size` bytes to ScratchFolder()/name and returns the file's path. Aborts when
// the file cannot be written, since every later result would be meaningless.
std::string WriteScratchFile(std::string_view name, const uint8_t* data, size_t size);

}  // namespace vexil::fuzz
