/*
 * Renders UiTexts as English: a literal as it is, else the source with each %1..%9 replaced by its
 * argument's English, recursively; EnglishText joins several with a separator.
 */
#include "UiText.h"

namespace vexil {

UiText UiText::Literal(std::string text) {
    UiText literal;
    literal.literal = std::move(text);
    return literal;
}

std::string UiText::english() const {
    if (!source) return literal;
    // %1..%9 in one pass, so that an argument holding "%2" stays as it is.
    std::string text;
    for (const char* p = source; *p; ++p) {
        // A placeholder beyond the arguments, such as %3 with two of them, is copied as written.
        if (p[0] == '%' && p[1] >= '1' && p[1] <= '9' && size_t(p[1] - '1') < args.size()) {
            text += args[size_t(p[1] - '1')].english();
            ++p;
        } else {
            text += *p;
        }
    }
    return text;
}

std::string EnglishText(const std::vector<UiText>& texts, const std::string& separator) {
    std::string text;
    for (const UiText& part : texts) {
        if (!text.empty()) text += separator;
        text += part.english();
    }
    return text;
}

}  // namespace vexil
