#pragma once
// The work folder's programs. The compiler, the setup program it packs and the four saver
// programs ship beside the builder; a build copies them into the work folder, where the
// installer script names them, and keeps those copies current when the builder is
// updated. The MP3 library a build packs is this machine's, in the system folder; it is put
// there from beside the builder when missing.
//
// Qt-free.

#include <filesystem>
#include <string>
#include <vector>

#include "build/BuildInputs.h"

namespace vexil {

// The files the work folder takes from the builder's program folder.
const std::vector<std::string>& WorkFolderPrograms();

// Copies each program that the work folder lacks or holds in another version (a
// different size or an older time), keeping it executable. A program missing beside the
// builder is left out: the compiler then reports the missing file. Throws BuildError when
// the work folder cannot be written.
void PrepareWorkFolder(const BuildFolders& folders);

}  // namespace vexil
