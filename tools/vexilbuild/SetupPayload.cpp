#include "tools/vexilbuild/SetupPayload.h"

#include <sodium.h>
#include <sys/stat.h>
#include <zstd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/AtomicFile.h"

namespace vexil {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[8] = {'V', 'X', 'S', 'E', 'T', 'U', 'P', '1'};
constexpr size_t kChecksumSize = 32;
constexpr size_t kTrailerSize = sizeof kMagic + 8 + 8 + kChecksumSize;
constexpr size_t kBlock = 512;
// A setup larger than this is refused rather than read into memory.
constexpr uint64_t kMaxPayload = uint64_t(4) << 30;

void putU64(std::string& out, uint64_t value) {
    for (int i = 0; i < 8; ++i) out += char((value >> (8 * i)) & 0xFF);
}
uint64_t getU64(const char* in) {
    uint64_t value = 0;
    for (int i = 7; i >= 0; --i) value = (value << 8) | uint8_t(in[i]);
    return value;
}

std::string checksum(const std::string& bytes) {
    if (sodium_init() < 0) throw PayloadError("the checksum library cannot start");
    std::string sum(kChecksumSize, '\0');
    crypto_generichash(reinterpret_cast<unsigned char*>(sum.data()), sum.size(),
                       reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), nullptr,
                       0);
    return sum;
}

// --- ustar, regular files only --------------------------------------------------------

void octal(char* field, size_t width, uint64_t value) {
    std::string digits(width - 1, '0');
    for (size_t i = width - 1; i-- > 0 && value; value >>= 3) digits[i] = char('0' + (value & 7));
    std::memcpy(field, digits.data(), width - 1);
    field[width - 1] = '\0';
}

uint64_t readOctal(const char* field, size_t width) {
    uint64_t value = 0;
    for (size_t i = 0; i < width && field[i] && field[i] != ' '; ++i) {
        if (field[i] < '0' || field[i] > '7') throw PayloadError("the setup file is damaged");
        value = (value << 3) | uint64_t(field[i] - '0');
    }
    return value;
}

unsigned headerSum(const char* header) {
    unsigned sum = 0;
    for (size_t i = 0; i < kBlock; ++i)
        sum += (i >= 148 && i < 156) ? unsigned(' ') : unsigned(uint8_t(header[i]));
    return sum;
}

std::string tarOf(const std::vector<PayloadFile>& files) {
    std::string tar;
    for (const PayloadFile& file : files) {
        if (!SafePayloadName(file.name) || file.name.size() > 99)
            throw PayloadError("a payload name cannot be stored: " + file.name);
        char header[kBlock] = {};
        std::memcpy(header, file.name.data(), file.name.size());
        octal(header + 100, 8, 0644);
        octal(header + 108, 8, 0);
        octal(header + 116, 8, 0);
        octal(header + 124, 12, file.bytes.size());
        octal(header + 136, 12, 0);
        header[156] = '0';
        std::memcpy(header + 257, "ustar", 6);
        std::memcpy(header + 263, "00", 2);
        octal(header + 148, 7, headerSum(header));
        header[155] = ' ';
        tar.append(header, kBlock);
        tar += file.bytes;
        tar.append((kBlock - file.bytes.size() % kBlock) % kBlock, '\0');
    }
    tar.append(2 * kBlock, '\0');
    return tar;
}

std::vector<PayloadFile> filesOf(const std::string& tar) {
    std::vector<PayloadFile> files;
    for (size_t at = 0;;) {
        if (at + kBlock > tar.size()) throw PayloadError("the setup file is damaged");
        const char* header = tar.data() + at;
        if (std::all_of(header, header + kBlock, [](char c) { return c == 0; })) return files;
        if (readOctal(header + 148, 8) != headerSum(header))
            throw PayloadError("the setup file is damaged");
        if (header[156] != '0' && header[156] != '\0')
            throw PayloadError("the setup file holds something other than plain files");
        PayloadFile file;
        file.name.assign(header, strnlen(header, 100));
        if (!SafePayloadName(file.name))
            throw PayloadError("the setup file names a place outside its folder: " + file.name);
        const uint64_t size = readOctal(header + 124, 12);
        at += kBlock;
        if (size > tar.size() - at) throw PayloadError("the setup file is damaged");
        file.bytes = tar.substr(at, size);
        at += (size + kBlock - 1) / kBlock * kBlock;
        files.push_back(std::move(file));
    }
}

}  // namespace

bool SafePayloadName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos)
        return false;
    for (size_t start = 0; start <= name.size();) {
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

void WriteSetupFile(const fs::path& program, const std::vector<PayloadFile>& files,
                    const fs::path& output) {
    const std::optional<std::string> stub = ReadWholeFile(program);
    if (!stub) throw PayloadError("the setup program " + program.string() + " cannot be read");
    const std::string tar = tarOf(files);
    std::string payload(ZSTD_compressBound(tar.size()), '\0');
    const size_t packed = ZSTD_compress(payload.data(), payload.size(), tar.data(), tar.size(), 9);
    if (ZSTD_isError(packed)) throw PayloadError("the files cannot be compressed");
    payload.resize(packed);
    std::string setup = *stub + payload;
    setup.append(kMagic, sizeof kMagic);
    putU64(setup, stub->size());
    putU64(setup, payload.size());
    setup += checksum(payload);
    if (!WriteFileAtomically(output, setup))
        throw PayloadError("the setup program " + output.string() + " cannot be written");
    std::error_code ec;
    fs::permissions(output, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                    fs::perm_options::add, ec);
}

namespace {

struct PayloadPlace {
    uint64_t offset = 0, length = 0;
    std::string checksum;
};

// Where the payload lies, from the trailer; `in` is left open for reading it.
PayloadPlace placeOf(const fs::path& setup, std::ifstream& in) {
    std::error_code ec;
    const uint64_t size = fs::file_size(setup, ec);
    if (ec) throw PayloadError("the setup file cannot be read");
    if (size < kTrailerSize || size > kMaxPayload) throw PayloadError("the setup file is damaged");
    in.open(setup, std::ios::binary);
    std::string trailer(kTrailerSize, '\0');
    in.seekg(std::streamoff(size - kTrailerSize));
    if (!in.read(trailer.data(), std::streamsize(trailer.size())) ||
        std::memcmp(trailer.data(), kMagic, sizeof kMagic) != 0)
        throw PayloadError("the setup file is damaged or incomplete");
    PayloadPlace place{getU64(trailer.data() + 8), getU64(trailer.data() + 16),
                       trailer.substr(24, kChecksumSize)};
    if (place.offset > size - kTrailerSize || place.length != size - kTrailerSize - place.offset)
        throw PayloadError("the setup file is damaged or incomplete");
    return place;
}

}  // namespace

std::string ReadSetupProgram(const fs::path& setup) {
    std::ifstream in;
    const PayloadPlace place = placeOf(setup, in);
    std::string program(place.offset, '\0');
    in.seekg(0);
    if (!in.read(program.data(), std::streamsize(program.size())))
        throw PayloadError("the setup file cannot be read");
    return program;
}

std::vector<PayloadFile> ReadSetupPayload(const fs::path& setup) {
    std::ifstream in;
    const PayloadPlace place = placeOf(setup, in);
    const uint64_t offset = place.offset, length = place.length;
    std::string payload(length, '\0');
    in.seekg(std::streamoff(offset));
    if (!in.read(payload.data(), std::streamsize(length)) || checksum(payload) != place.checksum)
        throw PayloadError("the setup file is damaged or incomplete");
    const unsigned long long unpacked = ZSTD_getFrameContentSize(payload.data(), payload.size());
    if (unpacked == ZSTD_CONTENTSIZE_ERROR || unpacked == ZSTD_CONTENTSIZE_UNKNOWN ||
        unpacked > kMaxPayload)
        throw PayloadError("the setup file is damaged");
    std::string tar(unpacked, '\0');
    const size_t got = ZSTD_decompress(tar.data(), tar.size(), payload.data(), payload.size());
    if (ZSTD_isError(got) || got != unpacked) throw PayloadError("the setup file is damaged");
    return filesOf(tar);
}

void ExtractPayload(const std::vector<PayloadFile>& files, const fs::path& root) {
    std::error_code ec;
    fs::create_directories(root, ec);
    const fs::path base = fs::weakly_canonical(root, ec);
    // Every destination is checked first, so a refusal writes nothing.
    std::vector<fs::path> targets;
    for (const PayloadFile& file : files) {
        if (!SafePayloadName(file.name))
            throw PayloadError("unsafe name in the setup: " + file.name);
        const fs::path target = fs::weakly_canonical(base / file.name, ec);
        const auto [rootEnd, targetAt] =
            std::mismatch(base.begin(), base.end(), target.begin(), target.end());
        if (ec || rootEnd != base.end() || fs::is_symlink(base / file.name, ec))
            throw PayloadError("the setup would write outside its folder: " + file.name);
        targets.push_back(target);
    }
    for (size_t i = 0; i < files.size(); ++i) {
        fs::create_directories(targets[i].parent_path(), ec);
        if (!WriteFileAtomically(targets[i], files[i].bytes))
            throw PayloadError("cannot write " + targets[i].string());
    }
}

}  // namespace vexil
