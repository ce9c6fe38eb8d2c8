/*
 * Turns the stored picture, music, Flash, video and web lists into playable entries and writes
 * them back. LoadList reads a section's keys and ticks and hands them to ExpandItems, which runs
 * ResolveItem on each ticked item and then expands folders through AddFolderPictures or
 * AddFolderShortcuts. ResolveItem turns "**" back into "=", and WriteList stores "=" as "**", so
 * the two form a round trip. ShuffleList and NextItemIndex choose the play order of the finished
 * list.
 */
#include "app/ContentLists.h"

#include <algorithm>
#include <unordered_set>

#include "app/PictureExtensions.h"
#include "platform/IniFile.h"
#include "platform/Random.h"
#include "platform/Text.h"

namespace vexil {

namespace fs = std::filesystem;

namespace {

// An item ending in either separator is a folder on any system; an empty item is not.
bool isFolderItem(std::string_view item) {
    return !item.empty() && (item.back() == '/' || item.back() == '\\');
}

bool isDirectory(const fs::path& p) {
    // The error_code overloads make a missing or unreadable path give false instead of throwing.
    std::error_code ec;
    return fs::is_directory(p, ec);
}

bool isFile(const fs::path& p) {
    std::error_code ec;
    // Anything that exists and is not a directory counts as a file here.
    return fs::exists(p, ec) && !fs::is_directory(p, ec);
}

std::string lowerKey(std::string_view s) {
    return ToLowerAscii(s);
}

// The folder's files with the extension (case ignored), sorted ignoring case. Names that
// differ only in case are different files here; they follow each other in byte order, so
// the order never depends on how the folder lists them.
std::vector<std::string> filesWithExtension(const fs::path& folder, std::string_view extension) {
    std::vector<std::string> names;
    std::error_code ec;
    // The loop stops at the first error, so a folder that cannot be opened gives an empty list.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (it->is_directory(typeEc)) continue;
        std::string name = it->path().filename().string();
        // The name must be longer than the extension, so a file named only ".jpg" (4 characters
        // against 4) is left out.
        if (name.size() > extension.size() && IEndsWith(name, extension)) names.push_back(name);
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        std::string la = lowerKey(a), lb = lowerKey(b);
        // Lower-case keys decide first and byte order breaks ties, so "b.jpg", "a.jpg", "A.jpg"
        // sort as "A.jpg", "a.jpg", "b.jpg".
        return la != lb ? la < lb : a < b;
    });
    return names;
}

}  // namespace

const char* ListSection(ListKind kind) {
    switch (kind) {
        case ListKind::Pictures:
            return "Pictures";
        case ListKind::Music:
            return "Music";
        case ListKind::Flash:
            return "Flash";
        case ListKind::Video:
            return "Video";
        case ListKind::Web:
            return "Web";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

std::string StripPrefix(std::string& item, std::string_view prefix, bool rewrite) {
    // Without the prefix the result is a copy of the item, whatever `rewrite` says.
    if (!item.starts_with(prefix)) return item;
    std::string rest = item.substr(prefix.size());
    if (rewrite) item = rest;
    return rest;
}

std::string ItemFileName(std::string_view path) {
    return std::string(FileNameOf(path));
}

bool ResolveItem(std::string& item, const ItemFolders& folders) {
    // The "**" to "=" step comes before every test because WriteList stores each "=" as "**".
    item = ReplaceAll(item, "**", "=");
    if (item.empty()) return false;
    // Anything containing "://" is accepted without a check; only a leading "(URL) " is removed.
    if (item.find("://") != std::string::npos) {
        StripPrefix(item, kUrlPrefix, true);
        return true;
    }
    if (isFolderItem(item)) {
        // A folder is tried as written first, then without a "(Favorites) " prefix.
        if (isDirectory(item)) return true;
        StripPrefix(item, kFavoritesPrefix, true);
        return isDirectory(item);
    }
    if (item.starts_with(kUrlPrefix)) return isFile(StripPrefix(item, kUrlPrefix, true));
    if (item.starts_with(kFilePrefix)) return isFile(StripPrefix(item, kFilePrefix, true));
    // Resource and external items keep their prefix: only the file check uses the path after it,
    // and ExpandItems recognises these items by that prefix.
    if (item.starts_with(kResourcePrefix)) return isFile(StripPrefix(item, kResourcePrefix, false));
    if (item.starts_with(kExternalPrefix)) return isFile(StripPrefix(item, kExternalPrefix, false));
    if (isFile(item)) return true;

    // Last resort for a file that has moved: its bare name is looked for in the installation's
    // "sample" folder, then in the program folder. Example: a missing "C:\old\b.jpg" becomes
    // "<install>/sample/b.jpg" when that file exists.
    std::string name = ItemFileName(item);
    if (name.empty()) return false;
    for (const fs::path& folder : {folders.installFolder / "sample", folders.programFolder}) {
        fs::path candidate = folder / name;
        if (isFile(candidate)) {
            item = candidate.string();
            return true;
        }
    }
    return false;
}

void LoadList(const IniFile& ini, ListKind kind, std::vector<std::string>& list,
              const ItemFolders& folders) {
    const char* section = ListSection(kind);
    std::vector<ListItem> items;
    for (const std::string& key : ini.sectionKeys(section))
        items.push_back({key, ini.readBool(section, key, true)});
    ExpandItems(kind, items, list, folders);
}

void ExpandItems(ListKind kind, const std::vector<ListItem>& items, std::vector<std::string>& list,
                 const ItemFolders& folders) {
    // The list is replaced, not appended to.
    list.clear();
    for (const ListItem& entry : items) {
        if (!entry.checked) continue;
        std::string item = entry.text;
        if (!ResolveItem(item, folders)) continue;
        // Only Pictures and Web expand folders; for the other kinds a folder item goes into the
        // list as it is.
        if (kind == ListKind::Pictures && isDirectory(item)) {
            AddFolderPictures(item, list);
        } else if (kind == ListKind::Web && isDirectory(item)) {
            AddFolderShortcuts(item, list);
        } else if ((kind == ListKind::Web && item.starts_with(kResourcePrefix)) ||
                   (kind == ListKind::Flash && item.starts_with(kExternalPrefix))) {
            // Web resource items and Flash external items are dropped only after they resolve;
            // other kinds keep such items with their prefix.
            continue;
        } else {
            list.push_back(item);
        }
    }
}

// File names are compared exactly: "IMG.jpg" and "img.jpg" are two pictures.
void AddFolderPictures(const fs::path& folder, std::vector<std::string>& list) {
    // Seeding with the current list skips paths already present, both from earlier items and from
    // earlier extension groups.
    std::unordered_set<std::string> present(list.begin(), list.end());
    for (std::string_view extension : kPictureExtensions) {
        for (const std::string& name : filesWithExtension(folder, extension)) {
            std::string entry = (folder / name).string();
            if (present.insert(entry).second) list.push_back(entry);
        }
    }
}

void AddFolderShortcuts(const fs::path& folder, std::vector<std::string>& list) {
    std::error_code ec;
    // Shortcuts are taken in the order the folder lists them, with no sorting and no check for
    // duplicates.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.size() <= 4 || !IEndsWith(name, ".url")) continue;
        IniFile shortcut(it->path());
        std::string url = shortcut.readString("InternetShortcut", "URL", "");
        // A shortcut without a URL value adds nothing.
        if (!url.empty()) list.push_back(url);
    }
}

void ShuffleList(std::vector<std::string>& list) {
    RandomizeFromClock();
    std::vector<std::string> shuffled;
    shuffled.reserve(list.size());
    while (!list.empty()) {
        // Each pass takes one of the entries still left at a random index and removes it, so every
        // entry appears exactly once in the result.
        size_t pick = size_t(Random(int(list.size())));
        shuffled.push_back(std::move(list[pick]));
        list.erase(list.begin() + std::ptrdiff_t(pick));
    }
    list = std::move(shuffled);
}

std::string EffectKey(std::string_view path) {
    std::string name = ItemFileName(path);
    // Example: "C:\pics\[a]b.jpg" gives the key "ab.jpg".
    std::erase_if(name, [](char c) { return c == '[' || c == ']'; });
    return name;
}

fs::path ChannelListFile(const ItemFolders& folders) {
    fs::path installed = folders.installFolder / "channels.txt";
    if (isFile(installed)) return installed;
    fs::path beside = folders.programFolder / "channels.txt";
    if (isFile(beside)) return beside;
    // The installation's path is returned even when neither file exists.
    return installed;
}

void WriteList(IniFile& ini, ListKind kind, const std::vector<ListItem>& items) {
    const char* section = ListSection(kind);
    // Erasing the section before rewriting it removes items that are no longer in the list.
    ini.eraseSection(section);
    ini.addSection(section);
    for (const ListItem& item : items)
        ini.writeBool(section, ReplaceAll(item.text, "=", "**"), item.checked);
    if (kind != ListKind::Video) return;

    std::unordered_set<std::string> present;
    // Every item counts, ticked or not, compared ignoring ASCII case after decoding "**". Example:
    // the key "C:\V**1.avi" in RealVideo survives an item "c:\v=1.avi".
    for (const ListItem& item : items) present.insert(lowerKey(item.text));
    for (const char* companion : {"RealVideo", "QuickVideo"}) {
        for (const std::string& key : ini.sectionKeys(companion))
            if (!present.count(lowerKey(ReplaceAll(key, "**", "=")))) ini.deleteKey(companion, key);
    }
}

size_t NextItemIndex(const std::vector<std::string>& list, std::string_view current, int sequence,
                     const std::function<int(int)>& random) {
    const int count = int(list.size());
    if (sequence == 1) {
        // Ends also when every entry equals the current one: then the first draw stands.
        const int first = random(count);
        // With fewer than two entries, or when the first draw already differs, that draw is the
        // answer.
        if (count < 2 || list[size_t(first)] != current) return size_t(first);
        bool another = false;
        // This check keeps the loop below from running forever when every entry equals `current`.
        for (const auto& entry : list) another = another || entry != current;
        if (!another) return size_t(first);
        for (;;) {
            const int n = random(count);
            if (list[size_t(n)] != current) return size_t(n);
        }
    }
    // In sequence order, `current` is matched ignoring case; with no match n stays 0, which gives
    // the first entry.
    size_t n = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (IEquals(list[i], current)) {
            n = i + 1;
            break;
        }
    }
    // Since the list is not empty, size() - 1 is valid. Example: with 3 entries and `current` at
    // index 2, n is 3, which wraps to 0.
    return n > list.size() - 1 ? 0 : n;
}

}  // namespace vexil
