#pragma once
// A pseudo-language for finding texts that escaped translation and texts their widgets cut.
//
// PseudoTranslator answers every lookup, in every context (Qt's own included), with the
// source text marked and about 40% longer: "Settings" becomes "[Šéţţîñĝš~~~]". Accelerator
// marks, placeholders (%1, %L2, %n), HTML tags and entities stay as they are, so the texts
// still work where the program fills them in.
//
// TextInspector looks at what a window shows: every visible text must carry the mark, and
// every label, button, check box, radio button, tab and group box title must fit its
// widget. User data is not translated, so a text passes when, without its marked parts,
// without web addresses and without the strings the test declares as its data (file
// names, the product's name), no letter is left. What the user edits (line edits, spin boxes, text
// editors) is not looked at.

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <string>
#include <vector>

class QWidget;
class QAction;

namespace vexil::test {

class PseudoTranslator : public QTranslator {
  public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }
};

// The pseudo form of an English source text.
QString Pseudo(const QString& source);

class TextInspector {
  public:
    explicit TextInspector(QStringList userData) : userData_(std::move(userData)) {}

    // Looks at every visible widget of `window` (and its menus); `where` names the state
    // (kind, page, tab) in the failures.
    void inspect(QWidget* window, const QString& where);
    // The window's smallest size must fit its screen.
    void checkFitsScreen(QWidget* window, const QString& where);

    const std::vector<std::string>& failures() const { return failures_; }
    std::string report() const;

  private:
    void checkMarked(const QWidget* widget, const QString& what, const QString& text);
    void checkFits(const QWidget* widget, const QString& text, int needWidth, int needHeight,
                   int haveWidth, int haveHeight);
    void inspectWidget(QWidget* widget);
    void inspectMenu(const QList<QAction*>& actions, const QString& path);
    void fail(const QWidget* widget, const QString& problem, const QString& text);

    QStringList userData_;
    QString where_;
    std::vector<std::string> failures_;
};

}  // namespace vexil::test
