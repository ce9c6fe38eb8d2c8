/*
 * Ties option controls to fields of one shared settings record. Each binder builds a Row of three
 * closures that capture the control, a pointer to the field and a reference to the record: show
 * copies field to control, collect copies control to field, differs compares them. show, collect
 * and changed walk the rows in the order they were added. Because the closures hold the record by
 * reference and the controls by pointer, both must outlive every later call.
 */
#include "builder/OptionBindings.h"

namespace vexil {

void OptionBindings::add(Row row, Compare compare) {
    // A row that is not compared loses its differs closure here, so changed skips it.
    if (compare == Compare::No) row.differs = nullptr;
    rows_.push_back(std::move(row));
}

void OptionBindings::check(QAbstractButton* box, uint8_t TSaverSetting::*field, Compare compare) {
    TSaverSetting& s = settings_;
    // The field stores 0 or 1 and any nonzero value shows as checked; differs compares truth
    // values, so a stored 2 beside a checked box counts as equal.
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
    // A stored index at or past the item count shows no selection: 7 with 3 items gives index -1.
    add({[box, field, &s] { box->setCurrentIndex(s.*field < box->count() ? s.*field : -1); },
         [box, field, &s] {
             // With no selection the stored value is kept, and differs below reports no change, so
             // an out-of-range value survives collect.
             if (box->currentIndex() >= 0) s.*field = box->currentIndex();
         },
         [box, field, &s] { return box->currentIndex() >= 0 && box->currentIndex() != s.*field; }},
        compare);
}

void OptionBindings::mapped(QComboBox* box, uint8_t TSaverSetting::*field,
                            std::vector<int> itemValues, Compare compare) {
    TSaverSetting& s = settings_;
    // Maps a stored value to its item by linear search, or -1 when the value is not listed: with
    // values {0, 4, 3}, a stored 4 selects item 1.
    const auto itemOf = [itemValues](int value) {
        for (size_t i = 0; i < itemValues.size(); ++i)
            if (itemValues[i] == value) return int(i);
        return -1;
    };
    add({[box, field, &s, itemOf] { box->setCurrentIndex(itemOf(s.*field)); },
         [box, field, &s, itemValues] {
             const int item = box->currentIndex();
             // Only an item inside the value table is stored; no selection keeps the old value.
             if (item >= 0 && item < int(itemValues.size())) s.*field = uint8_t(itemValues[item]);
         },
         [box, field, &s, itemOf] { return box->currentIndex() != itemOf(s.*field); }},
        compare);
}

void OptionBindings::color(ColorBox* box, ColorRef TSaverSetting::*field, const bool* armed,
                           Compare compare) {
    TSaverSetting& s = settings_;
    // Without a flag the colour is always taken; with one, only while the flag reads true when
    // collect or differs runs, so the flag must outlive the table.
    const auto taken = [armed] { return !armed || *armed; };
    add({[box, field, &s] { box->setColor(s.*field); },
         [box, field, &s, taken] {
             if (taken()) s.*field = box->color();
         },
         [box, field, &s, taken] { return taken() && box->color() != s.*field; }},
        compare);
}

void OptionBindings::custom(std::function<void()> show, std::function<void()> collect,
                            std::function<bool()> differs) {
    // A custom row is compared only when it was given a differs closure.
    const Compare compare = differs ? Compare::Yes : Compare::No;
    add({std::move(show), std::move(collect), std::move(differs)}, compare);
}

void OptionBindings::radios(std::vector<QAbstractButton*> buttons, uint8_t TSaverSetting::*field,
                            Compare compare) {
    TSaverSetting& s = settings_;
    // Position of the first checked button, or -1 when none is checked.
    const auto chosen = [buttons] {
        for (size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i]->isChecked()) return int(i);
        return -1;
    };
    add({[buttons, field, &s] {
             // Only the button at the stored position is set; a value at or past the button count
             // leaves every button as it was.
             if (s.*field < buttons.size()) buttons[s.*field]->setChecked(true);
         },
         [chosen, field, &s] {
             // With no button checked the stored value is kept.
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
    // Returns at the first compared row that differs; rows without differs are never asked.
    for (const Row& row : rows_)
        if (row.differs && row.differs()) return true;
    return false;
}

}  // namespace vexil
