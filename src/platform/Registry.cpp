#include "Registry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>

#include "Folders.h"
#include "IniFile.h"
#include "Text.h"

namespace vexil {

namespace {

constexpr std::string_view kString = "sz:";
constexpr std::string_view kDword = "dword:";

std::filesystem::path hivePath(RegistryRoot root) {
    return Folders::registry() / (root == RegistryRoot::CurrentUser ? "HKCU.ini" : "HKLM.ini");
}

bool hasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// "\Software\\Quendrel\" -> "Software\Quendrel"; nothing for an empty path or one that
// cannot be a section name.
std::optional<std::string> normalizedKey(std::string_view path) {
    if (hasLineBreak(path)) return std::nullopt;
    std::string out;
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t end = std::min(path.find('\\', pos), path.size());
        std::string_view part = Trim(path.substr(pos, end - pos));
        if (!part.empty()) {
            if (!out.empty()) out += '\\';
            out += part;
        }
        pos = end + 1;
    }
    if (out.empty()) return std::nullopt;
    return out;
}

// The entry name of a value; nothing for a name the hive file cannot hold.
std::optional<std::string> entryName(std::string_view name) {
    if (name.empty()) return std::string("@");
    bool storable = Trim(name) == name && !hasLineBreak(name) &&
                    name.find('=') == std::string_view::npos && name[0] != '[' && name[0] != ';' &&
                    name[0] != '#';
    if (!storable) return std::nullopt;
    return std::string(name);
}

// Held while a hive is read, changed and written, so that two processes writing at once
// never lose each other's values. Released with the object (or the process).
class HiveLock {
  public:
    explicit HiveLock(const std::filesystem::path& hive) {
        std::filesystem::path lockPath = hive;
        lockPath += ".lock";
        fd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd_ >= 0)
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~HiveLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    HiveLock(const HiveLock&) = delete;
    HiveLock& operator=(const HiveLock&) = delete;

  private:
    int fd_ = -1;
};

// The stored text of a value as the hive is now on disk, with the writes of other processes.
std::optional<std::string> currentValue(IniFile& hive, const std::string& section,
                                        std::string_view name) {
    auto entry = entryName(name);
    if (!entry) return std::nullopt;
    hive.reload();
    return hive.readRaw(section, *entry);
}

}  // namespace

RegistryKey::RegistryKey(std::shared_ptr<IniFile> hive, std::string section, bool readOnly)
    : hive_(std::move(hive)), section_(std::move(section)), readOnly_(readOnly) {}

RegistryKey::~RegistryKey() = default;

std::optional<std::string> RegistryKey::readString(std::string_view name) const {
    auto raw = currentValue(*hive_, section_, name);
    if (!raw || !raw->starts_with(kString)) return std::nullopt;
    std::string_view text = std::string_view(*raw).substr(kString.size());
    // Written quoted, so that blanks at either end survive the trimming of values.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = text.substr(1, text.size() - 2);
    return std::string(text);
}

std::optional<int32_t> RegistryKey::readInteger(std::string_view name) const {
    auto raw = currentValue(*hive_, section_, name);
    if (!raw || !raw->starts_with(kDword)) return std::nullopt;
    return ParseHex32(std::string_view(*raw).substr(kDword.size()));
}

bool RegistryKey::valueExists(std::string_view name) const {
    return currentValue(*hive_, section_, name).has_value();
}

bool RegistryKey::writeString(std::string_view name, std::string_view value) {
    if (hasLineBreak(value)) return false;
    return store(name, std::string(kString) + "\"" + std::string(value) + "\"");
}

bool RegistryKey::writeInteger(std::string_view name, int32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%08" PRIx32, uint32_t(value));
    return store(name, std::string(kDword) + text);
}

bool RegistryKey::deleteValue(std::string_view name) {
    auto entry = entryName(name);
    if (readOnly_ || !entry) return false;
    HiveLock lock(hive_->path());
    hive_->reload();
    if (!hive_->valueExists(section_, *entry)) return false;
    hive_->deleteKey(section_, *entry);
    return hive_->flush();
}

// A key deleted meanwhile (by this or another process) takes no more values, as on Windows.
bool RegistryKey::store(std::string_view name, const std::string& text) {
    auto entry = entryName(name);
    if (readOnly_ || !entry) return false;
    HiveLock lock(hive_->path());
    hive_->reload();
    if (!hive_->sectionExists(section_)) return false;
    hive_->writeString(section_, *entry, text);
    return hive_->flush();
}

std::unique_ptr<RegistryKey> Registry::openKey(RegistryRoot root, std::string_view keyPath,
                                               bool readOnly) {
    auto section = normalizedKey(keyPath);
    if (!section) return nullptr;
    auto hive = std::make_shared<IniFile>(hivePath(root));
    if (!hive->sectionExists(*section)) return nullptr;
    return std::unique_ptr<RegistryKey>(new RegistryKey(hive, *section, readOnly));
}

// The parent keys are created too, so that each of them opens, as on Windows.
std::unique_ptr<RegistryKey> Registry::createKey(RegistryRoot root, std::string_view keyPath) {
    auto section = normalizedKey(keyPath);
    if (!section) return nullptr;
    auto hive = std::make_shared<IniFile>(hivePath(root));
    HiveLock lock(hive->path());
    hive->reload();
    for (size_t end = 0; end != std::string::npos;) {
        end = section->find('\\', end + 1);
        hive->addSection(std::string_view(*section).substr(0, end));
    }
    if (!hive->flush()) return nullptr;
    return std::unique_ptr<RegistryKey>(new RegistryKey(hive, *section, false));
}

bool Registry::keyExists(RegistryRoot root, std::string_view keyPath) {
    auto section = normalizedKey(keyPath);
    return section && IniFile(hivePath(root)).sectionExists(*section);
}

bool Registry::deleteKey(RegistryRoot root, std::string_view keyPath) {
    auto section = normalizedKey(keyPath);
    if (!section) return false;
    std::filesystem::path path = hivePath(root);
    HiveLock lock(path);
    IniFile hive(path);
    if (!hive.sectionExists(*section)) return false;
    std::string subKeyPrefix = *section + "\\";
    for (const std::string& name : hive.sections())
        if (IEquals(name, *section) || IStartsWith(name, subKeyPrefix)) hive.eraseSection(name);
    return hive.flush();
}

}  // namespace vexil
