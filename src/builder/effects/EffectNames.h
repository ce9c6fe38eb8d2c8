#pragma once
// The names the shipped effect catalogue gives its groups and effects, as texts to
// translate: the catalogue file stays English (its names are also the effects' keys), and
// the tree shows each name through the translation context kEffectNameContext. The list
// is what lupdate reads; a test keeps it equal to the shipped catalogue.
//
// Qt-free.

#include <string_view>
#include <vector>

namespace vexil {

inline constexpr const char* kEffectNameContext = "vexil::EffectCatalogue";

const std::vector<std::string_view>& EffectCatalogueNames();

}  // namespace vexil
