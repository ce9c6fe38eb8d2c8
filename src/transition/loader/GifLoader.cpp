/*
 * Decodes the first GIF image: `open` reads from memory or a file, `skipToImage` walks extension
 * records to the first image descriptor and picks up the transparent index, `planLayout` decides
 * which screen rows and columns feed each output pixel, and `composeImage` reads the image's lines
 * in stream order and paints each onto the output rows mapped to it. `LoadGif` calls these in that
 * order, and `picture` is replaced only when every step succeeds.
 */
#include "transition/loader/GifLoader.h"

#include <gif_lib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "transition/loader/RowPlacer.h"

#include "transition/core/NoBlocking.h"

namespace vexil {

namespace {

// The status that DGifCloseFile reports is dropped, since nothing can be done about it at
// destruction.
struct GifCloser {
    void operator()(GifFileType* gif) const {
        int ignored = 0;
        DGifCloseFile(gif, &ignored);
    }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

// Returns false, so a caller can set the message and leave in one statement.
bool fail(std::string& error, const char* why) {
    error = why;
    return false;
}

// In-memory GIF data handed to giflib's read callback.
struct MemoryReader {
    std::span<const uint8_t> bytes;
    size_t at = 0;
};

// Hands giflib at most the bytes left. A negative length reads nothing. Near the end a call
// returns fewer bytes than asked, and `at` never passes the end because n is at most size minus
// at.
int readMemory(GifFileType* gif, GifByteType* out, int length) {
    auto* reader = static_cast<MemoryReader*>(gif->UserData);
    size_t n = std::min(size_t(std::max(length, 0)), reader->bytes.size() - reader->at);
    std::memcpy(out, reader->bytes.data() + reader->at, n);
    reader->at += n;
    return int(n);
}

// The GIF handle keeps a pointer to `reader` as its user data, so `reader` must outlive the
// handle. `LoadGif` declares it first for that reason. For a file, the size is checked only when
// stat succeeds on a regular file; otherwise DGifOpenFileName reports the failure itself.
GifHandle open(const PictureInput& input, MemoryReader& reader, std::string& error) {
    int openError = 0;
    if (input.inMemory) {
        if (input.bytes.empty() || int64_t(input.bytes.size()) > kMaxPictureFileBytes) {
            error = "picture empty or too large";
            return nullptr;
        }
        reader.bytes = input.bytes;
        GifHandle gif(DGifOpen(&reader, readMemory, &openError));
        if (!gif) error = "not a GIF picture";
        return gif;
    }
    struct stat info {};
    if (::stat(input.name.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        info.st_size > kMaxPictureFileBytes) {
        error = "file too large";
        return nullptr;
    }
    GifHandle gif(DGifOpenFileName(input.name.c_str(), &openError));
    if (!gif) error = "cannot open GIF";
    return gif;
}

// Rows of an interlaced image arrive in four passes.
std::vector<int> rowOrder(int height, bool interlaced) {
    std::vector<int> order;
    order.reserve(size_t(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y) order.push_back(y);
        return order;
    }
    // Passes start at rows 0, 4, 2, 1 and step by 8, 8, 4, 2. For height 10 the order is 0, 8, 4,
    // 2, 6, 1, 3, 5, 7, 9, so each row appears once.
    static const int kStart[] = {0, 4, 2, 1}, kStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = kStart[pass]; y < height; y += kStep[pass]) order.push_back(y);
    return order;
}

// Reads extension blocks up to the first image; returns the transparent index, or -1.
bool skipToImage(GifFileType* gif, int& transparent, std::string& error) {
    // Resets the index first. When several graphics control blocks come before the image, the last
    // one wins.
    transparent = NO_TRANSPARENT_COLOR;
    for (;;) {
        GifRecordType type;
        if (DGifGetRecordType(gif, &type) == GIF_ERROR) return fail(error, "bad record");
        if (type == IMAGE_DESC_RECORD_TYPE) return true;
        if (type == TERMINATE_RECORD_TYPE) return fail(error, "no image");
        if (type != EXTENSION_RECORD_TYPE) continue;
        int code = 0;
        GifByteType* block = nullptr;
        if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return fail(error, "bad extension");
        // block[0] is the sub-block's length, and a graphics control block carries 4 bytes.
        if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
            GraphicsControlBlock gcb;
            if (DGifExtensionToGCB(block[0], block + 1, &gcb) == GIF_OK)
                transparent = gcb.TransparentColor;
        }
        // Every sub-block must be consumed so that the next DGifGetRecordType starts at a record
        // boundary.
        while (block) {
            if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return fail(error, "bad extension");
        }
    }
}

// Where the composed bitmap's pixels come from: the screen itself, directly the size it is
// fitted to, or the part of the screen that is kept, placed on a bitmap of its own.
struct Layout {
    Size out;
    Point at;                    // where the kept part starts on the bitmap
    std::vector<int> rowSource;  // the screen row behind each output row (ascending)
    std::vector<int> columnSource;
};

// A cut target maps the part's screen rows and columns one to one, at offset `at`, which must
// leave the part inside the output. Otherwise the output shrinks to the target only when the
// target is smaller in a dimension, and SampleGrid maps the output onto the screen.
bool planLayout(const FitTarget& fit, Size screen, Layout& layout, std::string& error) {
    std::optional<PictureTarget> target = fit ? fit(screen) : std::nullopt;
    Size& out = layout.out;
    out = screen;
    if (target && target->cut()) {
        out = target->size;
        layout.at = target->at;
        const Point at = layout.at;
        const Rect part = Intersect(target->part, {0, 0, screen.width, screen.height});
        if (out.width <= 0 || out.height <= 0 || part.isEmpty() || at.x < 0 || at.y < 0 ||
            at.x + part.width() > out.width || at.y + part.height() > out.height)
            return fail(error, "bad picture target");
        for (int y = part.top; y < part.bottom; ++y) layout.rowSource.push_back(y);
        for (int x = part.left; x < part.right; ++x) layout.columnSource.push_back(x);
    } else {
        if (target && target->size.width > 0 && target->size.height > 0 &&
            (target->size.width < screen.width || target->size.height < screen.height))
            out = target->size;
        // The grids are built only for an acceptable size, so an oversized screen is refused
        // before large vectors are allocated.
        if (PictureSizeAcceptable(out.width, out.height)) {
            layout.rowSource = SampleGrid(out.height, screen.height);
            layout.columnSource = SampleGrid(out.width, screen.width);
        }
    }
    // This check also covers a cut target's size, which is taken from the target unchecked.
    if (!PictureSizeAcceptable(out.width, out.height)) return fail(error, "picture too large");
    return true;
}

// The image's column behind each output column, or -1 outside the image.
std::vector<int> imageColumns(const Layout& layout, const GifImageDesc& desc) {
    std::vector<int> imageColumn(layout.columnSource.size());
    for (size_t x = 0; x < imageColumn.size(); ++x) {
        // With Left 10 and Width 5, screen column 12 gives image column 2 and column 20 gives -1.
        int column = layout.columnSource[x] - desc.Left;
        imageColumn[x] = column >= 0 && column < desc.Width ? column : -1;
    }
    return imageColumn;
}

// One image line onto an output row: transparent pixels keep what is below, an index past
// the palette is black.
void paintLine(const GifPixelType* line, const std::vector<int>& imageColumn,
               const ColorMapObject& map, int transparent, uint8_t* row) {
    for (size_t x = 0; x < imageColumn.size(); ++x) {
        if (imageColumn[x] < 0) continue;
        // `row` already starts at the kept part's left edge, so x indexes output pixels directly.
        int index = line[size_t(imageColumn[x])];
        if (index == transparent) continue;
        uint8_t* p = row + x * 3;
        if (index >= map.ColorCount) {
            p[0] = p[1] = p[2] = 0;
            continue;
        }
        const GifColorType& c = map.Colors[index];
        p[0] = c.Blue;
        p[1] = c.Green;
        p[2] = c.Red;
    }
}

// Reads the image's lines and composes each onto the output rows that show it.
bool composeImage(GifFileType* gif, const Layout& layout, const ColorMapObject& map,
                  int transparent, Bitmap& canvas, std::string& error) {
    const GifImageDesc& desc = gif->Image;
    const std::vector<int>& rowSource = layout.rowSource;
    const std::vector<int> imageColumn = imageColumns(layout, desc);
    std::vector<GifPixelType> line(size_t(desc.Width));
    // Every line is read, even one that no output row shows, because giflib delivers the lines in
    // sequence.
    for (int y : rowOrder(desc.Height, desc.Interlace)) {
        if (DGifGetLine(gif, line.data(), desc.Width) == GIF_ERROR)
            return fail(error, "truncated or corrupt image data");
        // The output rows that show screen row top + y (a run, the grid is monotone).
        const int screenRow = desc.Top + y;
        // Needs `rowSource` ascending. With rowSource {0, 0, 1, 1, 2} and screen row 1, the run is
        // outputs 2 and 3: output 2 is painted and output 3 is copied from it.
        auto first = std::lower_bound(rowSource.begin(), rowSource.end(), screenRow);
        auto last = std::upper_bound(first, rowSource.end(), screenRow);
        for (auto r = first; r != last; ++r) {
            uint8_t* row =
                canvas.row(layout.at.y + int(r - rowSource.begin())) + size_t(layout.at.x) * 3;
            if (r == first)
                paintLine(line.data(), imageColumn, map, transparent, row);
            else  // a stretched row repeats the one just composed
                std::memcpy(row, row - canvas.stride(), imageColumn.size() * 3);
        }
    }
    return true;
}

}  // namespace

bool LoadGif(const PictureInput& input, Color background, Bitmap& picture, const FitTarget& fit,
             std::string& error) {
    MemoryReader reader;
    GifHandle gif = open(input, reader, error);
    if (!gif) return false;
    int transparent = NO_TRANSPARENT_COLOR;
    if (!skipToImage(gif.get(), transparent, error)) return false;
    if (DGifGetImageDesc(gif.get()) == GIF_ERROR) return fail(error, "bad image descriptor");

    const GifImageDesc& desc = gif->Image;
    // A zero screen size falls back to the image's right or bottom edge.
    const Size screen{gif->SWidth > 0 ? gif->SWidth : desc.Left + desc.Width,
                      gif->SHeight > 0 ? gif->SHeight : desc.Top + desc.Height};
    if (desc.Width <= 0 || desc.Height <= 0 || screen.width <= 0 || screen.height <= 0)
        return fail(error, "bad picture size");
    // The image's own palette takes precedence over the global one.
    const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    if (!map || !map->Colors) return fail(error, "no palette");

    Layout layout;
    if (!planLayout(fit, screen, layout, error)) return false;
    // Starting from `background` leaves uncovered areas and transparent pixels in that colour.
    Bitmap canvas(layout.out.width, layout.out.height, background);
    if (!composeImage(gif.get(), layout, *map, transparent, canvas, error)) return false;
    // Assigned only here, so a failure leaves the caller's bitmap untouched.
    picture = std::move(canvas);
    return true;
}

}  // namespace vexil
