/*
 * Reads and writes the Bitmap files of vexil-render. Reading goes through the saver's picture
 * loader, with black as the background colour. When a size is given, it stretches with CopyPicture
 * from the full source rectangle to the full target rectangle. Writing wraps the bitmap's bytes in
 * a 24-bit BGR QImage at the bitmap's stride. It saves that image to the path plus ".part" and
 * then renames it over the target.
 */
#include "PictureFiles.h"

#include <QImage>
#include <QString>
#include <filesystem>

#include "transition/core/CopyPicture.h"
#include "transition/loader/PictureLoader.h"
#include "transition/qt/QtPictureSupport.h"

namespace vexil::render {

namespace {

constexpr Color kBlack = MakeColor(0, 0, 0);

// The lower-case extension with its dot, which names the output format.
std::string lowerExtension(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    // The cast through unsigned char keeps tolower defined for bytes above 127.
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

// Qt's name of the writer for an output extension; null when there is none.
const char* formatOf(const std::string& path) {
    const std::string ext = lowerExtension(path);
    // Compares the lower-cased extension, so "OUT.PNG" also picks PNG; any other extension, or
    // none, gives null.
    return ext == ".png" ? "PNG" : ext == ".bmp" ? "BMP" : ext == ".ppm" ? "PPM" : nullptr;
}

}  // namespace

bool ReadPictureFile(const std::string& path, int width, int height, Bitmap& out,
                     std::string& error) {
    // The saver's own loaders, so that a frame shows a picture as the saver does.
    InstallQtPictureLoader();
    Bitmap picture;
    std::string reason;
    if (!LoadPictureFile(path, kBlack, picture, {}, &reason)) {
        error = "cannot read picture " + path + (reason.empty() ? "" : ": " + reason);
        return false;
    }
    // Skipped when either side is 0, which keeps the file's own size; main reads with 0x0 to learn
    // the frame size.
    if (width > 0 && height > 0 && (picture.width() != width || picture.height() != height)) {
        Bitmap stretched(width, height);
        CopyPicture(stretched, {0, 0, width, height}, picture,
                    {0, 0, picture.width(), picture.height()});
        picture = std::move(stretched);
    }
    out = std::move(picture);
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
    // A null format or a null image makes ok false before any save; the cleanup below still runs.
    bool ok = format && !image.isNull() && image.save(QString::fromStdString(temp), format);
    if (ok) std::filesystem::rename(temp, path, ec);
    if (!ok || ec) {
        // The error code swallows a missing .part, so cleanup after a failed save cannot throw.
        std::filesystem::remove(temp, ec);
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace vexil::render
