#pragma once
// Our catalogues (embedded in each program under :/i18n) and Qt's own, chosen from the
// session's language at start-up, with English as the fallback.

#include <QString>
#include <vector>

#include "platform/UiText.h"

namespace vexil {

// Installs on the running application the catalogue for the session's language and Qt's
// catalogue of the same language (its standard dialogs' buttons), in place of those an
// earlier call installed. Call after the application object is made. Returns the
// catalogue's name ("de", "pt_BR"), "" for English.
QString InstallTranslations();

// A Qt-free text in the installed language.
QString Translated(const UiText& text);
QString Translated(const std::vector<UiText>& texts, const QString& separator = " ");

}  // namespace vexil
