#include "builder/desktop/qt/WallpaperBitmap.h"

#include <QImage>
#include <QSaveFile>
#include <QString>

namespace vexil::desktop {

bool SaveAsBitmap(const std::filesystem::path& from, const std::filesystem::path& to) {
    const QImage picture(QString::fromStdString(from.string()));
    if (picture.isNull()) return false;
    QSaveFile file(QString::fromStdString(to.string()));
    if (!file.open(QIODevice::WriteOnly)) return false;
    return picture.save(&file, "BMP") && file.commit();
}

}  // namespace vexil::desktop
