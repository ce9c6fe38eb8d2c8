/*
 * Moves the per-picture dialog's data between the builder's list and the settings file.
 * PictureFilesOf expands the ticked list into picture paths. ReadPictureRows reads each picture's
 * caption and its mark for having its own effects. StoreCaptions and StorePictureEffects write
 * edits back, deleting a key whose value matches the default, so the file holds only differences.
 */
#include "builder/effects/PictureRows.h"

#include <filesystem>

#include "platform/IniFile.h"

namespace vexil {

std::string CaptionDefault(std::string_view path) {
    // The same default as the show's, so a caption equal to it need not be stored.
    return std::filesystem::path(ItemFileName(path)).stem().string();
}

std::vector<std::string> PictureFilesOf(const std::vector<ListItem>& items) {
    std::vector<std::string> pictures;
    for (const ListItem& item : items) {
        // Skipping empty texts also keeps back() below defined.
        if (!item.checked || item.text.empty()) continue;
        const char last = item.text.back();
        // A trailing slash or backslash marks a folder, whose pictures AddFolderPictures appends
        // in place of the entry.
        if (last == '/' || last == '\\')
            AddFolderPictures(item.text, pictures);
        else
            pictures.push_back(item.text);
    }
    return pictures;
}

std::vector<PictureRow> ReadPictureRows(const std::vector<std::string>& pictures,
                                        const IniFile& settings) {
    std::vector<PictureRow> rows;
    rows.reserve(pictures.size());
    for (const std::string& path : pictures) {
        PictureRow& row = rows.emplace_back();
        row.fileName = ItemFileName(path);
        // A missing caption key falls back to the default. Captions are keyed by file name alone,
        // so equal names in different folders share one caption.
        row.caption =
            settings.readRaw(kCaptionsSection, row.fileName).value_or(CaptionDefault(path));
        // Only whether the effects key exists matters here; its value is not read.
        row.customized = settings.valueExists(kEffectsSection, EffectKey(path));
        row.path = path;
    }
    return rows;
}

void StoreCaptions(const std::vector<PictureRow>& rows, IniFile& settings) {
    for (const PictureRow& row : rows) {
        if (row.caption != CaptionDefault(row.fileName))
            settings.writeString(kCaptionsSection, row.fileName, row.caption);
        else if (settings.valueExists(kCaptionsSection, row.fileName))
            settings.deleteKey(kCaptionsSection, row.fileName);
    }
}

bool StorePictureEffects(std::string_view path, const std::string& pattern,
                         const std::string& defaultPattern, const std::string& effectList,
                         IniFile& settings, bool ownChosen) {
    const std::string key = EffectKey(path);
    // For example, a pattern equal to defaultPattern with ownChosen false removes the key and
    // returns false. Any difference, or ownChosen, writes effectList and returns true.
    if (ownChosen || pattern != defaultPattern) {
        settings.writeString(kEffectsSection, key, effectList);
        return true;
    }
    // The key is deleted only when present, so an untouched picture leaves the file unchanged.
    if (settings.valueExists(kEffectsSection, key)) settings.deleteKey(kEffectsSection, key);
    return false;
}

}  // namespace vexil
