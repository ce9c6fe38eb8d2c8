#pragma once
// Small makers for the builder's named controls, and what their dialogs and pictures
// share.

#include <QCheckBox>
#include <QIcon>
#include <QSpinBox>
#include <QStringList>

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

// Every picture the program can load, for the picture dialogs.
inline QString PictureFileFilter() {
    QStringList patterns;
    for (std::string_view extension : PictureExtensions())
        patterns << "*" + QString::fromLatin1(extension.data(), qsizetype(extension.size()));
    return QString("Pictures (%1);;All Files (*)").arg(patterns.join(' '));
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
