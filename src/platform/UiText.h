#pragma once
// A text for the user from Qt-free code, kept translatable: the English source with %1,
// %2, ... for its arguments, which are texts themselves (translatable, or literal such as
// a file name). The Qt side translates it (platform/qt/Translations); english() is the
// text as written, for logs, stderr and tests.
//
// Sources are written QT_TRANSLATE_NOOP("vexil", "...") so that lupdate collects them in
// the one translation context "vexil" (the macro is Qt's, or this header's stand-in).

#include <string>
#include <vector>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace vexil {

struct UiText {
    const char* source = nullptr;  // null: `literal` is shown as it is
    std::string literal;
    std::vector<UiText> args;

    UiText() = default;
    // A translatable text; each argument is either a UiText or a literal string.
    template <typename... Args>
    explicit UiText(const char* englishSource, Args&&... arguments) : source(englishSource) {
        (args.push_back(argument(std::forward<Args>(arguments))), ...);
    }
    static UiText Literal(std::string text);

    std::string english() const;

  private:
    static UiText argument(UiText text) { return text; }
    static UiText argument(std::string text) { return Literal(std::move(text)); }
    static UiText argument(const char* text) { return Literal(text); }
};

// Texts shown one after the other, as sentences of one message (joined by `separator`).
std::string EnglishText(const std::vector<UiText>& texts, const std::string& separator = " ");

}  // namespace vexil
