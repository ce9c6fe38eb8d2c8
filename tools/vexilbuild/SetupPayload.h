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
#include <stdexcept>
#include <string>
#include <vector>

namespace vexil {

class PayloadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct PayloadFile {
    std::string name;  // relative, "/" between folders
    std::string bytes;
};

// Writes `output`: the bytes of `program` followed by the payload and its trailer. The
// file is replaced atomically and made executable.
void WriteSetupFile(const std::filesystem::path& program, const std::vector<PayloadFile>& files,
                    const std::filesystem::path& output);

// The files of a setup file's payload, checked as above.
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
