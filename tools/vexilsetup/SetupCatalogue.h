#pragma once
// The setup's texts in the user's language without Qt, for the terminal dialog: the
// finished translations of the setup's contexts, taken from our catalogues when the
// program is built (cmake/make-setup-catalogue.py), and the catalogue chosen for the
// session's language as the Qt programs choose theirs (platform/Language.h). Qt-free.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "platform/UiText.h"

namespace vexil {

struct CatalogueText {
    const char* language;  // "de", "pt_BR", ...
    const char* context;   // as Qt's: "vexil" for UiText, or a class's
    const char* source;
    const char* translation;
};
extern const CatalogueText kSetupCatalogueTexts[];
extern const size_t kSetupCatalogueSize;

class SetupCatalogue {
  public:
    // `language` as a catalogue's name; "" (English) translates nothing.
    explicit SetupCatalogue(const std::string& language = {});
    // The catalogue of this session's language.
    static SetupCatalogue ForSession();
    // The languages there are catalogues for.
    static std::vector<std::string> Languages();

    // The translation of `source` in `context`, or `source` itself.
    const char* text(const char* context, const char* source) const;
    // With %1, %2, ... replaced by `args`, in one pass.
    std::string text(const char* context, const char* source,
                     const std::vector<std::string>& args) const;
    std::string text(const UiText& text) const;
    std::string text(const std::vector<UiText>& texts, const std::string& separator = " ") const;

  private:
    std::map<std::pair<std::string, std::string>, const char*> texts_;
};

}  // namespace vexil
