#pragma once
// Small makers for the builder's named controls, and what their dialogs and pictures
// share.

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QSpinBox>
#include <QStringList>
#include <QVBoxLayout>

#include <vector>

#include "builder/OptionBindings.h"
#include "builder/lists/MediaFormats.h"

namespace vexil {

inline QCheckBox* checkBox(const char* name, const QString& text, QWidget* parent) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}

inline QSpinBox* spinBox(const char* name, int minimum, int maximum, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(minimum, maximum);
    // As wide as its largest number needs, not as wide as the page.
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QString::number(maximum)) + 48);
    return box;
}

// A button's slot that ignores the click's checked flag.
template <typename F>
void onClick(QAbstractButton* button, QObject* context, F f) {
    QObject::connect(button, &QAbstractButton::clicked, context, [f] { f(); });
}

// A link that wraps, for a note under a list.
inline QLabel* noteLink(const QString& text, QWidget* parent) {
    auto* label = new QLabel(QString("<a href=\"#\">%1</a>").arg(text.toHtmlEscaped()), parent);
    label->setCursor(Qt::PointingHandCursor);
    label->setWordWrap(true);
    return label;
}

struct CheckRow {
    const char* name;
    QString text;
    uint8_t TSaverSetting::*field;
};

// A titled group of check boxes, one under the other, each bound to its field; `boxes`
// gets them in order.
inline QGroupBox* CheckGroup(OptionBindings& bindings, const QString& title,
                             std::initializer_list<CheckRow> rows, QWidget* parent,
                             std::vector<QCheckBox*>* boxes = nullptr) {
    auto* group = new QGroupBox(title, parent);
    auto* column = new QVBoxLayout(group);
    for (const CheckRow& row : rows) {
        QCheckBox* box = checkBox(row.name, row.text, group);
        bindings.check(box, row.field);
        column->addWidget(box);
        if (boxes) boxes->push_back(box);
    }
    return group;
}

// Every picture the program can load, for the picture dialogs.
inline QString PictureFileFilter() {
    QStringList patterns;
    for (std::string_view extension : PictureExtensions())
        patterns << "*" + QString::fromLatin1(extension.data(), qsizetype(extension.size()));
    return QString("%1 (%2);;%3 (*)")
        .arg(QCoreApplication::translate("vexil::ListPage", "Pictures"), patterns.join(' '),
             QCoreApplication::translate("vexil::ListPage", "All Files"));
}

// An icon at `size` pixels, scaled up where the icon has no picture that large (the
// style's own fallback icons).
inline QPixmap IconPixmap(const QIcon& icon, int size) {
    QPixmap pixmap = icon.pixmap(size, size);
    if (pixmap.width() < size)
        pixmap = pixmap.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return pixmap;
}

}  // namespace vexil
