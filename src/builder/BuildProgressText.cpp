/*
 * Turns the installer compiler's English progress lines into the page's language. Each line is
 * tried against a fixed table of anchored patterns in order. The first form that matches is looked
 * up in the "vexil::BuildPage" translation context, and its captured parts are filled in as they
 * came. A line that no form matches is returned unchanged.
 */
#include "BuildProgressText.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace vexil {

namespace {

// The context matches the one in the QT_TRANSLATE_NOOP markers below, so each marked form is found
// in the page's translations.
QString translated(const char* text) {
    return QCoreApplication::translate("vexil::BuildPage", text);
}

}  // namespace

QString TranslatedProgressLine(const std::string& line) {
    const QString text = QString::fromStdString(line);
    // The compiler's forms, each with the part it fills in.
    static const struct {
        const char* pattern;
        const char* translated;
    } kForms[] = {
        {"^Compiling (.+)$", QT_TRANSLATE_NOOP("vexil::BuildPage", "Compiling %1")},
        {"^Reading file: (.+)$", QT_TRANSLATE_NOOP("vexil::BuildPage", "Reading file: %1")},
        {"^Compressing 1 file, (.+)$",
         QT_TRANSLATE_NOOP("vexil::BuildPage", "Compressing 1 file, %1")},
        {"^Compressing (\\d+) files, (.+)$",
         QT_TRANSLATE_NOOP("vexil::BuildPage", "Compressing %1 files, %2")},
        {"^Writing setup program: (.+)$",
         QT_TRANSLATE_NOOP("vexil::BuildPage", "Writing setup program: %1")},
        {"^Setup program written: (.+)$",
         QT_TRANSLATE_NOOP("vexil::BuildPage", "Setup program written: %1")},
        {"^Error: (.+)$", QT_TRANSLATE_NOOP("vexil::BuildPage", "Error: %1")},
    };
    for (const auto& form : kForms) {
        const QRegularExpressionMatch match =
            QRegularExpression(QString::fromLatin1(form.pattern)).match(text);
        if (!match.hasMatch()) continue;
        QString shown = translated(form.translated);
        // Captures fill the markers in order. For example, "Compressing 12 files, 3 MB" gives %1 =
        // "12" and %2 = "3 MB".
        for (int i = 1; i <= match.lastCapturedIndex(); ++i) shown = shown.arg(match.captured(i));
        return shown;
    }
    // A line of no known form, such as a reason given for a failure, is shown as the compiler
    // wrote it.
    return text;
}

QString TranslatedLeftOutLine(const std::string& item) {
    return translated(QT_TRANSLATE_NOOP("vexil::BuildPage", "Left out, not found: %1"))
        .arg(QString::fromStdString(item));
}

}  // namespace vexil
