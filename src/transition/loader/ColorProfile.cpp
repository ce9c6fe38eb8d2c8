#include "transition/loader/ColorProfile.h"

#include <lcms2.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "transition/loader/MatrixShaper.h"

#include "transition/core/NoBlocking.h"

namespace vexil {

namespace {

struct ProfileCloser {
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
using Profile = std::unique_ptr<void, ProfileCloser>;

bool rgbLayout(IccPixels layout) {
    return layout == IccPixels::Bgr || layout == IccPixels::Rgba;
}

size_t inputBytes(IccPixels layout) {
    return layout == IccPixels::Bgr ? 3 : 4;
}

// Whether `profile` describes the colours of `layout` pixels as a picture's own profile:
// a device's or colour space's description, of the pixels' colour space.
bool fits(cmsHPROFILE profile, IccPixels layout) {
    const cmsProfileClassSignature kind = cmsGetDeviceClass(profile);
    if (kind != cmsSigInputClass && kind != cmsSigDisplayClass && kind != cmsSigOutputClass &&
        kind != cmsSigColorSpaceClass)
        return false;
    const cmsColorSpaceSignature space = cmsGetColorSpace(profile);
    return rgbLayout(layout) ? space == cmsSigRgbData : space == cmsSigCmykData;
}

}  // namespace

// Whether the conversion leaves every colour of a coarse grid within one level: the
// profile is sRGB under another name, and converting would only cost time.
bool ColorConversion::keepsColours() const {
    const IccPixels layout = layout_;
    constexpr uint8_t kLevels[] = {0, 20, 60, 110, 160, 210, 240, 255};
    const size_t bytes = inputBytes(layout);
    std::vector<uint8_t> in, out;
    for (uint8_t a : kLevels)
        for (uint8_t b : kLevels)
            for (uint8_t c : kLevels) {
                in.insert(in.end(), {a, b, c});
                if (bytes == 4) in.push_back(255);
            }
    out.resize(in.size());
    convert(in.data(), out.data(), in.size() / bytes);
    for (size_t i = 0; i < in.size(); ++i)
        if (std::abs(int(in[i]) - int(out[i])) > 1) return false;
    return true;
}

ColorConversion ColorConversion::ToSrgb(std::span<const uint8_t> bytes, IccPixels layout) {
    ColorConversion conversion;
    // A profile starts with a 128-byte header and a tag count.
    if (bytes.size() < 132 || bytes.size() > kMaxIccProfileBytes) return conversion;
    Profile profile(cmsOpenProfileFromMem(bytes.data(), cmsUInt32Number(bytes.size())));
    if (!profile || !fits(profile.get(), layout)) return conversion;
    conversion.layout_ = layout;
    if (rgbLayout(layout)) conversion.shaper_ = MatrixShaper::ToSrgb(profile.get());
    if (conversion.shaper_)
        return conversion.keepsColours() ? ColorConversion() : std::move(conversion);
    Profile srgb(cmsCreate_sRGBProfile());
    if (!srgb) return conversion;
    // As photo editors show pictures by default: colours inside sRGB stay exactly as the
    // profile describes them, others are clipped, and black stays black.
    cmsUInt32Number in = TYPE_BGR_8, out = TYPE_BGR_8, flags = cmsFLAGS_BLACKPOINTCOMPENSATION;
    if (layout == IccPixels::Rgba) {
        in = out = TYPE_RGBA_8;
        flags |= cmsFLAGS_COPY_ALPHA;
    } else if (layout == IccPixels::Cmyk) {
        in = TYPE_CMYK_8;
    } else if (layout == IccPixels::AdobeCmyk) {
        in = TYPE_CMYK_8_REV;
    }
    cmsHTRANSFORM transform =
        cmsCreateTransform(profile.get(), in, srgb.get(), out, INTENT_RELATIVE_COLORIMETRIC, flags);
    if (!transform) return conversion;
    conversion.transform_ = transform;
    if (rgbLayout(layout) && conversion.keepsColours()) return ColorConversion();
    return conversion;
}

ColorConversion::ColorConversion(ColorConversion&& other) noexcept
    : transform_(std::exchange(other.transform_, nullptr)),
      shaper_(std::move(other.shaper_)),
      layout_(other.layout_) {}

ColorConversion& ColorConversion::operator=(ColorConversion&& other) noexcept {
    if (this != &other) {
        if (transform_) cmsDeleteTransform(transform_);
        transform_ = std::exchange(other.transform_, nullptr);
        shaper_ = std::move(other.shaper_);
        layout_ = other.layout_;
    }
    return *this;
}

ColorConversion::~ColorConversion() {
    if (transform_) cmsDeleteTransform(transform_);
}

void ColorConversion::convert(const uint8_t* in, uint8_t* out, size_t count) const {
    if (shaper_) return shaper_->convert(in, out, count, layout_ == IccPixels::Rgba ? 4 : 3);
    // Little CMS counts pixels in 32 bits; rows are far shorter, but stay safe.
    constexpr size_t kMaxRun = size_t(1) << 30;
    while (count > 0) {
        const size_t run = std::min(count, kMaxRun);
        cmsDoTransform(transform_, in, out, cmsUInt32Number(run));
        in += run * inputBytes(layout_);
        out += run * (layout_ == IccPixels::Rgba ? 4 : 3);
        count -= run;
    }
}

namespace {
constexpr int64_t kSplitPixels = 512 * 1024;
}  // namespace

void ColorConversion::convert(Bitmap& bitmap, Rect area) const {
    area = Intersect(area, bitmap.rect());
    if (area.isEmpty()) return;
    const size_t stride = bitmap.stride();
    if (shaper_) {
        const auto rows = [&](int top, int bottom) {
            for (int y = top; y < bottom; ++y) {
                uint8_t* row = bitmap.row(y) + size_t(area.left) * 3;
                shaper_->convert(row, row, size_t(area.width()), 3);
            }
        };
        // A picture of screen size takes a few milliseconds: a second core halves them
        // (the rows are apart, the shaper only read).
        if (int64_t(area.width()) * area.height() < kSplitPixels)
            return rows(area.top, area.bottom);
        const int middle = area.top + area.height() / 2;
        std::thread lower(rows, middle, area.bottom);
        rows(area.top, middle);
        lower.join();
        return;
    }
    uint8_t* first = bitmap.row(area.top) + size_t(area.left) * 3;
    cmsDoTransformLineStride(transform_, first, first, cmsUInt32Number(area.width()),
                             cmsUInt32Number(area.height()), cmsUInt32Number(stride),
                             cmsUInt32Number(stride), 0, 0);
}

bool ConvertToSrgb(std::span<const uint8_t> profile, IccPixels layout, uint8_t* pixels, int width,
                   int height, size_t stride) {
    if (!rgbLayout(layout) || !pixels || width <= 0 || height <= 0) return false;
    const ColorConversion conversion = ColorConversion::ToSrgb(profile, layout);
    if (!conversion) return false;
    for (int y = 0; y < height; ++y) {
        uint8_t* row = pixels + size_t(y) * stride;
        conversion.convert(row, row, size_t(width));
    }
    return true;
}

}  // namespace vexil
