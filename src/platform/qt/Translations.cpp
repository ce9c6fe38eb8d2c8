#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <cstdlib>

#include "BundledQt.h"
#include "platform/Language.h"

namespace vexil {

namespace {

constexpr const char* kCatalogueFolder = ":/i18n";
constexpr const char* kCataloguePrefix = "vexil_";

std::vector<std::string> embeddedCatalogues() {
    std::vector<std::string> names;
    const QStringList files =
        QDir(kCatalogueFolder).entryList({QString(kCataloguePrefix) + "*.qm"}, QDir::Files);
    for (const QString& file : files)
        names.push_back(file.mid(int(strlen(kCataloguePrefix))).chopped(3).toStdString());
    return names;
}

// The translators of the last InstallTranslations, which the next one replaces (gone with
// their application object when that ended first).
std::vector<QPointer<QTranslator>>& installed() {
    static std::vector<QPointer<QTranslator>> translators;
    return translators;
}

void install(const QString& file, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder)) {
        QCoreApplication::installTranslator(translator);
        installed().push_back(translator);
    } else {
        delete translator;
    }
}

}  // namespace

QString InstallTranslations() {
    for (const QPointer<QTranslator>& translator : installed())
        delete translator.data();  // uninstalls it too
    installed().clear();
    const QString chosen = QString::fromStdString(
        ChooseCatalogue(SessionLanguages(std::getenv), embeddedCatalogues()));
    if (chosen.isEmpty()) return {};
    install(kCataloguePrefix + chosen, kCatalogueFolder);
    // Qt's catalogues are named like ours ("qtbase_pt_BR"); a system without them keeps
    // the standard dialogs' buttons in English.
    const QString bundled = BundledQtFolder("translations");
    install("qtbase_" + chosen,
            bundled.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : bundled);
    return chosen;
}

QString Translated(const UiText& text) {
    if (!text.source) return QString::fromStdString(text.literal);
    // %1..%9 in one pass, so that an argument holding "%2" stays as it is.
    const QString pattern = QCoreApplication::translate("vexil", text.source);
    QString result;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const qsizetype index = i + 1 < pattern.size() ? pattern[i + 1].digitValue() - 1 : -1;
        if (pattern[i] == '%' && index >= 0 && size_t(index) < text.args.size()) {
            result += Translated(text.args[size_t(index)]);
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

QString Translated(const std::vector<UiText>& texts, const QString& separator) {
    QStringList parts;
    for (const UiText& text : texts) parts << Translated(text);
    return parts.join(separator);
}

}  // namespace vexil
