#pragma once
// Qt implementations of the engine's picture interfaces: the generic picture loader
// (QImageReader, by extension and content) and the caption renderer (QPainter).
// Both need a QGuiApplication and run on the main thread.

#include <QImage>

#include <string>

#include "transition/core/Caption.h"
#include "transition/loader/PictureLoader.h"

namespace vexil {

class QtPictureLoader : public GenericPictureLoader {
  public:
    QtPictureLoader();
    bool load(const PictureInput& input, Color background, Bitmap& picture, const FitTarget& fit,
              std::string& error) override;
};

// Renders at 96 dots per inch, so a point size gives the same pixels on every screen.
class QtCaptionRenderer : public CaptionRenderer {
  public:
    Size measure(const std::string& text, const FontSpec& font) override;
    void draw(Bitmap& target, int x, int y, const std::string& text, const FontSpec& font) override;
};

// Installs QtPictureLoader as the generic loader (once per process).
void InstallQtPictureLoader();

// A picture file through the saver's own loaders (installing the generic one), shrunk
// proportionally into `box` on `background`: the builder shows every picture as the saver
// would. A null image when the picture cannot be loaded.
QImage LoadFittedImage(const std::string& fileName, QSize box, Color background);

}  // namespace vexil
