#pragma once
// IniFile: the private-profile file format the settings and list code is written against.
//
// Semantics (kept exactly, since stored settings files and the list order depend on them):
//  - Section and key names compare case-insensitively (ASCII); the first occurrence wins
//    for reads, and later duplicate sections are merged into the first for enumeration.
//  - File order is kept for sections and keys; `sectionKeys` returns keys in file order.
//  - A line inside a section without "=" is no key: it is neither listed nor read, and
//    is kept in the file as it is.
//  - Keys and values are trimmed of surrounding blanks; a value enclosed in a matching
//    pair of double or single quotes reads without them ("val" and 'val' read val).
//    Lines starting with ';' or '#' are comments. Lines the parser does not understand
//    are kept as they are. Writes store values as given, without adding quotes.
//  - Writes change the in-memory copy only: a written key is updated in place (every
//    other line untouched), a new key goes after the section's last key, a new section
//    at the end of the file. `flush` writes the whole file atomically (temporary file in
//    the same folder, then rename), so a failure never leaves a truncated file.
//  - Text is UTF-8. A file that is not valid UTF-8 is read as Windows-1252 and written
//    back as UTF-8.
//  - A missing or unreadable file reads as empty; the first successful flush creates it.
//  - A write whose section or key could not be read back is not made: an empty key, or a
//    key containing "=" or starting with "[", ";" or "#". Line breaks inside a section
//    name, key or value are written as blanks so that a value can never add lines.
//  - Line ends are kept as the file had them (CR LF or LF); a new file gets LF. A UTF-8
//    byte order mark is kept.
//
// Not thread-safe: one thread (the main thread) owns an IniFile.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexil {

class IniFile {
  public:
    explicit IniFile(std::filesystem::path path);
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Reads the file again, dropping unflushed changes.
    void reload();

    // The value text, or nothing when the section or the key is missing.
    std::optional<std::string> readRaw(std::string_view section, std::string_view key) const;
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    // The value as an integer when it is wholly one: decimal with an optional sign (within
    // the int32 range) or hexadecimal "0x..." (up to 32 bits, wrapping to negative values).
    // Anything else ("12abc", "", "1.5") gives the default.
    int32_t readInteger(std::string_view section, std::string_view key, int32_t defaultValue) const;
    // Any non-zero integer is true; a value that is no integer gives the default.
    bool readBool(std::string_view section, std::string_view key, bool defaultValue) const;

    bool sectionExists(std::string_view section) const;
    // True when the key is there (as listed by sectionKeys), whatever its value.
    bool valueExists(std::string_view section, std::string_view key) const;
    // Key names of a section in file order (duplicate keys listed once, first spelling).
    std::vector<std::string> sectionKeys(std::string_view section) const;
    // Section names in file order (duplicates listed once).
    std::vector<std::string> sections() const;

    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, int32_t value);
    void writeBool(std::string_view section, std::string_view key, bool value);
    // Makes sure the section exists (an empty "[section]" line when new).
    void addSection(std::string_view section);
    void eraseSection(std::string_view section);
    void deleteKey(std::string_view section, std::string_view key);

    // Writes the whole file atomically when it changed since the last load or flush.
    // Returns false when the file could not be written; the old file is then untouched.
    bool flush();
    bool modified() const { return modified_; }

  private:
    struct Data;
    std::filesystem::path path_;
    std::unique_ptr<Data> data_;
    bool modified_ = false;
};

}  // namespace vexil
