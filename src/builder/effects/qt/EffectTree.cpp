/*
 * Wraps a QTreeWidget as a two-level check tree of groups and their effects. Build turns a flat
 * node list into top-level group items with effect children, Nodes reads the same flat list back
 * in the same order, and SetChecks and CheckAll change the ticks. Each item keeps its catalogue
 * name in a data role, and each effect its number, so the node list comes back unchanged whatever
 * the shown translation. Program-made changes raise quiet_, so the itemChanged handler forwards
 * only the user's ticks, and only once a Build has set tag_ to 1.
 */
#include "builder/effects/qt/EffectTree.h"

#include <QCoreApplication>
#include <QHeaderView>

#include "builder/effects/EffectNames.h"

namespace vexil {

namespace {

// The effect number is stored only on child items; groups carry none, which is why EffectOf falls
// back to a group's first child.
constexpr int kNumberRole = Qt::UserRole;
// The catalogue's own (English) name of a node; the item shows it translated.
constexpr int kNameRole = Qt::UserRole + 1;

// Any value other than Checked or Partial maps to Unchecked, and NodeCheckOf below does the same
// the other way.
Qt::CheckState QtCheck(NodeCheck check) {
    switch (check) {
        case NodeCheck::Checked:
            return Qt::Checked;
        case NodeCheck::Partial:
            return Qt::PartiallyChecked;
        default:
            return Qt::Unchecked;
    }
}

NodeCheck NodeCheckOf(Qt::CheckState state) {
    switch (state) {
        case Qt::Checked:
            return NodeCheck::Checked;
        case Qt::PartiallyChecked:
            return NodeCheck::Partial;
        default:
            return NodeCheck::Unchecked;
    }
}

}  // namespace

TEffectTree::TEffectTree(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setIndentation(19);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setAutoScroll(true);
    header()->setStretchLastSection(true);
    // Both guards must hold: quiet_ is above 0 during Build, SetChecks and CheckAll, and tag_ is 0
    // before the first Build or after SetTag(0).
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
        // A user's tick on a group also reports each of its effects, and one on an effect
        // also its group.
        if (quiet_ == 0 && tag_ != 0) emit nodeChecked(item);
    });
}

template <typename F>
void TEffectTree::forEachNode(F&& f) const {
    // Only two levels are walked, each group before its effects; Nodes and SetChecks both rely on
    // this order to pair nodes by position.
    for (int g = 0; g < topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = topLevelItem(g);
        f(group);
        for (int e = 0; e < group->childCount(); ++e) f(group->child(e));
    }
}

void TEffectTree::Build(const EffectNodes& nodes) {
    ++quiet_;
    clear();
    QTreeWidgetItem* group = nullptr;
    for (const EffectNode& node : nodes) {
        QTreeWidgetItem* item = nullptr;
        // An effect that arrives before any group becomes a top-level group itself, so no child is
        // ever created without a parent.
        if (node.level == 0 || !group) {
            item = group = new QTreeWidgetItem(this);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable |
                           Qt::ItemIsAutoTristate);
        } else {
            item = new QTreeWidgetItem(group);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setData(0, kNumberRole, node.number);
        }
        item->setText(0, QCoreApplication::translate(kEffectNameContext, node.text.c_str()));
        item->setData(0, kNameRole, QString::fromStdString(node.text));
        // A group's own state matters only while it has no effects; otherwise it follows
        // them.
        item->setCheckState(0, node.level == 0 ? Qt::Unchecked : QtCheck(node.check));
    }
    // Tag is set only once every item exists; quiet_ is still raised, so the setCheckState calls
    // above emitted no nodeChecked.
    tag_ = 1;
    --quiet_;
}

EffectNodes TEffectTree::Nodes() const {
    EffectNodes nodes;
    forEachNode([&](QTreeWidgetItem* item) {
        const bool effect = item->parent() != nullptr;
        nodes.push_back({item->data(0, kNameRole).toString().toStdString(), effect ? 1 : 0,
                         effect ? item->data(0, kNumberRole).toInt() : 0,
                         NodeCheckOf(item->checkState(0))});
    });
    return nodes;
}

int TEffectTree::NodeCount() const {
    int count = 0;
    forEachNode([&](QTreeWidgetItem*) { ++count; });
    return count;
}

void TEffectTree::SetChecks(const EffectNodes& nodes) {
    ++quiet_;
    size_t i = 0;
    forEachNode([&](QTreeWidgetItem* item) {
        // Pairing is by position only: tree nodes past the end of `nodes` keep their ticks, and
        // extra entries in `nodes` are ignored.
        if (i >= nodes.size()) return;
        const EffectNode& node = nodes[i++];
        // Setting a group would set its effects too; they come next anyway.
        if (item->parent() || item->childCount() == 0)
            item->setCheckState(0, node.check == NodeCheck::Checked ? Qt::Checked : Qt::Unchecked);
    });
    --quiet_;
}

void TEffectTree::CheckAll(bool on) {
    ++quiet_;
    forEachNode(
        [&](QTreeWidgetItem* item) { item->setCheckState(0, on ? Qt::Checked : Qt::Unchecked); });
    --quiet_;
}

// For a group whose children hold 12 and 13 this gives 12; an empty group or a null item gives -1.
int TEffectTree::EffectOf(const QTreeWidgetItem* item) {
    if (!item) return -1;
    if (!item->parent()) item = item->childCount() ? item->child(0) : nullptr;
    return item ? item->data(0, kNumberRole).toInt() : -1;
}

}  // namespace vexil
