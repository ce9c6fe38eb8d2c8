#pragma once
// The installer script that the build writes and the compiler reads: [Setup] directives
// ("Name=Value") and entry lines of the sections [Files], [Registry], [INI], [Run] and
// [Icons] ("Field: value; Field: value"). A value is either bare (up to the next ";") or
// quoted, with "" standing for a quote inside it. Names of sections, directives and
// fields compare without letter case. Lines starting with ";" are comments.
//
// Every line is read or refused: a line the compiler does not understand is an error that
// names its line number, never skipped.
//
// Qt-free.

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/UiText.h"

namespace vexil {

// A refused line: what() is its English ("Line 7: ..."), text() the same for the user.
// The compiler's own diagnostics are English only (a message string).
class ScriptError : public std::runtime_error {
  public:
    ScriptError(int line, const std::string& message)
        : ScriptError(line, UiText::Literal(message)) {}
    ScriptError(int line, UiText reason)
        : ScriptError(line,
                      UiText(QT_TRANSLATE_NOOP("vexil", "Line %1: %2"), std::to_string(line),
                             std::move(reason)),
                      0) {}
    int line() const { return line_; }
    const UiText& text() const { return text_; }

  private:
    ScriptError(int line, UiText text, int)
        : std::runtime_error(text.english()), line_(line), text_(std::move(text)) {}

    int line_;
    UiText text_;
};

// One entry line: its fields by lower-case name, values with quotes undone; flags split.
struct ScriptEntry {
    int line = 0;
    std::map<std::string, std::string> fields;
    std::vector<std::string> flags;

    const std::string& field(const std::string& lowerName) const;  // empty when absent
    bool has(const std::string& lowerName) const { return fields.count(lowerName) != 0; }
    bool flag(std::string_view name) const;
};

struct InstallScript {
    std::map<std::string, std::string> setup;  // directives by lower-case name
    std::vector<ScriptEntry> files, registry, ini, run, icons;

    // A [Setup] directive; `fallback` when absent.
    std::string directive(const std::string& lowerName, const std::string& fallback = {}) const;
    bool yes(const std::string& lowerName) const;  // "yes" / "true" / "1"
};

// A UTF-8 byte-order mark at the start of the text (editors on Windows write one) is
// not part of the first line.
InstallScript ParseInstallScript(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);

// Replaces the script's constants ("{app}", "{sys}", ...) by `constants` (names without
// braces, lower case); "{{" stands for "{". An unknown or unclosed constant is an error.
std::string ExpandConstants(std::string_view value,
                            const std::map<std::string, std::string>& constants, int line);

}  // namespace vexil
