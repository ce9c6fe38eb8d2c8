#pragma once
// SaverBundle: the libraries, Qt plugins and Qt translations an installed saver carries,
// as a tree that the setup installs into the system folder beside the saver program:
//
//   vexil-runtime/lib/<soname>       the needed libraries, minus what the system brings
//   vexil-runtime/plugins/<cat>/...  the Qt plugins the programs load
//   vexil-runtime/translations/...   Qt's own texts for the languages the programs speak
//   vexil-runtime/bin/vexil-setup-pages and its qt.conf (Prefix=..)   when carried
//
// The programs find lib/ through their run path ($ORIGIN/vexil-runtime/lib, set when they
// are linked), and the savers the plugins and texts beside them (platform/qt/BundledQt.h);
// no qt.conf beside them, which the web and Flash savers would read as well. Making the plan reads
// the programs' ELF headers only; writing copies. Qt-free: the Qt folders come from the caller.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "build/bundle/BundleExclusions.h"
#include "build/bundle/LibrarySearch.h"

namespace vexil {

struct BundleSources {
    std::filesystem::path saverProgram;
    std::optional<std::filesystem::path> idleAgent;   // vexil-idle, when the setup carries it
    std::optional<std::filesystem::path> setupPages;  // vexil-setup-pages, when built
    // Libraries the saver opens from the system folder (password plugin, MP3 library):
    // not carried here, but what they need is.
    std::vector<std::filesystem::path> runtimePlugins;
    // Libraries the saver opens by soname at run time (libmpv): carried with their needs.
    std::vector<std::string> openedLibraries;
    std::filesystem::path qtPlugins;       // this machine's Qt plugin folder
    std::filesystem::path qtTranslations;  // this machine's Qt translations folder
};

struct BundleFile {
    std::filesystem::path source;  // empty: `text` is the content
    std::string text;
    std::string name;  // relative, "/" between folders
};

struct BundlePlan {
    std::vector<BundleFile> files;
    std::vector<std::string> notFound;  // needed libraries this machine does not have
};

// What the bundle of `sources` holds. Throws ElfError when a program cannot be read.
BundlePlan PlanSaverBundle(const BundleSources& sources, const LibrarySearch& search,
                           const BundleExclusions& exclusions);

// Writes the plan's tree as `folder`, replacing what was there; libraries under their
// soname (the file a link points to, copied). Returns false with errno set on failure.
bool WriteSaverBundle(const BundlePlan& plan, const std::filesystem::path& folder);

}  // namespace vexil
