#pragma once
// The effect tree as plain data: its nodes in tree order (each group followed by its
// effects), with the rules that build it from the catalogue and an effect set, and the
// texts made from it. The tree widgets mirror these nodes.
//
// A group is checked when all of its effects are, partly checked when some are, unchecked
// when none (or when it has no effects). Effect numbers outside 0..151 can be ticked but
// never enter an effect set.
//
// Qt-free.

#include <cstdint>
#include <string>
#include <vector>

#include "app/SaverSetting.h"
#include "builder/effects/EffectCatalogue.h"

namespace vexil {

enum class NodeCheck : uint8_t { Unchecked, Partial, Checked };

struct EffectNode {
    std::string text;
    int level = 0;   // 0 group, 1 effect
    int number = 0;  // effect nodes only
    NodeCheck check = NodeCheck::Unchecked;
};

using EffectNodes = std::vector<EffectNode>;

// The state of a group with `checked` of its `total` effects checked.
NodeCheck GroupCheck(int checked, int total);
// Whether an effect number can be a member of an effect set.
bool InEffectRange(int number);

// One group node per catalogue group, its effects below it; an effect is checked when its
// number is in `set`.
EffectNodes BuildEffectNodes(const std::vector<CatalogueGroup>& groups, const EffectSet& set);
// Ticks exactly the effects in `set` and sets the groups by the rule above.
void ApplyEffectSet(EffectNodes& nodes, const EffectSet& set);

// One character per node in tree order: "1" for a checked node, "0" otherwise.
std::string TreeCheckPattern(const EffectNodes& nodes);
// Every checked effect node's number followed by a comma, in tree order ("59,58,70,").
std::string EffectListText(const EffectNodes& nodes);
// The numbers of the checked effect nodes that lie in 0..151.
EffectSet CheckedEffects(const EffectNodes& nodes);

}  // namespace vexil
