/*
 * Builds the saver's name, its setup file's name and its short 8.3-style name from typed text and
 * paths, by text rules only, without touching any file. Names are cut or counted by characters
 * through firstChars, which keeps each UTF-8 sequence whole.
 */
#include "build/SaverNames.h"

#include <algorithm>

#include "platform/Text.h"

namespace vexil {

namespace {

// The first `count` characters, never splitting a UTF-8 sequence.
std::string firstChars(std::string_view text, size_t count) {
    size_t end = 0;
    // Each round takes one lead byte and then its continuation bytes (10xxxxxx): with count 6 and
    // "Gärten", the 'ä' takes two bytes, so end reaches 7.
    for (size_t n = 0; end < text.size() && n < count; ++n) {
        ++end;
        while (end < text.size() && (uint8_t(text[end]) & 0xC0) == 0x80) ++end;
    }
    return std::string(text.substr(0, end));
}

bool forbidden(char c) {
    return std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos || uint8_t(c) < 0x20 ||
           c == 0x7F;
}

}  // namespace

std::string SetupFileName(std::string_view chosen) {
    std::string name(chosen);
    // The search covers the whole name and ignores case, so "a.RUN.old" is kept as it is.
    if (IFind(name, kSetupExtension) == std::string::npos) name += kSetupExtension;
    return name;
}

std::string FileBaseName(std::string_view path) {
    const std::string_view name = FileNameOf(path);
    const std::string_view extension = FileExtensionOf(name);
    if (extension.empty()) return std::string(name);
    return std::string(name.substr(0, name.find(extension)));
}

std::string SaverName(std::string_view typed, std::string_view setupFile,
                      const std::function<int(int)>& random) {
    std::string name(Trim(typed));
    if (name.empty()) name = FileBaseName(setupFile);
    std::erase_if(name, forbidden);
    // This check runs after the forbidden characters are removed, so "..:" also reads as empty.
    if (std::all_of(name.begin(), name.end(), [](char c) { return c == '.' || c == ' '; }))
        name.clear();
    if (ToLowerAscii(name) == "vexilsaver") name += std::to_string(random(100));
    return name;
}

std::string ShortSaverName(std::string_view fileName) {
    const std::string_view name = FileNameOf(fileName);
    const std::string_view extension = FileExtensionOf(name);
    std::string base(extension.empty() ? name : name.substr(0, name.find(extension)));
    if (base.find(' ') != std::string::npos) {
        std::erase(base, ' ');
        return firstChars(base, 6) + "~1" + std::string(extension);
    }
    // The bytes of the first eight characters equal the whole base only when the base has eight
    // characters or fewer, and then the name is kept whole.
    if (firstChars(base, 8).size() == base.size()) return std::string(name);
    return firstChars(base, 6) + "~1" + std::string(extension);
}

}  // namespace vexil
