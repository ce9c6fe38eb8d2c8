#pragma once
// The setup program's payload: the files an installation writes, carried as a tar archive
// compressed with zstd and appended to the setup program itself, followed by a trailer
// that says where the payload starts and holds a BLAKE2b checksum over it.
//
//   [setup program][zstd(tar)][trailer: "VXSETUP1", offset, length, checksum]
//
// Reading checks everything before anything is written: the trailer, the checksum, the
// archive's headers, and every name (relative, no "..", regular files only). Extracting
// refuses a destination that would leave its folder, also through a symbolic link.
//
// Qt-free.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/UiText.h"

namespace vexil {

class PayloadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
    // A reading error the setup shows its user: a whole sentence, kept translatable.
    explicit PayloadError(UiText sentence)
        : std::runtime_error(sentence.english()), sentence_(std::move(sentence)) {}

    // The sentence for the user; none for the builder's own (writing) errors.
    const std::optional<UiText>& sentence() const { return sentence_; }

  private:
    std::optional<UiText> sentence_;
};

struct PayloadFile {
    std::string name;  // relative, "/" between folders
    std::string bytes;
};

// One entry of a payload to write: the contents of `file`, read while the setup file is
// written, or `bytes` when `file` is empty.
struct PayloadInput {
    std::string name;  // as PayloadFile::name
    std::filesystem::path file;
    std::string bytes;
};

// Writes `output`: the bytes of `program` followed by the payload and its trailer. Files
// are read, compressed and written in pieces, so memory does not grow with their size. A
// file that cannot be read, or whose size changes while the setup is written, fails the
// write, as do a name that cannot be stored and a setup too large to be read back. The
// file is replaced atomically (on failure an existing one is left as it was and no
// temporary file remains) and made executable.
void WriteSetupFile(const std::filesystem::path& program, const std::vector<PayloadInput>& inputs,
                    const std::filesystem::path& output);
// The same with every file's bytes in memory.
void WriteSetupFile(const std::filesystem::path& program, const std::vector<PayloadFile>& files,
                    const std::filesystem::path& output);

// The files of a setup file's payload, checked as above. The payload is checked and
// unpacked in pieces: memory holds the unpacked files once, plus small buffers.
std::vector<PayloadFile> ReadSetupPayload(const std::filesystem::path& setup);

// The setup program part of a setup file (the bytes before its payload), for an uninstaller
// that is the same program without the files. The trailer is checked, not the payload.
std::string ReadSetupProgram(const std::filesystem::path& setup);

// The checked names of a payload may still be unsafe for a given folder (a link inside
// it); this writes the files under `root` or refuses before writing anything.
void ExtractPayload(const std::vector<PayloadFile>& files, const std::filesystem::path& root);

// Whether a payload name is one a setup may write: relative, without "." or ".." parts.
bool SafePayloadName(const std::string& name);

}  // namespace vexil
