/*
 * Renders an SVG with librsvg, opened from memory or by path, onto a cairo RGB24 surface. The
 * picture's pixel size is passed to the fit target, which picks the result size and where the
 * document's viewport lies. The background is painted first and the document drawn over it; the
 * surface is then copied into a Bitmap. The unique_ptr aliases release each GLib and cairo object
 * on every return, and every failure sets `error` and returns false before `picture` is touched.
 */
#include "transition/loader/SvgLoader.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "transition/loader/PictureBytes.h"

#include "transition/core/NoBlocking.h"

namespace vexil {

namespace {

struct GObjectUnref {
    void operator()(void* object) const { g_object_unref(object); }
};
struct SurfaceDestroy {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDestroy {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Handle = std::unique_ptr<RsvgHandle, GObjectUnref>;
using GFileRef = std::unique_ptr<GFile, GObjectUnref>;
using StreamRef = std::unique_ptr<GInputStream, GObjectUnref>;
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDestroy>;
using Context = std::unique_ptr<cairo_t, ContextDestroy>;

// Cairo's largest image surface side.
constexpr int kMaxSurfaceSide = 32767;

// Takes ownership of gerror: its message is preferred over `why`, it is freed, and false is
// returned so callers can write return fail(...).
bool fail(std::string& error, GError* gerror, const char* why) {
    error = gerror && gerror->message ? gerror->message : why;
    if (gerror) g_error_free(gerror);
    return false;
}

// A file is opened by librsvg itself, which then takes the file's folder as the base for
// what the picture refers to. Without RSVG_HANDLE_FLAG_UNLIMITED its parser keeps its
// limits on document size and nesting.
Handle openSvg(const PictureInput& input, std::string& error) {
    GError* gerror = nullptr;
    Handle handle;
    if (input.inMemory) {
        // In-memory input is refused before parsing when it is empty or larger than
        // kMaxPictureFileBytes.
        if (input.bytes.empty() || int64_t(input.bytes.size()) > kMaxPictureFileBytes) {
            error = "picture empty or too large";
            return nullptr;
        }
        // The memory stream wraps the bytes without a destroy function, so input.bytes must
        // outlive it; the synchronous call reads the stream before it is released at the end of
        // this branch.
        StreamRef stream(g_memory_input_stream_new_from_data(input.bytes.data(),
                                                             gssize(input.bytes.size()), nullptr));
        handle.reset(rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAGS_NONE,
                                                      nullptr, &gerror));
    } else {
        PictureBytes bytes;  // refuses what is no regular file or is too large
        // The bytes are opened only for PictureBytes's checks and are not read further; librsvg
        // reads the file again by path.
        if (!bytes.open(input, error)) return nullptr;
        GFileRef file(g_file_new_for_path(input.name.c_str()));
        handle.reset(
            rsvg_handle_new_from_gfile_sync(file.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &gerror));
    }
    // On failure the handle stays null, which the caller tests; the false that fail returns is not
    // used here.
    if (!handle) fail(error, gerror, "not an SVG picture");
    return handle;
}

// Width and height in pixels, else the viewBox's.
bool intrinsicSize(RsvgHandle* handle, Size& size) {
    double width = 0, height = 0;
    // This succeeds only when the document gives a width and height that convert to pixels on
    // their own; otherwise the viewBox size is tried.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) {
        gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
        RsvgLength w, h;
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &w, &hasHeight, &h, &hasViewBox,
                                             &viewBox);
        if (!hasViewBox) return false;
        width = viewBox.width;
        height = viewBox.height;
    }
    // Beyond a billion a side no target can make anything of it.
    if (!(width >= 0.5 && height >= 0.5 && width < 1e9 && height < 1e9)) return false;
    // Sides of at least 0.5 round to at least 1, so the size is never zero: 0.6 by 299.5 becomes 1
    // by 300.
    size = {int(std::lround(width)), int(std::lround(height))};
    return true;
}

}  // namespace

bool LoadSvg(const PictureInput& input, Color background, Bitmap& picture, const FitTarget& fit,
             std::string& error) {
    Handle handle = openSvg(input, error);
    if (!handle) return false;
    Size real;
    if (!intrinsicSize(handle.get(), real)) {
        error = "SVG picture without a size";
        return false;
    }
    std::optional<PictureTarget> target = fit ? fit(real) : std::nullopt;
    // The document is drawn into `viewport`; only `shown` of the result is kept.
    Size out = real;
    // A viewport of the real size draws the document at its own size; changing width and height
    // scales it, changing x and y shifts it.
    RsvgRectangle viewport{0, 0, double(real.width), double(real.height)};
    if (target && target->cut()) {
        const Rect part = Intersect(target->part, {0, 0, real.width, real.height});
        const Point at = target->at;
        out = target->size;
        if (part.isEmpty() || at.x < 0 || at.y < 0 || at.x + part.width() > out.width ||
            at.y + part.height() > out.height) {
            error = "bad picture target";
            return false;
        }
        // The viewport is shifted so picture pixel (part.left, part.top) lands on result pixel at:
        // part from (100, 50) with at (10, 0) gives origin (-90, -50), and whatever falls off the
        // surface is not drawn.
        viewport.x = at.x - part.left;
        viewport.y = at.y - part.top;
    } else if (target && target->size.width > 0 && target->size.height > 0 &&
               (target->size.width < real.width || target->size.height < real.height)) {
        // Rendering the whole document into the smaller viewport lets librsvg scale the vector
        // drawing rather than resample pixels.
        out = target->size;
        viewport.width = out.width;
        viewport.height = out.height;
    }
    // Cairo's side limit is checked on every path, including the cut one, whose size comes
    // straight from the target.
    if (!PictureSizeAcceptable(out.width, out.height) || out.width > kMaxSurfaceSide ||
        out.height > kMaxSurfaceSide) {
        error = "picture too large";
        return false;
    }

    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, out.width, out.height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        error = "out of memory";
        return false;
    }
    Context cr(cairo_create(surface.get()));
    cairo_set_source_rgb(cr.get(), RedOf(background) / 255.0, GreenOf(background) / 255.0,
                         BlueOf(background) / 255.0);
    cairo_paint(cr.get());
    GError* gerror = nullptr;
    if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &gerror))
        return fail(error, gerror, "cannot render SVG picture");
    // The context is destroyed and the surface flushed before its pixels are read, so all drawing
    // has reached memory.
    cr.reset();
    cairo_surface_flush(surface.get());

    // Cairo's RGB24 pixels are 32-bit words 0x00RRGGBB: blue, green, red, unused bytes.
    Bitmap result(out.width, out.height);
    const uint8_t* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < out.height; ++y) {
        const uint8_t* from = data + size_t(y) * size_t(stride);
        uint8_t* to = result.row(y);
        // Only the first three bytes of each four-byte pixel are kept; the unused fourth is
        // skipped.
        for (int x = 0; x < out.width; ++x, from += 4, to += 3) std::memcpy(to, from, 3);
    }
    picture = std::move(result);
    return true;
}

}  // namespace vexil
