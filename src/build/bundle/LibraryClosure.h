#pragma once
// LibraryClosure: the shared libraries a program and the plugins it loads need, directly
// or through each other, found as the dynamic loader of this machine would find them —
// and which of them a bundle carries and which it leaves to the system it runs on.

#include <filesystem>
#include <string>
#include <vector>

#include "build/bundle/BundleExclusions.h"
#include "build/bundle/LibrarySearch.h"

namespace vexil {

struct FoundLibrary {
    std::string soname;          // as the needing object names it
    std::filesystem::path path;  // where it was found (maybe a link to the versioned file)
};

struct LibraryClosure {
    std::vector<FoundLibrary> bundled;    // to carry, in the order they were found
    std::vector<std::string> fromSystem;  // excluded: the target system brings them
    std::vector<std::string> notFound;    // needed, not excluded, and not on this machine
};

// The closure of `objects`: the program first, then the plugins it loads (libraries it
// opens at run time; their own run paths count, and the program's old-style DT_RPATH as
// for every library it loads). The objects themselves are not in the lists. Libraries
// are followed through their own needs, except the excluded ones, which the system brings
// with their needs. A library is taken only if it matches the program's ELF class and
// machine, as the loader does; the environment's LD_LIBRARY_PATH does not count, so that
// it cannot change what a build carries.
// Throws ElfError when one of `objects` cannot be read as an ELF file.
LibraryClosure FindLibraryClosure(const std::vector<std::filesystem::path>& objects,
                                  const LibrarySearch& search, const BundleExclusions& exclusions);

}  // namespace vexil
