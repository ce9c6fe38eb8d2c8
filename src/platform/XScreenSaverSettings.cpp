#include "platform/XScreenSaverSettings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "platform/AtomicFile.h"

namespace vexil {

namespace fs = std::filesystem;

namespace {

constexpr const char* kBlanks = " \t";

std::string trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// The file as physical lines, each with its line end, so that untouched lines are
// written back exactly as read.
struct Lines {
    std::vector<std::string> lines;

    static Lines of(std::string_view text) {
        Lines result;
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            end = end == std::string_view::npos ? text.size() : end + 1;
            result.lines.emplace_back(text.substr(start, end - start));
            start = end;
        }
        return result;
    }
    std::string text() const {
        std::string result;
        for (const auto& line : lines) result += line;
        return result;
    }
};

std::string withoutLineEnd(const std::string& line) {
    size_t end = line.size();
    while (end > 0 && (line[end - 1] == '\n' || line[end - 1] == '\r')) --end;
    return line.substr(0, end);
}

bool continues(const std::string& line) {
    const std::string content = withoutLineEnd(line);
    return !content.empty() && content.back() == '\\';
}

// A "key: value" record: its first physical line and one past its last (a line ending
// in a backslash continues on the next one), and where the value starts on the first.
struct Record {
    size_t first = 0, end = 0;
    size_t valueStart = 0;
};

// "key:" at the start of a line, after optional blanks and a "*" (resource files).
std::optional<size_t> valueStartOf(const std::string& line, const std::string& key) {
    size_t at = line.find_first_not_of(kBlanks);
    if (at == std::string::npos) return std::nullopt;
    if (line[at] == '*') ++at;
    if (line.compare(at, key.size(), key) != 0) return std::nullopt;
    at = line.find_first_not_of(kBlanks, at + key.size());
    if (at == std::string::npos || line[at] != ':') return std::nullopt;
    return at + 1;
}

std::optional<Record> findRecord(const Lines& file, const std::string& key) {
    for (size_t i = 0; i < file.lines.size(); ++i) {
        // Continuation lines never start a record.
        if (i > 0 && continues(file.lines[i - 1])) continue;
        if (auto start = valueStartOf(file.lines[i], key)) {
            Record record{i, i + 1, *start};
            while (record.end < file.lines.size() && continues(file.lines[record.end - 1]))
                ++record.end;
            return record;
        }
    }
    return std::nullopt;
}

// The value of a record with continuations joined (backslash and line end removed).
std::string joinedValue(const Lines& file, const Record& record) {
    std::string value;
    for (size_t i = record.first; i < record.end; ++i) {
        std::string content = withoutLineEnd(file.lines[i]);
        if (i == record.first) content.erase(0, record.valueStart);
        if (!content.empty() && content.back() == '\\') content.pop_back();
        value += content;
    }
    return value;
}

// A value with its escapes resolved: a backslash and "n" is an entry separator (a line
// break here),
// and a backslash before any other character stands for that character.
std::string unescaped(std::string_view value) {
    std::string text;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            text += value[i];
        } else if (i + 1 < value.size()) {
            ++i;
            text += value[i] == 'n' ? '\n' : value[i];
        }
    }
    return text;
}

// Backslashes doubled, so that the file reads back as `text`.
std::string escaped(std::string_view text) {
    std::string value;
    for (char c : text) {
        if (c == '\\') value += '\\';
        value += c;
    }
    return value;
}

// The entries of a programs value, escapes resolved, blank ones dropped.
std::vector<std::string> entriesOf(const std::string& value) {
    std::vector<std::string> entries;
    const std::string text = unescaped(value);
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string entry = trimmed(std::string_view(text).substr(start, end - start));
        if (!entry.empty()) entries.push_back(entry);
        start = end + 1;
    }
    return entries;
}

// Whether a programs value ends with an entry separator (blanks aside).
bool endsWithSeparator(const std::string& value) {
    const std::string text = trimmed(unescaped(value));
    return !text.empty() && text.back() == '\n';
}

XScreenSaverProgram parseEntry(std::string entry) {
    XScreenSaverProgram program;
    if (!entry.empty() && entry[0] == '-') {
        program.enabled = false;
        entry = trimmed(std::string_view(entry).substr(1));
    }
    // An optional visual name ("GL:", "mono:") before the label and command.
    size_t word = 0;
    while (word < entry.size() &&
           (std::isalnum(static_cast<unsigned char>(entry[word])) || entry[word] == '_'))
        ++word;
    if (word > 0 && word < entry.size() && entry[word] == ':')
        entry = trimmed(std::string_view(entry).substr(word + 1));
    if (!entry.empty() && entry[0] == '"') {
        const size_t close = entry.find('"', 1);
        if (close != std::string::npos) {
            program.label = entry.substr(1, close - 1);
            entry = trimmed(std::string_view(entry).substr(close + 1));
        }
    }
    program.command = entry;
    return program;
}

std::vector<XScreenSaverProgram> programsOf(const Lines& file) {
    std::vector<XScreenSaverProgram> programs;
    if (auto record = findRecord(file, "programs"))
        for (const auto& entry : entriesOf(joinedValue(file, *record)))
            programs.push_back(parseEntry(entry));
    return programs;
}

std::string valueOf(const Lines& file, const std::string& key) {
    auto record = findRecord(file, key);
    return record ? trimmed(joinedValue(file, *record)) : std::string();
}

void ensureFinalLineEnd(Lines& file) {
    if (!file.lines.empty() && file.lines.back().back() != '\n') file.lines.back() += '\n';
}

// Before lines are appended: a last line that continues (a value ending in "\") would
// swallow the next line into its value, so an empty line ends it first.
void endLastRecord(Lines& file) {
    ensureFinalLineEnd(file);
    if (!file.lines.empty() && continues(file.lines.back())) file.lines.push_back("\n");
}

// A value and its line end. A value that ends in a backslash (one put back as it was
// read) gets a blank after it, as it had in its file: else its line would continue into
// the next one and swallow it.
std::string valueLine(const std::string& value) {
    return value + (!value.empty() && value.back() == '\\' ? " \n" : "\n");
}

// Sets "key: value" in place (keeping the text up to the value), or appends it.
void setValue(Lines& file, const std::string& key, const std::string& value) {
    if (auto record = findRecord(file, key)) {
        const std::string& line = file.lines[record->first];
        // Keep the blanks before an old value; a key with none gets a tab.
        size_t keep = line.find_first_not_of(kBlanks, record->valueStart);
        if (keep >= withoutLineEnd(line).size() || line[keep] == '\\') keep = record->valueStart;
        std::string replaced = line.substr(0, keep);
        if (keep == record->valueStart) replaced += '\t';
        replaced += valueLine(value);
        file.lines.erase(file.lines.begin() + long(record->first),
                         file.lines.begin() + long(record->end));
        file.lines.insert(file.lines.begin() + long(record->first), replaced);
        return;
    }
    endLastRecord(file);
    file.lines.push_back(key + ":\t\t" + valueLine(value));
}

void removeKey(Lines& file, const std::string& key) {
    if (auto record = findRecord(file, key))
        file.lines.erase(file.lines.begin() + long(record->first),
                         file.lines.begin() + long(record->end));
}

bool blank(const std::string& line) {
    return trimmed(withoutLineEnd(line)).empty();
}

// The physical line an entry of our own form ends on: one line of the record, the
// entry text followed by its "\n" escape.
std::string entryLine(const std::string& entry, bool continued) {
    return "\t\t\t\t" + escaped(entry) + "\t\t\t    \\n" + (continued ? "\\" : "") + "\n";
}

// Appends `entry` to the programs record after its last line with content.
void appendEntry(Lines& file, const Record& record, const std::string& entry) {
    size_t last = record.end - 1;
    while (last > record.first && blank(file.lines[last])) --last;
    std::string content = withoutLineEnd(file.lines[last]);
    const bool continued = !content.empty() && content.back() == '\\';
    // The value so far must end with an entry separator before another entry follows.
    const std::string joined = joinedValue(file, {record.first, last + 1, record.valueStart});
    const std::string value = trimmed(joined);
    const bool needsSeparator = !value.empty() && !endsWithSeparator(value);
    if (continued) {
        // A backslash left open before the continuation (on this line or, through earlier
        // continuations, on one before) escapes what comes next: a blank takes it, so that
        // the separator stays one.
        size_t open = 0;
        while (open < joined.size() && joined[joined.size() - 1 - open] == '\\') ++open;
        if (needsSeparator) content.insert(content.size() - 1, open % 2 ? " \\n" : "\\n");
    } else {
        content += needsSeparator ? "\\n\\" : "\\";
    }
    // Keep the line's own end ("\r\n" stays), but it must break the line: a bare "\r"
    // at the end of the file does not, and our entry would join this line.
    const std::string& line = file.lines[last];
    std::string lineEnd = line.substr(withoutLineEnd(line).size());
    if (lineEnd.empty() || lineEnd.back() != '\n') lineEnd += '\n';
    file.lines[last] = content + lineEnd;
    file.lines.insert(file.lines.begin() + long(last) + 1, entryLine(entry, continued));
}

// Removes the physical line that holds an entry running `program` (an entry of one line,
// as this file and XScreenSaver write them); its index among the entries, or nothing when
// no such line is there.
std::optional<size_t> removeEntry(Lines& file, const std::string& program) {
    auto record = findRecord(file, "programs");
    if (!record) return std::nullopt;
    for (size_t i = record->first + 1; i < record->end; ++i) {
        const std::string before =
            trimmed(joinedValue(file, {record->first, i, record->valueStart}));
        if (!before.empty() && !endsWithSeparator(before)) continue;  // inside an entry
        std::string content = withoutLineEnd(file.lines[i]);
        if (!content.empty() && content.back() == '\\') content.pop_back();
        const auto entries = entriesOf(content);
        if (entries.size() != 1 || !endsWithSeparator(content) ||
            ShellCommandProgram(parseEntry(entries[0]).command) != program)
            continue;
        const bool wasContinued = continues(file.lines[i]);
        file.lines.erase(file.lines.begin() + long(i));
        // The line before now ends the record: it must not swallow the next line.
        if (!wasContinued && continues(file.lines[i - 1])) {
            std::string& previous = file.lines[i - 1];
            previous.erase(withoutLineEnd(previous).size() - 1, 1);
        }
        return entriesOf(before).size();
    }
    return std::nullopt;
}

std::string digest(std::string_view bytes) {
    uint64_t hash = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// An existing file the user made read-only is refused rather than replaced, although
// the atomic rename would succeed.
void writeOrThrow(const fs::path& path, const std::string& bytes) {
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists && ((st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0))
        throw std::runtime_error("The file " + path.string() + " is read-only.");
    if (!WriteFileAtomically(path, bytes))
        throw std::runtime_error("Cannot write the file " + path.string() + ".");
}

// A programs list for a file that has none: the stock one from the system defaults, so
// that adding ours does not hide the stock hacks.
Lines newFile(const fs::path& systemDefaults) {
    Lines file;
    file.lines.push_back("programs:\t\t\t\t\t\t\t\t      \\\n");
    if (auto defaults = ReadWholeFile(systemDefaults)) {
        Lines stock = Lines::of(*defaults);
        if (auto record = findRecord(stock, "programs"))
            for (const auto& entry : entriesOf(joinedValue(stock, *record)))
                file.lines.push_back(entryLine(entry, true));
    }
    file.lines.push_back("\n");
    return file;
}

}  // namespace

fs::path XScreenSaverFile() {
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : "/") / ".xscreensaver";
}

std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string ShellWord(const std::string& text) {
    const bool plain = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || std::strchr("/._+-,:@%~", c);
    });
    return plain && text[0] != '~' ? text : ShellQuoted(text);
}

namespace {

// The shell word that starts at or after `i`, with quotes and backslashes removed; `i`
// ends up just after it.
std::string shellWordAt(const std::string& command, size_t& i) {
    std::string word;
    i = command.find_first_not_of(" \t", i);
    for (; i != std::string::npos && i < command.size(); ++i) {
        const char c = command[i];
        if (c == ' ' || c == '\t') break;
        if (c == '\'') {
            const size_t close = command.find('\'', i + 1);
            if (close == std::string::npos) {
                word += command.substr(i + 1);
                i = command.size();
                return word;
            }
            word += command.substr(i + 1, close - i - 1);
            i = close;
        } else if (c == '"') {
            for (++i; i < command.size() && command[i] != '"'; ++i) {
                if (command[i] == '\\' && i + 1 < command.size() &&
                    std::string_view("\\\"$`").find(command[i + 1]) != std::string_view::npos)
                    ++i;
                word += command[i];
            }
        } else if (c == '\\' && i + 1 < command.size()) {
            word += command[++i];
        } else {
            word += c;
        }
    }
    if (i == std::string::npos) i = command.size();
    return word;
}

}  // namespace

std::string ShellCommandProgram(const std::string& command) {
    size_t at = 0;
    std::string word = shellWordAt(command, at);
    if (word == "env") word = shellWordAt(command, at);
    return word;
}

std::string XScreenSaverEntryFor(const std::string& label, const fs::path& program) {
    const std::string path = program.string();
    if (path.find_first_of("\n\r") != std::string::npos)
        throw std::invalid_argument("A screensaver path with a line break cannot be registered: " +
                                    path);
    std::string cleanLabel;
    for (char c : label) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"')
            cleanLabel += '\'';
        else if (c == '\\')
            continue;
        else
            cleanLabel += u < 0x20 || u == 0x7f ? ' ' : c;
    }
    cleanLabel = trimmed(cleanLabel);
    std::string entry = cleanLabel.empty() ? std::string() : "\"" + cleanLabel + "\"  ";
    // XScreenSaver's settings program looks for the command's first word on its own,
    // without the shell's quotes; a quoted path goes after "env" so that it finds a
    // program there.
    const std::string word = ShellWord(path);
    return entry + (word == path ? path : "env " + word) + " -root";
}

XScreenSaverRegistration RegisterXScreenSaverProgram(const fs::path& file, const std::string& label,
                                                     const fs::path& program,
                                                     const fs::path& systemDefaults) {
    const std::string entry = XScreenSaverEntryFor(label, program);
    XScreenSaverRegistration registration;
    const auto existing = ReadWholeFile(file);
    std::error_code missing;
    if (!existing && fs::exists(file, missing))
        throw std::runtime_error("Cannot read the file " + file.string() + ".");
    registration.createdFile = !existing;
    Lines lines = Lines::of(existing.value_or(std::string()));
    if (!findRecord(lines, "programs")) {
        endLastRecord(lines);
        for (auto& line : newFile(systemDefaults).lines) lines.lines.push_back(line);
    }
    registration.previousMode = valueOf(lines, "mode");
    registration.previousSelected = valueOf(lines, "selected");

    const auto programs = programsOf(lines);
    size_t index = programs.size();
    for (size_t i = 0; i < programs.size(); ++i) {
        if (ShellCommandProgram(programs[i].command) == program.string()) {
            index = i;
            break;
        }
    }
    if (index == programs.size()) {
        appendEntry(lines, *findRecord(lines, "programs"), entry);
        registration.entry = entry;
    }
    registration.mode = "one";
    registration.selected = std::to_string(index);
    setValue(lines, "mode", registration.mode);
    setValue(lines, "selected", registration.selected);

    const std::string text = lines.text();
    writeOrThrow(file, text);
    if (registration.createdFile) registration.createdDigest = digest(text);
    return registration;
}

void UnregisterXScreenSaverProgram(const fs::path& file,
                                   const XScreenSaverRegistration& registration) {
    const auto existing = ReadWholeFile(file);
    if (!existing) return;
    if (registration.createdFile && !registration.createdDigest.empty() &&
        digest(*existing) == registration.createdDigest) {
        std::error_code error;
        if (!fs::remove(file, error))
            throw std::runtime_error("Cannot remove the file " + file.string() + ".");
        return;
    }
    Lines lines = Lines::of(*existing);
    std::optional<size_t> removed;
    if (!registration.entry.empty())
        removed = removeEntry(lines, ShellCommandProgram(parseEntry(registration.entry).command));

    const auto restore = [&](const std::string& key, const std::string& written,
                             const std::string& previous) {
        if (written.empty() || valueOf(lines, key) != written) return false;
        if (previous.empty())
            removeKey(lines, key);
        else
            setValue(lines, key, previous);
        return true;
    };
    restore("mode", registration.mode, registration.previousMode);
    if (!restore("selected", registration.selected, registration.previousSelected) && removed) {
        // Another program selected since: keep naming it after the entry is gone.
        const std::string selected = valueOf(lines, "selected");
        char* end = nullptr;
        const long index = std::strtol(selected.c_str(), &end, 10);
        if (!selected.empty() && *end == '\0' && index > long(*removed))
            setValue(lines, "selected", std::to_string(index - 1));
    }
    const std::string text = lines.text();
    if (text != *existing) writeOrThrow(file, text);
}

std::vector<XScreenSaverProgram> ReadXScreenSaverPrograms(const fs::path& file) {
    return programsOf(Lines::of(ReadWholeFile(file).value_or(std::string())));
}

std::string ReadXScreenSaverValue(const fs::path& file, const std::string& key) {
    return valueOf(Lines::of(ReadWholeFile(file).value_or(std::string())), key);
}

}  // namespace vexil
