/*
 * Each test gets its own folder, made by mkdtemp under the system temp directory, and its path is
 * exported as VEXIL_ROOT until TearDown unsets it and deletes the whole tree. The static helpers
 * read and write whole files as raw bytes, and file() joins a name onto the folder.
 */
#pragma once
// A fresh folder per test, also set as VEXIL_ROOT (so no test touches the user's own
// registry or folders), removed afterwards.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace vexil::test {

class TempFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = std::filesystem::temp_directory_path() / "vexil-saver-XXXXXX";
        // mkdtemp fills in the XXXXXX of the buffer in place, so pattern holds the created path
        // afterwards; if it fails, the fatal assertion ends SetUp and the test body does not run.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        ::setenv("VEXIL_ROOT", dir_.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("VEXIL_ROOT");
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::filesystem::remove_all(dir_, ec);
    }

    const std::filesystem::path& dir() const { return dir_; }
    std::string file(const std::string& name) const { return (dir_ / name).string(); }

    static void writeFile(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string readFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

  private:
    std::filesystem::path dir_;
};

}  // namespace vexil::test
