#pragma once
// LibrarySearch: the folders where this machine's dynamic loader looks for a library
// after the run paths of the program and its libraries — those named in ld.so.conf (and
// the files it includes), then the loader's built-in folders for x86-64 (Debian's
// multiarch folders, then the lib64 and lib folders of the other distributions).

#include <filesystem>
#include <vector>

namespace vexil {

class LibrarySearch {
  public:
    explicit LibrarySearch(std::vector<std::filesystem::path> systemFolders)
        : systemFolders_(std::move(systemFolders)) {}

    // The folders of the system whose root is `root` ("/" for this machine; a test's
    // folder in tests), each given below `root`. Missing or unreadable configuration
    // files are skipped, as the loader's cache builder does.
    static LibrarySearch OfSystem(const std::filesystem::path& root = "/");

    const std::vector<std::filesystem::path>& systemFolders() const { return systemFolders_; }

  private:
    std::vector<std::filesystem::path> systemFolders_;
};

// The folders one ld.so.conf file names, in order, following its "include" lines (shell
// patterns, relative to the including file's folder unless absolute). Every path is read
// and given below `root`. Include loops end after a few levels.
std::vector<std::filesystem::path> LdSoConfFolders(const std::filesystem::path& root,
                                                   const std::filesystem::path& confFile);

}  // namespace vexil
