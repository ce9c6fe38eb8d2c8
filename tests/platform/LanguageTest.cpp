// The catalogue chosen for the session's language, from its environment as gettext reads it.
#include <gtest/gtest.h>

#include <map>

#include "platform/Language.h"

namespace vexil {
namespace {

// The catalogues this build offers. A language that is not listed falls back to English, and
// ChooseCatalogue reports English as an empty string.
const std::vector<std::string> kCatalogues = {"de", "es", "fr", "ja", "pl", "pt_BR", "zh_CN"};

// One scenario: the variables of a made-up environment, where any name not in the map reads as
// unset, and the catalogue expected for them.
struct Case {
    const char* name;
    std::map<std::string, std::string> environment;
    std::string catalogue;  // "" for English
};

TEST(LanguageTest, ChoosesTheCatalogueOfTheSessionsLanguage) {
    const Case cases[] = {
        {"LANG alone", {{"LANG", "de_DE.UTF-8"}}, "de"},
        {"territory of a language-only catalogue", {{"LANG", "fr_CA.UTF-8"}}, "fr"},
        {"modifier dropped", {{"LANG", "de_AT.UTF-8@euro"}}, "de"},
        {"Brazilian Portuguese", {{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
        {"Portuguese of Portugal has no catalogue", {{"LANG", "pt_PT.UTF-8"}}, ""},
        {"Simplified Chinese", {{"LANG", "zh_CN.UTF-8"}}, "zh_CN"},
        {"Traditional Chinese is not Simplified", {{"LANG", "zh_TW.UTF-8"}}, ""},
        {"LC_ALL over LC_MESSAGES over LANG",
         {{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "pl_PL.UTF-8"}, {"LANG", "de_DE.UTF-8"}},
         "ja"},
        {"LC_MESSAGES over LANG", {{"LC_MESSAGES", "pl_PL.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "pl"},
        {"an empty LC_ALL is unset", {{"LC_ALL", ""}, {"LANG", "es_ES.UTF-8"}}, "es"},
        {"LANGUAGE first", {{"LANGUAGE", "fr:de"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
        {"LANGUAGE skips what has no catalogue",
         {{"LANGUAGE", "nl:eo:pt_BR"}, {"LANG", "nl_NL.UTF-8"}},
         "pt_BR"},
        {"English early in LANGUAGE wins", {{"LANGUAGE", "en_GB:de"}, {"LANG", "de_DE.UTF-8"}}, ""},
        {"LANGUAGE ignored in the C locale", {{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}}, ""},
        {"LANGUAGE ignored with no locale", {{"LANGUAGE", "de"}}, ""},
        {"POSIX", {{"LC_ALL", "POSIX"}, {"LANG", "de_DE.UTF-8"}}, ""},
        {"unknown language", {{"LANG", "xx_YY.UTF-8"}}, ""},
        {"nothing set", {}, ""},
    };
    for (const Case& c : cases) {
        // Stands in for getenv over the case's map and gives nullptr for a name that is absent.
        // SessionLanguages therefore sees only this case's variables and never the real process
        // environment.
        const auto lookup = [&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        // The case name goes into the failure message so that a mismatch names its scenario. For
        // example, LANGUAGE "nl:eo:pt_BR" passes over nl and eo, which have no catalogue, and
        // yields pt_BR.
        EXPECT_EQ(ChooseCatalogue(SessionLanguages(lookup), kCatalogues), c.catalogue) << c.name;
    }
}

}  // namespace
}  // namespace vexil
