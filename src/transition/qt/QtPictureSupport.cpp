#include "transition/qt/QtPictureSupport.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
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
bool bmpDataComplete(QIODevice& device) {
    QByteArray header = device.peek(34);
    if (header.size() < 34 || header[0] != 'B' || header[1] != 'M') return true;
    uint32_t infoSize = le32(header, 14);
    if (infoSize < 40) return true;  // old OS/2 header: left to Qt
    int64_t width = int32_t(le32(header, 18)), height = int32_t(le32(header, 22));
    uint16_t bits = uint16_t(uint8_t(header[28]) | uint8_t(header[29]) << 8);
    uint32_t compression = le32(header, 30);
    if (compression != 0 && compression != 3) return true;  // RLE: no fixed size
    int64_t rowBytes = ((std::abs(width) * bits + 31) / 32) * 4;
    return int64_t(le32(header, 10)) + rowBytes * std::abs(height) <= device.size();
}

// Qt refuses to make an image above its allocation limit (in MiB). The limit is set for
// each read to what that read needs: eight bytes a pixel, the widest format Qt decodes
// into, of the size it decodes at.
void allowAllocationFor(int64_t pixels) {
    int64_t mib = (pixels * 8 + (1 << 20) - 1) >> 20;
    QImageReader::setAllocationLimit(int(std::clamp<int64_t>(mib, 1, kMaxPicturePixels * 8 >> 20)));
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

QtPictureLoader::QtPictureLoader() = default;

bool QtPictureLoader::load(const PictureInput& input, Color background, Bitmap& picture,
                           const FitTarget& fit, std::string& error) {
    QBuffer buffer;
    QFile file;
    QIODevice* device = &file;
    if (input.inMemory) {
        buffer.setData(QByteArray::fromRawData(reinterpret_cast<const char*>(input.bytes.data()),
                                               qsizetype(input.bytes.size())));
        device = &buffer;
    } else {
        file.setFileName(QString::fromStdString(input.name));
    }
    if (!device->open(QIODevice::ReadOnly)) {
        error = "cannot open file";
        return false;
    }
    if (device->size() <= 0 || device->size() > kMaxPictureFileBytes) {
        error = "file empty or too large";
        return false;
    }
    // The extension names the format first; the content decides when it does not fit.
    QByteArray format = QFileInfo(QString::fromStdString(input.name)).suffix().toLower().toLatin1();
    QImageReader reader(device, format);
    QSize announced = reader.size();
    if (reader.format() == "bmp" && !bmpDataComplete(*device)) {
        error = "truncated picture data";
        return false;
    }
    int64_t pixels = kMaxPicturePixels;
    if (announced.isValid()) {
        pixels = int64_t(announced.width()) * announced.height();
        // A picture too large to decode whole is decoded at its fitted size where the
        // format can do that, and refused otherwise.
        if (!PictureSizeAcceptable(announced.width(), announced.height())) {
            std::optional<Size> want =
                fit ? fit({announced.width(), announced.height()}) : std::nullopt;
            if (!want || !PictureSizeAcceptable(want->width, want->height) ||
                !reader.supportsOption(QImageIOHandler::ScaledSize)) {
                error = "picture too large";
                return false;
            }
            reader.setScaledSize(QSize(want->width, want->height));
            pixels = int64_t(want->width) * want->height;
        }
    }
    allowAllocationFor(pixels);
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
        // In place where Qt can, so the picture is not held twice at full size.
        image.convertTo(QImage::Format_BGR888);
        for (int y = 0; y < out.height(); ++y)
            std::memcpy(out.row(y), image.constScanLine(y), out.stride());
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
