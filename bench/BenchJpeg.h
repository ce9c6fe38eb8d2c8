#pragma once
// The benches' photograph: smooth gradients with a fine pattern on top, so that its JPEG
// is not trivially small, compressed with 4:2:0 chroma at `quality`.

#include <turbojpeg.h>

#include <cstdint>
#include <vector>

inline std::vector<unsigned char> BenchJpeg(int width, int height, int quality) {
    std::vector<unsigned char> pixels(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        unsigned char* p = pixels.data() + size_t(y) * width * 3;
        for (int x = 0; x < width; ++x, p += 3) {
            p[0] = (unsigned char)(x * 255 / width + ((x * y) & 15));
            p[1] = (unsigned char)(y * 255 / height + ((x ^ y) & 31));
            p[2] = (unsigned char)((x / 7 + y / 11) * 3);
        }
    }
    tjhandle handle = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    tjCompress2(handle, pixels.data(), width, 0, height, TJPF_BGR, &jpeg, &size, TJSAMP_420,
                quality, 0);
    std::vector<unsigned char> bytes(jpeg, jpeg + size);
    tjFree(jpeg);
    tjDestroy(handle);
    return bytes;
}
