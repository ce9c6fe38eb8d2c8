#include "transition/qt/QtPictureSupport.h"

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace vexil {

namespace {

constexpr int kDotsPerMeter96Dpi = 3780;

// A QImage over the bitmap's own rows: painting on it draws into the bitmap.
QImage wrap(Bitmap& bitmap) {
    QImage image(bitmap.data(), bitmap.width(), bitmap.height(), qsizetype(bitmap.stride()),
                 QImage::Format_BGR888);
    image.setDotsPerMeterX(kDotsPerMeter96Dpi);
    image.setDotsPerMeterY(kDotsPerMeter96Dpi);
    return image;
}

QFont toQFont(const FontSpec& desc) {
    QFont font;
    if (!desc.name.empty()) font.setFamily(QString::fromStdString(desc.name));
    font.setPointSize(std::max(desc.pointSize, 1));
    font.setBold(desc.bold);
    font.setItalic(desc.italic);
    font.setUnderline(desc.underline);
    font.setStrikeOut(desc.strikeOut);
    return font;
}

uint32_t le32(const QByteArray& b, int at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
           uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}

// Qt's BMP reader shows a truncated file with its missing rows blank; an uncompressed
// BMP whose pixel data is cut short is refused instead, as the other decoders do.
bool bmpDataComplete(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QByteArray header = file.read(34);
    if (header.size() < 34 || header[0] != 'B' || header[1] != 'M') return true;
    uint32_t infoSize = le32(header, 14);
    if (infoSize < 40) return true;  // old OS/2 header: left to Qt
    int64_t width = int32_t(le32(header, 18)), height = int32_t(le32(header, 22));
    uint16_t bits = uint16_t(uint8_t(header[28]) | uint8_t(header[29]) << 8);
    uint32_t compression = le32(header, 30);
    if (compression != 0 && compression != 3) return true;  // RLE: no fixed size
    int64_t rowBytes = ((std::abs(width) * bits + 31) / 32) * 4;
    return int64_t(le32(header, 10)) + rowBytes * std::abs(height) <= file.size();
}

const QImage& metricsDevice() {
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_BGR888);
        image.setDotsPerMeterX(kDotsPerMeter96Dpi);
        image.setDotsPerMeterY(kDotsPerMeter96Dpi);
        return image;
    }();
    return device;
}

}  // namespace

QtPictureLoader::QtPictureLoader() {
    // Room for the largest accepted picture at four bytes a pixel.
    QImageReader::setAllocationLimit(int(kMaxPicturePixels * 4 / (1024 * 1024)) + 16);
}

bool QtPictureLoader::load(const std::string& fileName, Color background, Bitmap& picture,
                           std::string& error) {
    QString name = QString::fromStdString(fileName);
    QImageReader reader(name);
    QSize announced = reader.size();
    if (announced.isValid() && !PictureSizeAcceptable(announced.width(), announced.height())) {
        error = "picture too large";
        return false;
    }
    if (reader.format() == "bmp" && !bmpDataComplete(name)) {
        error = "truncated picture data";
        return false;
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        error = reader.errorString().toStdString();
        return false;
    }
    if (!PictureSizeAcceptable(image.width(), image.height())) {
        error = "picture too large";
        return false;
    }
    Bitmap out(image.width(), image.height(), background);
    if (image.hasAlphaChannel()) {
        QImage target = wrap(out);
        QPainter painter(&target);
        painter.drawImage(0, 0, image);
    } else {
        QImage converted = image.convertToFormat(QImage::Format_BGR888);
        for (int y = 0; y < out.height(); ++y)
            std::memcpy(out.row(y), converted.constScanLine(y), out.stride());
    }
    picture = std::move(out);
    return true;
}

Size QtCaptionRenderer::measure(const std::string& text, const FontSpec& font) {
    QFontMetrics metrics(toQFont(font), &metricsDevice());
    return {metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height()};
}

void QtCaptionRenderer::draw(Bitmap& target, int x, int y, const std::string& text,
                             const FontSpec& font) {
    if (target.empty()) return;
    QImage image = wrap(target);
    QPainter painter(&image);
    QFont qfont = toQFont(font);
    painter.setFont(qfont);
    painter.setPen(QColor(RedOf(font.color), GreenOf(font.color), BlueOf(font.color)));
    QFontMetrics metrics(qfont, &image);
    painter.drawText(QPoint(x, y + metrics.ascent()), QString::fromStdString(text));
}

void InstallQtPictureLoader() {
    static std::once_flag once;
    std::call_once(once, [] { SetGenericPictureLoader(std::make_shared<QtPictureLoader>()); });
}

}  // namespace vexil
