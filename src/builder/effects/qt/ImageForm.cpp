/*
 * Runs the per-picture dialog. formShow fills the grid from the picture list and the settings
 * file. Moving to another row commits the tree of the row being left (commitEditedRow), then shows
 * the new row's thumbnail and effects (showPicture, LoadEffectsFor). nt_ copies the builder's
 * tree, fetched through builderTree, which either prepares the attached page or builds the hidden
 * ownTree_. The flags filling_, checkEventsOn_ and radioEventsOn_ mute the grid, tree and radio
 * handlers while the code itself changes them. Clicking an effect overwrites the settings'
 * Pictures and useeffects for the preview, and done restores the copies taken at the first
 * formShow.
 */
#include "builder/effects/qt/ImageForm.h"

#include <algorithm>

#include <QAbstractItemDelegate>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "builder/effects/EffectCatalogue.h"
#include "builder/effects/PictureRows.h"
#include "builder/effects/qt/EffectPage.h"
#include "builder/effects/qt/EffectTree.h"
#include "platform/IniFile.h"
#include "platform/Shell.h"
#include "saver/driver/qt/VexilscreenShow.h"
#include "transition/qt/QtPictureSupport.h"

namespace vexil {

namespace {

// The enum values are the grid's column indexes; the hidden PathColumn holds the full path that
// rowPath reads.
enum Column { FileColumn, CaptionColumn, EffectsColumn, PathColumn };
// QT_TRANSLATE_NOOP only marks the text for translation; tr() translates it where it is used, with
// the same class context.
const char* const kCustomized = QT_TRANSLATE_NOOP("vexil::TImageForm", "Customized");
const char* const kDefault = QT_TRANSLATE_NOOP("vexil::TImageForm", "Default");

QToolButton* smallButton(const char* name, const QString& text, const QString& hint,
                         QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(hint);
    // Square where the letter fits, wider where a translation's does not.
    b->setFixedSize(std::max(22, b->fontMetrics().horizontalAdvance(text) + 10), 22);
    return b;
}

QPushButton* button(const char* name, const QString& text, const QString& hint, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setAutoDefault(false);
    return b;
}

QColor colorOf(ColorRef c) {
    // ColorRef holds red in the lowest byte, then green, then blue: 0x00FF8000 gives red 0x00,
    // green 0x80 and blue 0xFF.
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// The picture fitted into `size`, centred on `background`; only the background when it
// cannot be read. Read by the saver's own loaders, so it shows as the saver shows it
// (turned by its recorded orientation).
QPixmap thumbnail(const std::string& path, QSize size, ColorRef background) {
    QPixmap pixmap(size);
    pixmap.fill(colorOf(background));
    const QImage fitted = LoadFittedImage(path, size, background);
    if (fitted.isNull()) return pixmap;
    // The result is centred on the background: a 104x78 image in a 141x78 pixmap is drawn at x =
    // (141-104)/2 = 18, y = 0.
    const QImage image = fitted.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&pixmap);
    painter.drawImage((size.width() - image.width()) / 2, (size.height() - image.height()) / 2,
                      image);
    return pixmap;
}

}  // namespace

TImageForm::TImageForm(StartupGlobals& globals, QWidget* parent)
    : QDialog(parent), globals_(globals) {
    setObjectName("ImageForm");
    setWindowTitle(tr("Customize Caption and Transtion Effects individually"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // ownTree_ serves only as a data source for builderTree when no page is attached.
    ownTree_ = new TEffectTree(this);
    ownTree_->hide();

    createGrid();
    auto* top = new QHBoxLayout;
    top->addWidget(sg_);
    top->addLayout(createEffectSide(), 1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(top, 1);
    column->addLayout(createButtonRow());
    // At least 620x380, larger if the layout needs it; the size is then fixed.
    resize(QSize(620, 380).expandedTo(sizeHint()));
    setFixedSize(size());

    // filling_ mutes the cell changes fired while formShow rebuilds the rows; row != previous
    // ignores moves between columns of the same row.
    connect(sg_, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (!filling_ && row >= 0 && row != previous) sgClick(row);
    });
    connect(nt_, &TEffectTree::nodeChecked, this, [this] { ntChecked(); });
    connect(nt_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { ntClick(item); });
    // toggled fires on both radios for one click; reacting only to on == true runs one handler,
    // and radioEventsOn_ mutes the changes the code makes.
    connect(defaultRadio_, &QRadioButton::toggled, this, [this](bool on) {
        if (on && radioEventsOn_) defaultRadioClick();
    });
    connect(custRadio_, &QRadioButton::toggled, this, [this](bool on) {
        if (on && radioEventsOn_) custRadioClick();
    });
}

void TImageForm::createGrid() {
    sg_ = new QTableWidget(0, 4, this);
    sg_->setObjectName("sg");
    sg_->setHorizontalHeaderLabels(
        {tr("Image File"), tr("Caption"), tr("Transition Effects"), tr("Path")});
    sg_->setColumnHidden(PathColumn, true);
    // Each column as wide as its title and its widest fixed text, at least as designed;
    // long file names are shortened in the middle so their extensions stay readable.
    const int cellPadding = 2 * sg_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
    // Indexed by Column, so the three widths must follow the order FileColumn, CaptionColumn,
    // EffectsColumn.
    const int designed[] = {80, 128, 93};
    for (int c : {FileColumn, CaptionColumn, EffectsColumn})
        sg_->setColumnWidth(c, std::max(designed[c], sg_->horizontalHeader()->sectionSizeHint(c)));
    sg_->setColumnWidth(
        EffectsColumn,
        std::max(sg_->columnWidth(EffectsColumn),
                 sg_->fontMetrics().horizontalAdvance(tr(kCustomized)) + cellPadding));
    sg_->setTextElideMode(Qt::ElideMiddle);
    sg_->verticalHeader()->hide();
    sg_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sg_->verticalHeader()->setDefaultSectionSize(20);
    sg_->horizontalHeader()->setHighlightSections(false);
    sg_->setSelectionMode(QAbstractItemView::SingleSelection);
    sg_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sg_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A caption is edited once the author asks (a double click, a key, a click on the
    // selected cell), not as soon as a cell becomes current.
    sg_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                         QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // The width is exactly the three visible columns plus the scroll bar and frame, so the hidden
    // path column takes no room and no horizontal scrolling is needed.
    sg_->setFixedWidth(sg_->columnWidth(FileColumn) + sg_->columnWidth(CaptionColumn) +
                       sg_->columnWidth(EffectsColumn) +
                       sg_->verticalScrollBar()->sizeHint().width() + 2 * sg_->frameWidth());
}

// The effect tree with its buttons, the default or own effects of the picture, and the
// picture itself.
QLayout* TImageForm::createEffectSide() {
    nt_ = new TEffectTree(this);
    nt_->setObjectName("NT");
    auto* selectAll = smallButton("FlatSpeedButton11", tr("A", "one letter for Select All"),
                                  tr("Select All"), this);
    auto* selectNone = smallButton("FlatSpeedButton12", tr("N", "one letter for Select None"),
                                   tr("Select None"), this);
    auto* expand = smallButton("FlatSpeedButton1", "+", tr("Expand Nodes"), this);
    auto* collapse = smallButton("FlatSpeedButton2", "-", tr("Collapse Nodes"), this);
    connect(selectAll, &QToolButton::clicked, this, [this] { setChecksQuietly(true); });
    connect(selectNone, &QToolButton::clicked, this, [this] { setChecksQuietly(false); });
    connect(expand, &QToolButton::clicked, nt_, &TEffectTree::ExpandAll);
    connect(collapse, &QToolButton::clicked, nt_, &TEffectTree::CollapseAll);
    defaultRadio_ = new QRadioButton(tr("Use Default"), this);
    defaultRadio_->setObjectName("DefaultRadio");
    defaultRadio_->setChecked(true);
    custRadio_ = new QRadioButton(tr("Customized"), this);
    custRadio_->setObjectName("CustRadio");
    custRadio_->setToolTip(tr("Give the picture its own effects, starting from the ones ticked"));

    panel_ = new QFrame(this);
    panel_->setObjectName("fsPanel");
    panel_->setFixedSize(141, 78);
    image1_ = new QLabel(panel_);
    image1_->setObjectName("Image1");
    image1_->setGeometry(panel_->rect());
    image1_->setAlignment(Qt::AlignCenter);
    image1_->setCursor(Qt::PointingHandCursor);
    image1_->setToolTip(tr("Open the picture"));
    // Clicks on the thumbnail reach eventFilter, which opens the picture.
    image1_->installEventFilter(this);

    auto* treeButtons = new QHBoxLayout;
    treeButtons->setSpacing(2);
    auto* label11 = new QLabel(tr("Select Effects:"), this);
    label11->setObjectName("Label11");
    treeButtons->addWidget(label11);
    treeButtons->addStretch(1);
    for (QToolButton* b : {selectAll, selectNone, expand, collapse}) treeButtons->addWidget(b);
    auto* radios = new QVBoxLayout;
    radios->addWidget(defaultRadio_);
    radios->addWidget(custRadio_);
    radios->addStretch(1);
    auto* below = new QHBoxLayout;
    below->addLayout(radios, 1);
    below->addWidget(panel_);

    auto* effects = new QVBoxLayout;
    effects->addLayout(treeButtons);
    effects->addWidget(nt_, 1);
    effects->addLayout(below);
    return effects;
}

// The picture's path, and the dialog's buttons.
QLayout* TImageForm::createButtonRow() {
    label1_ = new QLabel(this);
    label1_->setObjectName("Label1");
    label1_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label1_->setMinimumWidth(1);
    auto* reset = button("scButton13", tr("Reset"), tr("Clear and reset all image captions"), this);
    auto* ok = button("scButton11", tr("&OK"), tr("Save and Exit"), this);
    auto* cancel = button("scButton12", tr("&Cancel"), tr("Undo and Exit"), this);
    ok->setDefault(true);
    connect(reset, &QPushButton::clicked, this, [this] { resetClick(); });
    connect(ok, &QPushButton::clicked, this, [this] { okClick(); });
    // Cancel goes through reject to done, which still commits the shown row's effects.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(label1_, 1);
    bottom->addWidget(reset);
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    return bottom;
}

TImageForm::~TImageForm() = default;

// With a page, Prepare builds the page's tree on its first visit. Without one, ownTree_ is rebuilt
// on each opening, because formShow resets its tag, and the catalogue file is opened anew each
// time.
TEffectTree* TImageForm::builderTree() {
    if (page_) {
        page_->Prepare();
        return page_->tree();
    }
    if (ownTree_->Tag() == 0) {
        IniFile catalogue(EffectCataloguePath(globals_.programFolder));
        ownTree_->Build(
            BuildEffectNodes(ReadEffectCatalogue(catalogue), globals_.settings.useeffects));
    }
    return ownTree_;
}

std::string TImageForm::rowPath(int row) const {
    const QTableWidgetItem* item = sg_->item(row, PathColumn);
    return item ? item->text().toStdString() : std::string();
}

void TImageForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Show events sent by the window system, such as a restore, do not refill the grid; only a
    // shown dialog does.
    if (!event->spontaneous()) formShow();
}

void TImageForm::formShow() {
    // The global selection may have changed since the last opening.
    ownTree_->SetTag(0);
    pictureFiles_ = pictureSource_ ? PictureFilesOf(pictureSource_()) : globals_.settings.Pictures;
    const IniFile& ini = *globals_.settingsFile;
    const std::vector<PictureRow> rows = ReadPictureRows(pictureFiles_, ini);

    // filling_ covers both setRowCount calls and setCurrentCell below, each of which can fire
    // currentCellChanged.
    filling_ = true;
    sg_->setRowCount(0);
    sg_->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const PictureRow& row = rows[size_t(r)];
        auto cell = [&](Column c, const std::string& text, bool editable) {
            auto* item = new QTableWidgetItem(QString::fromStdString(text));
            item->setFlags(editable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                    : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            sg_->setItem(r, c, item);
        };
        cell(FileColumn, row.fileName, false);
        cell(CaptionColumn, row.caption, true);
        cell(EffectsColumn, (row.customized ? tr(kCustomized) : tr(kDefault)).toStdString(), false);
        cell(PathColumn, row.path, false);
        sg_->item(r, FileColumn)->setToolTip(QString::fromStdString(row.path));
    }
    // Cleared before showPicture so no commit goes to a row from an earlier opening; showPicture
    // then sets it to 0.
    editedRow_ = -1;
    // With no pictures the tree is emptied and its tag is 0, so commitEditedRow, setChecksQuietly
    // and ntClick all return early.
    if (rows.empty()) {
        label1_->clear();
        image1_->clear();
        nt_->clear();
        nt_->SetTag(0);
    } else {
        showPicture(0);
        sg_->setCurrentCell(0, CaptionColumn);
    }
    filling_ = false;

    // The builder tree's tick pattern is the reference that decides whether a row counts as
    // Default.
    defaultTreeState_ = TreeCheckPattern(builderTree()->Nodes());
    // The copies are taken only once per opening cycle; done clears saved_, and resetClick leaves
    // it set so the first copies survive.
    if (!saved_) {
        savedPictures_ = globals_.settings.Pictures;
        savedEffects_ = globals_.settings.useeffects;
        saved_ = true;
    }
}

void TImageForm::showPicture(int row) {
    const std::string path = rowPath(row);
    label1_->setText(QString::fromStdString(path));
    image1_->setPixmap(thumbnail(path, image1_->size(), globals_.settings.BackgroundColor));
    LoadEffectsFor(path);
    editedRow_ = row;
    image1_->show();
    // A running preview is stopped and hidden so the still thumbnail of the new row shows instead.
    if (preview_ && preview_->display()) {
        preview_->Stop();
        preview_->display()->hide();
    }
}

void TImageForm::LoadEffectsFor(const std::string& path) {
    checkEventsOn_ = false;
    TEffectTree* builder = builderTree();
    const EffectNodes builderNodes = builder->Nodes();
    // When the node counts match, the existing items only take new ticks and keep their expansion;
    // otherwise Build clears and recreates them.
    if (nt_->Tag() != 0 && nt_->NodeCount() == int(builderNodes.size()))
        nt_->SetChecks(builderNodes);
    else
        nt_->Build(builderNodes);

    radioEventsOn_ = false;
    // customChosen_ becomes true only through a click on the Customized radio, not from a stored
    // entry.
    customChosen_ = false;
    const std::optional<std::string> own =
        globals_.settingsFile->readRaw(kEffectsSection, EffectKey(path));
    // A stored effects entry for the path selects Customized; no entry selects Default.
    custRadio_->setChecked(own.has_value());
    defaultRadio_->setChecked(!own.has_value());
    if (own) {
        EffectNodes nodes = nt_->Nodes();
        // The stored list is applied to a copy of the nodes, which is then written back into the
        // tree by position.
        ApplyEffectSet(nodes, ParseEffectList(*own));
        nt_->SetChecks(nodes);
    }
    radioEventsOn_ = true;
    checkEventsOn_ = true;
}

void TImageForm::commitEditedRow() {
    // Nothing is stored when no row is shown or the tree has not been built.
    if (editedRow_ < 0 || editedRow_ >= sg_->rowCount() || nt_->Tag() == 0) return;
    const EffectNodes nodes = nt_->Nodes();
    const bool customized =
        StorePictureEffects(rowPath(editedRow_), TreeCheckPattern(nodes), defaultTreeState_,
                            EffectListText(nodes), *globals_.settingsFile, customChosen_);
    // StorePictureEffects decides whether the row stays customized, and the grid text follows its
    // answer.
    sg_->item(editedRow_, EffectsColumn)->setText(customized ? tr(kCustomized) : tr(kDefault));
}

void TImageForm::sgClick(int row) {
    if (sg_->rowCount() == 0) return;
    commitEditedRow();
    showPicture(row);
}

void TImageForm::ntChecked() {
    if (!checkEventsOn_) return;
    radioEventsOn_ = false;
    // If the author unticks one effect, the pattern differs and Customized is selected; ticking it
    // back returns to Default unless Customized was chosen.
    const bool customized = customChosen_ || TreeCheckPattern(nt_->Nodes()) != defaultTreeState_;
    custRadio_->setChecked(customized);
    defaultRadio_->setChecked(!customized);
    radioEventsOn_ = true;
}

// CheckAll does not emit nodeChecked, so the radios are updated here once.
void TImageForm::setChecksQuietly(bool on) {
    if (nt_->Tag() == 0) return;
    nt_->CheckAll(on);
    ntChecked();
}

void TImageForm::defaultRadioClick() {
    customChosen_ = false;
    checkEventsOn_ = false;
    // The tree goes back to the builder's ticks; checkEventsOn_ stops ntChecked from selecting
    // Customized again while it does.
    nt_->SetChecks(builderTree()->Nodes());
    checkEventsOn_ = true;
    if (editedRow_ >= 0 && editedRow_ < sg_->rowCount())
        sg_->item(editedRow_, EffectsColumn)->setText(tr(kDefault));
}

// The picture keeps its own effects even while they equal the global ones, so the author
// can start from those and the global selection may change later without touching it.
void TImageForm::custRadioClick() {
    customChosen_ = true;
    if (editedRow_ >= 0 && editedRow_ < sg_->rowCount())
        sg_->item(editedRow_, EffectsColumn)->setText(tr(kCustomized));
}

void TImageForm::ntClick(QTreeWidgetItem* item) {
    const int effect = TEffectTree::EffectOf(item);
    if (nt_->Tag() == 0 || effect < 0 || editedRow_ < 0 || editedRow_ >= sg_->rowCount()) return;
    // The preview is created on the first effect click and drawn inside panel_, over the
    // thumbnail.
    if (!preview_) {
        preview_ = std::make_unique<VexilscreenShow>(
            panel_, ShowEnvironmentFrom(globals_),
            ShowFlags{.PreviewMode = true, .FixedEffect = 1, .GlobalEffectsOnly = true});
        preview_->driver().ApplySettings();
    }
    preview_->Stop();
    TSaverSetting& s = globals_.settings;
    // Only the clicked effect stays in the set; a number out of range leaves the set empty.
    s.useeffects.reset();
    if (InEffectRange(effect)) s.useeffects.set(size_t(effect));
    // The row's picture comes in first: alone in the list for the first tick, then it
    // alternates with its neighbour.
    const std::string current = rowPath(editedRow_);
    s.Pictures = {current};
    preview_->driver().TimerTick();
    // The neighbour is the next row, or the previous one for the last row: with 3 rows and row 2
    // shown, row 1 is used.
    if (sg_->rowCount() > 1)
        s.Pictures.push_back(
            rowPath(editedRow_ + 1 < sg_->rowCount() ? editedRow_ + 1 : editedRow_ - 1));
    image1_->hide();
    preview_->display()->show();
    preview_->display()->raise();
}

void TImageForm::okClick() {
    // Take the caption still being typed.
    if (QWidget* editor = sg_->indexWidget(sg_->currentIndex()))
        emit sg_->itemDelegate()->commitData(editor);
    // Only file names and captions are collected, in grid order.
    std::vector<PictureRow> rows;
    for (int r = 0; r < sg_->rowCount(); ++r) {
        PictureRow& row = rows.emplace_back();
        row.fileName = sg_->item(r, FileColumn)->text().toStdString();
        row.caption = sg_->item(r, CaptionColumn)->text().toStdString();
    }
    StoreCaptions(rows, *globals_.settingsFile);
    commitEditedRow();
    accept();
}

void TImageForm::done(int result) {
    // done runs for OK, Cancel and closing alike; it puts back the list and effect set the preview
    // overwrote.
    if (saved_) {
        globals_.settings.Pictures = savedPictures_;
        globals_.settings.useeffects = savedEffects_;
        saved_ = false;
    }
    if (preview_) preview_->Stop();
    // The shown row's effects are committed on every close, and the file is flushed after.
    commitEditedRow();
    globals_.settingsFile->flush();
    QDialog::done(result);
}

void TImageForm::resetClick() {
    if (QMessageBox::question(this, windowTitle(), tr("Reset all properties?"),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // Both sections are erased and flushed before the grid is refilled, so formShow reads no old
    // captions or effects.
    globals_.settingsFile->eraseSection(kCaptionsSection);
    globals_.settingsFile->eraseSection(kEffectsSection);
    globals_.settingsFile->flush();
    // The preview borrowed the show's list and effects; the tree is built from them.
    if (preview_) preview_->Stop();
    globals_.settings.Pictures = savedPictures_;
    globals_.settings.useeffects = savedEffects_;
    // Tag 0 makes LoadEffectsFor rebuild nt_ from the restored settings.
    nt_->SetTag(0);
    formShow();
}

bool TImageForm::eventFilter(QObject* watched, QEvent* event) {
    // A left-button release on the thumbnail opens the shown row's picture through the shell;
    // returning true consumes the event.
    if (watched == image1_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && editedRow_ >= 0) {
        ShellOpen(rowPath(editedRow_));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace vexil
