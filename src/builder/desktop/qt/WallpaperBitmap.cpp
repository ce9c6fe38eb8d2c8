/*
 * Converts a picture file into a BMP file. The program's picture loader decodes it into a Bitmap
 * over black. Qt wraps those pixels and writes them through a save file.
 */
#include "builder/desktop/qt/WallpaperBitmap.h"

#include <QImage>
#include <QSaveFile>
#include <QString>

#include "transition/loader/PictureLoader.h"
#include "transition/qt/QtPictureSupport.h"

namespace vexil::desktop {

bool SaveAsBitmap(const std::filesystem::path& from, const std::filesystem::path& to) {
    InstallQtPictureLoader();
    Bitmap picture;
    if (!LoadPictureFile(from.string(), MakeColor(0, 0, 0), picture)) return false;
    // The QImage uses the Bitmap's buffer without copying it, so `picture` must outlive `image`.
    // The stride is passed so that rows are read at the Bitmap's own row length.
    const QImage image(picture.data(), picture.width(), picture.height(), int(picture.stride()),
                       QImage::Format_BGR888);
    QSaveFile file(QString::fromStdString(to.string()));
    if (!file.open(QIODevice::WriteOnly)) return false;
    // commit() runs only when save() succeeded, so a failed encode never replaces the target file.
    return image.save(&file, "BMP") && file.commit();
}

}  // namespace vexil::desktop
