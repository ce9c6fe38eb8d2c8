#include "transition/loader/GifLoader.h"

#include <gif_lib.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "transition/loader/PictureLoader.h"

namespace vexil {

namespace {

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int ignored = 0;
        DGifCloseFile(gif, &ignored);
    }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

bool fail(std::string& error, const char* why) {
    error = why;
    return false;
}

// Rows of an interlaced image arrive in four passes.
std::vector<int> rowOrder(int height, bool interlaced) {
    std::vector<int> order;
    order.reserve(size_t(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y) order.push_back(y);
        return order;
    }
    static const int kStart[] = {0, 4, 2, 1}, kStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = kStart[pass]; y < height; y += kStep[pass]) order.push_back(y);
    return order;
}

// Reads extension blocks up to the first image; returns the transparent index, or -1.
bool skipToImage(GifFileType* gif, int& transparent, std::string& error) {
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
        if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
            GraphicsControlBlock gcb;
            if (DGifExtensionToGCB(block[0], block + 1, &gcb) == GIF_OK)
                transparent = gcb.TransparentColor;
        }
        while (block) {
            if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return fail(error, "bad extension");
        }
    }
}

}  // namespace

bool LoadGifFile(const std::string& fileName, Color background, Bitmap& picture,
                 std::string& error) {
    int openError = 0;
    GifHandle gif(DGifOpenFileName(fileName.c_str(), &openError));
    if (!gif) return fail(error, "cannot open GIF");
    int transparent = NO_TRANSPARENT_COLOR;
    if (!skipToImage(gif.get(), transparent, error)) return false;
    if (DGifGetImageDesc(gif.get()) == GIF_ERROR) return fail(error, "bad image descriptor");

    const GifImageDesc& desc = gif->Image;
    int width = gif->SWidth > 0 ? gif->SWidth : desc.Left + desc.Width;
    int height = gif->SHeight > 0 ? gif->SHeight : desc.Top + desc.Height;
    if (desc.Width <= 0 || desc.Height <= 0 || !PictureSizeAcceptable(width, height) ||
        !PictureSizeAcceptable(desc.Width, desc.Height))
        return fail(error, "bad or too large picture size");
    const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    if (!map || !map->Colors) return fail(error, "no palette");

    Bitmap canvas(width, height, background);
    std::vector<GifPixelType> line(size_t(desc.Width));
    for (int y : rowOrder(desc.Height, desc.Interlace)) {
        if (DGifGetLine(gif.get(), line.data(), desc.Width) == GIF_ERROR)
            return fail(error, "truncated or corrupt image data");
        int cy = desc.Top + y;
        if (cy < 0 || cy >= height) continue;
        uint8_t* out = canvas.row(cy);
        int first = std::max(0, -desc.Left), last = std::min(desc.Width, width - desc.Left);
        for (int x = first; x < last; ++x) {
            int index = line[size_t(x)];
            if (index == transparent) continue;
            uint8_t* p = out + size_t(desc.Left + x) * 3;
            if (index >= map->ColorCount) {
                p[0] = p[1] = p[2] = 0;
                continue;
            }
            const GifColorType& c = map->Colors[index];
            p[0] = c.Blue;
            p[1] = c.Green;
            p[2] = c.Red;
        }
    }
    picture = std::move(canvas);
    return true;
}

}  // namespace vexil
