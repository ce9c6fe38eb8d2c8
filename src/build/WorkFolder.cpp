/*
 * Keeps the work folder supplied. It is created when needed, and each program from the builder's
 * folder is copied in when the work folder has no copy or a stale one. The MP3 library is put into
 * the system folder only when it is missing there. Copies go through CopyFileAtomically, and a
 * copy that cannot be written throws.
 */
#include "build/WorkFolder.h"

#include <cerrno>
#include <system_error>

#include "platform/AtomicFile.h"

namespace vexil {

namespace fs = std::filesystem;

namespace {

bool isCurrentCopy(const fs::path& source, const fs::path& copy) {
    std::error_code ec;
    // Any error reading either file counts as not current, so any doubt leads to a fresh copy.
    if (!fs::is_regular_file(copy, ec)) return false;
    const auto sourceSize = fs::file_size(source, ec);
    if (ec || fs::file_size(copy, ec) != sourceSize || ec) return false;
    const auto sourceTime = fs::last_write_time(source, ec);
    // A copy of equal size that is at least as new as its source is kept; a newer source of the
    // same size is copied again.
    return !ec && fs::last_write_time(copy, ec) >= sourceTime && !ec;
}

// Copies through a fresh name and a rename, so that a compiler reading the old copy
// never sees a half-written one.
void refresh(const fs::path& source, const fs::path& copy) {
    std::error_code ec;
    if (!fs::is_regular_file(source, ec) || isCurrentCopy(source, copy)) return;
    if (!CopyFileAtomically(source, copy)) throw CannotWrite(copy);
}

}  // namespace

const std::vector<std::string>& WorkFolderPrograms() {
    static const std::vector<std::string> programs = {"vexilbuild",
                                                      "vexilsetup",
                                                      "CreatedImageSaver.scr",
                                                      "CreatedFlashSaver.scr",
                                                      "CreatedVideoSaver.scr",
                                                      "CreatedWebSaver.scr",
                                                      "libvexilpassword.so"};
    return programs;
}

void PrepareWorkFolder(const BuildFolders& folders) {
    std::error_code ec;
    fs::create_directories(folders.workFolder, ec);
    std::error_code isFolderError;
    // errno carries the creation error, or ENOTDIR when creation reported no error but the path is
    // still not a folder.
    if (!fs::is_directory(folders.workFolder, isFolderError)) {
        errno = ec ? ec.value() : ENOTDIR;
        throw CannotCreateFolder(folders.workFolder);
    }
    for (const std::string& program : WorkFolderPrograms())
        refresh(folders.programFolder / program, folders.workFolder / program);

    const fs::path mpegLibrary = folders.systemFolder / "libmpegdll.so";
    // A library already there is never compared or replaced, and an error creating the folder is
    // ignored; refresh then throws only if the copy itself cannot be written.
    if (!fs::exists(mpegLibrary, ec)) {
        fs::create_directories(folders.systemFolder, ec);
        refresh(folders.programFolder / "libmpegdll.so", mpegLibrary);
    }
}

}  // namespace vexil
