#include "builder/OptionBindings.h"

namespace vexil {

void OptionBindings::add(Row row, Compare compare) {
    if (compare == Compare::No) row.differs = nullptr;
    rows_.push_back(std::move(row));
}

void OptionBindings::check(QAbstractButton* box, uint8_t TSaverSetting::*field, Compare compare) {
    TSaverSetting& s = settings_;
    add({[box, field, &s] { box->setChecked(s.*field != 0); },
         [box, field, &s] { s.*field = box->isChecked() ? 1 : 0; },
         [box, field, &s] { return box->isChecked() != (s.*field != 0); }},
        compare);
}

void OptionBindings::spin(QSpinBox* box, int32_t TSaverSetting::*field, Compare compare) {
    TSaverSetting& s = settings_;
    add({[box, field, &s] { box->setValue(s.*field); },
         [box, field, &s] { s.*field = box->value(); },
         [box, field, &s] { return box->value() != s.*field; }},
        compare);
}

void OptionBindings::text(QLineEdit* edit, std::string TSaverSetting::*field, Compare compare) {
    TSaverSetting& s = settings_;
    add({[edit, field, &s] { edit->setText(QString::fromStdString(s.*field)); },
         [edit, field, &s] { s.*field = edit->text().toStdString(); },
         [edit, field, &s] { return edit->text().toStdString() != s.*field; }},
        compare);
}

void OptionBindings::choice(QComboBox* box, int32_t TSaverSetting::*field, Compare compare) {
    TSaverSetting& s = settings_;
    add({[box, field, &s] { box->setCurrentIndex(s.*field < box->count() ? s.*field : -1); },
         [box, field, &s] {
             if (box->currentIndex() >= 0) s.*field = box->currentIndex();
         },
         [box, field, &s] { return box->currentIndex() >= 0 && box->currentIndex() != s.*field; }},
        compare);
}

void OptionBindings::radios(std::vector<QAbstractButton*> buttons, uint8_t TSaverSetting::*field,
                            Compare compare) {
    TSaverSetting& s = settings_;
    const auto chosen = [buttons] {
        for (size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i]->isChecked()) return int(i);
        return -1;
    };
    add({[buttons, field, &s] {
             if (s.*field < buttons.size()) buttons[s.*field]->setChecked(true);
         },
         [chosen, field, &s] {
             if (chosen() >= 0) s.*field = uint8_t(chosen());
         },
         [chosen, field, &s] { return chosen() >= 0 && chosen() != s.*field; }},
        compare);
}

void OptionBindings::show() const {
    for (const Row& row : rows_) row.show();
}

void OptionBindings::collect() const {
    for (const Row& row : rows_) row.collect();
}

bool OptionBindings::changed() const {
    for (const Row& row : rows_)
        if (row.differs && row.differs()) return true;
    return false;
}

}  // namespace vexil
