/*
 * Converts colours between the settings file's 0x00BBGGRR word and QColor, and keeps a combo box
 * of named colours plus a final "Custom..." entry in step with one stored colour. Both setColor
 * and pick store into color_ and then call showColor, which rebuilds the optional extra entry and
 * selects the row that matches. Only pick, which runs when the user activates an item, emits
 * userChanged. The rows are always laid out the same way: the named colours at 0..kNamed-1, then
 * at most one entry for the current other colour, then "Custom..." last.
 */
#include "builder/ColorBox.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

namespace vexil {

namespace {

struct NamedColor {
    const char* name;
    QRgb rgb;
};
// The names are only marked for translation here; tr() in the constructor translates them, so the
// "vexil::ColorBox" context must stay the class's own.
constexpr NamedColor kColors[] = {
    {QT_TRANSLATE_NOOP("vexil::ColorBox", "Black"), 0x000000},
    {QT_TRANSLATE_NOOP("vexil::ColorBox", "Maroon"), 0x800000},
    {QT_TRANSLATE_NOOP("vexil::ColorBox", "Green"), 0x008000},
    {QT_TRANSLATE_NOOP("vexil::ColorBox", "Olive"), 0x808000},
    {QT_TRANSLATE_NOOP("vexil::ColorBox", "Navy"), 0x000080},
    {QT_TRANSLATE_NOOP("vexil::ColorBox", "Purple"), 0x800080},
    {QT_TRANSLATE_NOOP("vexil::ColorBox", "Teal"), 0x008080},
    {QT_TRANSLATE_NOOP("vexil::ColorBox", "Gray"), 0x808080},
    {QT_TRANSLATE_NOOP("vexil::ColorBox", "Silver"), 0xC0C0C0},
    {QT_TRANSLATE_NOOP("vexil::ColorBox", "Red"), 0xFF0000},
    {QT_TRANSLATE_NOOP("vexil::ColorBox", "Lime"), 0x00FF00},
    {QT_TRANSLATE_NOOP("vexil::ColorBox", "Yellow"), 0xFFFF00},
    {QT_TRANSLATE_NOOP("vexil::ColorBox", "Blue"), 0x0000FF},
    {QT_TRANSLATE_NOOP("vexil::ColorBox", "Fuchsia"), 0xFF00FF},
    {QT_TRANSLATE_NOOP("vexil::ColorBox", "Aqua"), 0x00FFFF},
    {QT_TRANSLATE_NOOP("vexil::ColorBox", "White"), 0xFFFFFF},
};
constexpr int kNamed = int(std::size(kColors));

QRgb rgbOf(uint32_t colorRef) {
    // QColor::rgb() sets the alpha byte to 0xFF, so it is masked off to compare with the table,
    // e.g. colorRef 0x0000FF gives QColor(255,0,0), rgb 0xFFFF0000, masked 0xFF0000, the "Red"
    // entry.
    return QColorOfRef(colorRef).rgb() & 0xFFFFFF;
}

QIcon swatch(QRgb rgb) {
    QPixmap pixmap(16, 12);
    pixmap.fill(QColor(rgb));
    QPainter(&pixmap).drawRect(0, 0, 15, 11);
    return QIcon(pixmap);
}

}  // namespace

QColor QColorOfRef(uint32_t colorRef) {
    // Red is the low byte, green the next, blue the third, and the top byte is ignored: 0x00804020
    // gives red 0x20, green 0x40, blue 0x80.
    return QColor(colorRef & 0xFF, (colorRef >> 8) & 0xFF, (colorRef >> 16) & 0xFF);
}

uint32_t ColorRefOf(const QColor& colour) {
    return uint32_t(colour.red()) | (uint32_t(colour.green()) << 8) |
           (uint32_t(colour.blue()) << 16);
}

ColorBox::ColorBox(const char* objectName, QWidget* parent) : QComboBox(parent) {
    setObjectName(objectName);
    for (const NamedColor& c : kColors) addItem(swatch(c.rgb), tr(c.name));
    addItem(tr("Custom..."));
    connect(this, &QComboBox::activated, this, &ColorBox::pick);
    showColor();
}

void ColorBox::setColor(uint32_t colorRef) {
    // The top byte is cleared, so color() always has the 0x00BBGGRR shape.
    color_ = colorRef & 0xFFFFFF;
    showColor();
}

// A named colour shows by its name; any other colour as its own entry before "Custom...".
void ColorBox::showColor() {
    // The blocker keeps the item removals and index changes below from reaching listeners of the
    // combo's own signals. The loop then removes any earlier custom entry, which always sits at
    // index kNamed, until only the named colours and "Custom..." remain.
    const QSignalBlocker quiet(this);
    while (count() > kNamed + 1) removeItem(kNamed);
    for (int i = 0; i < kNamed; ++i)
        if (kColors[i].rgb == rgbOf(color_)) {
            setCurrentIndex(i);
            return;
        }
    // A colour not in the table is inserted just before "Custom...", labelled with its upper-case
    // hex name, e.g. colorRef 0x563412 becomes "#123456".
    insertItem(kNamed, swatch(rgbOf(color_)), QColor(rgbOf(color_)).name().toUpper());
    setCurrentIndex(kNamed);
}

void ColorBox::pick(int index) {
    if (index < kNamed) {
        // The table holds 0xRRGGBB, so it is converted to the stored byte order.
        color_ = ColorRefOf(QColor(kColors[index].rgb));
    } else if (index == count() - 1) {
        // On Cancel the dialog returns an invalid colour, and color_ stays as it was.
        const QColor chosen = QColorDialog::getColor(QColor(rgbOf(color_)), this);
        if (chosen.isValid()) color_ = ColorRefOf(chosen);
    } else {
        return;  // the shown custom colour again
    }
    // This runs even when the dialog was cancelled, because the combo now shows "Custom..." and
    // must go back to the colour's own row; userChanged is emitted in that case too.
    showColor();
    emit userChanged();
}

}  // namespace vexil
