/*
 * Builds the effects tab. On the left are the effect tree and its buttons. On the right are a
 * black preview panel, the speed and interval boxes and the customize button. Prepare creates the
 * tree and the preview lazily, and Forget clears the tree's tag so the next Prepare rebuilds the
 * tree from the catalogue and the current settings. Collect writes the ticked effects back,
 * choosing a tree item replays its effect in the preview, and the spin boxes push their values
 * into the settings and the preview driver.
 */
#include "builder/effects/qt/EffectPage.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "builder/effects/EffectCatalogue.h"
#include "platform/IniFile.h"
#include "saver/driver/qt/VexilscreenShow.h"

namespace vexil {

namespace {

QPushButton* button(const char* name, const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

QSpinBox* spin(const char* name, int minimum, int maximum, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(minimum, maximum);
    return box;
}

}  // namespace

TEffectPage::TEffectPage(StartupGlobals& globals, QWidget* parent)
    : QWidget(parent), globals_(globals) {
    auto* caption = new QLabel(tr("Select transition effects:"), this);
    tree_ = new TEffectTree(this);
    tree_->setObjectName("StyleList");

    auto* expand = button("FlatSpeedButton11", "+", this);
    auto* collapse = button("FlatSpeedButton12", "-", this);
    // The expand and collapse buttons are made square by setting their width to their own hint
    // height.
    for (QPushButton* b : {expand, collapse}) {
        b->setFixedWidth(b->sizeHint().height());
    }
    expand->setToolTip(tr("Expand all groups"));
    collapse->setToolTip(tr("Collapse all groups"));
    auto* selectAll = button("FlatButton9", tr("Select All"), this);
    auto* disableAll = button("FlatButton10", tr("Disable All"), this);
    auto* customize = button("FlatButton11", tr("Customize..."), this);
    customize->setToolTip(tr("Captions and effects of single pictures"));

    panel_ = new QFrame(this);
    panel_->setObjectName("fsPanel2");
    // This fixed black panel is the parent the preview show receives in Prepare.
    panel_->setFixedSize(144, 108);
    panel_->setAutoFillBackground(true);
    QPalette black = panel_->palette();
    black.setColor(QPalette::Window, Qt::black);
    panel_->setPalette(black);

    // Speed accepts 1 to 5, and the interval accepts 1 to 10000 seconds.
    speedEdit_ = spin("SpeedEdit2", 1, 5, this);
    intervalEdit_ = spin("IntervalEdit", 1, 10000, this);
    intervalEdit_->setSuffix(tr(" s", "seconds"));

    auto* treeButtons = new QHBoxLayout;
    treeButtons->setSpacing(4);
    treeButtons->addWidget(expand);
    treeButtons->addWidget(collapse);
    treeButtons->addStretch(1);
    treeButtons->addWidget(selectAll);
    treeButtons->addWidget(disableAll);

    auto* left = new QVBoxLayout;
    left->addWidget(caption);
    left->addWidget(tree_, 1);
    left->addLayout(treeButtons);

    auto* speeds = new QFormLayout;
    speeds->setContentsMargins(0, 0, 0, 0);
    speeds->setRowWrapPolicy(QFormLayout::WrapAllRows);  // the column stays as wide as the panel
    speeds->addRow(tr("Transition speed:"), speedEdit_);
    speeds->addRow(tr("Redraw interval:"), intervalEdit_);

    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(tr("Preview:"), this));
    right->addWidget(panel_);
    right->addLayout(speeds);
    right->addStretch(1);
    right->addWidget(customize);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 6, 6, 6);
    row->addLayout(left, 1);
    row->addLayout(right);

    // Ticks only report selectionChanged; the stored selection changes only in Collect.
    connect(tree_, &TEffectTree::nodeChecked, this, [this] { emit selectionChanged(); });
    connect(tree_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { showEffect(item); });
    connect(expand, &QPushButton::clicked, tree_, &TEffectTree::ExpandAll);
    connect(collapse, &QPushButton::clicked, tree_, &TEffectTree::CollapseAll);
    // Select All and Disable All tick or untick the whole tree and then report the change.
    connect(selectAll, &QPushButton::clicked, this, [this] {
        tree_->CheckAll(true);
        emit selectionChanged();
    });
    connect(disableAll, &QPushButton::clicked, this, [this] {
        tree_->CheckAll(false);
        emit selectionChanged();
    });
    connect(customize, &QPushButton::clicked, this, &TEffectPage::customizeRequested);
    // Both boxes share applySpeed, which reads both values, so changing either one sends both.
    connect(speedEdit_, &QSpinBox::valueChanged, this, &TEffectPage::applySpeed);
    connect(intervalEdit_, &QSpinBox::valueChanged, this, &TEffectPage::applySpeed);
}

TEffectPage::~TEffectPage() = default;

void TEffectPage::Prepare() {
    // A zero tag, at start or after Forget, makes Prepare rebuild the tree.
    if (tree_->Tag() == 0) buildTree();
    // The preview is created only once, in preview and demo mode. It starts on kDemoStartEffect
    // and draws into panel_.
    if (!preview_)
        preview_ = std::make_unique<VexilscreenShow>(
            panel_, ShowEnvironmentFrom(globals_),
            ShowFlags{.PreviewMode = true, .DemoMode = true, .FixedEffect = kDemoStartEffect});
}

// Only the tag is cleared. The old nodes stay until the next Prepare, and Collect skips the page
// until then.
void TEffectPage::Forget() {
    tree_->SetTag(0);
}

void TEffectPage::buildTree() {
    // The catalogue file is opened once and reused. Each rebuild rereads its groups and applies
    // the current useeffects.
    if (!catalogue_)
        catalogue_ = std::make_unique<IniFile>(EffectCataloguePath(globals_.programFolder));
    tree_->Build(BuildEffectNodes(ReadEffectCatalogue(*catalogue_), globals_.settings.useeffects));
}

void TEffectPage::Collect(IniFile* ini) {
    // An unvisited page (or a missing catalogue) leaves the stored selection alone.
    if (tree_->Tag() == 0 || tree_->NodeCount() <= 1) return;
    // The ini receives every ticked number in tree order, including out-of-range ones. The globals
    // keep only the in-range numbers, and a null ini updates only the globals.
    const EffectNodes nodes = tree_->Nodes();
    if (ini) ini->writeString("set", "useeffects", EffectListText(nodes));
    globals_.settings.useeffects = CheckedEffects(nodes);
}

void TEffectPage::showEffect(QTreeWidgetItem* item) {
    const int effect = TEffectTree::EffectOf(item);
    // A negative result, taken as no effect for that item, and a page without a preview do
    // nothing.
    if (!preview_ || effect < 0) return;
    preview_->Stop();
    preview_->driver().SetFixedEffect(effect);
    // A tick now: the next sample picture comes in with the effect, and the next one
    // follows after the interval.
    preview_->driver().TimerTick();
}

void TEffectPage::applySpeed() {
    // Before the first Prepare there is no preview, and the values are not copied into the
    // settings either.
    if (!preview_) return;
    globals_.settings.EffectSpeed2 = speedEdit_->value();
    globals_.settings.ImageInterval = intervalEdit_->value();
    // The driver is told only after both values are stored.
    preview_->driver().ApplySettings();
}

}  // namespace vexil
