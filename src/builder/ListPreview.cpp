/*
 * Holds one static table of builder makers, one row per saver kind, indexed by its numeric value.
 */
#include "builder/ListPreview.h"

namespace vexil {

std::array<BuilderKindMakers, kSaverKindCount>& BuilderKinds() {
    static std::array<BuilderKindMakers, kSaverKindCount> kinds;
    return kinds;
}

BuilderKindMakers& BuilderKind(SaverKind kind) {
    return BuilderKinds()[size_t(kind)];
}

}  // namespace vexil
