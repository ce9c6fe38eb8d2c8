#include "transition/qt/QtPictureSupport.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "transition/loader/ColorProfile.h"
#include "transition/loader/ExifOrientation.h"
#include "transition/loader/TurnedTarget.h"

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

// Qt refuses to make an image above its allocation limit (in MiB). The limit is set for
// each read to what that read needs: eight bytes a pixel, the widest format Qt decodes
// into, of the size it decodes at.
void allowAllocationFor(int64_t pixels) {
    int64_t mib = (pixels * 8 + (1 << 20) - 1) >> 20;
    QImageReader::setAllocationLimit(int(std::clamp<int64_t>(mib, 1, kMaxPicturePixels * 8 >> 20)));
}

// The orientation Qt's handler reads (JPEG, TIFF); WebP's handler reads none, so its EXIF
// chunk is looked up here.
int orientationOf(QImageReader& reader, const PictureInput& input) {
    if (!reader.supportsOption(QImageIOHandler::ImageTransformation))
        return WebpExifOrientation(input);
    switch (reader.transformation()) {
        case QImageIOHandler::TransformationMirror:
            return 2;
        case QImageIOHandler::TransformationRotate180:
            return 3;
        case QImageIOHandler::TransformationFlip:
            return 4;
        case QImageIOHandler::TransformationFlipAndRotate90:
            return 5;
        case QImageIOHandler::TransformationRotate90:
            return 6;
        case QImageIOHandler::TransformationMirrorAndRotate90:
            return 7;
        case QImageIOHandler::TransformationRotate270:
            return 8;
        default:
            return kUpright;
    }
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

// Makes the colours of `area` of `image` sRGB through its colour profile, before the
// picture is drawn over the background. The profile's bytes go through the same
// conversion as in the other loaders, so every format shows a profile's colours alike
// (Qt only reads profiles of curves and a matrix; others leave no colour space).
void convertToSrgb(QImage& image, const QRect& area) {
    const QColorSpace space = image.colorSpace();
    if (!space.isValid() || space == QColorSpace(QColorSpace::SRgb)) return;
    const QByteArray icc = space.iccProfile();
    const bool alpha = image.hasAlphaChannel();
    const ColorConversion colours = ColorConversion::ToSrgb(
        {reinterpret_cast<const uint8_t*>(icc.constData()), size_t(icc.size())},
        alpha ? IccPixels::Rgba : IccPixels::Bgr);
    if (!colours) return;
    image.convertTo(alpha ? QImage::Format_RGBA8888 : QImage::Format_BGR888);
    const int pixelBytes = alpha ? 4 : 3;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        uint8_t* row = image.scanLine(y) + size_t(area.left()) * size_t(pixelBytes);
        colours.convert(row, row, size_t(area.width()));
    }
    image.setColorSpace(QColorSpace(QColorSpace::SRgb));
}

// The file or the bytes, open for reading, or nothing when they cannot be read or are
// empty or too large.
QIODevice* openInput(const PictureInput& input, QBuffer& buffer, QFile& file, std::string& error) {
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
        return nullptr;
    }
    if (device->size() <= 0 || device->size() > kMaxPictureFileBytes) {
        error = "file empty or too large";
        return nullptr;
    }
    return device;
}

// What is decoded of a picture, in stored coordinates.
struct ReadPlan {
    int64_t pixels = kMaxPicturePixels;  // the most the read makes
    std::optional<PictureTarget> target;
    Rect part;  // the part of the decoded image that is kept, when the picture is cut
    bool cut() const { return target && target->cut(); }
};

// A cut picture is decoded only in its part where the handler can clip; too large a
// picture is decoded at its fitted size where the handler can scale, and refused otherwise.
bool planRead(QImageReader& reader, TurnedTarget& turned, ReadPlan& plan, std::string& error) {
    const QSize announced = reader.size();
    if (!announced.isValid()) return true;
    const Size real{announced.width(), announced.height()};
    plan.pixels = int64_t(real.width) * real.height;
    plan.target = turned.stored(real);
    const std::optional<PictureTarget>& target = plan.target;
    bool acceptable = PictureSizeAcceptable(real.width, real.height);
    if (plan.cut()) {
        plan.part = Intersect(target->part, {0, 0, real.width, real.height});
        const Rect part = plan.part;
        if (part.isEmpty() || !PictureSizeAcceptable(target->size.width, target->size.height))
            acceptable = false;
        else if (reader.supportsOption(QImageIOHandler::ClipRect)) {
            reader.setClipRect(QRect(part.left, part.top, part.width(), part.height()));
            plan.pixels = int64_t(part.width()) * part.height();
            plan.part = {0, 0, part.width(), part.height()};
            acceptable = true;
        }
    } else if (!acceptable && target &&
               PictureSizeAcceptable(target->size.width, target->size.height) &&
               reader.supportsOption(QImageIOHandler::ScaledSize)) {
        reader.setScaledSize(QSize(target->size.width, target->size.height));
        plan.pixels = int64_t(target->size.width) * target->size.height;
        acceptable = true;
    }
    if (!acceptable) error = "picture too large";
    return acceptable;
}

// Where the decoded image's kept part goes: what was decoded is the part, or the whole
// picture the part is taken from.
bool placeImage(const QImage& image, ReadPlan& plan, Point& at, Size& size, std::string& error) {
    if (!PictureSizeAcceptable(image.width(), image.height())) {
        error = "picture too large";
        return false;
    }
    const Rect whole{0, 0, image.width(), image.height()};
    plan.part = plan.cut() ? Intersect(plan.part, whole) : whole;
    if (plan.part.isEmpty()) {
        error = "picture smaller than announced";
        return false;
    }
    at = plan.cut() ? plan.target->at : Point{};
    size = plan.cut() ? plan.target->size : Size{image.width(), image.height()};
    if (at.x < 0 || at.y < 0 || at.x + plan.part.width() > size.width ||
        at.y + plan.part.height() > size.height) {
        error = "bad picture target";
        return false;
    }
    return true;
}

// The part of the image at `at` on a `size` bitmap of the background colour.
Bitmap compose(QImage& image, Rect part, Point at, Size size, Color background) {
    convertToSrgb(image, QRect(part.left, part.top, part.width(), part.height()));
    Bitmap out(size.width, size.height, background);
    if (image.hasAlphaChannel()) {
        QImage canvas = wrap(out);
        QPainter painter(&canvas);
        painter.drawImage(QPoint(at.x, at.y), image,
                          QRect(part.left, part.top, part.width(), part.height()));
        return out;
    }
    // In place where Qt can, so the picture is not held twice at full size.
    image.convertTo(QImage::Format_BGR888);
    for (int y = 0; y < part.height(); ++y)
        std::memcpy(out.row(at.y + y) + size_t(at.x) * 3,
                    image.constScanLine(part.top + y) + size_t(part.left) * 3,
                    size_t(part.width()) * 3);
    return out;
}

}  // namespace

QtPictureLoader::QtPictureLoader() = default;

bool QtPictureLoader::load(const PictureInput& input, Color background, Bitmap& picture,
                           const FitTarget& fit, std::string& error) {
    QBuffer buffer;
    QFile file;
    QIODevice* device = openInput(input, buffer, file, error);
    if (!device) return false;
    // The extension names the format first; the content decides when it does not fit.
    QByteArray format = QFileInfo(QString::fromStdString(input.name)).suffix().toLower().toLatin1();
    QImageReader reader(device, format);
    // Decoded as stored, with the clip rectangle and size in stored coordinates; turned at
    // the end as every loader's picture is.
    reader.setAutoTransform(false);
    TurnedTarget turned(fit);
    turned.setOrientation(orientationOf(reader, input));
    ReadPlan plan;
    if (!planRead(reader, turned, plan, error)) return false;
    allowAllocationFor(plan.pixels);
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        error = reader.errorString().toStdString();
        return false;
    }
    Point at;
    Size size;
    if (!placeImage(image, plan, at, size, error)) return false;
    picture = turned.finish(compose(image, plan.part, at, size, background), background);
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

QImage LoadFittedImage(const std::string& fileName, QSize box, Color background) {
    InstallQtPictureLoader();
    Bitmap picture;
    if (!LoadFittedBitmap(picture, fileName, box.width(), box.height(), background)) return {};
    return QImage(picture.data(), picture.width(), picture.height(), qsizetype(picture.stride()),
                  QImage::Format_BGR888)
        .copy();
}

}  // namespace vexil
