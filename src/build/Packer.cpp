/*
 * Packs the ticked items of a builder list into the built settings file and the installer's file
 * list. A Packer refers to the build inputs, the built settings file and the entry vector. Across
 * calls it keeps the names used, the count of delivered items, the items left out and whether
 * music was packed. PackList and ScramblePictures each reset the used names and the count, so
 * delivered() describes the last list packed, while leftOut keeps growing across calls. Each
 * packed file gets a unique key in the list section, plus an entry copying it into {app}\sample
 * under that name.
 */
#include "build/Packer.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "app/Scramble.h"
#include "platform/IniFile.h"
#include "platform/Text.h"

namespace vexil {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSampleDir = "{app}\\sample";

bool isFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool isDirectory(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// Settings keys store "=" as "**" (a key cannot hold "=").
std::string listKey(std::string_view text) {
    // "a=b.jpg" becomes "a**b.jpg".
    return ReplaceAll(text, "=", "**");
}

}  // namespace

std::vector<ListItem> Packer::items(ListKind kind) const {
    std::vector<ListItem> list;
    const char* section = ListSection(kind);
    // Every key of the list's section is an item, and an item without a value reads as ticked.
    for (const std::string& key : in_.builderSettings.sectionKeys(section))
        list.push_back({key, in_.builderSettings.readBool(section, key, true)});
    return list;
}

// A file name the settings file can hold as a key and give back unchanged: keys lose
// surrounding blanks, cannot begin with "[", ";" or "#", and read "**" as "=".
std::string PackedName(std::string_view fileName) {
    std::string name(Trim(fileName));
    // Asterisks become "_", so the key never holds a "**" that would read back as "=". For
    // example, " [x*y].png " is trimmed and becomes "_[x_y].png".
    std::replace(name.begin(), name.end(), '*', '_');
    if (name.empty() || std::string_view("[;#").find(name.front()) != std::string_view::npos)
        name.insert(0, "_");
    return name;
}

std::string Packer::uniqueName(const fs::path& path) {
    const std::string name = PackedName(path.filename().string());
    std::string unique = name;
    // Names are compared case-insensitively. On a clash, a random number from 0 to 8999 goes
    // before the extension, and draws repeat until a free name comes up.
    while (used_.count(ToLowerAscii(unique))) {
        const std::string extension = fs::path(name).extension().string();
        const std::string base = name.substr(0, name.size() - extension.size());
        unique = base + std::to_string(BuildRandom(in_, 9000)) + extension;
    }
    used_.insert(ToLowerAscii(unique));
    return unique;
}

void Packer::PackFile(std::string_view section, const fs::path& path) {
    const std::string name = uniqueName(path);
    built_.writeBool(section, listKey(name), true);
    files_.push_back({path.string(), kSampleDir, name, {}});
}

void Packer::PackList(ListKind kind) {
    // These are reset so names and count describe this list only; musicPacked and leftOut are
    // kept.
    used_.clear();
    delivered_ = 0;
    const char* section = ListSection(kind);
    const ItemFolders folders{in_.folders.installFolder, in_.folders.programFolder};
    for (const ListItem& item : items(kind)) {
        if (!item.checked) continue;
        std::string resolved = item.text;
        // An unresolved item is reported with its "**" turned back into "=".
        if (!ResolveItem(resolved, folders)) {
            leftOut_.push_back(ReplaceAll(item.text, "**", "="));
            continue;
        }
        // A ticked picture folder delivers each picture found in it; an empty folder delivers
        // none.
        if (kind == ListKind::Pictures && isDirectory(resolved)) {
            std::vector<std::string> pictures;
            AddFolderPictures(resolved, pictures);
            for (const std::string& picture : pictures) PackFile(section, picture);
            delivered_ += pictures.size();
        } else if (isFile(resolved)) {
            PackFile(section, resolved);
            if (kind == ListKind::Music) musicPacked_ = true;
            ++delivered_;
        } else if (kind == ListKind::Flash && resolved.starts_with(kExternalPrefix)) {
            const std::string path = resolved.substr(kExternalPrefix.size());
            files_.push_back({path, kSampleDir, {}, {}});
            ++delivered_;
        } else if (kind == ListKind::Web && isDirectory(resolved)) {
            // A web folder's shortcuts become list keys only; no file is copied.
            std::vector<std::string> urls;
            AddFolderShortcuts(resolved, urls);
            for (const std::string& url : urls) built_.writeBool(section, listKey(url), true);
            delivered_ += urls.size();
        } else if (kind == ListKind::Web && resolved.starts_with(kResourcePrefix)) {
            const std::string path = resolved.substr(kResourcePrefix.size());
            files_.push_back({path, kSampleDir, {}, {}});
            ++delivered_;
        } else {
            ++delivered_;  // a URL: the section copy carries it
        }
    }
}

void Packer::ScramblePictures(const fs::path& scratchFolder) {
    used_.clear();
    std::error_code ec;
    // The scratch folder is ours: a link standing in its place is removed, never followed.
    if (fs::is_symlink(scratchFolder, ec)) fs::remove(scratchFolder, ec);
    if (isDirectory(scratchFolder)) {
        // Files only: pictures an earlier build left must not be installed again.
        std::vector<fs::path> old;
        // Paths are collected first and removed after the walk, so that removing them does not
        // disturb the iterator. Any error ends the walk.
        for (auto it = fs::recursive_directory_iterator(scratchFolder, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            if (!it->is_directory(ec)) old.push_back(it->path());
        for (const fs::path& file : old) fs::remove(file, ec);
    } else {
        fs::create_directories(scratchFolder, ec);
        if (!isDirectory(scratchFolder)) {
            // errno is set so that CannotCreateFolder reports the filesystem's reason, or ENOTDIR
            // when none was given.
            errno = ec ? ec.value() : ENOTDIR;
            throw CannotCreateFolder(scratchFolder);
        }
    }

    std::vector<std::string> pictures;
    for (const ListItem& item : items(ListKind::Pictures)) {
        if (!item.checked) continue;
        // Items are used as written, without ResolveItem, so a relative item is looked up from the
        // current directory.
        const std::string path = ReplaceAll(item.text, "**", "=");
        if (isDirectory(path))
            AddFolderPictures(path, pictures);
        else if (isFile(path))
            pictures.push_back(path);
        else
            leftOut_.push_back(path);
    }
    // The count is taken before scrambling; a failure in the loop below throws and ends the build.
    delivered_ = pictures.size();
    for (const std::string& picture : pictures) {
        const std::string name = uniqueName(picture);
        try {
            if (!ScrambleFile(picture, scratchFolder / name))
                throw CannotWrite(scratchFolder / name);
        } catch (const ScrambleError& error) {
            // A ScrambleError becomes a BuildError whose message is one literal line.
            throw BuildError(error.what());
        }
        built_.writeBool(ListSection(ListKind::Pictures), listKey(name), true);
    }
    // One wildcard entry carries every scrambled file; the clean-out above keeps older pictures
    // out of it.
    files_.push_back({FolderText(scratchFolder) + "*.*", kSampleDir, {}, {}});
}

}  // namespace vexil
