#pragma once
// The rows of the per-picture dialog: which pictures it lists, their captions and whether
// they carry their own effects, and how edits go back into the settings file's sections
// "captions" (keyed by file name) and "effects" (keyed by EffectKey).
//
// Qt-free.

#include <string>
#include <string_view>
#include <vector>

#include "app/ContentLists.h"

namespace vexil {

class IniFile;

inline constexpr const char* kCaptionsSection = "captions";
inline constexpr const char* kEffectsSection = "effects";

struct PictureRow {
    std::string fileName;  // without folder: the caption key
    std::string caption;
    bool customized = false;  // the picture has its own effects
    std::string path;
};

// The caption a picture shows without one of its own: its file name without folder and
// without its last extension ("a.jpg.jpg" gives "a.jpg").
std::string CaptionDefault(std::string_view path);

// The pictures of the builder's list: its ticked entries in order, a folder (an entry
// ending with a separator) contributing its pictures.
std::vector<std::string> PictureFilesOf(const std::vector<ListItem>& items);

// One row per picture, captions and effect marks read from `settings`.
std::vector<PictureRow> ReadPictureRows(const std::vector<std::string>& pictures,
                                        const IniFile& settings);

// Stores every caption that differs from its default and removes the keys of those that
// do not, so a stored caption always differs from the file name.
void StoreCaptions(const std::vector<PictureRow>& rows, IniFile& settings);

// Stores a picture's effects when its tree differs from the global selection or the author
// chose to keep its own (`ownChosen`), and removes its key otherwise. Returns whether the
// picture is customized.
bool StorePictureEffects(std::string_view path, const std::string& pattern,
                         const std::string& defaultPattern, const std::string& effectList,
                         IniFile& settings, bool ownChosen = false);

}  // namespace vexil
