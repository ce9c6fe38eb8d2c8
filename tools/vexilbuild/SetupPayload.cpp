/*
 * Builds and reads the self-extracting setup file: the stub program's bytes, then one zstd frame
 * holding a ustar archive of the payload entries, then a fixed-size trailer with the program's
 * length, the compressed length and a libsodium generic hash of the compressed bytes. To write,
 * plan checks names and measures every entry first, and then a SetupStream inside
 * StreamFileAtomically streams the program, headers, file contents and padding through one
 * compressor in kChunk pieces. To read, placeOf takes the trailer, checkChecksum hashes the
 * compressed bytes in one pass, and unpack decompresses them in a second pass into a TarReader
 * that returns the files in memory. ExtractPayload checks every target under a root before it
 * writes any of them.
 */
#include "tools/vexilbuild/SetupPayload.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zstd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <string_view>

#include "platform/AtomicFile.h"
#include "platform/FileDescriptor.h"

namespace vexil {

namespace fs = std::filesystem;

namespace {

// The trailer is these 8 bytes, the program's length and the compressed length (8 little-endian
// bytes each), then the 32-byte checksum: 56 bytes, always the last bytes of the file.
constexpr char kMagic[8] = {'V', 'X', 'S', 'E', 'T', 'U', 'P', '1'};
constexpr size_t kChecksumSize = 32;
constexpr size_t kTrailerSize = sizeof kMagic + 8 + 8 + kChecksumSize;
// The ustar block: headers are one block, and contents are padded to whole blocks.
constexpr size_t kBlock = 512;
constexpr int kCompressionLevel = 9;
// Files are read, compressed and checked in pieces of this size.
constexpr size_t kChunk = size_t(1) << 20;
// A setup larger than this is refused: the setup program holds the unpacked files in memory.
constexpr uint64_t kMaxPayload = uint64_t(4) << 30;

// Least significant byte first, so getU64, which reads in[7] down to in[0], gives the same value
// back; e.g. 0x0102 is written 02 01 00 00 00 00 00 00.
void putU64(std::string& out, uint64_t value) {
    for (int i = 0; i < 8; ++i) out += char((value >> (8 * i)) & 0xFF);
}
uint64_t getU64(const char* in) {
    uint64_t value = 0;
    for (int i = 7; i >= 0; --i) value = (value << 8) | uint8_t(in[i]);
    return value;
}

// Wraps libsodium's unkeyed generic hash with a 32-byte output. sum() finalises the state, so each
// object yields one sum. sodium_init returns 1 when the library has already started, which passes
// the < 0 check.
class Checksum {
  public:
    Checksum() {
        if (sodium_init() < 0) throw PayloadError("the checksum library cannot start");
        crypto_generichash_init(&state_, nullptr, 0, kChecksumSize);
    }
    void add(const char* bytes, size_t size) {
        crypto_generichash_update(&state_, reinterpret_cast<const unsigned char*>(bytes), size);
    }
    std::string sum() {
        std::string sum(kChecksumSize, '\0');
        crypto_generichash_final(&state_, reinterpret_cast<unsigned char*>(sum.data()), sum.size());
        return sum;
    }

  private:
    crypto_generichash_state state_;
};

// --- ustar, regular files only --------------------------------------------------------

void octal(char* field, size_t width, uint64_t value) {
    // Writes width-1 zero-padded octal digits from the right, then a NUL. E.g. width 8 and 0644
    // give "0000644" and a NUL.
    std::string digits(width - 1, '0');
    for (size_t i = width - 1; i-- > 0 && value; value >>= 3) digits[i] = char('0' + (value & 7));
    std::memcpy(field, digits.data(), width - 1);
    field[width - 1] = '\0';
}

uint64_t readOctal(const char* field, size_t width) {
    uint64_t value = 0;
    // Stops at the field's end, at a NUL or at a space, so the NUL- and space-terminated forms
    // both read. Any other non-octal byte is damage. An empty field reads as 0.
    for (size_t i = 0; i < width && field[i] && field[i] != ' '; ++i) {
        if (field[i] < '0' || field[i] > '7')
            throw PayloadError(UiText(QT_TRANSLATE_NOOP("vexil", "The setup file is damaged.")));
        value = (value << 3) | uint64_t(field[i] - '0');
    }
    return value;
}

// Sums all 512 header bytes as unsigned, counting the checksum field (bytes 148 to 155) as spaces.
// This lets the sum be taken before that field is filled and checked after.
unsigned headerSum(const char* header) {
    unsigned sum = 0;
    for (size_t i = 0; i < kBlock; ++i)
        sum += (i >= 148 && i < 156) ? unsigned(' ') : unsigned(uint8_t(header[i]));
    return sum;
}

uint64_t paddingOf(uint64_t size) {
    // The zero bytes that bring contents up to a whole block: 0 for 0 or 1024, 12 for 500, 511 for
    // 513.
    return (kBlock - size % kBlock) % kBlock;
}

// The name goes in the first 100 bytes (plan allows at most 99, so a NUL follows). Mode is 0644,
// owner, group and time are 0, and type '0' marks a regular file. The checksum comes last, as six
// digits, a NUL and a space, over the finished header.
std::string tarHeader(const std::string& name, uint64_t size) {
    std::string header(kBlock, '\0');
    std::memcpy(header.data(), name.data(), name.size());
    octal(header.data() + 100, 8, 0644);
    octal(header.data() + 108, 8, 0);
    octal(header.data() + 116, 8, 0);
    octal(header.data() + 124, 12, size);
    octal(header.data() + 136, 12, 0);
    header[156] = '0';
    std::memcpy(header.data() + 257, "ustar", 6);
    std::memcpy(header.data() + 263, "00", 2);
    octal(header.data() + 148, 7, headerSum(header.data()));
    header[155] = ' ';
    return header;
}

// Splits a ustar archive, fed in pieces, into its files. Besides the files already
// complete it holds only the one being read and a header.
class TarReader {
  public:
    // `size`: the archive's whole size, which no file may claim to pass.
    explicit TarReader(uint64_t size) : size_(size) {}

    // `at_` counts the archive bytes consumed so far, which startFile uses to bound a file's
    // claimed size. Pieces may split a header or contents at any byte.
    void feed(const char* data, size_t size) {
        while (size > 0) {
            const size_t used = step(data, size);
            data += used;
            size -= used;
            at_ += used;
        }
    }
    // The files, once the archive's end was seen.
    std::vector<PayloadFile> finish() {
        if (state_ != State::End)
            throw PayloadError(UiText(QT_TRANSLATE_NOOP("vexil", "The setup file is damaged.")));
        return std::move(files_);
    }

  private:
    enum class State { Header, Contents, Padding, End };

    // Takes what the current state wants from `data`; returns how much.
    size_t step(const char* data, size_t size) {
        switch (state_) {
            case State::Header: {
                // A header may arrive across several feeds; it is acted on only once all 512 bytes
                // are in. at_ + take is the offset just past it, because at_ advances only after
                // step returns.
                const size_t take = std::min(kBlock - headerFill_, size);
                std::memcpy(header_ + headerFill_, data, take);
                headerFill_ += take;
                if (headerFill_ == kBlock) startFile(at_ + take);
                return take;
            }
            case State::Contents: {
                // Contents are appended to the current file in memory. The last content byte ends
                // the file before its padding.
                const size_t take = size_t(std::min<uint64_t>(contentsLeft_, size));
                file_.bytes.append(data, take);
                contentsLeft_ -= take;
                if (contentsLeft_ == 0) endFile();
                return take;
            }
            case State::Padding: {
                const size_t take = size_t(std::min<uint64_t>(paddingLeft_, size));
                paddingLeft_ -= take;
                if (paddingLeft_ == 0) state_ = State::Header;
                return take;
            }
            case State::End:
                // Everything after the first all-zero header is consumed unread, including the
                // second zero block the writer adds.
                return size;  // whatever follows the end marker is not read
        }
        return size;
    }

    // `after`: where the header ends in the archive.
    void startFile(uint64_t after) {
        headerFill_ = 0;
        // An all-zero header marks the end of the archive. The writer appends two zero blocks, and
        // only the first is read.
        if (std::all_of(header_, header_ + kBlock, [](char c) { return c == 0; })) {
            state_ = State::End;
            return;
        }
        // readOctal stops at the NUL after the six stored digits, so they are compared with a sum
        // that counts that field as spaces.
        if (readOctal(header_ + 148, 8) != headerSum(header_))
            throw PayloadError(UiText(QT_TRANSLATE_NOOP("vexil", "The setup file is damaged.")));
        // In tar, '0' and NUL both mean a regular file; links, folders and every other kind are
        // refused.
        if (header_[156] != '0' && header_[156] != '\0')
            throw PayloadError(UiText(QT_TRANSLATE_NOOP(
                "vexil", "The setup file holds something other than plain files.")));
        file_ = PayloadFile{};
        // strnlen stops at 100, so a name that fills the whole field without a NUL is still
        // bounded.
        file_.name.assign(header_, strnlen(header_, 100));
        if (!SafePayloadName(file_.name))
            throw PayloadError(UiText(
                QT_TRANSLATE_NOOP("vexil", "The setup file names a place outside its folder: %1."),
                file_.name));
        const uint64_t size = readOctal(header_ + 124, 12);
        // size_ - after is what remains of the archive past this header. A file claiming more is
        // damage, and the check comes before reserve(), so a false size cannot force a huge
        // allocation. E.g. with a 2048-byte archive and the header ending at 512, at most 1536.
        if (size > size_ - after)
            throw PayloadError(UiText(QT_TRANSLATE_NOOP("vexil", "The setup file is damaged.")));
        file_.bytes.reserve(size_t(size));
        contentsLeft_ = size;
        paddingLeft_ = paddingOf(size);
        state_ = State::Contents;
        // A zero-length file has no contents and no padding, so it ends at once, and the next
        // block is read as a header.
        if (size == 0) endFile();
    }

    void endFile() {
        files_.push_back(std::move(file_));
        // Padding is skipped by count; its bytes are not inspected.
        state_ = paddingLeft_ > 0 ? State::Padding : State::Header;
    }

    const uint64_t size_;
    uint64_t at_ = 0;
    State state_ = State::Header;
    char header_[kBlock] = {};
    size_t headerFill_ = 0;
    PayloadFile file_;
    uint64_t contentsLeft_ = 0, paddingLeft_ = 0;
    std::vector<PayloadFile> files_;
};

// --- writing ---------------------------------------------------------------------------

// Up to `size` bytes; 0 at the end; -1 on an error.
ssize_t readSome(int fd, char* buffer, size_t size) {
    // Repeats a read only when a signal interrupted it. Any other result, including a short read,
    // goes back to the caller.
    for (;;) {
        const ssize_t n = ::read(fd, buffer, size);
        if (n >= 0 || errno != EINTR) return n;
    }
}

// A regular file opened for reading, with its size; -1 when it cannot be. O_NONBLOCK: a
// FIFO put in a file's place must not make the open wait for a writer.
int openRegular(const fs::path& file, uint64_t& size) {
    // fstat runs on the opened descriptor, not on the path beforehand, so the kind and the size
    // belong to the very file that will be read.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat st;
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        size = uint64_t(st.st_size);
        return fd;
    }
    if (fd >= 0) ::close(fd);
    return -1;
}

// One entry as it is written: a file's contents or bytes in memory, and its size as its
// header states it.
struct Entry {
    // Points into the caller's inputs, which must live as long as writeSetup runs.
    const std::string* name;
    const fs::path* file;  // null: `bytes`
    std::string_view bytes;
    // Set by plan, either from `bytes` or from the file's size at planning time. compressFile
    // later requires the file to still have that size.
    uint64_t size = 0;
};

[[noreturn]] void unreadable(const fs::path& file) {
    throw PayloadError("the file " + file.string() + " cannot be read");
}

// The setup program refuses a larger setup file; it is not written.
[[noreturn]] void tooLarge() {
    throw PayloadError("the files are too large for one setup file (" +
                       std::to_string(kMaxPayload >> 30) + " GB at most)");
}

// Gives the exact archive length SetupStream produces: per entry a header block, the contents and
// their padding, plus two zero blocks at the end. E.g. one 100-byte file: 512 + 100 + 412 + 1024 =
// 2048.
uint64_t tarSizeOf(const std::vector<Entry>& entries) {
    uint64_t size = 2 * kBlock;
    for (const Entry& entry : entries) size += kBlock + entry.size + paddingOf(entry.size);
    return size;
}

// The entries checked and measured before anything is written.
std::vector<Entry> plan(std::vector<Entry> entries) {
    for (Entry& entry : entries) {
        // A name over 99 bytes would leave no NUL in the 100-byte field. The rules are those the
        // reader applies, so no written name is later refused.
        if (!SafePayloadName(*entry.name) || entry.name->size() > 99)
            throw PayloadError("a payload name cannot be stored: " + *entry.name);
        if (!entry.file) {
            entry.size = entry.bytes.size();
            continue;
        }
        std::error_code ec;
        // is_regular_file follows symbolic links, so a link to a regular file is accepted, and its
        // target's size is taken.
        if (!fs::is_regular_file(*entry.file, ec)) unreadable(*entry.file);
        entry.size = fs::file_size(*entry.file, ec);
        if (ec) unreadable(*entry.file);
    }
    // Checked before anything is written, so an oversized setup fails without touching the output.
    if (tarSizeOf(entries) > kMaxPayload) tooLarge();
    return entries;
}

// Writes a setup file's content through `sink`: the program, the compressed archive of
// the entries, the trailer. Holds a few buffers, whatever the size of the files.
class SetupStream {
  public:
    // Keeps one kChunk input buffer and one output buffer of zstd's recommended size for the whole
    // write. `sink_` and `output_` are references, so the stream must not outlive writeSetup's
    // call.
    SetupStream(const AtomicFileSink& sink, const fs::path& output)
        : sink_(sink),
          output_(output),
          cctx_(ZSTD_createCCtx(), ZSTD_freeCCtx),
          in_(kChunk),
          out_(ZSTD_CStreamOutSize()) {
        if (!cctx_) throw PayloadError("the files cannot be compressed");
    }

    void write(const fs::path& program, const std::vector<Entry>& entries) {
        // The program goes out raw, uncompressed, and its length becomes the payload offset in the
        // trailer. Both parameters are set before the first compress call.
        const uint64_t offset = copyProgram(program);
        ZSTD_CCtx_setParameter(cctx_.get(), ZSTD_c_compressionLevel, kCompressionLevel);
        // The archive's size goes into the frame header, as a reader may rely on it.
        ZSTD_CCtx_setPledgedSrcSize(cctx_.get(), tarSizeOf(entries));
        // Each entry is a header, the contents and the padding, exactly as tarSizeOf counts them.
        // zstd refuses a frame whose input differs from the pledged size.
        for (const Entry& entry : entries) {
            compress(tarHeader(*entry.name, entry.size), ZSTD_e_continue);
            if (entry.file)
                compressFile(*entry.file, entry.size);
            else
                compress(entry.bytes, ZSTD_e_continue);
            compress(std::string(paddingOf(entry.size), '\0'), ZSTD_e_continue);
        }
        // The two zero blocks end the archive, and ZSTD_e_end finishes the frame.
        compress(std::string(2 * kBlock, '\0'), ZSTD_e_end);
        // Trailer order matches placeOf: magic, offset, compressed length, checksum. The checksum
        // covers only the compressed bytes, not the program.
        std::string trailer(kMagic, sizeof kMagic);
        putU64(trailer, offset);
        putU64(trailer, packed_);
        trailer += checksum_.sum();
        emit(trailer);
        // Checked only after writing, because only now is the compressed size known. The limit
        // applies to the whole file, which placeOf also refuses above kMaxPayload.
        if (offset + packed_ + trailer.size() > kMaxPayload) tooLarge();
    }

  private:
    // Every byte of the setup file passes here; a false return from the sink becomes an exception
    // naming the output.
    void emit(std::string_view bytes) {
        if (!sink_(bytes))
            throw PayloadError("the setup program " + output_.string() + " cannot be written");
    }

    // The program's size, its bytes written.
    uint64_t copyProgram(const fs::path& program) {
        const PayloadError unreadableProgram("the setup program " + program.string() +
                                             " cannot be read");
        uint64_t size = 0, copied = 0;
        FileDescriptor fd(openRegular(program, size));
        if (fd.get() < 0) throw unreadableProgram;
        for (;;) {
            const ssize_t n = readSome(fd.get(), in_.data(), in_.size());
            if (n < 0) throw unreadableProgram;
            // The program is copied to its end, whatever size fstat gave, and the count returned
            // is what was actually written.
            if (n == 0) return copied;
            emit({in_.data(), size_t(n)});
            copied += uint64_t(n);
        }
    }

    // Exactly `size` bytes, the size the file had when its header was made: a file that
    // grew or shrank since would not match its header.
    void compressFile(const fs::path& file, uint64_t size) {
        uint64_t now = 0;
        FileDescriptor fd(openRegular(file, now));
        if (fd.get() < 0) unreadable(file);
        const PayloadError changed("the file " + file.string() +
                                   " changed while the setup was written");
        // The size from plan must still hold now that the file is open: its header, already
        // compressed, states that size.
        if (now != size) throw changed;
        for (uint64_t left = size; left > 0;) {
            const ssize_t n =
                readSome(fd.get(), in_.data(), size_t(std::min<uint64_t>(left, kChunk)));
            if (n < 0) unreadable(file);
            // End of file before `size` bytes means the file shrank.
            if (n == 0) throw changed;
            compress({in_.data(), size_t(n)}, ZSTD_e_continue);
            left -= uint64_t(n);
        }
        // One more byte after `size` means the file grew; it must end exactly where its header
        // says.
        char more;
        const ssize_t n = readSome(fd.get(), &more, 1);
        if (n < 0) unreadable(file);
        if (n > 0) throw changed;
    }

    // With ZSTD_e_end the frame is finished and everything flushed.
    void compress(std::string_view bytes, ZSTD_EndDirective mode) {
        ZSTD_inBuffer in{bytes.data(), bytes.size(), 0};
        for (;;) {
            ZSTD_outBuffer out{out_.data(), out_.size(), 0};
            const size_t left = ZSTD_compressStream2(cctx_.get(), &out, &in, mode);
            if (ZSTD_isError(left)) throw PayloadError("the files cannot be compressed");
            // The checksum and packed_ take exactly the bytes emitted, which is the span the
            // reader hashes between offset and trailer.
            checksum_.add(out_.data(), out.pos);
            packed_ += out.pos;
            emit({out_.data(), out.pos});
            // With ZSTD_e_continue the loop stops once all input is taken, even if output is still
            // held inside zstd. With ZSTD_e_end it runs until the return value 0 says the frame is
            // complete and flushed.
            if (mode == ZSTD_e_end ? left == 0 : in.pos == in.size) return;
        }
    }

    const AtomicFileSink& sink_;
    const fs::path& output_;
    std::unique_ptr<ZSTD_CCtx, size_t (*)(ZSTD_CCtx*)> cctx_;
    std::vector<char> in_, out_;
    Checksum checksum_;
    uint64_t packed_ = 0;
};

void writeSetup(const fs::path& program, const std::vector<Entry>& given, const fs::path& output) {
    // plan runs once, outside the atomic write, so a repeated write streams the same checked
    // sizes.
    const std::vector<Entry> entries = plan(given);
    // A fresh stream each time: the content may have to be produced twice (AtomicFile.h).
    const bool written = StreamFileAtomically(output, [&](const AtomicFileSink& sink) {
        SetupStream(sink, output).write(program, entries);
        return true;
    });
    if (!written) throw PayloadError("the setup program " + output.string() + " cannot be written");
    std::error_code ec;
    // Adds execute permission for all, so the setup can be started directly; an error here is left
    // in ec and ignored.
    fs::permissions(output, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                    fs::perm_options::add, ec);
}

}  // namespace

bool SafePayloadName(const std::string& name) {
    // Only relative paths with forward slashes are accepted, each part non-empty and neither "."
    // nor "..". "files/12/a.txt" passes; "a//b", "a/", "./a" and "../x" fail, and so does any name
    // with a backslash or NUL.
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

void WriteSetupFile(const fs::path& program, const std::vector<PayloadInput>& inputs,
                    const fs::path& output) {
    std::vector<Entry> entries;
    for (const PayloadInput& input : inputs)
        entries.push_back({&input.name, input.file.empty() ? nullptr : &input.file, input.bytes});
    writeSetup(program, entries, output);
}

void WriteSetupFile(const fs::path& program, const std::vector<PayloadFile>& files,
                    const fs::path& output) {
    std::vector<Entry> entries;
    // Every entry comes from bytes in memory, so plan only checks names and takes sizes from the
    // bytes.
    for (const PayloadFile& file : files) entries.push_back({&file.name, nullptr, file.bytes});
    writeSetup(program, entries, output);
}

namespace {

// offset is the program's length, where the compressed payload starts; length is the count of
// compressed bytes; checksum is the 32 stored hash bytes.
struct PayloadPlace {
    uint64_t offset = 0, length = 0;
    std::string checksum;
};

// Where the payload lies, from the trailer; `in` is left open for reading it.
PayloadPlace placeOf(const fs::path& setup, std::ifstream& in) {
    std::error_code ec;
    const uint64_t size = fs::file_size(setup, ec);
    if (ec)
        throw PayloadError(UiText(QT_TRANSLATE_NOOP("vexil", "The setup file cannot be read.")));
    // A file shorter than the trailer cannot hold one, and one over kMaxPayload is refused before
    // anything is read.
    if (size < kTrailerSize || size > kMaxPayload)
        throw PayloadError(UiText(QT_TRANSLATE_NOOP("vexil", "The setup file is damaged.")));
    in.open(setup, std::ios::binary);
    std::string trailer(kTrailerSize, '\0');
    in.seekg(std::streamoff(size - kTrailerSize));
    if (!in.read(trailer.data(), std::streamsize(trailer.size())) ||
        std::memcmp(trailer.data(), kMagic, sizeof kMagic) != 0)
        throw PayloadError(
            UiText(QT_TRANSLATE_NOOP("vexil", "The setup file is damaged or incomplete.")));
    // Trailer bytes 8 to 15 are the offset, 16 to 23 the length, and the checksum starts at 24.
    PayloadPlace place{getU64(trailer.data() + 8), getU64(trailer.data() + 16),
                       trailer.substr(24, kChecksumSize)};
    // The compressed payload must fill exactly the space between program and trailer; e.g. a
    // 10,000-byte file with offset 9,000 must state length 10,000 - 56 - 9,000 = 944.
    if (place.offset > size - kTrailerSize || place.length != size - kTrailerSize - place.offset)
        throw PayloadError(
            UiText(QT_TRANSLATE_NOOP("vexil", "The setup file is damaged or incomplete.")));
    return place;
}

// Reads the payload in pieces from its start; each piece goes to `use`.
template <typename Use>
void readPayload(std::ifstream& in, const PayloadPlace& place, std::vector<char>& buffer,
                 Use&& use) {
    // clear() resets the eof or fail state left by an earlier pass, so the same stream can be read
    // a second time. `last` tells `use` which piece ends the payload.
    in.clear();
    in.seekg(std::streamoff(place.offset));
    for (uint64_t left = place.length; left > 0;) {
        const size_t size = size_t(std::min<uint64_t>(left, buffer.size()));
        if (!in.read(buffer.data(), std::streamsize(size)))
            throw PayloadError(
                UiText(QT_TRANSLATE_NOOP("vexil", "The setup file is damaged or incomplete.")));
        left -= size;
        use(buffer.data(), size, left == 0);
    }
}

// A full pass over the compressed bytes: nothing is decompressed until the checksum matches.
void checkChecksum(std::ifstream& in, const PayloadPlace& place, std::vector<char>& buffer) {
    Checksum checksum;
    readPayload(in, place, buffer,
                [&](const char* data, size_t size, bool) { checksum.add(data, size); });
    if (checksum.sum() != place.checksum)
        throw PayloadError(
            UiText(QT_TRANSLATE_NOOP("vexil", "The setup file is damaged or incomplete.")));
}

// One zstd frame that fills the payload exactly, of the size its header states.
std::vector<PayloadFile> unpack(std::ifstream& in, const PayloadPlace& place,
                                std::vector<char>& buffer) {
    std::unique_ptr<ZSTD_DCtx, size_t (*)(ZSTD_DCtx*)> dctx(ZSTD_createDCtx(), ZSTD_freeDCtx);
    if (!dctx)
        throw PayloadError(
            UiText(QT_TRANSLATE_NOOP("vexil", "The setup file cannot be unpacked.")));
    std::vector<char> out;
    std::unique_ptr<TarReader> tar;
    uint64_t expected = 0, unpacked = 0;
    bool frameEnded = false;
    readPayload(in, place, buffer, [&](const char* data, size_t size, bool last) {
        // The frame header is read from the first piece only. The writer pledges the size, so an
        // unknown size is damage, and the TarReader is bounded by it.
        if (!tar) {
            const unsigned long long content = ZSTD_getFrameContentSize(data, size);
            if (content == ZSTD_CONTENTSIZE_ERROR || content == ZSTD_CONTENTSIZE_UNKNOWN ||
                content > kMaxPayload)
                throw PayloadError(
                    UiText(QT_TRANSLATE_NOOP("vexil", "The setup file is damaged.")));
            expected = content;
            tar = std::make_unique<TarReader>(expected);
            // Never more than the whole content: a small payload needs no block-sized buffer.
            out.resize(size_t(std::clamp<uint64_t>(expected, 1, ZSTD_DStreamOutSize())));
        }
        // A piece arriving after the frame ended means bytes follow the frame inside the payload.
        if (frameEnded)
            throw PayloadError(UiText(QT_TRANSLATE_NOOP("vexil", "The setup file is damaged.")));
        ZSTD_inBuffer input{data, size, 0};
        for (;;) {
            ZSTD_outBuffer output{out.data(), out.size(), 0};
            const size_t hint = ZSTD_decompressStream(dctx.get(), &output, &input);
            if (ZSTD_isError(hint))
                throw PayloadError(
                    UiText(QT_TRANSLATE_NOOP("vexil", "The setup file is damaged.")));
            unpacked += output.pos;
            // Checked before feeding, so the archive never receives more than the frame header
            // promised.
            if (unpacked > expected)
                throw PayloadError(
                    UiText(QT_TRANSLATE_NOOP("vexil", "The setup file is damaged.")));
            tar->feed(out.data(), output.pos);
            if (hint == 0) {  // the frame is complete and flushed
                frameEnded = true;
                // The frame must end exactly at the payload's end; extra bytes in this piece, or
                // any later piece, are refused.
                if (input.pos != input.size)
                    throw PayloadError(
                        UiText(QT_TRANSLATE_NOOP("vexil", "The setup file is damaged.")));
                return;
            }
            // Done with this piece once it is used up and nothing waits to be flushed.
            if (input.pos == input.size && output.pos < output.size) break;
        }
        if (last)
            throw PayloadError(UiText(QT_TRANSLATE_NOOP(
                "vexil", "The setup file is damaged.")));  // the frame is cut short
    });
    // An empty payload never calls `use` and leaves tar null. finish() then also requires the
    // archive's end marker.
    if (!tar || !frameEnded || unpacked != expected)
        throw PayloadError(UiText(QT_TRANSLATE_NOOP("vexil", "The setup file is damaged.")));
    return tar->finish();
}

}  // namespace

std::string ReadSetupProgram(const fs::path& setup) {
    std::ifstream in;
    const PayloadPlace place = placeOf(setup, in);
    // The bytes before the payload are the stub program. Only the trailer's magic and lengths are
    // checked here, not the payload's checksum.
    std::string program(place.offset, '\0');
    in.seekg(0);
    if (!in.read(program.data(), std::streamsize(program.size())))
        throw PayloadError(UiText(QT_TRANSLATE_NOOP("vexil", "The setup file cannot be read.")));
    return program;
}

std::vector<PayloadFile> ReadSetupPayload(const fs::path& setup) {
    std::ifstream in;
    const PayloadPlace place = placeOf(setup, in);
    // Read in pieces of at most kChunk; a small payload needs no more than its own size.
    std::vector<char> buffer(size_t(std::min<uint64_t>(kChunk, place.length)));
    // Two passes over the file: the checksum first, then decompression.
    checkChecksum(in, place, buffer);
    return unpack(in, place, buffer);
}

void ExtractPayload(const std::vector<PayloadFile>& files, const fs::path& root) {
    std::error_code ec;
    fs::create_directories(root, ec);
    // base is resolved through symbolic links, so targets are compared against the real folder.
    const fs::path base = fs::weakly_canonical(root, ec);
    // Every destination is checked first, so a refusal writes nothing.
    std::vector<fs::path> targets;
    for (const PayloadFile& file : files) {
        if (!SafePayloadName(file.name))
            throw PayloadError("unsafe name in the setup: " + file.name);
        // weakly_canonical resolves links in the existing part of the path, and mismatch requires
        // every part of base to begin the target. A link inside root leading elsewhere therefore
        // puts the target outside, and it is refused, as is a last part that is itself a link.
        const fs::path target = fs::weakly_canonical(base / file.name, ec);
        const auto [rootEnd, targetAt] =
            std::mismatch(base.begin(), base.end(), target.begin(), target.end());
        if (ec || rootEnd != base.end() || fs::is_symlink(base / file.name, ec))
            throw PayloadError("the setup would write outside its folder: " + file.name);
        targets.push_back(target);
    }
    // Folders and files are made only after every name has passed, and each file is written
    // atomically on its own.
    for (size_t i = 0; i < files.size(); ++i) {
        fs::create_directories(targets[i].parent_path(), ec);
        if (!WriteFileAtomically(targets[i], files[i].bytes))
            throw PayloadError("cannot write " + targets[i].string());
    }
}

}  // namespace vexil
