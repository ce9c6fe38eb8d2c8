#include "UiText.h"

namespace vexil {

UiText UiText::Literal(std::string text) {
    UiText literal;
    literal.literal = std::move(text);
    return literal;
}

std::string UiText::english() const {
    return translated({});
}

std::string UiText::translated(const Lookup& lookup) const {
    if (!source) return literal;
    const char* pattern = lookup ? lookup(source) : nullptr;
    // %1..%9 in one pass, so that an argument holding "%2" stays as it is.
    std::string text;
    for (const char* p = pattern ? pattern : source; *p; ++p) {
        if (p[0] == '%' && p[1] >= '1' && p[1] <= '9' && size_t(p[1] - '1') < args.size()) {
            text += args[size_t(p[1] - '1')].translated(lookup);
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
