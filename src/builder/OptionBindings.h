#pragma once
// OptionBindings: the table that ties each option control of the builder to its field of
// the settings record, both ways: `show` sets every control from the record, `collect`
// copies every control back, `changed` tells whether a compared control differs from it.
//
// Threading: main thread. The controls belong to the window; the table only points at
// them.

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include <functional>
#include <string>
#include <vector>

#include "app/SaverSetting.h"
#include "builder/ColorBox.h"

namespace vexil {

class OptionBindings {
  public:
    // Whether a control takes part in `changed` (some choices are not compared).
    enum class Compare { Yes, No };

    explicit OptionBindings(TSaverSetting& settings) : settings_(settings) {}

    void check(QAbstractButton* box, uint8_t TSaverSetting::*field, Compare = Compare::Yes);
    void spin(QSpinBox* box, int32_t TSaverSetting::*field, Compare = Compare::Yes);
    void text(QLineEdit* edit, std::string TSaverSetting::*field, Compare = Compare::Yes);
    // A drop-down list whose item index is the stored value.
    void choice(QComboBox* box, int32_t TSaverSetting::*field, Compare = Compare::Yes);
    // A drop-down list whose item n stores itemValues[n].
    void mapped(QComboBox* box, uint8_t TSaverSetting::*field, std::vector<int> itemValues,
                Compare = Compare::No);
    // A colour box. With `armed`, the box is taken only once the user has changed it since
    // the settings were last shown, so a colour the user never touched is kept exactly.
    void color(ColorBox* box, ColorRef TSaverSetting::*field, const bool* armed = nullptr,
               Compare = Compare::Yes);
    // A control with its own mapping; `differs` empty: not compared.
    void custom(std::function<void()> show, std::function<void()> collect,
                std::function<bool()> differs = {});
    // Radio buttons whose position in `buttons` is the stored value.
    void radios(std::vector<QAbstractButton*> buttons, uint8_t TSaverSetting::*field,
                Compare = Compare::No);

    void show() const;
    void collect() const;
    bool changed() const;

  private:
    struct Row {
        std::function<void()> show;
        std::function<void()> collect;
        std::function<bool()> differs;  // empty: not compared
    };
    void add(Row row, Compare compare);

    TSaverSetting& settings_;
    std::vector<Row> rows_;
};

}  // namespace vexil
