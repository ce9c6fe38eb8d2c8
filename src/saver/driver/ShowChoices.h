#pragma once
// The show's choices as pure functions: which picture comes next, which effect a picture
// gets, and the speed table. Random draws come from the process-wide generator.

#include <optional>

#include "app/SaverSetting.h"

namespace vexil {

enum class Sequence { InOrder = 0, Shuffle = 1, IntelligentRandom = 2 };

// The index after `current` in a list of `count` entries (count > 0). Shuffle draws
// uniformly and redraws (at most 300 times) while it hits `current`, so a picture never
// follows itself in a list of two or more; every other code (In Order, Intelligent Random,
// and any value outside the three) steps on and wraps.
int NextPictureIndex(int sequence, int current, int count);

// A uniform draw from the members 1..150 of `set`; 0 (no transition) when it has none.
int ChooseEffect(const EffectSet& set);

struct Speed {
    int step;
    int delay;
};
// Step and frame delay for "EffectSpeed2" 1..5; nothing for other values.
std::optional<Speed> SpeedFor(int effectSpeed);

}  // namespace vexil
