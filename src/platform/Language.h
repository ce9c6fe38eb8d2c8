#pragma once
// The session's language, read the way gettext reads it, and the choice of one of our
// catalogues for it. Qt-free: the Qt side (platform/qt/Translations) loads what this
// picks.

#include <functional>
#include <string>
#include <vector>

namespace vexil {

using EnvironmentLookup = std::function<const char*(const char* name)>;

// The languages the session asks for, most wanted first, each as "ll" or "ll_TT" (codeset
// and modifier dropped). LANGUAGE, a colon-separated list, comes first; then the first
// set of LC_ALL, LC_MESSAGES, LANG. A "C" or "POSIX" locale means English and turns
// LANGUAGE off, as in gettext.
std::vector<std::string> SessionLanguages(const EnvironmentLookup& getenv);

// The first of `languages` that one of `catalogues` ("de", "pt_BR", ...) serves: the same
// language and territory, else a catalogue of the language alone. English ("en", "C")
// is the source language: "" means no catalogue. Empty too when none fits.
std::string ChooseCatalogue(const std::vector<std::string>& languages,
                            const std::vector<std::string>& catalogues);

}  // namespace vexil
