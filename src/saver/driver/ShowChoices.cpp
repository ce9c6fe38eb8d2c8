#include "saver/driver/ShowChoices.h"

#include "platform/Random.h"

#include "transition/core/NoBlocking.h"

namespace vexil {

int NextPictureIndex(int sequence, int current, int count) {
    if (count <= 0) return -1;
    if (sequence == static_cast<int>(Sequence::Shuffle)) {
        int index = Random(count);
        for (int redraws = 0; index == current && count >= 2 && redraws < 300; ++redraws)
            index = Random(count);
        return index;
    }
    return (current < 0 || current >= count - 1) ? 0 : current + 1;
}

int ChooseEffect(const EffectSet& set) {
    // Only members 1..150 can be drawn; a set of nothing else (0 or 151 only) would never
    // end the draw, so it counts as empty.
    bool any = false;
    for (int effect = 1; effect <= 150 && !any; ++effect) any = set.test(effect);
    if (!any) return 0;
    for (;;) {
        int effect = Random(150) + 1;
        if (set.test(effect)) return effect;
    }
}

std::optional<Speed> SpeedFor(int effectSpeed) {
    static constexpr Speed kTable[] = {{10, 1}, {6, 20}, {4, 30}, {2, 30}, {1, 30}};
    if (effectSpeed < 1 || effectSpeed > 5) return std::nullopt;
    return kTable[effectSpeed - 1];
}

}  // namespace vexil
