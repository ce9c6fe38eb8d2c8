/*
 * Converts 8-bit pixels described by an RGB matrix/TRC ICC profile to 8-bit sRGB without a Little
 * CMS transform per pixel. ToSrgb accepts only profiles that are pure matrix-shapers. It forms a
 * single matrix from the profile's linear RGB to linear sRGB (the inverse of sRGB's colorants
 * times the profile's colorants) and samples each tone curve at the 256 input levels. convert then
 * looks up linear values, applies the matrix and encodes the result through a shared table of the
 * sRGB curve. A null result from ToSrgb means the profile cannot be handled this way.
 */
#include "transition/loader/MatrixShaper.h"

#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "transition/core/NoBlocking.h"

namespace vexil {

namespace {

// Linear sRGB values to 8 bits through the sRGB curve, finely enough that every step
// moves the result by less than half a level.
constexpr int kEncodeSteps = 8192;

const std::vector<uint8_t>& srgbEncoding() {
    // Built once, on the first call, and shared by every shaper.
    static const std::vector<uint8_t> table = [] {
        std::vector<uint8_t> t(kEncodeSteps);
        for (int i = 0; i < kEncodeSteps; ++i) {
            const double v = double(i) / (kEncodeSteps - 1);
            const double e = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
            // Clamped before scaling and rounding: step 8191 gives v = 1, e = 1, so 255.
            t[size_t(i)] = uint8_t(std::lround(std::clamp(e, 0.0, 1.0) * 255));
        }
        return t;
    }();
    return table;
}

using Matrix = std::array<std::array<double, 3>, 3>;

// The profile's colorants as columns: linear RGB to the connection space's XYZ.
bool colorants(cmsHPROFILE profile, Matrix& m) {
    const cmsTagSignature tags[] = {cmsSigRedColorantTag, cmsSigGreenColorantTag,
                                    cmsSigBlueColorantTag};
    for (int c = 0; c < 3; ++c) {
        const auto* xyz = static_cast<const cmsCIEXYZ*>(cmsReadTag(profile, tags[c]));
        if (!xyz) return false;
        m[0][size_t(c)] = xyz->X;
        m[1][size_t(c)] = xyz->Y;
        m[2][size_t(c)] = xyz->Z;
    }
    return true;
}

// Adjugate divided by the determinant. A non-finite or nearly singular matrix (|det| < 1e-9) is
// refused.
bool invert(const Matrix& m, Matrix& out) {
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    if (!std::isfinite(det) || std::abs(det) < 1e-9) return false;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // The cofactor of (c, r), transposed.
            const int r1 = (c + 1) % 3, r2 = (c + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
            out[size_t(r)][size_t(c)] = (m[size_t(r1)][size_t(c1)] * m[size_t(r2)][size_t(c2)] -
                                         m[size_t(r1)][size_t(c2)] * m[size_t(r2)][size_t(c1)]) /
                                        det;
        }
    return true;
}

}  // namespace

std::unique_ptr<MatrixShaper> MatrixShaper::ToSrgb(void* profile) {
    // A profile may carry tables besides its matrix; Little CMS then uses the tables.
    if (cmsGetColorSpace(profile) != cmsSigRgbData || cmsGetPCS(profile) != cmsSigXYZData ||
        !cmsIsMatrixShaper(profile) ||
        cmsIsCLUT(profile, INTENT_RELATIVE_COLORIMETRIC, LCMS_USED_AS_INPUT))
        return nullptr;
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    if (!srgb) return nullptr;
    Matrix in{}, srgbColorants{}, toSrgb{};
    // Both matrices map to the connection space's XYZ, so the inverse of sRGB's times the
    // profile's takes profile linear RGB straight to linear sRGB.
    const bool ok =
        colorants(profile, in) && colorants(srgb, srgbColorants) && invert(srgbColorants, toSrgb);
    // Closed before `ok` is checked, so the sRGB profile is freed on both paths.
    cmsCloseProfile(srgb);
    if (!ok) return nullptr;
    auto shaper = std::make_unique<MatrixShaper>();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            double v = 0;
            for (int k = 0; k < 3; ++k)
                v += toSrgb[size_t(r)][size_t(k)] * in[size_t(k)][size_t(c)];
            // A non-finite product discards the whole shaper.
            if (!std::isfinite(v)) return nullptr;
            shaper->matrix_[r][c] = float(v);
        }
    const cmsTagSignature curves[] = {cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag};
    for (int c = 0; c < 3; ++c) {
        const auto* curve = static_cast<const cmsToneCurve*>(cmsReadTag(profile, curves[c]));
        if (!curve) return nullptr;
        for (int v = 0; v < 256; ++v) {
            // Each curve is sampled at v/255, and a non-finite output is taken as 0.
            const float y = cmsEvalToneCurveFloat(curve, float(v) / 255);
            shaper->linear_[size_t(c)][size_t(v)] = std::isfinite(y) ? y : 0.0f;
        }
    }
    return shaper;
}

// A pixelBytes of 3 means BGR; any other value is read as RGBA, with alpha copied through
// unchanged.
void MatrixShaper::convert(const uint8_t* in, uint8_t* out, size_t count, int pixelBytes) const {
    // In blocks, in three passes: the table look-ups, then the arithmetic alone (which
    // the compiler does four pixels at a time), then the look-ups again.
    constexpr size_t kBlock = 256;
    constexpr float kLast = float(kEncodeSteps - 1);
    alignas(16) float r[kBlock], g[kBlock], b[kBlock];
    alignas(16) int32_t o[3][kBlock];
    const uint8_t* encode = srgbEncoding().data();
    const size_t step = size_t(pixelBytes);
    const bool bgr = pixelBytes == 3;
    const size_t redAt = bgr ? 2 : 0, blueAt = bgr ? 0 : 2;
    const float* lr = linear_[0].data();
    const float* lg = linear_[1].data();
    const float* lb = linear_[2].data();
    // Rows of the matrix, scaled to the encoding table's steps.
    float m[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m[i][j] = matrix_[i][j] * kLast;
    for (size_t start = 0; start < count; start += kBlock) {
        const size_t n = std::min(kBlock, count - start);
        const uint8_t* p = in + start * step;
        for (size_t i = 0; i < n; ++i, p += step) {
            r[i] = lr[p[redAt]];
            g[i] = lg[p[1]];
            b[i] = lb[p[blueAt]];
        }
        for (int c = 0; c < 3; ++c) {
            const float mr = m[c][0], mg = m[c][1], mb = m[c][2];
            for (size_t i = 0; i < n; ++i)
                o[c][i] =
                    int32_t(std::clamp(mr * r[i] + mg * g[i] + mb * b[i] + 0.5f, 0.0f, kLast));
        }
        uint8_t* q = out + start * step;
        // Input and output may be the same buffer. Each block is read whole in the first pass
        // before any of it is written, and alpha is copied from the same pixel it is written to.
        p = in + start * step;
        for (size_t i = 0; i < n; ++i, p += step, q += step) {
            if (!bgr) q[3] = p[3];
            q[redAt] = encode[o[0][i]];
            q[1] = encode[o[1][i]];
            q[blueAt] = encode[o[2][i]];
        }
    }
}

}  // namespace vexil
