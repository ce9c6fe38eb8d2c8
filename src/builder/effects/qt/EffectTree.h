#pragma once
// TEffectTree: the effect check tree. Groups at the top level, their effects below them,
// each effect carrying its number. A group's box follows its effects (checked, partly
// checked, unchecked) and ticking a group ticks all of its effects.
//
// Tag() is 0 until the tree has been built and 1 afterwards; setting it back to 0 asks
// for a rebuild. nodeChecked() reports the ticks the user makes (and the nodes that follow
// them), not those the program makes.
//
// Threading: main thread.

#include <QTreeWidget>

#include "builder/effects/EffectNodes.h"

namespace vexil {

class TEffectTree : public QTreeWidget {
    Q_OBJECT
  public:
    explicit TEffectTree(QWidget* parent = nullptr);

    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    // Replaces the whole tree by `nodes` and sets Tag to 1.
    void Build(const EffectNodes& nodes);
    // The nodes in tree order with their states.
    EffectNodes Nodes() const;
    int NodeCount() const;
    // Takes every node's tick from `nodes` (same shape); groups follow their effects.
    void SetChecks(const EffectNodes& nodes);
    // Ticks or unticks every node.
    void CheckAll(bool on);
    void ExpandAll() { expandAll(); }
    void CollapseAll() { collapseAll(); }

    // The effect a node stands for: its own number, or a group's first effect's; -1 when
    // the group is empty or there is no node.
    static int EffectOf(const QTreeWidgetItem* item);

  signals:
    void nodeChecked(QTreeWidgetItem* item);

  private:
    // Walks every node in tree order.
    template <typename F>
    void forEachNode(F&& f) const;

    int tag_ = 0;
    int quiet_ = 0;  // the program is changing ticks
};

}  // namespace vexil
