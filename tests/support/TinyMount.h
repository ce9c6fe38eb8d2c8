#pragma once
// A small tmpfs of a test's own, to meet the write failures that even root meets: a
// read-only file system and a full disk. It is mounted in a mount namespace private to the
// test process, so nothing outside sees it and it goes when the process ends. That needs
// root (or the capability) and a process with one thread; elsewhere the test is skipped.

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

namespace vexil::test {

// Mounts a tmpfs of `kilobytes` at `folder` (created); false when this process may not.
inline bool MountTinyTmpfs(const std::filesystem::path& folder, int kilobytes) {
    static const bool privateNamespace =
        ::unshare(CLONE_NEWNS) == 0 &&
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    if (!privateNamespace) return false;
    std::filesystem::create_directories(folder);
    const std::string options = "size=" + std::to_string(kilobytes) + "k";
    return ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

// Makes a mounted tmpfs read-only.
inline bool MakeReadOnly(const std::filesystem::path& folder) {
    return ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

// Fills the file system of `folder` up to its last byte.
inline void FillUp(const std::filesystem::path& folder) {
    std::ofstream filler(folder / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), std::streamsize(block.size()))) {
    }
}

}  // namespace vexil::test
