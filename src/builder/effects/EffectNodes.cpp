/*
 * Builds and reads the flat effect tree. BuildEffectNodes lays out the group and effect nodes,
 * then leaves checking to ApplyEffectSet. ApplyEffectSet walks the nodes once, tallying each
 * group's effects until the next group node closes it. The remaining functions read the ticked
 * nodes back out as a pattern, a list text or an effect set.
 */
#include "builder/effects/EffectNodes.h"

namespace vexil {

NodeCheck GroupCheck(int checked, int total) {
    // An empty group (0 of 0) is Unchecked. For example, 2 of 5 gives Partial and 5 of 5 gives
    // Checked.
    if (checked == 0) return NodeCheck::Unchecked;
    return checked == total ? NodeCheck::Checked : NodeCheck::Partial;
}

bool InEffectRange(int number) {
    // The range is the size of an EffectSet, so every number that passes can be given to test()
    // and set().
    return number >= 0 && number < int(EffectSet().size());
}

EffectNodes BuildEffectNodes(const std::vector<CatalogueGroup>& groups, const EffectSet& set) {
    EffectNodes nodes;
    for (const CatalogueGroup& group : groups) {
        nodes.push_back({group.name, 0, 0, NodeCheck::Unchecked});
        for (const CatalogueEffect& effect : group.effects)
            nodes.push_back({effect.name, 1, effect.number, NodeCheck::Unchecked});
    }
    ApplyEffectSet(nodes, set);
    return nodes;
}

void ApplyEffectSet(EffectNodes& nodes, const EffectSet& set) {
    EffectNode* group = nullptr;
    int checked = 0, total = 0;
    // closeGroup stores the tally in the group opened last and resets the counts. It is called at
    // each group node and once after the loop, so the last group is set too.
    auto closeGroup = [&] {
        if (group) group->check = GroupCheck(checked, total);
        checked = total = 0;
    };
    for (EffectNode& node : nodes) {
        if (node.level == 0) {
            closeGroup();
            group = &node;
            continue;
        }
        // Out-of-range numbers are left unchecked without asking the set.
        const bool on = InEffectRange(node.number) && set.test(size_t(node.number));
        node.check = on ? NodeCheck::Checked : NodeCheck::Unchecked;
        checked += on;
        ++total;
    }
    closeGroup();
}

std::string TreeCheckPattern(const EffectNodes& nodes) {
    std::string pattern;
    pattern.reserve(nodes.size());
    // Group nodes count as well, so the pattern has one character per node.
    for (const EffectNode& node : nodes) pattern += node.check == NodeCheck::Checked ? '1' : '0';
    return pattern;
}

std::string EffectListText(const EffectNodes& nodes) {
    std::string text;
    for (const EffectNode& node : nodes)
        if (node.level > 0 && node.check == NodeCheck::Checked)
            text += std::to_string(node.number) + ',';
    return text;
}

EffectSet CheckedEffects(const EffectNodes& nodes) {
    EffectSet set;
    for (const EffectNode& node : nodes)
        if (node.level > 0 && node.check == NodeCheck::Checked && InEffectRange(node.number))
            set.set(size_t(node.number));
    return set;
}

}  // namespace vexil
