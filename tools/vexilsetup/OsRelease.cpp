/*
 * Reads the key=value text of an os-release file and works out which package manager the system
 * uses. ParseOsRelease keeps only ID, ID_LIKE and PRETTY_NAME, unquoting each value the way a
 * shell would. ReadOsRelease tries etc/os-release first, then usr/lib/os-release, under `root`,
 * and returns an empty OsRelease when neither can be read. PackageManagerOf looks at the system's
 * own ID first, then at each ID_LIKE entry in order.
 */
#include "OsRelease.h"

#include <algorithm>
#include <sstream>

#include "platform/AtomicFile.h"

namespace vexil {

namespace {

// A value as the shell would read it: quotes removed, escapes in double quotes resolved.
std::string unquoted(std::string_view value) {
    // Single-quoted text is taken as it stands, backslashes included: 'a\b' gives a\b.
    if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'')
        return std::string(value.substr(1, value.size() - 2));
    // A value of fewer than two characters, or one without matching double quotes at both ends, is
    // returned unchanged.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::string(value);
    std::string text;
    value = value.substr(1, value.size() - 2);
    for (size_t i = 0; i < value.size(); ++i) {
        // A backslash is dropped and the character after it is kept, so "a\"b" gives a"b. A
        // backslash just before the closing quote is kept.
        if (value[i] == '\\' && i + 1 < value.size()) ++i;
        text += value[i];
    }
    return text;
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> result;
    for (std::string word; in >> word;) result.push_back(word);
    return result;
}

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    // `first` was found, so find_last_not_of cannot return npos here.
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

PackageManager managerOfId(const std::string& id) {
    static const std::pair<const char*, PackageManager> kFamilies[] = {
        {"debian", PackageManager::Apt},    {"ubuntu", PackageManager::Apt},
        {"linuxmint", PackageManager::Apt}, {"fedora", PackageManager::Dnf},
        {"rhel", PackageManager::Dnf},      {"centos", PackageManager::Dnf},
        {"suse", PackageManager::Zypper},   {"opensuse", PackageManager::Zypper},
        {"arch", PackageManager::Pacman},
    };
    for (const auto& [family, manager] : kFamilies)
        if (id == family) return manager;
    // "opensuse-tumbleweed", "opensuse-leap", "sles", "sled": all SUSE.
    if (id.rfind("opensuse", 0) == 0 || id.rfind("sle", 0) == 0) return PackageManager::Zypper;
    return PackageManager::Unknown;
}

}  // namespace

OsRelease ParseOsRelease(std::string_view text) {
    OsRelease os;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        // When the last line has no newline, `end` is npos, the whole rest is that line, and the
        // loop ends.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const size_t equals = line.find('=');
        if (line.empty() || line.front() == '#' || equals == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, equals);
        const std::string value = unquoted(line.substr(equals + 1));
        // A key that appears twice keeps its last value.
        if (key == "ID") os.id = value;
        if (key == "ID_LIKE") os.idLike = words(value);
        if (key == "PRETTY_NAME") os.prettyName = value;
    }
    return os;
}

OsRelease ReadOsRelease(const std::filesystem::path& root) {
    for (const char* file : {"etc/os-release", "usr/lib/os-release"})
        if (const auto text = ReadWholeFile(root / file)) return ParseOsRelease(*text);
    return {};
}

PackageManager PackageManagerOf(const OsRelease& os) {
    // For example, ID=mydistro with ID_LIKE="ubuntu debian" gives Apt through "ubuntu".
    if (const PackageManager own = managerOfId(os.id); own != PackageManager::Unknown) return own;
    for (const std::string& like : os.idLike)
        if (const PackageManager manager = managerOfId(like); manager != PackageManager::Unknown)
            return manager;
    return PackageManager::Unknown;
}

}  // namespace vexil
