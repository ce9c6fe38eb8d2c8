#pragma once
// CheckList: one of the builder's content lists as the user edits it (item strings with
// their ticks and the current item), and the editing rules of its buttons, dialogs and
// drops. The window shows a CheckList in a list widget and sends every edit through here.
//
// Qt-free. Item strings are content items (see app/ContentLists.h); duplicates are found
// by comparing whole strings without regard to letter case.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/ContentLists.h"
#include "platform/UiText.h"

namespace vexil {

class IniFile;

struct CheckList {
    std::vector<ListItem> items;
    int current = -1;  // -1: no current item

    bool hasCurrent() const { return current >= 0 && current < int(items.size()); }
};

// The index of `text` compared without letter case, or -1.
int FindItem(const CheckList& list, std::string_view text);
// Adds `text` ticked unless the list holds it; either way it becomes current. True when
// it was added.
bool AddUnlessPresent(CheckList& list, std::string_view text);
// Moves the current item one place; it stays current. False when it cannot move.
bool MoveCurrentUp(CheckList& list);
bool MoveCurrentDown(CheckList& list);
// Deletes the current item; the item now at its place becomes current, or the one before
// when the last was deleted, or none. False when there was no current item.
bool RemoveCurrent(CheckList& list);

// The list's section as stored: every key in file order, ticked unless its value is false;
// the first item current.
CheckList ReadCheckList(const IniFile& ini, ListKind kind);

// The folder part of a chosen file, up to and including its last separator.
std::string FolderOfFile(std::string_view path);
// A folder as a list item: with one trailing separator.
std::string FolderItem(std::string_view folder);

// Whether a typed address may be taken ("This URL is invalid, please input again." when
// not).
bool UrlEntryAccepted(std::string_view entry, size_t minimumLength);
inline constexpr const char* kInvalidUrlMessage =
    QT_TRANSLATE_NOOP("vexil", "This URL is invalid, please input again.");

// Video channels by the kind of their button: 1 RealPlayer, 2 Media Player, 3 QuickTime.
// The settings section that marks such a channel ("RealVideo", "MediaVideo",
// "QuickVideo"), or nullptr for any other kind.
const char* ChannelMarkSection(int channelKind);
// Marks `url` as a channel of that kind (key with every "=" as "**", value true).
void MarkChannel(IniFile& ini, int channelKind, std::string_view url);
// The preset channels of the channels file for a kind: (caption, address) pairs from the
// section "RealPlayer", "MediaPlayer" or "QuickPlayer", in file order.
std::vector<std::pair<std::string, std::string>> PresetChannels(const IniFile& channels,
                                                                int channelKind);

// The address the web page preview opens for an item: without its kind prefix, with
// "http://" in front of what is neither a path with a drive nor a URL.
std::string WebPreviewAddress(std::string_view item);

// Whether a dropped file belongs on the list by its extension: a picture or a piece of
// music the saver plays (MediaFormats.h); letter case ignored.
bool DroppedFileAccepted(ListKind kind, std::string_view fileName);

}  // namespace vexil
