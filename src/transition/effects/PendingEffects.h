#pragma once
// Stand-ins for effects that are not written yet (table entries with built = false): they
// show the whole new picture at every progress, so a transition still ends on the right
// picture.

#include "transition/effects/Effect.h"

namespace vexil {

void PendingRegionEffect(EffectContext& c);  // region kind: the whole frame
void PendingDrawEffect(EffectContext& c);    // pixel and procedure kinds

}  // namespace vexil
