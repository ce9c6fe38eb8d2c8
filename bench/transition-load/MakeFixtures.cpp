// Writes the picture files of the peak-memory measurement (peak-memory.sh) into a folder:
// the four hostile shapes of tests/transition/support/HostileFixtures.h, a large
// ordinary JPEG, and the same JPEG scrambled as a created saver installs it
// (scrambled/photo-16000x10000.jpg).
//
//   transition_load_fixtures FOLDER

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/Scramble.h"
#include "transition/support/HostileFixtures.h"

namespace {

void write(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    std::printf("%-36s %10zu bytes\n", file.filename().c_str(), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    using namespace vexil::test;
    std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    write(dir / "screen-65535x1525.gif", HugeScreenGif(65535, 1525));
    write(dir / "cmyk-10000x10000.jpg", CmykJpegClaiming(10000, 10000));
    write(dir / "progressive-cmyk-20000x5000.jpg", CmykJpegClaiming(20000, 5000, true));
    MakeSparseFile((dir / "sparse-1g.jpg").string(), int64_t(1) << 30);
    std::printf("%-36s %10lld bytes (sparse)\n", "sparse-1g.jpg", 1LL << 30);
    std::vector<uint8_t> photo = LargeJpeg(16000, 10000);
    write(dir / "photo-16000x10000.jpg", photo);
    for (uint8_t& byte : photo) byte = vexil::ScrambleByte(byte);
    std::filesystem::create_directories(dir / "scrambled");
    write(dir / "scrambled" / "photo-16000x10000.jpg", photo);
    return 0;
}
