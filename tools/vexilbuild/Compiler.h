#pragma once
// The installer compiler's core: reads an installer script, checks it, gathers every file
// it names and writes one self-extracting setup program: the setup stub's bytes followed
// by the payload (see SetupPayload.h).
//
// The payload, as the setup program reads it:
//   "setup.iss"                   the script, byte for byte as it was read.
//   "license.txt"                 the file named by LicenseFile, when the script has one.
//   "files/<N>/<name>"            the file(s) of the [Files] entry on script line N
//                                 (1-based, ScriptEntry::line). <name> is the entry's
//                                 DestName when given, else the source's file name. A
//                                 source named "*" or "*.*" stands for every regular file
//                                 of its folder (not its subfolders).
//   "runtime/libvexilpassword.so" the password plugin, when it lies in `runtimeFolder`;
//                                 the setup installs it into the system folder if missing.
//   "runtime/<relative name>"     every file of the saver's bundle folder, when one is
//                                 given ("runtime/qt.conf",
//                                 "runtime/vexil-runtime/lib/libQt6Core.so.6", ...); the
//                                 setup installs the tree into the system folder.
//
// Sources are absolute paths of this machine; a relative one is taken from the script's
// folder. The setup file is "<outputdir>/<OutputBaseFilename>.run".
//
// Everything that would only fail on the user's machine fails here instead, with the
// script line: an unreadable line, a missing AppName, an unknown constant in an
// installed-side field, a DestDir that does not start with a folder constant, a DestName
// that is not a plain file name, a missing source file. Sources are only checked here and
// read while the setup file is written, in pieces, so that large ones need no more
// memory; one that is gone or has changed by then fails the compile too. A failed compile
// writes nothing (the setup file is replaced atomically, its folder made only at the end).
//
// Qt-free; single-threaded; `progress` is called on the calling thread.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace vexil {

struct CompileResult {
    bool ok = false;
    std::filesystem::path setupFile;  // set when ok
    std::string error;                // set when not ok, e.g. "Line 12: source file not found: …"
};

using CompileProgress = std::function<void(const std::string& line)>;

// `stubProgram` is the setup program the payload is appended to; `bundleFolder` the saver's
// bundle (build/bundle/SaverBundle.h), or empty for none. On failure the last
// progress line is kErrorLinePrefix + the error, with any brackets shown as parentheses
// so that the build page keeps it.
inline constexpr std::string_view kErrorLinePrefix = "Error: ";
CompileResult CompileInstallScript(const std::filesystem::path& script,
                                   const std::filesystem::path& stubProgram,
                                   const std::filesystem::path& runtimeFolder,
                                   const CompileProgress& progress,
                                   const std::filesystem::path& bundleFolder = {});

// "812 bytes", "14.2 KB", "1.5 MB": a size as the progress lines show it.
std::string SizeText(std::uintmax_t bytes);

}  // namespace vexil
