#pragma once
// Setup files made by hand, so that tests can give the setup reader what the compiler
// never writes (links, names leaving their folder, damaged archives): ustar entries, zstd
// frames, and the trailer with its BLAKE2b checksum.

#include <gtest/gtest.h>
#include <sodium.h>
#include <zstd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace vexil::test {

inline std::string TarHeader(const std::string& name, size_t size, char type = '0') {
    char header[512] = {};
    std::memcpy(header, name.data(), std::min<size_t>(name.size(), 99));
    std::snprintf(header + 100, 8, "%07o", 0644);
    std::snprintf(header + 124, 12, "%011zo", size);
    std::snprintf(header + 136, 12, "%011o", 0);
    header[156] = type;
    std::memcpy(header + 257, "ustar", 6);
    std::memcpy(header + 263, "00", 2);
    std::memset(header + 148, ' ', 8);
    unsigned sum = 0;
    for (unsigned char c : header) sum += c;
    std::snprintf(header + 148, 8, "%06o", sum);
    return std::string(header, 512);
}

inline std::string TarEntry(const std::string& name, const std::string& bytes, char type = '0') {
    return TarHeader(name, bytes.size(), type) + bytes +
           std::string((512 - bytes.size() % 512) % 512, '\0');
}

// The two empty blocks that end an archive.
inline std::string TarEnd() {
    return std::string(1024, '\0');
}

// zstd frames of `parts`, with (or without) their size in the frame header.
inline std::string Packed(const std::vector<std::string>& parts, bool sized = true) {
    std::string packed;
    for (const std::string& part : parts) {
        ZSTD_CCtx* cctx = ZSTD_createCCtx();
        std::string frame(ZSTD_compressBound(part.size()), '\0');
        ZSTD_inBuffer in{part.data(), part.size(), 0};
        ZSTD_outBuffer out{frame.data(), frame.size(), 0};
        ZSTD_CCtx_setParameter(cctx, ZSTD_c_contentSizeFlag, sized ? 1 : 0);
        ZSTD_compressStream2(cctx, &out, &in, ZSTD_e_end);
        ZSTD_freeCCtx(cctx);
        packed.append(frame.data(), out.pos);
    }
    return packed;
}

// A setup file: the program, the payload, a trailer and checksum that fit it.
inline std::string Sealed(const std::string& program, const std::string& payload) {
    std::string setup = program + payload + "VXSETUP1";
    for (uint64_t value : {uint64_t(program.size()), uint64_t(payload.size())})
        for (int i = 0; i < 8; ++i) setup += char((value >> (8 * i)) & 0xFF);
    unsigned char sum[32];
    EXPECT_GE(sodium_init(), 0);
    crypto_generichash(sum, sizeof sum, reinterpret_cast<const unsigned char*>(payload.data()),
                       payload.size(), nullptr, 0);
    return setup.append(reinterpret_cast<const char*>(sum), sizeof sum);
}

}  // namespace vexil::test
