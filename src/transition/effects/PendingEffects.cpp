/*
 * Both routines show the whole new picture: one as a frame-wide region, one by copying.
 */
#include "transition/effects/PendingEffects.h"

#include "transition/core/CopyPicture.h"

namespace vexil {

void PendingRegionEffect(EffectContext& c) { c.region.setRect(c.rect); }

void PendingDrawEffect(EffectContext& c) { CopyWhole(c.screen, c.picture); }

}  // namespace vexil
