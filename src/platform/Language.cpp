/*
 * Turns the locale environment variables into an ordered list of wanted languages, then picks the
 * first catalogue that serves one of them. An empty name comes back when English comes first or
 * nothing fits.
 */
#include "Language.h"

#include <algorithm>

#include "Text.h"

namespace vexil {

namespace {

// "de_DE.UTF-8@euro" -> "de_DE".
std::string localeName(std::string_view locale) {
    // When neither "." nor "@" is present, find gives npos and substr keeps the whole string.
    const size_t end = locale.find_first_of(".@");
    return std::string(locale.substr(0, end));
}

bool isEnglishLocale(const std::string& name) {
    return name.empty() || name == "C" || name == "POSIX";
}

}  // namespace

std::vector<std::string> SessionLanguages(const EnvironmentLookup& getenv) {
    std::string locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getenv(variable);
        if (value && *value) {
            locale = localeName(value);
            break;
        }
    }
    // Checked before LANGUAGE is read, so LANG=C with LANGUAGE=de gives only "C".
    if (isEnglishLocale(locale)) return {"C"};
    std::vector<std::string> languages;
    if (const char* list = getenv("LANGUAGE"))
        for (std::string_view entry : SplitText(list, ':'))
            if (!entry.empty()) languages.push_back(localeName(entry));
    languages.push_back(locale);
    return languages;
}

std::string ChooseCatalogue(const std::vector<std::string>& languages,
                            const std::vector<std::string>& catalogues) {
    const auto has = [&](const std::string& name) {
        return std::find(catalogues.begin(), catalogues.end(), name) != catalogues.end();
    };
    for (const std::string& language : languages) {
        const std::string alone = language.substr(0, language.find('_'));
        // English anywhere stops the search. For the list de_AT, en, fr, only de_AT or de can be
        // chosen; a fr catalogue is never reached.
        if (isEnglishLocale(language) || alone == "en") return {};
        if (has(language)) return language;
        if (has(alone)) return alone;
    }
    return {};
}

}  // namespace vexil
