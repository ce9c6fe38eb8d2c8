#include "PictureFiles.h"

#include <QImage>
#include <QString>
#include <cstring>
#include <filesystem>

namespace vexil::render {

namespace {

std::string extensionOf(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

// Qt's name of the writer for an output extension; null when there is none.
const char* formatOf(const std::string& path) {
    const std::string ext = extensionOf(path);
    return ext == ".png" ? "PNG" : ext == ".bmp" ? "BMP" : ext == ".ppm" ? "PPM" : nullptr;
}

}  // namespace

bool ReadPictureFile(const std::string& path, int width, int height, Bitmap& out,
                     std::string& error) {
    QImage img(QString::fromStdString(path));
    if (img.isNull()) {
        error = "cannot read picture " + path;
        return false;
    }
    if (width > 0 && height > 0 && img.size() != QSize(width, height))
        img = img.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // The bitmap's pixels are blue, green, red bytes: Qt's BGR888.
    img = img.convertToFormat(QImage::Format_BGR888);
    out.resize(img.width(), img.height());
    for (int y = 0; y < img.height(); ++y)
        std::memcpy(out.row(y), img.constScanLine(y), out.stride());
    return true;
}

bool IsOutputFile(const std::string& path) {
    return formatOf(path) != nullptr;
}

bool WritePictureFile(const std::string& path, const Bitmap& bitmap, std::string& error) {
    const char* format = formatOf(path);
    const QImage image(bitmap.data(), bitmap.width(), bitmap.height(), qsizetype(bitmap.stride()),
                       QImage::Format_BGR888);
    const std::string temp = path + ".part";
    std::error_code ec;
    bool ok = format && !image.isNull() && image.save(QString::fromStdString(temp), format);
    if (ok) std::filesystem::rename(temp, path, ec);
    if (!ok || ec) {
        std::filesystem::remove(temp, ec);
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace vexil::render
