#include "transition/loader/PictureLoader.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <mutex>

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
    std::string ext = std::filesystem::path(fileName).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return ext;
}

}  // namespace

bool PictureSizeAcceptable(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width * height <= kMaxPicturePixels;
}

void SetGenericPictureLoader(std::shared_ptr<GenericPictureLoader> loader) {
    std::lock_guard lock(g_genericMutex);
    g_generic = std::move(loader);
}

bool LoadPictureFile(const std::string& fileName, Color background, Bitmap& picture,
                     const FitTarget& fit, std::string* error) {
    std::string reason;
    Bitmap loaded;
    bool ok = false;
    std::string ext = upperExtension(fileName);
    if (ext == ".JPG" || ext == ".JPEG") {
        ok = LoadJpegFile(fileName, loaded, fit, reason);
    } else if (ext == ".GIF") {
        ok = LoadGifFile(fileName, background, loaded, reason);
    } else if (auto generic = genericLoader()) {
        ok = generic->load(fileName, background, loaded, reason);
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

bool LoadFittedBitmap(Bitmap& target, const std::string& fileName, int maxWidth, int maxHeight,
                      Color background) {
    if (fileName.empty()) return false;
    Size box{maxWidth, maxHeight};
    bool limited = maxWidth > 0 && maxHeight > 0;
    FitTarget fit;
    if (limited) fit = [box](Size real) { return FittedSize(real, box, kFitShrink); };
    Bitmap picture;
    if (!LoadPictureFile(fileName, background, picture, fit)) return false;
    if (limited) FitPicture(picture, box, kFitShrink, background);
    target = std::move(picture);
    return true;
}

}  // namespace vexil
