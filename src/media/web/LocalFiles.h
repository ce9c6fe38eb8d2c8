#pragma once
// What a local page may read of the disk: the files of its own folder and the folders
// below it, never a folder listing and nothing elsewhere (a link that leads out of the
// folder counts where it leads). Pure function of the file system: no Qt.

#include <filesystem>

namespace vexil {

// The folder a local page may read: the one that holds `page`, with links resolved.
std::filesystem::path LocalPageRoot(const std::filesystem::path& page);

// Whether a page whose folder is `root` may read `file`. False for an empty root.
bool LocalFileAllowed(const std::filesystem::path& root, const std::filesystem::path& file);

}  // namespace vexil
