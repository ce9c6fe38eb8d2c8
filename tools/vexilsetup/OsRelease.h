#pragma once
// OsRelease: which Linux distribution this is, from /etc/os-release (ID and ID_LIKE), so
// that the setup can name packages the way that distribution's package manager does.
// Qt-free.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vexil {

struct OsRelease {
    std::string id;                   // "debian", "fedora", "opensuse-tumbleweed", ...
    std::vector<std::string> idLike;  // the distributions it derives from, closest first
    std::string prettyName;           // for messages; may be empty
};

// The fields of an os-release file: KEY=value lines, the value bare or in single or
// double quotes (with backslash escapes inside double quotes); comments and lines of any
// other form are skipped.
OsRelease ParseOsRelease(std::string_view text);

// This machine's: /etc/os-release, or /usr/lib/os-release where that is missing; empty
// fields when neither can be read. `root` moves both (tests).
OsRelease ReadOsRelease(const std::filesystem::path& root = "/");

enum class PackageManager { Apt, Dnf, Zypper, Pacman, Unknown };

// The package manager of the distribution or of the nearest one it derives from.
PackageManager PackageManagerOf(const OsRelease& os);

}  // namespace vexil
