// The terminal dialog's catalogue: the Qt-free texts translated with their arguments (which
// may be translatable themselves), chosen for the session's language as the Qt programs
// choose theirs, English where no translation is.
#include <gtest/gtest.h>

#include "tools/vexilsetup/SetupCatalogue.h"

namespace vexil {
namespace {

TEST(SetupCatalogueTest, TextsAndTheirArgumentsAreTranslated) {
    const UiText text(QT_TRANSLATE_NOOP("vexil", "%1 on %2"),
                      UiText(QT_TRANSLATE_NOOP("vexil", "Cannot write %1"), "%2 a.txt"), "X11");
    EXPECT_EQ(SetupCatalogue("de").text(text), "%2 a.txt kann nicht geschrieben werden unter X11");
    EXPECT_EQ(SetupCatalogue().text(text), text.english());
    EXPECT_EQ(SetupCatalogue("de").text(
                  "SetupMain", "%1 was successfully removed from your computer.", {"My Saver"}),
              "My Saver wurde erfolgreich von Ihrem Computer entfernt.");
    EXPECT_STREQ(SetupCatalogue("de").text("vexil", "No such text"), "No such text");
}

TEST(SetupCatalogueTest, EveryShippedLanguageIsThere) {
    EXPECT_EQ(SetupCatalogue::Languages(),
              (std::vector<std::string>{"de", "es", "fr", "ja", "pl", "pt_BR", "zh_CN"}));
    for (const std::string& language : SetupCatalogue::Languages())
        EXPECT_STRNE(SetupCatalogue(language).text("vexil::SetupWizard", "License Agreement"),
                     "License Agreement")
            << language;
}

}  // namespace
}  // namespace vexil
