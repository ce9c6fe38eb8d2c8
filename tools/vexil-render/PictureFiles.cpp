#include "PictureFiles.h"

#include <QImage>
#include <QString>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace vexil::render {

namespace {

std::string extensionOf(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

void putLE(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

// 24-bit bottom-up BMP; rows padded to four bytes.
std::vector<uint8_t> encodeBmp(const Bitmap& b) {
    const uint32_t rowBytes = (uint32_t(b.width()) * 3 + 3) & ~3u;
    const uint32_t imageBytes = rowBytes * uint32_t(b.height());
    std::vector<uint8_t> out;
    out.reserve(54 + imageBytes);
    out.push_back('B');
    out.push_back('M');
    putLE(out, 54 + imageBytes, 4);
    putLE(out, 0, 4);
    putLE(out, 54, 4);
    putLE(out, 40, 4);
    putLE(out, uint32_t(b.width()), 4);
    putLE(out, uint32_t(b.height()), 4);
    putLE(out, 1, 2);
    putLE(out, 24, 2);
    putLE(out, 0, 4);  // BI_RGB
    putLE(out, imageBytes, 4);
    putLE(out, 2835, 4);  // 72 dpi
    putLE(out, 2835, 4);
    putLE(out, 0, 4);
    putLE(out, 0, 4);
    for (int y = b.height() - 1; y >= 0; --y) {
        out.insert(out.end(), b.row(y), b.row(y) + b.stride());
        out.resize(out.size() + (rowBytes - b.stride()), 0);
    }
    return out;
}

std::vector<uint8_t> encodePpm(const Bitmap& b) {
    std::string header =
        "P6\n" + std::to_string(b.width()) + " " + std::to_string(b.height()) + "\n255\n";
    std::vector<uint8_t> out(header.begin(), header.end());
    out.reserve(out.size() + b.byteSize());
    for (int y = 0; y < b.height(); ++y) {
        const uint8_t* p = b.row(y);
        for (int x = 0; x < b.width(); ++x, p += 3) out.insert(out.end(), {p[2], p[1], p[0]});
    }
    return out;
}

QImage toQImage(const Bitmap& b) {
    QImage img(b.width(), b.height(), QImage::Format_RGB888);
    for (int y = 0; y < b.height(); ++y) {
        const uint8_t* s = b.row(y);
        uint8_t* d = img.scanLine(y);
        for (int x = 0; x < b.width(); ++x, s += 3, d += 3) d[0] = s[2], d[1] = s[1], d[2] = s[0];
    }
    return img;
}

bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    f.close();
    return bool(f);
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
    img = img.convertToFormat(QImage::Format_RGB888);
    out.resize(img.width(), img.height());
    for (int y = 0; y < img.height(); ++y) {
        const uint8_t* s = img.constScanLine(y);
        uint8_t* d = out.row(y);
        for (int x = 0; x < img.width(); ++x, s += 3, d += 3) d[0] = s[2], d[1] = s[1], d[2] = s[0];
    }
    return true;
}

bool IsOutputFile(const std::string& path) {
    std::string ext = extensionOf(path);
    return ext == ".png" || ext == ".bmp" || ext == ".ppm";
}

bool WritePictureFile(const std::string& path, const Bitmap& bitmap, std::string& error) {
    const std::string ext = extensionOf(path);
    const std::string temp = path + ".part";
    bool ok = ext == ".png"   ? toQImage(bitmap).save(QString::fromStdString(temp), "PNG")
              : ext == ".bmp" ? writeBytes(temp, encodeBmp(bitmap))
              : ext == ".ppm" ? writeBytes(temp, encodePpm(bitmap))
                              : false;
    std::error_code ec;
    if (ok) std::filesystem::rename(temp, path, ec);
    if (!ok || ec) {
        std::filesystem::remove(temp, ec);
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace vexil::render
