/*
 * Translates the setup's texts from the built-in table. The constructor keeps only the entries of
 * one language, keyed by context and source. Each lookup falls back to the source text itself.
 * UiText values are rendered by replacing %1..%9 with their rendered arguments, and lists of them
 * are joined with a separator.
 */
#include "SetupCatalogue.h"

#include <cstdlib>
#include <set>

#include "platform/Language.h"

namespace vexil {

SetupCatalogue::SetupCatalogue(const std::string& language) {
    if (language.empty()) return;
    // Scans the whole table. A later entry with the same context and source replaces an earlier
    // one.
    for (size_t i = 0; i < kSetupCatalogueSize; ++i)
        if (kSetupCatalogueTexts[i].language == language)
            texts_[{kSetupCatalogueTexts[i].context, kSetupCatalogueTexts[i].source}] =
                kSetupCatalogueTexts[i].translation;
}

SetupCatalogue SetupCatalogue::ForSession() {
    return SetupCatalogue(ChooseCatalogue(SessionLanguages(std::getenv), Languages()));
}

// A set, so each language is listed once and in sorted order.
std::vector<std::string> SetupCatalogue::Languages() {
    std::set<std::string> languages;
    for (size_t i = 0; i < kSetupCatalogueSize; ++i)
        languages.insert(kSetupCatalogueTexts[i].language);
    return {languages.begin(), languages.end()};
}

const char* SetupCatalogue::text(const char* context, const char* source) const {
    const auto found = texts_.find({context, source});
    // An untranslated text comes back as the caller's own `source` pointer.
    return found == texts_.end() ? source : found->second;
}

std::string SetupCatalogue::text(const char* context, const char* source,
                                 const std::vector<std::string>& args) const {
    std::vector<UiText> literals;
    for (const std::string& arg : args) literals.push_back(UiText::Literal(arg));
    UiText pattern(text(context, source));
    pattern.args = std::move(literals);
    return pattern.english();
}

std::string SetupCatalogue::text(const UiText& text) const {
    // A literal is shown as it stands, never translated.
    if (!text.source) return text.literal;
    // %1..%9 in one pass, so that an argument holding "%2" stays as it is.
    std::string result;
    for (const char* p = this->text("vexil", text.source); *p; ++p) {
        // Index 9 means "no placeholder"; reading p[1] stays in bounds because *p is not the
        // terminator. With "%1 of %2" and one argument "a", the result is "a of %2".
        const size_t index = p[0] == '%' && p[1] >= '1' && p[1] <= '9' ? size_t(p[1] - '1') : 9;
        if (index < text.args.size()) {
            result += this->text(text.args[index]);
            // Skips the digit that was just replaced.
            ++p;
        } else {
            result += *p;
        }
    }
    return result;
}

std::string SetupCatalogue::text(const std::vector<UiText>& texts,
                                 const std::string& separator) const {
    std::string joined;
    for (const UiText& part : texts) {
        // The check is on the text so far, so a first part that renders empty gets no separator
        // before the next.
        if (!joined.empty()) joined += separator;
        joined += text(part);
    }
    return joined;
}

}  // namespace vexil
