#pragma once
// LibraryCheck: can a program's shared libraries be loaded on this machine, and which
// Debian packages bring the missing ones (the setup's advice names them for other
// distributions too).

#include <string>
#include <string_view>
#include <vector>

namespace vexil {

// The DT_NEEDED sonames of an ELF program or library (64- and 32-bit, little endian), in
// order; empty for anything that is not ELF, has no dynamic section, or is garbled or
// truncated (ReadElfDynamic says why).
std::vector<std::string> NeededLibraries(std::string_view bytes);

struct MissingLibrary {
    std::string soname;
    std::string reason;  // the loader's message
};

// Those of `sonames` the dynamic loader cannot load (dlopen RTLD_LAZY | RTLD_LOCAL,
// closed again at once). When a library is there but one of its own dependencies is
// missing, the reported soname is that dependency (taken from the loader's message).
// Each soname is reported once.
std::vector<MissingLibrary> MissingLibraries(const std::vector<std::string>& sonames);

// The Debian 12 package that ships a library our programs use ("libmpv.so.2" ->
// "libmpv2", "libQt6WebEngineCore.so.6" -> "libqt6webenginecore6"); empty when unknown.
std::string DebianPackageFor(const std::string& soname);

}  // namespace vexil
