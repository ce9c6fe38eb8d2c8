#pragma once
// Content lists: the stored form of the five lists in the settings file, the item string
// grammar, and the rules that turn a stored list into playable entries (unticked items
// dropped, moved files found in the installation's "sample" folder, folders expanded).
//
// Item strings: a file path; a folder path ending with a separator; anything with "://"
// (a URL); or one of the prefixes below followed by a path or URL. A prefix counts only at
// the very start, with its one trailing blank.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexil {

class IniFile;

inline constexpr std::string_view kUrlPrefix = "(URL) ";
inline constexpr std::string_view kFilePrefix = "(File) ";
inline constexpr std::string_view kFavoritesPrefix = "(Favorites) ";
inline constexpr std::string_view kResourcePrefix = "(Resource) ";
inline constexpr std::string_view kExternalPrefix = "(External) ";

enum class ListKind { Pictures, Music, Flash, Video, Web };
// The section that stores a list: "Pictures", "Music", "Flash", "Video", "Web".
const char* ListSection(ListKind kind);

// Where items that moved are looked for: the installation's "sample" folder, then the
// program's folder.
struct ItemFolders {
    std::filesystem::path installFolder;
    std::filesystem::path programFolder;
};

// True when the item can be used; may rewrite it to the form the players use.
bool ResolveItem(std::string& item, const ItemFolders& folders);
// The rest after `prefix` when `item` starts with it (and, with `rewrite`, the item
// becomes that rest); otherwise the item unchanged.
std::string StripPrefix(std::string& item, std::string_view prefix, bool rewrite);

// Fills `list` with the playable entries of the list's section.
void LoadList(const IniFile& ini, ListKind kind, std::vector<std::string>& list,
              const ItemFolders& folders);
// The folder's pictures of every type the saver shows, one group per extension in the
// order of kPictureExtensions (.jpg, .gif, .bmp first), each group sorted ignoring case
// (names equal but for case in byte order), each appended unless the list holds exactly
// that path already (file names are case-sensitive: IMG.jpg and img.jpg are two pictures).
void AddFolderPictures(const std::filesystem::path& folder, std::vector<std::string>& list);
// The URLs of the folder's Internet shortcuts (*.url files).
void AddFolderShortcuts(const std::filesystem::path& folder, std::vector<std::string>& list);
// A uniformly random permutation, drawn after reseeding the generator from the clock.
void ShuffleList(std::vector<std::string>& list);
// The key of a picture in the "effects" section: its file name without folder, every "["
// and "]" removed.
std::string EffectKey(std::string_view path);
// The file name of an item path written on either system ("C:\a\b.jpg" → "b.jpg").
std::string ItemFileName(std::string_view path);
// "channels.txt" of the installation, else of the program folder, else the installation's.
std::filesystem::path ChannelListFile(const ItemFolders& folders);

// An item of the builder's check lists with its tick.
struct ListItem {
    std::string text;
    bool checked = true;
};
// Fills `list` with the playable entries of `items`: ticked ones that resolve, folders
// expanded, resource and external files left out (they are only carried along).
void ExpandItems(ListKind kind, const std::vector<ListItem>& items, std::vector<std::string>& list,
                 const ItemFolders& folders);
// Replaces the list's section by the items (each "=" stored as "**"). Writing the Video
// list also prunes the "RealVideo" and "QuickVideo" keys of items no longer in it.
void WriteList(IniFile& ini, ListKind kind, const std::vector<ListItem>& items);

// The index of the entry after `current` in a media saver's list: with `sequence` 1
// ("Shuffle") a random draw until an entry differs from `current` (case-sensitive; a list
// of fewer than two, or of entries that all equal it, takes the first draw); otherwise
// the entry after the first one equal to `current` ignoring case, wrapping to 0.
// `random(n)` is uniform in 0..n-1. The list is not empty.
size_t NextItemIndex(const std::vector<std::string>& list, std::string_view current, int sequence,
                     const std::function<int(int)>& random);

}  // namespace vexil
