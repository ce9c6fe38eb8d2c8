/*
 * Makes pseudo-translations and checks that windows show them whole. Pseudo swaps ASCII letters
 * for characters from two fixed tables, keeps placeholders, tags and entities as they are, and
 * wraps the result in brackets with tilde padding that makes it longer. PseudoTranslator applies
 * this to every text the application asks for. TextInspector walks a window's menus and visible
 * widgets. Any letter left outside a marked part, user data or a web address counts as
 * untranslated text, and text that needs more room than its widget gives counts as cut. inspect or
 * checkFitsScreen sets the location label that fail puts on each failure, and report joins the
 * failures.
 */
#include "PseudoLanguage.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace vexil::test {

namespace {

// Each table holds one replacement per letter, indexed by the letter's offset from 'A' or 'a'.
const QString kUpper = QString::fromUtf8("ÀƁĆĐÉƑĜĤÎĴĶĹṀÑÖṔǪŔŠŢÛṼŴẊÝŽ");
const QString kLower = QString::fromUtf8("àƀćđéƒĝĥîĵķĺɱñöṕǫŕšţûṽŵẋýž");

// The length of the placeholder, tag or entity at `i`, 0 when none starts there.
qsizetype keptRun(const QString& s, qsizetype i) {
    // Alternatives: a numbered placeholder with optional L, the plural %n, a tag opening with a
    // letter, '/' or '!', and named or numeric entities. With the anchored match, "%L1 files" at 0
    // gives 3, while at 1 it gives 0.
    static const QRegularExpression kept(R"(%L?\d+|%n|<[/!a-zA-Z][^<>]*>|&[a-zA-Z]+;|&#\d+;)");
    const QRegularExpressionMatch match = kept.match(s, i, QRegularExpression::NormalMatch,
                                                     QRegularExpression::AnchorAtOffsetMatchOption);
    return match.hasMatch() ? match.capturedLength() : 0;
}

// A marked part of a shown text: one translated text, user data filled in or not.
// (Its source may hold brackets of its own.)
const QRegularExpression kMarked(R"(\[.*?~\])", QRegularExpression::DotMatchesEverythingOption);
// Web addresses, which stay as they are in every language.
const QRegularExpression kAddress(R"([a-z]+://\S*)");
// Markup of rich texts.
const QRegularExpression kMarkup(R"(<[^<>]*>|&[a-zA-Z]+;|&#\d+;)");

// Calls a widget's protected initStyleOption through a member pointer named by a subclass.
struct ButtonOption : QPushButton {
    // initStyleOption is protected, but naming it through a subclass yields a pointer to a
    // QPushButton member that can be called on any button. These subclasses are never constructed.
    static QStyleOptionButton of(const QPushButton* b) {
        QStyleOptionButton o;
        (b->*(&ButtonOption::initStyleOption))(&o);
        return o;
    }
};
struct CheckOption : QCheckBox {
    static QStyleOptionButton of(const QCheckBox* b) {
        QStyleOptionButton o;
        (b->*(&CheckOption::initStyleOption))(&o);
        return o;
    }
};
struct RadioOption : QRadioButton {
    static QStyleOptionButton of(const QRadioButton* b) {
        QStyleOptionButton o;
        (b->*(&RadioOption::initStyleOption))(&o);
        return o;
    }
};
struct TabOption : QTabBar {
    static QStyleOptionTab of(const QTabBar* bar, int tab) {
        QStyleOptionTab o;
        (bar->*(&TabOption::initStyleOption))(&o, tab);
        return o;
    }
};
struct GroupOption : QGroupBox {
    static QStyleOptionGroupBox of(const QGroupBox* box) {
        QStyleOptionGroupBox o;
        (box->*(&GroupOption::initStyleOption))(&o);
        return o;
    }
};

QString describe(const QWidget* widget) {
    // Uses the widget's own object name if it has one. Otherwise it uses the nearest ancestor with
    // a name that is not one of Qt's internal "qt_" names, and otherwise only the class name.
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty()) return name + " '" + widget->objectName() + "'";
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
        if (!up->objectName().isEmpty() && !up->objectName().startsWith("qt_"))
            return name + " in '" + up->objectName() + "'";
    return name;
}

// The size a text needs, one line per line break; `&` shown or taken as accelerator.
QSize textSize(const QFontMetrics& metrics, const QString& text, bool mnemonic = true) {
    // With the mnemonic flag an '&' is consumed as an accelerator marker and "&&" shows one '&';
    // without it every '&' is measured.
    return metrics.size(mnemonic ? Qt::TextShowMnemonic : 0, text);
}

int iconRoom(const QAbstractButton* button) {
    // Adds a 4-pixel gap beside the icon; a button without an icon needs no extra room.
    return button->icon().isNull() ? 0 : button->iconSize().width() + 4;
}

}  // namespace

QString Pseudo(const QString& source) {
    QString out;
    qsizetype shown = 0;
    for (qsizetype i = 0; i < source.size();) {
        // Kept runs are copied unchanged and do not count toward `shown`, so placeholders and
        // markup add no padding.
        if (const qsizetype run = keptRun(source, i)) {
            out += source.mid(i, run);
            i += run;
            continue;
        }
        const QChar c = source[i++];
        if (c >= 'a' && c <= 'z') {
            out += kLower[c.unicode() - 'a'];
        } else if (c >= 'A' && c <= 'Z') {
            out += kUpper[c.unicode() - 'A'];
        } else {
            // Digits, punctuation and non-ASCII characters pass through but still count as shown.
            out += c;
        }
        ++shown;
    }
    // Pads by about 40 % of the shown characters, less 2, but never below one tilde. "Open" gives
    // round(1.6) − 2 = 0, so 1 tilde; 20 characters give 8 − 2 = 6.
    const qsizetype padding = std::max<qsizetype>(1, std::lround(shown * 0.4) - 2);
    // Every result ends in "~]", which is what kMarked looks for.
    return "[" + out + QString(padding, '~') + "]";
}

QString PseudoTranslator::translate(const char*, const char* sourceText, const char*, int) const {
    // An empty or null source stays empty instead of becoming a bracketed string of tildes.
    if (!sourceText || !*sourceText) return {};
    return Pseudo(QString::fromUtf8(sourceText));
}

void TextInspector::fail(const QWidget* widget, const QString& problem, const QString& text) {
    const QString what = describe(widget) + ": " + problem + ": \"" + text + "\"";
    // The comparison ignores the location prefix, so a problem seen again in a later state is
    // reported once, under its first location.
    for (const std::string& seen : failures_)
        if (seen.ends_with(what.toStdString())) return;  // once, at its first state
    failures_.push_back((where_ + ": " + what).toStdString());
}

void TextInspector::checkMarked(const QWidget* widget, const QString& what, const QString& text) {
    QString rest = text;
    // Markup goes first, so entity letters and tag names are not taken for text and tags between
    // marked parts do not spoil the match.
    rest.remove(kMarkup);
    rest.remove(kMarked);
    QStringList data = userData_;
    // Removing longer user data first keeps a shorter item that sits inside a longer one from
    // leaving fragments of it behind.
    std::sort(data.begin(), data.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& item : data) rest.remove(item);
    rest.remove(kAddress);
    // Any letter left over means part of the text came from no pseudo-translation; an empty text
    // passes.
    if (std::any_of(rest.begin(), rest.end(), [](QChar c) { return c.isLetter(); }))
        fail(widget, what + " not translated", text);
}

void TextInspector::checkFits(const QWidget* widget, const QString& text, int needWidth,
                              int needHeight, int haveWidth, int haveHeight) {
    // Allows one pixel of rounding each way. A dimension passed as 0 needed against 0 available is
    // never reported, which is how callers check only one direction.
    if (needWidth > haveWidth + 1 || needHeight > haveHeight + 1)
        fail(widget,
             QString("text cut (needs %1x%2, has %3x%4)")
                 .arg(needWidth)
                 .arg(needHeight)
                 .arg(haveWidth)
                 .arg(haveHeight),
             text);
}

void TextInspector::inspect(QWidget* window, const QString& where) {
    // Every failure found until the next inspect or checkFitsScreen carries this label.
    where_ = where;
    if (!window->windowTitle().isEmpty())
        checkMarked(window, "window title", window->windowTitle());
    if (auto* main = qobject_cast<QMainWindow*>(window))
        if (main->menuWidget()) inspectMenu(main->menuBar()->actions(), {});
    inspectWidget(window);
    for (QWidget* child : window->findChildren<QWidget*>())
        if (child->isVisible() && child->window() == window) inspectWidget(child);
}

void TextInspector::inspectMenu(const QList<QAction*>& actions, const QString& path) {
    for (QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible()) continue;
        // The action of a submenu is reported on the submenu itself; other actions on their parent
        // widget, and actions without a widget parent are skipped.
        QWidget* owner = action->menu() ? action->menu() : qobject_cast<QWidget*>(action->parent());
        if (!owner) continue;
        checkMarked(owner, "menu item " + path, action->text());
        if (QMenu* menu = action->menu())
            inspectMenu(menu->actions(), path + action->text() + " > ");
    }
}

// The first matching widget type decides everything, since each branch returns; types not listed
// are not checked.
void TextInspector::inspectWidget(QWidget* widget) {
    const QFontMetrics metrics = widget->fontMetrics();
    QStyle* style = widget->style();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        const QString text = label->text();
        if (text.isEmpty()) return;
        checkMarked(label, "label", text);
        // The text's room is the contents rectangle less the margin on every side and the indent
        // on the left.
        QRect room = label->contentsRect();
        const int margin = label->margin();
        room.adjust(margin, margin, -margin, -margin);
        if (label->indent() > 0) room.setLeft(room.left() + label->indent());
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (label->wordWrap()) {
            // A wrapping label can always widen its lines, so only the height needed at its
            // current width is checked against its height.
            checkFits(label, text, 0, label->heightForWidth(label->width()), 0, label->height());
        } else if (rich) {
            QTextDocument document;
            document.setDefaultFont(label->font());
            // With no document margin, idealWidth and the height measure the text alone, matching
            // the room computed above.
            document.setDocumentMargin(0);
            document.setHtml(text);
            checkFits(label, text, int(std::ceil(document.idealWidth())),
                      int(std::ceil(document.size().height())), room.width(), room.height());
        } else {
            // A label treats '&' as an accelerator only when it has a buddy, so the '&' is
            // measured as shown otherwise.
            const QSize need = textSize(metrics, text, label->buddy() != nullptr);
            checkFits(label, text, need.width(), need.height(), room.width(), room.height());
        }
        return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        const QString text = button->text();
        if (text.isEmpty()) return;
        checkMarked(button, "button", text);
        const QSize need = textSize(metrics, text);
        QRect room;
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            const QStyleOptionButton option = ButtonOption::of(push);
            // The style works out the text area from the widget's own option, so frames and
            // indicators are left out of the room.
            room = style->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        } else if (auto* check = qobject_cast<QCheckBox*>(button)) {
            const QStyleOptionButton option = CheckOption::of(check);
            room = style->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
        } else if (auto* radio = qobject_cast<QRadioButton*>(button)) {
            const QStyleOptionButton option = RadioOption::of(radio);
            room = style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        } else {
            // Tool buttons: the text (beside its icon) within the button's frame.
            const int frame = style->pixelMetric(QStyle::PixelMetric::PM_DefaultFrameWidth);
            room = button->rect().adjusted(frame, frame, -frame, -frame);
        }
        // Icon room is added to the text width because the style's contents rectangle holds both
        // icon and text.
        checkFits(button, text, need.width() + iconRoom(button), need.height(), room.width(),
                  room.height());
        return;
    }
    if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        if (box->title().isEmpty()) return;
        checkMarked(box, "group box title", box->title());
        const QStyleOptionGroupBox option = GroupOption::of(box);
        const QRect label =
            style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        const QSize need = textSize(metrics, box->title());
        // The label rectangle can extend past the box, so it is clipped at the box's right edge;
        // +1 because QRect::right is inclusive.
        const int have = std::min(label.right(), box->rect().right()) - label.left() + 1;
        checkFits(box, box->title(), need.width(), 0, have, 0);
        return;
    }
    if (auto* bar = qobject_cast<QTabBar*>(widget)) {
        for (int tab = 0; tab < bar->count(); ++tab) {
            if (!bar->isTabVisible(tab)) continue;
            const QString text = bar->tabText(tab);
            checkMarked(bar, "tab", text);
            const QStyleOptionTab option = TabOption::of(bar, tab);
            const QRect room = style->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
            const QSize need = textSize(metrics, text);
            checkFits(bar, text, need.width(), need.height(), room.width(), room.height());
            // A tab that lies partly outside the bar means the bar needs scroll buttons to show
            // it.
            if (!bar->rect().contains(bar->tabRect(tab)))
                fail(bar, "tab outside its bar (scrolled)", text);
        }
        return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        for (int item = 0; item < combo->count(); ++item)
            checkMarked(combo, "combo item", combo->itemText(item));
        // The placeholder is only checked on an editable combo with a line edit.
        if (combo->isEditable() && combo->lineEdit())
            checkMarked(combo, "placeholder", combo->lineEdit()->placeholderText());
        return;
    }
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) {
        // Only QSpinBox texts are checked; other spin boxes are passed over.
        if (auto* box = qobject_cast<QSpinBox*>(spin)) {
            checkMarked(box, "prefix", box->prefix());
            checkMarked(box, "suffix", box->suffix());
            checkMarked(box, "special value", box->specialValueText());
        }
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        checkMarked(edit, "placeholder", edit->placeholderText());
        return;
    }
    if (auto* toolbar = qobject_cast<QToolBar*>(widget)) {
        // Qt shows this extension button only when the toolbar cannot fit all of its actions.
        if (auto* more = toolbar->findChild<QToolButton*>("qt_toolbar_ext_button"))
            if (more->isVisible()) fail(toolbar, "bar too narrow, it hides actions", {});
        return;
    }
    if (auto* header = qobject_cast<QHeaderView*>(widget)) {
        // Without a model there is no header text to check.
        if (!header->model()) return;
        for (int section = 0; section < header->count(); ++section)
            if (!header->isSectionHidden(section))
                checkMarked(header, "header",
                            header->model()
                                ->headerData(section, header->orientation(), Qt::DisplayRole)
                                .toString());
        return;
    }
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem* item = list->item(row);
            if (item->isHidden()) continue;
            checkMarked(list, "list item", item->text());
            // Icon views lay their captions out in cells; a caption wider than its cell is
            // elided.
            if (list->viewMode() == QListView::IconMode)
                checkFits(list, item->text(), metrics.horizontalAdvance(item->text()), 0,
                          list->visualItemRect(item).width(), 0);
        }
        return;
    }
    if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
        std::vector<QTreeWidgetItem*> items;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) items.push_back(tree->topLevelItem(i));
        while (!items.empty()) {
            QTreeWidgetItem* item = items.back();
            // A depth-first walk on an explicit stack; a hidden item is skipped together with all
            // of its children.
            items.pop_back();
            if (item->isHidden()) continue;
            for (int column = 0; column < tree->columnCount(); ++column)
                checkMarked(tree, "tree item", item->text(column));
            for (int i = 0; i < item->childCount(); ++i) items.push_back(item->child(i));
        }
        return;
    }
}

void TextInspector::checkFitsScreen(QWidget* window, const QString& where) {
    where_ = where;
    // Takes the larger of the size hint and the set minimum in each dimension, since the window
    // can shrink no further than either.
    const QSize smallest = window->minimumSizeHint().expandedTo(window->minimumSize());
    // Available geometry leaves out the space the desktop reserves, such as panels.
    const QSize screen = window->screen()->availableGeometry().size();
    if (smallest.width() > screen.width() || smallest.height() > screen.height())
        fail(window,
             QString("smallest size %1x%2 larger than the screen %3x%4")
                 .arg(smallest.width())
                 .arg(smallest.height())
                 .arg(screen.width())
                 .arg(screen.height()),
             {});
}

std::string TextInspector::report() const {
    std::string out;
    // One failure per line; an empty string means everything passed.
    for (const std::string& failure : failures_) out += failure + "\n";
    return out;
}

}  // namespace vexil::test
