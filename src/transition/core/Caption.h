#pragma once
// Caption text drawing, behind an interface so that the component's core stays free of
// any toolkit. The Qt adapter renders with QPainter; tests use a fixed-metrics fake.

#include <string>

#include "transition/core/Bitmap.h"
#include "transition/core/Size.h"

namespace vexil {

// A font as the settings describe it. An empty or unknown name means the system's
// default font.
struct FontSpec {
    std::string name;
    int pointSize = 8;
    Color color = 0;  // 0x00BBGGRR
    bool bold = false, italic = false, underline = false, strikeOut = false;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

class CaptionRenderer {
  public:
    virtual ~CaptionRenderer() = default;
    // Width of the text and height of a line of the font, in pixels.
    virtual Size measure(const std::string& text, const FontSpec& font) = 0;
    // Draws the text with a transparent background, its top-left corner at (x, y).
    virtual void draw(Bitmap& target, int x, int y, const std::string& text,
                      const FontSpec& font) = 0;
};

}  // namespace vexil
