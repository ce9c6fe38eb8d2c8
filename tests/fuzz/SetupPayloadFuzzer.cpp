// A setup file as the setup program reads it: the trailer, the checksum, the zstd frame,
// the tar archive, the payload's layout (SetupSource), the plan, and the extraction into
// a scratch folder.
//
// The first byte says what the rest is, so that the checksum does not stop the fuzzer at
// the door:
//   0  the whole setup file, as it is;
//   1  the compressed payload: the harness puts a program in front and a correct trailer
//      behind it;
//   2  the tar archive: the harness compresses it as well (the frame states its size).

#include <sodium.h>
#include <zstd.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "Contract.h"
#include "ScratchFile.h"
#include "ScratchWorld.h"
#include "tools/vexilsetup/SetupError.h"
#include "tools/vexilsetup/SetupPlan.h"

using namespace vexil;
namespace fs = std::filesystem;

namespace {

fs::path appFolder, extractFolder;

void putU64(std::string& out, uint64_t value) {
    for (int i = 0; i < 8; ++i) out += char((value >> (8 * i)) & 0xFF);
}

std::string setupWithTrailer(std::string_view payload) {
    std::string setup = "#!/bin/sh\nexit 0\n";
    const uint64_t offset = setup.size();
    setup += payload;
    unsigned char sum[32];
    crypto_generichash(sum, sizeof sum, reinterpret_cast<const unsigned char*>(payload.data()),
                       payload.size(), nullptr, 0);
    setup += "VXSETUP1";
    putU64(setup, offset);
    putU64(setup, payload.size());
    setup.append(reinterpret_cast<const char*>(sum), sizeof sum);
    return setup;
}

std::string compressed(std::string_view tar) {
    std::string out(ZSTD_compressBound(tar.size()), '\0');
    const size_t size = ZSTD_compress(out.data(), out.size(), tar.data(), tar.size(), 1);
    fuzz::Require(!ZSTD_isError(size), "zstd cannot compress");
    out.resize(size);
    return out;
}

void readSetup(const std::string& path) {
    std::vector<PayloadFile> files;
    try {
        ReadSetupProgram(path);
        files = ReadSetupPayload(path);
    } catch (const PayloadError&) {
        return;
    }
    for (const PayloadFile& file : files)
        fuzz::Require(SafePayloadName(file.name), "an unsafe name was read");

    std::error_code ignored;
    fs::remove_all(extractFolder, ignored);
    try {
        ExtractPayload(files, extractFolder);
    } catch (const PayloadError&) {
    }
    try {
        const SetupSource source = ReadSetupSource(files);
        const SetupPlan plan = MakeSetupPlan(source, appFolder);
        for (const PlannedFile& file : plan.files)
            fuzz::Require(fuzz::InScratch(file.target), "a planned file lies outside its folders");
    } catch (const SetupError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::UseScratchWorld();
    const fs::path root = std::getenv("VEXIL_ROOT");
    appFolder = root / "Program Files" / "Saver";
    extractFolder = root / "extract";
    fs::create_directories(appFolder);
    fuzz::Require(sodium_init() >= 0, "libsodium cannot start");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string setup;
    switch (data[0] % 3) {
        case 0:
            setup.assign(rest);
            break;
        case 1:
            setup = setupWithTrailer(rest);
            break;
        default:
            setup = setupWithTrailer(compressed(rest));
    }
    readSetup(fuzz::WriteScratchFile("setup.run", reinterpret_cast<const uint8_t*>(setup.data()),
                                     setup.size()));
    return 0;
}
