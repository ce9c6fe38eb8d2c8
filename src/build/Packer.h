#pragma once
// Packing the content of the saver's lists: each file the saver plays is carried into
// the installation's "sample" folder under a name unique within its list, and that name
// becomes the list's key in the built settings, where the installed saver finds it by
// name. Names are compared ignoring case.

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "app/ContentLists.h"
#include "build/BuildInputs.h"
#include "build/ScriptText.h"

namespace vexil {

// The name a file is packed under before it is made unique: blanks around it removed,
// "*" written "_", and "_" put before a leading "[", ";" or "#".
std::string PackedName(std::string_view fileName);

class Packer {
  public:
    Packer(const BuildInputs& in, IniFile& built, std::vector<PackEntry>& files)
        : in_(in), built_(built), files_(files) {}

    // The ticked items of a list, in list order: files (and a picture folder's pictures)
    // packed, a Flash "(External) " file and a web "(Resource) " file carried under their
    // own names, a web "(Favorites) " folder's shortcuts written as URL keys. Items that
    // do not resolve are left out (see leftOut); URLs are left to the section copy.
    void PackList(ListKind kind);
    // Adds one file under a name not yet used in this list.
    void PackFile(std::string_view section, const std::filesystem::path& path);
    // The image list scrambled into the scratch folder (emptied first), which is packed
    // whole. Throws BuildError when a picture cannot be read.
    void ScramblePictures(const std::filesystem::path& scratchFolder);

    bool musicPacked() const { return musicPacked_; }
    // What the last list packed gives the saver: files, folder pictures and URLs.
    size_t delivered() const { return delivered_; }
    // The ticked items of every list packed so far whose files are not there.
    const std::vector<std::string>& leftOut() const { return leftOut_; }

  private:
    std::string uniqueName(const std::filesystem::path& path);
    std::vector<ListItem> items(ListKind kind) const;

    const BuildInputs& in_;
    IniFile& built_;
    std::vector<PackEntry>& files_;
    std::unordered_set<std::string> used_;  // lower case
    bool musicPacked_ = false;
    size_t delivered_ = 0;
    std::vector<std::string> leftOut_;
};

}  // namespace vexil
