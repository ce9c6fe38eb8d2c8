/*
 * Builds the text of freedesktop desktop files and writes them under the user's folders.
 * DesktopLauncherText quotes each Exec word with DesktopExecWord and then passes every value
 * through stringValue, so Exec text is escaped twice: Exec quoting first, string-value escaping
 * last. WriteDesktopLauncher cleans the file name, writes the entry atomically through
 * writeOrThrow and then makes it executable. MenuFolderFor derives an id, paths and a category
 * from a group name without touching disk. WriteMenuFolder writes the .directory and .menu files
 * for those paths, and a launcher joins the submenu by carrying that category.
 */
#include "platform/DesktopEntry.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "platform/AtomicFile.h"
#include "platform/Folders.h"

namespace vexil {

namespace fs = std::filesystem;

namespace {

// A string value of a desktop file: one line, backslashes and control characters
// written as the format's escapes, surrounding blanks dropped (readers trim them).
std::string stringValue(std::string_view text) {
    std::string value;
    for (char c : text) {
        switch (c) {
            case '\\':
                value += "\\\\";
                break;
            case '\n':
                value += "\\n";
                break;
            case '\t':
                value += "\\t";
                break;
            case '\r':
                value += "\\r";
                break;
            default:
                // Tab, newline and carriage return have escapes above; any other byte below 0x20
                // becomes a blank so the value stays on one line, while DEL and bytes from 0x80 up
                // pass through unchanged.
                value += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
        }
    }
    return value;
}

// A one-line name: line breaks and other control characters become blanks.
std::string oneLine(std::string_view text) {
    std::string line;
    for (char c : text) line += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? ' ' : c;
    // Only blanks are trimmed, after control characters have become blanks; a name made only of
    // blanks or control characters gives an empty string.
    const size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

std::string xmlEscaped(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&apos;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

uint32_t fnv1a(std::string_view text) {
    uint32_t hash = 2166136261u;
    // 32-bit FNV-1a: each byte is xored in, then the hash is multiplied, wrapping modulo 2^32.
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

void writeOrThrow(const fs::path& path, const std::string& text) {
    std::error_code error;
    // A failure to create the folder is ignored here; it shows up as the write failing just below.
    fs::create_directories(path.parent_path(), error);
    if (!WriteFileAtomically(path, text))
        throw std::runtime_error("Cannot write the file " + path.string() + ".");
}

std::string safeFileBase(const std::string& fileBase) {
    std::string base;
    for (char c : fileBase)
        base += c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '_' : c;
    // Leading dots are dropped so the launcher is neither hidden nor named "." or "..": "..x"
    // becomes "x", and "..." becomes empty and so "launcher".
    base.erase(0, base.find_first_not_of('.'));
    // Leave room for ".desktop" and the atomic writer's temporary name in a 255-byte name.
    constexpr size_t kMaxBytes = 180;
    if (base.size() > kMaxBytes) {
        size_t cut = kMaxBytes;
        // base[cut] is the first byte to be dropped; while it is a UTF-8 continuation byte
        // (10xxxxxx) the cut moves back, so no character is split and at most 180 bytes remain.
        while (cut > 0 && (static_cast<unsigned char>(base[cut]) & 0xC0) == 0x80)
            --cut;  // whole UTF-8 characters
        base.resize(cut);
    }
    return base.empty() ? "launcher" : base;
}

}  // namespace

std::string DesktopExecWord(const std::string& word) {
    constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
    // A control character becomes a blank in the string value, which must not split the word.
    const bool control = std::any_of(word.begin(), word.end(),
                                     [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    // Empty words are quoted so that they still count as an argument; My Saver becomes "My Saver"
    // with the quotes, while saver.scr stays bare.
    const bool quote =
        word.empty() || control || word.find_first_of(kReserved) != std::string::npos;
    std::string result = quote ? "\"" : "";
    for (char c : word) {
        // '%' is doubled inside or outside quotes, since a single one would start a field code.
        // Example: a\b is quoted for its backslash and becomes "a\\b", which stringValue later
        // writes as "a\\\\b".
        if (c == '%')
            result += "%%";
        else if (quote && (c == '"' || c == '`' || c == '$' || c == '\\'))
            result += std::string("\\") + c;
        else
            result += c;
    }
    return quote ? result + "\"" : result;
}

std::string DesktopLauncherText(const DesktopLauncher& launcher) {
    std::string exec = DesktopExecWord(launcher.program.string());
    for (const auto& argument : launcher.arguments) {
        exec += ' ';
        exec += DesktopExecWord(argument);
    }
    std::string text = "[Desktop Entry]\nType=Application\nVersion=1.0\n";
    text += "Name=" + stringValue(oneLine(launcher.name)) + "\n";
    if (!launcher.comment.empty())
        text += "Comment=" + stringValue(oneLine(launcher.comment)) + "\n";
    text += "Exec=" + stringValue(exec) + "\n";
    if (!launcher.icon.empty()) text += "Icon=" + stringValue(launcher.icon.string()) + "\n";
    text += "Terminal=false\n";
    if (!launcher.category.empty())
        text += "Categories=" + stringValue(oneLine(launcher.category)) + ";\n";
    return text;
}

fs::path WriteDesktopLauncher(const fs::path& folder, const std::string& fileBase,
                              const DesktopLauncher& launcher) {
    const fs::path path = folder / (safeFileBase(fileBase) + ".desktop");
    writeOrThrow(path, DesktopLauncherText(launcher));
    std::error_code error;
    // The mode is set after the atomic write and replaces whatever mode the writer gave; if
    // setting it fails, the written file stays and the error is thrown.
    fs::permissions(path, fs::perms(0755), fs::perm_options::replace, error);
    if (error)
        throw std::runtime_error("Cannot make " + path.string() +
                                 " executable: " + error.message());
    return path;
}

MenuFolder MenuFolderFor(const std::string& groupName) {
    std::string id;
    for (char c : groupName)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')
            id += c;
    // The readable part is capped at 40 characters; the hash, taken over the whole original name,
    // keeps apart names that strip or truncate to the same text.
    if (id.size() > 40) id.resize(40);
    char hash[9];
    std::snprintf(hash, sizeof hash, "%08x", fnv1a(groupName));
    // Example: "My Saver" keeps MySaver and gives vexil-MySaver-<8 hex digits>; a name with no
    // kept characters gives vexil-<8 hex digits>. The 9-byte buffer holds the 8 digits and the
    // NUL.
    id = "vexil-" + (id.empty() ? std::string() : id + "-") + hash;

    const fs::path data = Folders::dataHome();
    const fs::path config = Folders::configHome();
    MenuFolder folder;
    folder.entriesFolder = data / "applications" / id;
    folder.directoryFile = data / "desktop-directories" / (id + ".directory");
    folder.menuFile = config / "menus" / "applications-merged" / (id + ".menu");
    // substr(6) drops the "vexil-" prefix, giving X-Vexil-MySaver-<hash> in the example above.
    folder.category = "X-Vexil-" + id.substr(6);
    return folder;
}

std::vector<fs::path> WriteMenuFolder(const MenuFolder& folder, const std::string& groupName) {
    const std::string name = oneLine(groupName);
    // The .directory file is written first; if the .menu write then throws, it is left in place.
    writeOrThrow(folder.directoryFile,
                 "[Desktop Entry]\nType=Directory\nVersion=1.0\nName=" + stringValue(name) + "\n");
    // The menu's name is an identifier: no "/" (it separates menu paths).
    std::string menuName = name;
    for (char& c : menuName)
        if (c == '/') c = '-';
    // The Directory element gives only the bare file name of the .directory file, and Include
    // selects launchers by the category from MenuFolderFor; the menu name, that file name and the
    // category are XML-escaped.
    const std::string menu =
        "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
        " \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n"
        "<Menu>\n"
        "  <Name>Applications</Name>\n"
        "  <Menu>\n"
        "    <Name>" +
        xmlEscaped(menuName) +
        "</Name>\n"
        "    <Directory>" +
        xmlEscaped(folder.directoryFile.filename().string()) +
        "</Directory>\n"
        "    <Include>\n"
        "      <Category>" +
        xmlEscaped(folder.category) +
        "</Category>\n"
        "    </Include>\n"
        "  </Menu>\n"
        "</Menu>\n";
    writeOrThrow(folder.menuFile, menu);
    return {folder.directoryFile, folder.menuFile};
}

}  // namespace vexil
