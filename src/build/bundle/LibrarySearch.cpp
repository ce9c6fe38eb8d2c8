/*
 * Reads the loader's search folders from ld.so.conf and the files it includes, each placed below a
 * chosen root, then adds the built-in folders. readConf recurses through include lines, turning
 * each path from its system form into its place below root and back. OfSystem drops repeated
 * folders, keeping each at its first position.
 */
#include "build/bundle/LibrarySearch.h"

#include <glob.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace vexil {

namespace fs = std::filesystem;

namespace {

// Depths 0 to 8 are read; a file included deeper, as in an include loop, is ignored.
constexpr int kMaxIncludeDepth = 8;

const char* const kBuiltInFolders[] = {"/lib/x86_64-linux-gnu",
                                       "/usr/lib/x86_64-linux-gnu",
                                       "/lib64",
                                       "/usr/lib64",
                                       "/lib",
                                       "/usr/lib"};

// `path` (absolute on the system) as a path below `root`.
fs::path below(const fs::path& root, const fs::path& path) {
    // relative_path drops the leading "/": with root "/tmp/t", "/etc/ld.so.conf" becomes
    // "/tmp/t/etc/ld.so.conf".
    return root / path.relative_path();
}

std::vector<fs::path> globbed(const fs::path& pattern) {
    std::vector<fs::path> found;
    glob_t matches{};
    // A failed glob or a pattern with no match gives an empty list; globfree runs in either case.
    if (::glob(pattern.c_str(), 0, nullptr, &matches) == 0)
        for (size_t i = 0; i < matches.gl_pathc; ++i) found.emplace_back(matches.gl_pathv[i]);
    ::globfree(&matches);
    return found;  // glob sorts its matches, as the loader's cache builder reads them
}

void readConf(const fs::path& root, const fs::path& confFile, int depth,
              std::vector<fs::path>& folders) {
    if (depth > kMaxIncludeDepth) return;
    // A file that cannot be opened reads as having no lines.
    std::ifstream in(below(root, confFile));
    std::string line;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string word;
        if (!(words >> word)) continue;
        if (word == "include") {
            while (words >> word) {
                const fs::path pattern =
                    fs::path(word).is_absolute() ? fs::path(word) : confFile.parent_path() / word;
                for (const fs::path& match : globbed(below(root, pattern)))
                    readConf(root, "/" / match.lexically_relative(root), depth + 1, folders);
            }
            continue;
        }
        if (word == "hwcap") continue;  // an old form that names no folder
        // Folders may also be separated by ':' or ','.
        std::replace(line.begin(), line.end(), ':', ' ');
        std::replace(line.begin(), line.end(), ',', ' ');
        std::istringstream all(line);
        // The whole line is read again here, so its first word counts as a folder too; relative
        // words are dropped.
        while (all >> word)
            if (fs::path(word).is_absolute()) folders.push_back(below(root, word));
    }
}

}  // namespace

std::vector<fs::path> LdSoConfFolders(const fs::path& root, const fs::path& confFile) {
    std::vector<fs::path> folders;
    readConf(root, confFile, 0, folders);
    return folders;
}

LibrarySearch LibrarySearch::OfSystem(const fs::path& root) {
    std::vector<fs::path> folders = LdSoConfFolders(root, "/etc/ld.so.conf");
    for (const char* folder : kBuiltInFolders) folders.push_back(below(root, folder));
    std::vector<fs::path> unique;
    for (const fs::path& folder : folders)
        if (std::find(unique.begin(), unique.end(), folder) == unique.end())
            unique.push_back(folder);
    return LibrarySearch(std::move(unique));
}

}  // namespace vexil
