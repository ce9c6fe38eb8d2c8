#pragma once
// Test helpers shared by every suite: a fresh folder per test that is also the root of
// the Windows world (VEXIL_ROOT), so no test touches the user's own registry or folders;
// a scoped environment variable; a child process.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace vexil::test {

// Sets (or unsets, with nullptr) an environment variable for the guard's life.
class EnvGuard {
  public:
    EnvGuard(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~EnvGuard() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// Runs `body` in a child process; true when it exited with 0.
inline bool inChild(const std::function<int()>& body) {
    pid_t pid = fork();
    if (pid == 0) _exit(body());
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A fresh folder, set as VEXIL_ROOT for the object's life and removed afterwards.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "vexil-test-XXXXXX";
        if (::mkdtemp(pattern.data())) path_ = pattern;
        root_.emplace("VEXIL_ROOT", path_.c_str());
    }
    ~TempFolder() {
        root_.reset();
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    // Writes a file (creating its folders) and returns its path.
    std::filesystem::path write(const std::string& relative, const std::string& content) const {
        WriteFile(path_ / relative, content);
        return path_ / relative;
    }

  private:
    std::filesystem::path path_;
    std::optional<EnvGuard> root_;
};

// A fixture holding a TempFolder for each test.
class TempFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_.emplace();
        ASSERT_FALSE(folder_->path().empty());
    }
    void TearDown() override { folder_.reset(); }

    const std::filesystem::path& dir() const { return folder_->path(); }
    std::string file(const std::string& name) const { return (dir() / name).string(); }
    static void writeFile(const std::filesystem::path& path, const std::string& bytes) {
        WriteFile(path, bytes);
    }
    static std::string readFile(const std::filesystem::path& path) { return ReadFile(path); }
    // The names in the folder, sorted: what a write left behind.
    std::vector<std::string> folderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

  private:
    std::optional<TempFolder> folder_;
};

}  // namespace vexil::test
