#pragma once
// Registry: the two hives the system uses (HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE), each a
// file "<root>/registry/HKCU.ini" / "HKLM.ini" under Folders::root(). A key is a section
// named by its path (backslashes, no leading backslash, case-insensitive: "Software\Quendrel\X"
// and "\software\quendrel\x" are one key); a value is an entry of that section, the
// unnamed default value being "@". Values keep their type ("sz:" or "dword:" prefix), so an
// integer read of a string value fails like on Windows: `@=sz:"/opt/My Saver"`,
// `ScreenSaveUsePassword=dword:00000001` (eight hex digits, as in .reg files). Creating a
// key creates its parents; a string value cannot hold a line break (the write fails).
//
// Every write is flushed at once (atomically), so another process sees it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vexil {

class IniFile;

enum class RegistryRoot { CurrentUser, LocalMachine };

class RegistryKey {
  public:
    ~RegistryKey();
    // Name "" is the key's default (unnamed) value.
    std::optional<std::string> readString(std::string_view name) const;
    std::optional<int32_t> readInteger(std::string_view name) const;
    bool valueExists(std::string_view name) const;
    bool writeString(std::string_view name, std::string_view value);
    bool writeInteger(std::string_view name, int32_t value);
    bool deleteValue(std::string_view name);

  private:
    friend class Registry;
    RegistryKey(std::shared_ptr<IniFile> hive, std::string section, bool readOnly);
    bool store(std::string_view name, const std::string& text);
    std::shared_ptr<IniFile> hive_;
    std::string section_;
    bool readOnly_;
};

class Registry {
  public:
    // Opens an existing key, or nothing when it does not exist.
    static std::unique_ptr<RegistryKey> openKey(RegistryRoot root, std::string_view keyPath,
                                                bool readOnly = true);
    // Opens the key, creating it (and writing the hive) when it does not exist.
    static std::unique_ptr<RegistryKey> createKey(RegistryRoot root, std::string_view keyPath);
    static bool keyExists(RegistryRoot root, std::string_view keyPath);
    // Deletes the key and its sub-keys.
    static bool deleteKey(RegistryRoot root, std::string_view keyPath);
};

}  // namespace vexil
