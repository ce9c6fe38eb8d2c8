/*
 * Turns the catalogue file into groups in section order, one effect per key, each number read with
 * kUnreadableEffectNumber as the fallback.
 */
#include "builder/effects/EffectCatalogue.h"

#include "platform/IniFile.h"

namespace vexil {

std::vector<CatalogueGroup> ReadEffectCatalogue(const IniFile& catalogue) {
    std::vector<CatalogueGroup> groups;
    for (const std::string& section : catalogue.sections()) {
        // A section without keys still yields a group that has no effects.
        CatalogueGroup& group = groups.emplace_back();
        group.name = section;
        for (const std::string& key : catalogue.sectionKeys(section))
            group.effects.push_back(
                {key, catalogue.readInteger(section, key, kUnreadableEffectNumber)});
    }
    return groups;
}

}  // namespace vexil
