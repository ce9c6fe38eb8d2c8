#include "IniFile.h"

#include <climits>
#include <list>
#include <unordered_map>
#include <unordered_set>

#include "AtomicFile.h"
#include "Text.h"

namespace vexil {

// The file is kept as written: a list of parts (the lines before the first section, then
// one part per "[section]" line), each a list of lines. Lists keep the iterators of the
// index valid while lines come and go. The index merges duplicate sections into one
// logical section and remembers the first occurrence of each key.
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

struct Line {
    std::string text;  // as in the file, without the line end
    std::string key;   // trimmed key name; empty for blanks, comments and lines without "="
};

struct Part {
    bool preamble = false;  // the lines before the first section header
    std::string header;     // the "[name]" line as in the file
    std::string name;
    std::list<Line> lines;

    static Part section(std::string header, std::string name) {
        Part part;
        part.header = std::move(header);
        part.name = std::move(name);
        return part;
    }
};

using PartIt = std::list<Part>::iterator;
using LineIt = std::list<Line>::iterator;

struct Logical {
    std::vector<PartIt> parts;  // in file order
    struct Key {
        PartIt part;
        LineIt first;  // the occurrence that reads and writes use
        size_t count = 0;
    };
    std::unordered_map<std::string, Key> keys;  // by lower-case name
};

// A key line has "=": a line without one is kept as it is but is no key, as the
// private-profile reader skips it when it lists or reads keys.
Line parseLine(std::string text) {
    Line line;
    std::string_view t = Trim(text);
    size_t eq = t.find('=');
    if (!t.empty() && t[0] != ';' && t[0] != '#' && eq != std::string_view::npos) {
        line.key = std::string(Trim(t.substr(0, eq)));
    }
    line.text = std::move(text);
    return line;
}

// The section name of a header line, or nothing. The name ends at the last "]", so a
// name that contains "]" reads back as written.
std::optional<std::string> headerName(std::string_view text) {
    std::string_view t = Trim(text);
    if (t.empty() || t[0] != '[') return std::nullopt;
    size_t close = t.rfind(']');
    if (close == std::string_view::npos) return std::nullopt;
    return std::string(Trim(t.substr(1, close - 1)));
}

// The value as the private-profile reader gives it: trimmed, and without one pair of
// matching single or double quotes around it.
std::string_view valueOf(const Line& line) {
    std::string_view value = Trim(std::string_view(line.text).substr(line.text.find('=') + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

std::string withoutLineBreaks(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '\r' || c == '\n') c = ' ';
    return out;
}

// The index key of a section or key name: compared without case, and written without line
// breaks, so that a name is found the way it was written.
std::string foldName(std::string_view name) {
    return ToLowerAscii(withoutLineBreaks(Trim(name)));
}

bool writableKey(std::string_view key) {
    return !key.empty() && key[0] != '[' && key[0] != ';' && key[0] != '#' &&
           key.find('=') == std::string_view::npos;
}

// An integer as the settings were always read: the whole value is a decimal number with
// an optional sign, or a hexadecimal number written "0x..." (at most 32 bits, wrapping into
// the signed range as colours are stored). Anything else, or a decimal number beyond the
// int32 range, is no integer.
std::optional<int32_t> wholeInteger(std::string_view text) {
    text = Trim(text);
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        return ParseHex32(text.substr(2));
    }
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i >= text.size()) return std::nullopt;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        if (value > int64_t(INT32_MAX) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > INT32_MAX) return std::nullopt;
    return int32_t(value);
}

}  // namespace

struct IniFile::Data {
    std::list<Part> parts;
    std::unordered_map<std::string, Logical> index;  // lower-case section name
    bool crlf = false;
    bool bom = false;

    void parse(std::string text);
    void indexLine(Logical& logical, PartIt part, LineIt line);
    std::string serialize() const;

    const Logical* find(std::string_view section) const;
    Logical* find(std::string_view section);
    Logical& findOrAdd(std::string_view section);
    const Line* findLine(std::string_view section, std::string_view key) const;
    LineIt insertKey(Logical& logical, std::string text, std::string key);
};

void IniFile::Data::parse(std::string text) {
    parts.clear();
    index.clear();
    bom = text.starts_with(kBom);
    if (bom) text.erase(0, kBom.size());
    if (!IsValidUtf8(text)) text = Windows1252ToUtf8(text);
    size_t firstEnd = text.find('\n');
    crlf = firstEnd != std::string::npos && firstEnd > 0 && text[firstEnd - 1] == '\r';

    parts.emplace_back().preamble = true;
    Logical* current = nullptr;
    for (size_t pos = 0; pos < text.size();) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        size_t cut = (end > pos && text[end - 1] == '\r') ? end - 1 : end;
        std::string lineText = text.substr(pos, cut - pos);
        pos = end + 1;

        if (auto name = headerName(lineText)) {
            PartIt part =
                parts.insert(parts.end(), Part::section(std::move(lineText), std::move(*name)));
            current = &index[foldName(part->name)];
            current->parts.push_back(part);
            continue;
        }
        Part& part = parts.back();
        LineIt line =
            part.lines.insert(part.lines.end(), part.preamble ? Line{std::move(lineText), ""}
                                                              : parseLine(std::move(lineText)));
        if (current) indexLine(*current, std::prev(parts.end()), line);
    }
}

void IniFile::Data::indexLine(Logical& logical, PartIt part, LineIt line) {
    if (line->key.empty()) return;
    // Built first: clang 14 cannot construct an aggregate from try_emplace's arguments.
    auto [it, added] = logical.keys.try_emplace(foldName(line->key), Logical::Key{part, line});
    ++it->second.count;
}

std::string IniFile::Data::serialize() const {
    std::string_view eol = crlf ? "\r\n" : "\n";
    std::string out(bom ? kBom : "");
    for (const Part& part : parts) {
        if (!part.preamble) out.append(part.header).append(eol);
        for (const Line& line : part.lines) out.append(line.text).append(eol);
    }
    return out;
}

const Logical* IniFile::Data::find(std::string_view section) const {
    auto it = index.find(foldName(section));
    return it == index.end() ? nullptr : &it->second;
}

Logical* IniFile::Data::find(std::string_view section) {
    auto it = index.find(foldName(section));
    return it == index.end() ? nullptr : &it->second;
}

Logical& IniFile::Data::findOrAdd(std::string_view section) {
    if (Logical* found = find(section)) return *found;
    std::string name = withoutLineBreaks(Trim(section));
    // A blank line before a new section when the file has text, as Windows writes it.
    Part& last = parts.back();
    bool hasText = !last.preamble || !last.lines.empty();
    if (hasText && (last.lines.empty() || !Trim(last.lines.back().text).empty()))
        last.lines.push_back(Line{});
    PartIt part = parts.insert(parts.end(), Part::section("[" + name + "]", name));
    Logical& logical = index[foldName(name)];
    logical.parts.push_back(part);
    return logical;
}

const Line* IniFile::Data::findLine(std::string_view section, std::string_view key) const {
    const Logical* logical = find(section);
    if (!logical) return nullptr;
    auto it = logical->keys.find(foldName(key));
    return it == logical->keys.end() ? nullptr : &*it->second.first;
}

// A new key goes after the last key of the section's first part, before any blank lines
// and comments that end the part.
LineIt IniFile::Data::insertKey(Logical& logical, std::string text, std::string key) {
    PartIt part = logical.parts.front();
    std::list<Line>& lines = part->lines;
    auto pos = lines.end();
    while (pos != lines.begin() && std::prev(pos)->key.empty()) --pos;
    LineIt line = lines.insert(pos, Line{std::move(text), std::move(key)});
    indexLine(logical, part, line);
    return line;
}

IniFile::IniFile(std::filesystem::path path) : path_(std::move(path)), data_(new Data) {
    reload();
}

IniFile::~IniFile() = default;

void IniFile::reload() {
    data_->parse(ReadWholeFile(path_).value_or(std::string()));
    modified_ = false;
}

std::optional<std::string> IniFile::readRaw(std::string_view section, std::string_view key) const {
    const Line* line = data_->findLine(section, key);
    if (!line) return std::nullopt;
    return std::string(valueOf(*line));
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
    return readRaw(section, key).value_or(std::string(defaultValue));
}

int32_t IniFile::readInteger(std::string_view section, std::string_view key,
                             int32_t defaultValue) const {
    const Line* line = data_->findLine(section, key);
    if (!line) return defaultValue;
    return wholeInteger(valueOf(*line)).value_or(defaultValue);
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool defaultValue) const {
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool IniFile::sectionExists(std::string_view section) const {
    return data_->find(section) != nullptr;
}

bool IniFile::valueExists(std::string_view section, std::string_view key) const {
    return data_->findLine(section, key) != nullptr;
}

std::vector<std::string> IniFile::sectionKeys(std::string_view section) const {
    std::vector<std::string> keys;
    const Logical* logical = data_->find(section);
    if (!logical) return keys;
    std::unordered_set<std::string> seen;
    for (PartIt part : logical->parts)
        for (const Line& line : part->lines)
            if (!line.key.empty() && seen.insert(foldName(line.key)).second)
                keys.push_back(line.key);
    return keys;
}

std::vector<std::string> IniFile::sections() const {
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    for (const Part& part : data_->parts)
        if (!part.preamble && seen.insert(foldName(part.name)).second) names.push_back(part.name);
    return names;
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    std::string name = withoutLineBreaks(Trim(key));
    if (!writableKey(name)) return;
    Logical& logical = data_->findOrAdd(section);
    auto found = logical.keys.find(foldName(name));
    if (found == logical.keys.end()) {
        data_->insertKey(logical, name + "=" + withoutLineBreaks(value), name);
        modified_ = true;
        return;
    }
    Line& line = *found->second.first;
    std::string text = line.key + "=" + withoutLineBreaks(value);
    if (text == line.text) return;
    line.text = std::move(text);
    modified_ = true;
}

void IniFile::writeInteger(std::string_view section, std::string_view key, int32_t value) {
    writeString(section, key, std::to_string(value));
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value) {
    writeString(section, key, value ? "1" : "0");
}

void IniFile::addSection(std::string_view section) {
    if (data_->find(section)) return;
    data_->findOrAdd(section);
    modified_ = true;
}

void IniFile::eraseSection(std::string_view section) {
    auto it = data_->index.find(foldName(section));
    if (it == data_->index.end()) return;
    for (PartIt part : it->second.parts) data_->parts.erase(part);
    data_->index.erase(it);
    modified_ = true;
}

// Every occurrence goes, so that a later duplicate cannot show through.
void IniFile::deleteKey(std::string_view section, std::string_view key) {
    Logical* logical = data_->find(section);
    if (!logical) return;
    auto found = logical->keys.find(foldName(key));
    if (found == logical->keys.end()) return;
    const Logical::Key& k = found->second;
    if (k.count == 1) {
        k.part->lines.erase(k.first);
    } else {
        for (PartIt part : logical->parts)
            part->lines.remove_if(
                [&](const Line& line) { return foldName(line.key) == found->first; });
    }
    logical->keys.erase(found);
    modified_ = true;
}

bool IniFile::flush() {
    if (!modified_) return true;
    if (!WriteFileAtomically(path_, data_->serialize())) return false;
    modified_ = false;
    return true;
}

}  // namespace vexil
