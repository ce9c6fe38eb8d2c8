#pragma once
// Small makers for the builder's named controls.

#include <QCheckBox>
#include <QSpinBox>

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

}  // namespace vexil
