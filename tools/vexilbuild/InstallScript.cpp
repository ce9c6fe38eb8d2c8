/*
 * Parses installer script text line by line into an InstallScript. A [Setup] line becomes a
 * directive in `setup`; a line of another known section becomes a ScriptEntry appended to that
 * section's list; any line that fits neither throws ScriptError carrying its 1-based line number.
 * The current section is the only state carried from one line to the next, so a content line
 * before any header is refused. Directives and entry fields both read their values through
 * readValue, so they follow the same quoting rules. ExpandConstants is separate: a caller runs it
 * on one value once it knows the constants.
 */
#include "tools/vexilbuild/InstallScript.h"

#include <algorithm>
#include <set>

namespace vexil {

namespace {

// Each byte goes through unsigned char, so std::tolower never gets a negative value for bytes
// above 0x7F.
std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// A trailing carriage return is stripped along with blanks, so a script saved with CRLF line ends
// reads the same as one with LF.
std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// What each section's entries may carry; anything else is refused.
const std::map<std::string, std::set<std::string>>& knownFields() {
    // Keys are lower case because every lookup uses a lower()ed name; the map is built once, on
    // the first call.
    static const std::map<std::string, std::set<std::string>> fields = {
        {"files", {"source", "destdir", "destname", "flags"}},
        {"registry", {"root", "subkey", "valuetype", "valuename", "valuedata", "flags"}},
        {"ini", {"filename", "section", "key", "string", "flags"}},
        {"run", {"filename", "parameters", "description", "flags"}},
        {"icons", {"name", "filename", "iconfilename", "parameters", "flags"}},
    };
    return fields;
}

const std::set<std::string>& knownDirectives() {
    // ParseInstallScript refuses any [Setup] name not in this set; the entries are lower case to
    // match the lower-cased name.
    static const std::set<std::string> names = {
        "appname",
        "appvername",
        "defaultdirname",
        "defaultgroupname",
        "outputdir",
        "outputbasefilename",
        "licensefile",
        "disableappenddir",
        "disabledirpage",
        "disablefinishedpage",
        "disableprogramgrouppage",
        "disablereadymemo",
        "disablereadypage",
        "disablestartupprompt",
    };
    return names;
}

// A value at the start of `rest`: quoted ("" inside for a quote) or bare up to ";".
// `rest` is left after the value.
std::string readValue(std::string_view& rest, int line) {
    rest = trim(rest);
    // A bare value is everything up to the next ';' or the end, trimmed, and `rest` keeps the ';'
    // for the caller. E.g. after "Source:", " a b ; DestDir: x" gives "a b" and leaves "; DestDir:
    // x".
    if (rest.empty() || rest.front() != '"') {
        const size_t end = rest.find(';');
        std::string value(trim(rest.substr(0, end)));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
        return value;
    }
    std::string value;
    // i starts just after the opening quote. A doubled quote adds one quote and skips its partner;
    // a single quote ends the value. E.g. "say ""hi""" gives say "hi".
    size_t i = 1;
    for (;; ++i) {
        if (i >= rest.size())
            throw ScriptError(line,
                              UiText(QT_TRANSLATE_NOOP("vexil", "a quoted value is not closed")));
        if (rest[i] == '"') {
            if (i + 1 < rest.size() && rest[i + 1] == '"') {
                value += '"';
                ++i;
                continue;
            }
            break;
        }
        value += rest[i];
    }
    // Only blanks or a ';' may follow the closing quote, so "a" b is refused instead of losing b.
    rest = trim(rest.substr(i + 1));
    if (!rest.empty() && rest.front() != ';')
        throw ScriptError(line, UiText(QT_TRANSLATE_NOOP("vexil", "text after a quoted value")));
    return value;
}

ScriptEntry readEntry(std::string_view text, const std::string& section, int line) {
    ScriptEntry entry;
    entry.line = line;
    // at() cannot throw here: ParseInstallScript calls readEntry only for sections already found
    // in knownFields.
    const std::set<std::string>& allowed = knownFields().at(section);
    std::string_view rest = text;
    // Reads "Field: value" pairs until only blanks remain. A ';' at the front is a separator and
    // is skipped, so "Source: a;;" is accepted.
    while (!trim(rest).empty()) {
        rest = trim(rest);
        if (rest.front() == ';') {
            rest.remove_prefix(1);
            continue;
        }
        const size_t colon = rest.find(':');
        if (colon == std::string_view::npos)
            throw ScriptError(
                line,
                UiText(QT_TRANSLATE_NOOP("vexil", "expected \"Field: value\" in [%1]"), section));
        // The name is lower-cased before both checks, so "Source" and "SOURCE" are one field, and
        // giving both is refused as a duplicate.
        const std::string name = lower(trim(rest.substr(0, colon)));
        if (!allowed.count(name))
            throw ScriptError(
                line,
                UiText(QT_TRANSLATE_NOOP("vexil", "unknown field \"%1\" in [%2]"), name, section));
        if (entry.fields.count(name))
            throw ScriptError(line,
                              UiText(QT_TRANSLATE_NOOP("vexil", "field \"%1\" given twice"), name));
        rest.remove_prefix(colon + 1);
        entry.fields[name] = readValue(rest, line);
    }
    // An absent Flags field is the empty string, so the loop does nothing. Otherwise flags are
    // split at single spaces and lower-cased, and end > pos drops the empty pieces that runs of
    // spaces leave. E.g. "IgnoreVersion  Foo" gives "ignoreversion" and "foo".
    const std::string& flags = entry.field("flags");
    for (size_t pos = 0; pos < flags.size();) {
        const size_t end = std::min(flags.find(' ', pos), flags.size());
        if (end > pos) entry.flags.push_back(lower(flags.substr(pos, end - pos)));
        pos = end + 1;
    }
    return entry;
}

}  // namespace

const std::string& ScriptEntry::field(const std::string& lowerName) const {
    // An absent field returns a reference to a function-local empty string, so the reference stays
    // valid and nothing is copied.
    static const std::string none;
    const auto it = fields.find(lowerName);
    return it == fields.end() ? none : it->second;
}

bool ScriptEntry::flag(std::string_view name) const {
    // The asked name is lower-cased to match the stored flags, so flag("IgnoreVersion") finds
    // "ignoreversion".
    return std::find(flags.begin(), flags.end(), lower(name)) != flags.end();
}

std::string InstallScript::directive(const std::string& lowerName,
                                     const std::string& fallback) const {
    const auto it = setup.find(lowerName);
    return it == setup.end() ? fallback : it->second;
}

bool InstallScript::yes(const std::string& lowerName) const {
    const std::string value = lower(directive(lowerName));
    // Comparison happens after lower(), so "YES" and "True" count as yes; any other value, or an
    // absent directive, counts as no.
    return value == "yes" || value == "true" || value == "1";
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    // Only the UTF-8 mark, and only at the very start, is removed; text without it is returned
    // unchanged.
    if (text.starts_with(kMark)) text.remove_prefix(kMark.size());
    return text;
}

InstallScript ParseInstallScript(std::string_view text) {
    text = WithoutByteOrderMark(text);
    InstallScript script;
    std::string section;
    int line = 0;
    for (size_t pos = 0; pos <= text.size();) {
        const size_t end = std::min(text.find('\n', pos), text.size());
        const std::string_view raw = trim(text.substr(pos, end - pos));
        ++line;
        pos = end + 1;
        // Blank and comment lines still advance `line`, so error numbers match the lines in an
        // editor.
        if (raw.empty() || raw.front() == ';') {
            if (end == text.size()) break;
            continue;
        }
        if (raw.front() == '[') {
            // raw is already trimmed, so "[Files]  " is accepted. The name is lower-cased, so
            // [FILES] selects the same section, while the error quotes it as written.
            if (raw.back() != ']')
                throw ScriptError(
                    line, UiText(QT_TRANSLATE_NOOP("vexil", "a section header is not closed")));
            section = lower(raw.substr(1, raw.size() - 2));
            if (section != "setup" && !knownFields().count(section))
                throw ScriptError(line, UiText(QT_TRANSLATE_NOOP("vexil", "unknown section [%1]"),
                                               std::string(raw.substr(1, raw.size() - 2))));
        } else if (section.empty()) {
            throw ScriptError(line,
                              UiText(QT_TRANSLATE_NOOP("vexil", "text before the first section")));
        } else if (section == "setup") {
            // The split is at the first '=', so a value may itself contain '='.
            const size_t equals = raw.find('=');
            if (equals == std::string_view::npos)
                throw ScriptError(
                    line, UiText(QT_TRANSLATE_NOOP("vexil", "expected \"Name=Value\" in [Setup]")));
            const std::string name = lower(trim(raw.substr(0, equals)));
            if (!knownDirectives().count(name))
                throw ScriptError(
                    line, UiText(QT_TRANSLATE_NOOP("vexil", "unknown directive \"%1\""), name));
            std::string_view rest = raw.substr(equals + 1);
            std::string value = readValue(rest, line);
            // A bare value stops at ';' and leaves it in `rest`, so "AppName=a;b" is refused here
            // rather than cut to "a".
            if (!trim(rest).empty())
                throw ScriptError(line, UiText(QT_TRANSLATE_NOOP("vexil", "text after the value")));
            // A directive given twice keeps its last value.
            script.setup[name] = std::move(value);
        } else {
            // These names are exactly the keys of knownFields, so each entry goes into exactly one
            // list.
            ScriptEntry entry = readEntry(raw, section, line);
            if (section == "files") script.files.push_back(std::move(entry));
            if (section == "registry") script.registry.push_back(std::move(entry));
            if (section == "ini") script.ini.push_back(std::move(entry));
            if (section == "run") script.run.push_back(std::move(entry));
            if (section == "icons") script.icons.push_back(std::move(entry));
        }
        if (end == text.size()) break;
    }
    return script;
}

std::string ExpandConstants(std::string_view value,
                            const std::map<std::string, std::string>& constants, int line) {
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '{') {
            out += value[i];
            continue;
        }
        // "{{" gives one '{' and skips both braces; a '}' on its own is copied unchanged.
        if (i + 1 < value.size() && value[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        const size_t close = value.find('}', i);
        if (close == std::string_view::npos)
            throw ScriptError(line, UiText(QT_TRANSLATE_NOOP("vexil", "a constant is not closed")));
        // The name runs to the first '}' and is lower-cased, so "{App}/bin" with {"app": "/opt/x"}
        // gives "/opt/x/bin".
        const std::string name = lower(value.substr(i + 1, close - i - 1));
        const auto it = constants.find(name);
        if (it == constants.end())
            throw ScriptError(line,
                              UiText(QT_TRANSLATE_NOOP("vexil", "unknown constant {%1}"), name));
        out += it->second;
        i = close;
    }
    return out;
}

}  // namespace vexil
