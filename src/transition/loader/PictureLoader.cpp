#include "transition/loader/PictureLoader.h"

#include <algorithm>
#include <filesystem>
#include <mutex>

#include "platform/Text.h"
#include "transition/core/PicturePrep.h"
#include "transition/loader/GifLoader.h"
#include "transition/loader/JpegLoader.h"

namespace vexil {

namespace {

std::mutex g_genericMutex;
std::shared_ptr<GenericPictureLoader> g_generic;

std::shared_ptr<GenericPictureLoader> genericLoader() {
    std::lock_guard lock(g_genericMutex);
    return g_generic;
}

std::string upperExtension(const std::string& fileName) {
    return ToUpperAscii(std::filesystem::path(fileName).extension().string());
}

}  // namespace

bool PictureSizeAcceptable(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width * height <= kMaxPicturePixels;
}

void SetGenericPictureLoader(std::shared_ptr<GenericPictureLoader> loader) {
    std::lock_guard lock(g_genericMutex);
    g_generic = std::move(loader);
}

bool LoadPictureInput(const PictureInput& input, Color background, Bitmap& picture,
                      const FitTarget& fit, std::string* error) {
    std::string reason;
    Bitmap loaded;
    bool ok = false;
    std::string ext = upperExtension(input.name);
    if (ext == ".JPG" || ext == ".JPEG") {
        ok = LoadJpeg(input, loaded, fit, reason);
    } else if (ext == ".GIF") {
        ok = LoadGif(input, background, loaded, fit, reason);
    } else if (auto generic = genericLoader()) {
        ok = generic->load(input, background, loaded, fit, reason);
    } else {
        reason = "no loader for this file type";
    }
    if (ok && loaded.empty()) {
        ok = false;
        reason = "empty picture";
    }
    if (!ok) {
        if (error) *error = reason;
        return false;
    }
    picture = std::move(loaded);
    return true;
}

bool PictureHeaderPlausible(std::span<const uint8_t> head, const std::string& name) {
    std::string ext = upperExtension(name);
    auto startsWith = [&](std::initializer_list<uint8_t> magic) {
        return head.size() >= magic.size() && std::equal(magic.begin(), magic.end(), head.begin());
    };
    if (ext == ".JPG" || ext == ".JPEG") return startsWith({0xFF, 0xD8, 0xFF});
    if (ext == ".GIF") return startsWith({'G', 'I', 'F', '8'});
    return true;
}

bool LoadPictureFile(const std::string& fileName, Color background, Bitmap& picture,
                     const FitTarget& fit, std::string* error) {
    return LoadPictureInput(PictureInput::File(fileName), background, picture, fit, error);
}

bool LoadPictureData(std::span<const uint8_t> bytes, const std::string& name, Color background,
                     Bitmap& picture, const FitTarget& fit, std::string* error) {
    return LoadPictureInput(PictureInput::Memory(bytes, name), background, picture, fit, error);
}

bool LoadFittedBitmap(Bitmap& target, const std::string& fileName, int maxWidth, int maxHeight,
                      Color background) {
    if (fileName.empty()) return false;
    Size box{maxWidth, maxHeight};
    bool limited = maxWidth > 0 && maxHeight > 0;
    FitTarget fit;
    if (limited) fit = [box](Size real) { return FittedSize(real, box, PictureFit::Shrink); };
    Bitmap picture;
    if (!LoadPictureFile(fileName, background, picture, fit)) return false;
    if (limited) FitPicture(picture, box, PictureFit::Shrink, background);
    target = std::move(picture);
    return true;
}

}  // namespace vexil
