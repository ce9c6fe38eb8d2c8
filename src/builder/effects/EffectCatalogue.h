#pragma once
// The effect catalogue: the file beside the program that names the transition effects the
// builder offers and groups them by family. Each section is a group (its name the group's
// caption), each key an effect's display name, its value the effect number.
//
// Qt-free.

#include <filesystem>
#include <string>
#include <vector>

namespace vexil {

class IniFile;

inline constexpr const char* kEffectCatalogueFile = "VexilSaver.001";
// The number of an effect whose value is no integer.
inline constexpr int kUnreadableEffectNumber = 59;

struct CatalogueEffect {
    std::string name;
    int number = kUnreadableEffectNumber;
};

struct CatalogueGroup {
    std::string name;
    std::vector<CatalogueEffect> effects;
};

// Groups and effects in file order; a missing file gives none.
std::vector<CatalogueGroup> ReadEffectCatalogue(const IniFile& catalogue);

// The catalogue file of a program folder.
inline std::filesystem::path EffectCataloguePath(const std::filesystem::path& programFolder) {
    return programFolder / kEffectCatalogueFile;
}

}  // namespace vexil
