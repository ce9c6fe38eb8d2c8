#pragma once
// ColorBox: a drop-down list of named colours that can also show and pick any other
// colour ("Custom..." opens the colour dialog). Colours are 0x00BBGGRR, as the settings
// file stores them.

#include <QColor>
#include <QComboBox>

#include <cstdint>

namespace vexil {

// Colours as the settings file stores them (0x00BBGGRR) and as Qt draws them.
QColor QColorOfRef(uint32_t colorRef);
uint32_t ColorRefOf(const QColor& colour);

class ColorBox : public QComboBox {
    Q_OBJECT
  public:
    explicit ColorBox(const char* objectName, QWidget* parent = nullptr);

    void setColor(uint32_t colorRef);  // no signal
    uint32_t color() const { return color_; }

  signals:
    void userChanged();  // the user picked a colour

  private:
    void pick(int index);
    void showColor();

    uint32_t color_ = 0;
};

}  // namespace vexil
