/*
 * Gives each test a fresh folder made by mkdtemp under the system temp directory and points
 * VEXIL_ROOT at its "root" subfolder. The destructor removes the whole tree. write and ReadFile
 * move bytes unchanged.
 */
#include "TestFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace vexil::test {

TestFolder::TestFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexil-test-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX inside pattern's own buffer, so the string must be
    // writable.
    path_ = mkdtemp(pattern.data());
    setenv("VEXIL_ROOT", (path_ / "root").c_str(), 1);
}

TestFolder::~TestFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TestFolder::write(const std::string& relative,
                                        const std::string& content) const {
    auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace vexil::test
