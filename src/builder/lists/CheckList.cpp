/*
 * Implements the editing rules for a CheckList. Every lookup compares items without letter case,
 * so "A.jpg" and "a.JPG" count as one item. Adds, moves and deletes keep `current` at -1 or at a
 * valid index, so the window can reselect it after each edit. ReadCheckList builds a list from a
 * settings section. The other helpers turn dialog input, channel choices, preview targets and
 * dropped files into list items or settings entries.
 */
#include "builder/lists/CheckList.h"

#include "builder/lists/MediaFormats.h"
#include "platform/IniFile.h"
#include "platform/Text.h"

namespace vexil {

// A linear scan that returns the first match, so when a list already holds duplicates only the
// earliest index is found.
int FindItem(const CheckList& list, std::string_view text) {
    for (size_t i = 0; i < list.items.size(); ++i)
        if (IEquals(list.items[i].text, text)) return int(i);
    return -1;
}

bool AddUnlessPresent(CheckList& list, std::string_view text) {
    const int found = FindItem(list, text);
    // A duplicate is not added again but becomes current, so the user sees where it already is;
    // its tick is left unchanged.
    if (found >= 0) {
        list.current = found;
        return false;
    }
    list.items.push_back({std::string(text), true});
    list.current = int(list.items.size()) - 1;
    return true;
}

bool MoveCurrentUp(CheckList& list) {
    // hasCurrent also rules out an index past the end, so the swap never reaches outside the
    // vector.
    if (!list.hasCurrent() || list.current == 0) return false;
    std::swap(list.items[list.current], list.items[list.current - 1]);
    --list.current;
    return true;
}

bool MoveCurrentDown(CheckList& list) {
    // Example: with 3 items and current 2, 2 + 1 >= 3, so the last item cannot move down.
    if (!list.hasCurrent() || list.current + 1 >= int(list.items.size())) return false;
    std::swap(list.items[list.current], list.items[list.current + 1]);
    ++list.current;
    return true;
}

bool RemoveCurrent(CheckList& list) {
    if (!list.hasCurrent()) return false;
    list.items.erase(list.items.begin() + list.current);
    // After the erase the next item has slid into the old index; current only steps back when the
    // last item went, e.g. removing index 2 of 3 leaves 2 items and current 1.
    if (list.items.empty())
        list.current = -1;
    else if (list.current >= int(list.items.size()))
        list.current = int(list.items.size()) - 1;
    return true;
}

CheckList ReadCheckList(const IniFile& ini, ListKind kind) {
    CheckList list;
    const char* section = ListSection(kind);
    for (const std::string& key : ini.sectionKeys(section))
        list.items.push_back({key, ini.readBool(section, key, true)});
    list.current = list.items.empty() ? -1 : 0;
    return list;
}

std::string FolderOfFile(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    // The separator is kept, e.g. "/a/b/c.jpg" gives "/a/b/"; a bare name without any separator
    // gives an empty string.
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string FolderItem(std::string_view folder) {
    std::string item(folder);
    // An empty folder becomes "/"; a trailing slash or backslash that is already there is kept, so
    // no second one is added.
    if (item.empty() || (item.back() != '/' && item.back() != '\\')) item += '/';
    return item;
}

bool UrlEntryAccepted(std::string_view entry, size_t minimumLength) {
    // Only the length is checked; an entry of exactly minimumLength characters passes.
    return entry.size() >= minimumLength;
}

const char* ChannelMarkSection(int channelKind) {
    switch (channelKind) {
        case 1:
            return "RealVideo";
        case 2:
            return "MediaVideo";
        case 3:
            return "QuickVideo";
        default:
            return nullptr;
    }
}

void MarkChannel(IniFile& ini, int channelKind, std::string_view url) {
    // Unknown kinds write nothing; an "=" inside an INI key would be read as the key/value
    // separator, hence the "**".
    if (const char* section = ChannelMarkSection(channelKind))
        ini.writeBool(section, ReplaceAll(url, "=", "**"), true);
}

std::vector<std::pair<std::string, std::string>> PresetChannels(const IniFile& channels,
                                                                int channelKind) {
    static const char* const kSections[] = {"RealPlayer", "MediaPlayer", "QuickPlayer"};
    std::vector<std::pair<std::string, std::string>> presets;
    // Kinds outside 1..3 give an empty list, and this check also keeps the kind - 1 index inside
    // kSections.
    if (channelKind < 1 || channelKind > 3) return presets;
    const char* section = kSections[channelKind - 1];
    for (const std::string& key : channels.sectionKeys(section))
        presets.emplace_back(key, channels.readString(section, key, ""));
    return presets;
}

std::string WebPreviewAddress(std::string_view item) {
    std::string address(item);
    // Every kind prefix is tried in turn, so an item loses whichever of them it starts with.
    for (std::string_view prefix : {kUrlPrefix, kFilePrefix, kFavoritesPrefix, kResourcePrefix})
        StripPrefix(address, prefix, true);
    const bool located = address.starts_with('/') || address.find(":\\") != std::string::npos ||
                         address.find("://") != std::string::npos;
    return located ? address : "http://" + address;
}

bool DroppedFileAccepted(ListKind kind, std::string_view fileName) {
    switch (kind) {
        case ListKind::Pictures:
            // Lists of any other kind accept no dropped files.
            return HasListedExtension(fileName, PictureExtensions());
        case ListKind::Music:
            return HasListedExtension(fileName, MusicExtensions());
        default:
            return false;
    }
}

}  // namespace vexil
