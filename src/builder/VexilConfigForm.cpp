/*
 * Builds and drives the builder's main window: a kind bar and menus, a five-row outlook bar, and a
 * stack of pages whose indices follow the Page enum. SelectKind stores the kind in the globals,
 * relabels the outlook rows from kKindRows and reselects row 0, whose change handler picks the
 * page and bottom buttons. CollectState gathers list pages, effects, bindings and setting pages
 * into the shared settings record, writing the file when asked; ShowSettings fills the controls
 * back. Preview, project, build and exit commands collect first, and a close not already handled
 * by an exit command saves before closing.
 */
#include "builder/VexilConfigForm.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cerrno>
#include <system_error>

#include "app/Password.h"
#include "build/WorkFolder.h"
#include "builder/AboutForm.h"
#include "builder/BuildPage.h"
#include "builder/CommerceForm.h"
#include "builder/Controls.h"
#include "builder/DesktopSaverAction.h"
#include "builder/FlashPage.h"
#include "builder/MusicPage.h"
#include "builder/OptionsPage.h"
#include "builder/PicturesPage.h"
#include "builder/QtBuildFolders.h"
#include "builder/VideoPage.h"
#include "builder/WebPage.h"
#include "builder/desktop/BuilderSavers.h"
#include "builder/desktop/DesktopActions.h"
#include "builder/desktop/qt/WallpaperBitmap.h"
#include "builder/effects/qt/EffectPage.h"
#include "builder/effects/qt/ImageForm.h"
#include "builder/project/ProjectFile.h"
#include "platform/AtomicFile.h"
#include "platform/IniFile.h"
#include "platform/Shell.h"
#include "platform/qt/Translations.h"
#include "saver/driver/qt/VexilscreenShow.h"

namespace vexil {

namespace {

// The client size the window was laid out for; fitToFont scales it by the user's font.
constexpr int kClientWidth = 532, kClientHeight = 348;
// Average character width of the font the window's proportions were drawn for.
constexpr double kDesignCharWidth = 5.5;
// The outlook bar always has this many rows; every kind row gives a caption and an icon index for
// each of them.
constexpr int kOutlookItems = 5;
// Outlook item 0 leads to the kind's content list, the others to a page of their own.
constexpr int kContentItem = 0, kBuildItem = 4;
// Pages for outlook items 1 to 4; item 0 is never looked up here because OutlookBarChange sends it
// to the kind's contentPage instead.
constexpr TVexilConfigForm::Page kItemPages[kOutlookItems] = {
    TVexilConfigForm::ImageTab, TVexilConfigForm::MusicTab, TVexilConfigForm::EffectTab,
    TVexilConfigForm::OptionTab, TVexilConfigForm::BuildTab};
constexpr int kOutlookIconSize = 32;

// Icons of the outlook bar by index: theme name and the style's own picture as fallback.
struct IconChoice {
    const char* theme;
    QStyle::StandardPixmap fallback;
};
// Indexed by KindRow::icons, so the order here must stay in step with the numbers in kKindRows.
constexpr IconChoice kOutlookIcons[] = {
    {"image-x-generic", QStyle::SP_FileIcon},
    {"audio-x-generic", QStyle::SP_MediaVolume},
    {"preferences-desktop-theme", QStyle::SP_DesktopIcon},
    {"preferences-system", QStyle::SP_FileDialogDetailedView},
    {"package-x-generic", QStyle::SP_DriveHDIcon},
    {"applications-multimedia", QStyle::SP_MediaPlay},
    {"video-x-generic", QStyle::SP_MediaPlay},
    {"text-html", QStyle::SP_DirIcon},
};
// What each saver kind looks like in the window, one row per kind in SaverKind's order:
// its button in the kind bar and its item in the kind menu, its content list, the outlook
// items it shows and the caption of its preview button.
struct KindRow {
    const char* barName;
    const char* barCaption;
    const char* barHint;
    const char* menuCaption;
    IconChoice icon;
    TVexilConfigForm::Page contentPage;
    // Outlook items 0-4: caption and icon (in kOutlookIcons), empty caption = hidden.
    const char* items[kOutlookItems];
    int icons[kOutlookItems];
    const char* preview;
};

// One row per SaverKind value, read by the kind's number, so the rows must follow the enum's
// order. In the Flash row the empty Music and Effects captions hide those items, so Next goes from
// the Flash list straight to Options.
const KindRow kKindRows[kSaverKindCount] = {
    {"imageTb",
     QT_TRANSLATE_NOOP("vexil::TVexilConfigForm", "Image Saver"),
     QT_TRANSLATE_NOOP("vexil::TVexilConfigForm", "Image Screensaver Builder"),
     QT_TRANSLATE_NOOP("vexil::TVexilConfigForm", "Image Screensaver"),
     {"image-x-generic", QStyle::SP_FileIcon},
     TVexilConfigForm::ImageTab,
     {QT_TRANSLATE_NOOP("vexil::TVexilConfigForm", "Images"),
      QT_TRANSLATE_NOOP("vexil::TVexilConfigForm", "Music"),
      QT_TRANSLATE_NOOP("vexil::TVexilConfigForm", "Effects"),
      QT_TRANSLATE_NOOP("vexil::TVexilConfigForm", "Options"),
      QT_TRANSLATE_NOOP("vexil::TVexilConfigForm", "Build")},
     {0, 1, 2, 3, 4},
     QT_TRANSLATE_NOOP("vexil::TVexilConfigForm", "Preview Image Saver")},
    {"flashTB",
     QT_TRANSLATE_NOOP("vexil::TVexilConfigForm", "Flash Saver"),
     QT_TRANSLATE_NOOP("vexil::TVexilConfigForm", "Flash Screensaver Builder"),
     QT_TRANSLATE_NOOP("vexil::TVexilConfigForm", "Flash Screensaver"),
     {"applications-multimedia", QStyle::SP_MediaPlay},
     TVexilConfigForm::FlashTab,
     {QT_TRANSLATE_NOOP("vexil::TVexilConfigForm", "Flash"), "", "",
      QT_TRANSLATE_NOOP("vexil::TVexilConfigForm", "Options"),
      QT_TRANSLATE_NOOP("vexil::TVexilConfigForm", "Build")},
     {7, 1, 2, 3, 4},
     QT_TRANSLATE_NOOP("vexil::TVexilConfigForm", "Preview Flash Saver")},
    {"videoTB",
     QT_TRANSLATE_NOOP("vexil::TVexilConfigForm", "Video Saver"),
     QT_TRANSLATE_NOOP("vexil::TVexilConfigForm", "Video Screensaver Builder"),
     QT_TRANSLATE_NOOP("vexil::TVexilConfigForm", "Video Screensaver"),
     {"video-x-generic", QStyle::SP_MediaPlay},
     TVexilConfigForm::VideoTab,
     {QT_TRANSLATE_NOOP("vexil::TVexilConfigForm", "Videos"), "", "",
      QT_TRANSLATE_NOOP("vexil::TVexilConfigForm", "Options"),
      QT_TRANSLATE_NOOP("vexil::TVexilConfigForm", "Build")},
     {6, 1, 2, 3, 4},
     QT_TRANSLATE_NOOP("vexil::TVexilConfigForm", "Preview Video Saver")},
    {"webTB",
     QT_TRANSLATE_NOOP("vexil::TVexilConfigForm", "Web Saver"),
     QT_TRANSLATE_NOOP("vexil::TVexilConfigForm", "Web Screensaver Builder"),
     QT_TRANSLATE_NOOP("vexil::TVexilConfigForm", "Web Screensaver"),
     {"text-html", QStyle::SP_DirIcon},
     TVexilConfigForm::WebTab,
     {QT_TRANSLATE_NOOP("vexil::TVexilConfigForm", "Pages"),
      QT_TRANSLATE_NOOP("vexil::TVexilConfigForm", "Music"), "",
      QT_TRANSLATE_NOOP("vexil::TVexilConfigForm", "Options"),
      QT_TRANSLATE_NOOP("vexil::TVexilConfigForm", "Build")},
     {7, 1, 2, 3, 4},
     QT_TRANSLATE_NOOP("vexil::TVexilConfigForm", "Preview Web Saver")},
};

// No range check: kind must be one of the kSaverKindCount kinds.
const KindRow& rowOf(SaverKind kind) {
    return kKindRows[size_t(kind)];
}

// Each list kind once; loops over these visit every list page in this order for showing, writing,
// collecting and change marks.
constexpr ListKind kListKinds[] = {ListKind::Pictures, ListKind::Music, ListKind::Flash,
                                   ListKind::Video, ListKind::Web};

// Maps a list kind to its bit in the mask built by changeMarks; a value outside the switch gives 0
// and so marks nothing.
uint8_t markOf(ListKind kind) {
    switch (kind) {
        case ListKind::Pictures:
            return kPicturesMark;
        case ListKind::Music:
            return kMusicMark;
        case ListKind::Flash:
            return kFlashMark;
        case ListKind::Video:
            return kVideoMark;
        case ListKind::Web:
            return kWebMark;
    }
    return 0;
}

// Opens the help with the desktop's handler. Where none is set up (no browser) the user
// is told where the help is, to open it some other way.
void OpenHelp(QWidget* window, const std::string& help) {
    // Holds the window through a QPointer so a warning posted for later is dropped if the window
    // is gone by then. A help string starting with '/' is treated as a file path, any other as a
    // web address, and the message says which.
    const auto notOpened = [window = QPointer<QWidget>(window), help] {
        if (!window) return;
        const bool page = !help.empty() && help.front() == '/';
        QMessageBox::warning(
            window, window->windowTitle(),
            (page ? QCoreApplication::translate(
                        "vexil::TVexilConfigForm",
                        "No web browser could be started to show the help.\n\nThe help is the "
                        "file:\n%1")
                  : QCoreApplication::translate(
                        "vexil::TVexilConfigForm",
                        "No web browser could be started to show the help.\n\nThe help is on the "
                        "web page:\n%1"))
                .arg(QString::fromStdString(help)));
    };
    // Two ways to fail: ShellOpen returning false means nothing was started and the warning shows
    // at once; a start that later reports failure posts the warning to the application's event
    // loop as a queued call instead of showing it inside the callback.
    const bool started = ShellOpen(help, [notOpened](bool opened) {
        QCoreApplication* app = QCoreApplication::instance();
        if (!opened && app) QMetaObject::invokeMethod(app, notOpened, Qt::QueuedConnection);
    });
    if (!started) notOpened();
}

QIcon themedIcon(const QWidget* widget, const IconChoice& choice) {
    return QIcon::fromTheme(choice.theme, widget->style()->standardIcon(choice.fallback));
}

// The outlook bar's pictures all at its icon size, also where the fallback is smaller.
QIcon outlookIcon(const QWidget* widget, const IconChoice& choice, int size) {
    // Renders the themed icon to a pixmap of exactly size pixels, so a smaller fallback picture is
    // scaled up to match the others.
    return QIcon(IconPixmap(themedIcon(widget, choice), size));
}

}  // namespace

// The settings reference and the bindings both refer to the globals' record, so controls bound
// here read and write the same settings the pages use.
TVexilConfigForm::TVexilConfigForm(StartupGlobals& globals)
    : globals_(globals), settings_(globals.settings), bindings_(globals.settings) {
    setObjectName("VexilConfigForm");
    desktop::PutBuilderSavers(globals_);
    createMenus();
    addToolBar(Qt::TopToolBarArea, static_cast<QToolBar*>(createKindBar()));
    auto* central = new QWidget(this);
    // The outlook bar and pages are created before they are laid out; createPages wires lambdas
    // that use BuildB, which createBottomPanel makes afterwards, so those lambdas must not fire
    // before the panel exists.
    createOutlookBar();
    createPages();
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(OutlookBar);
    row->addWidget(Pages1, 1);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(4, 4, 4, 4);
    column->addLayout(row, 1);
    column->addWidget(createBottomPanel());
    setCentralWidget(central);
    // Only title, system menu, minimize and close hints are set, so the window offers no maximize
    // button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

// The preview players end while the window and their panels still exist.
TVexilConfigForm::~TVexilConfigForm() {
    flashPage_->preview().end();
    videoPage_->preview().end();
}

// --- Structure ---------------------------------------------------------------------------

void TVexilConfigForm::createMenus() {
    createSettingMenu();
    createProjectMenu();
    createHelpMenu();
}

void TVexilConfigForm::createSettingMenu() {
    QMenu* setting = menuBar()->addMenu(tr("&Setting"));
    setting->setObjectName("Setting1");
    createKindMenu(setting);
    // Kept out of the menu rather than hidden in it: a hidden action's shortcut is off.
    auto* preview = new QAction(tr("&Preview"), this);
    preview->setObjectName("Preview1");
    preview->setShortcut(QKeySequence(Qt::Key_F2));
    // Added to the window so F2 works wherever the focus is in it.
    addAction(preview);
    connect(preview, &QAction::triggered, this, &TVexilConfigForm::Preview1Click);
    setting->addSeparator();
    createWallpaperMenu(setting);
    setting->addSeparator();
    connect(setting->addAction(tr("Set as Desktop Screensaver")), &QAction::triggered, this,
            [this] {
                // Uses the file name stored for the current kind, so the saver set is the one
                // selected in the kind bar.
                SetAsDesktopSaver(this, settings_.saverFileNames[int(globals_.saverKind)],
                                  globals_.executablePath, globals_.programFolder);
            });
    connect(setting->addAction(tr("Set Desktop Screensaver Password")), &QAction::triggered, this,
            [] { desktop::StorePasswordUse(RunPasswordChange(0)); });
    setting->addSeparator();
    QAction* saveExit = setting->addAction(tr("Save and E&xit"));
    saveExit->setShortcut(QKeySequence("Alt+X"));
    // Save and Exit writes the settings before leaving; Undo and Exit asks first, and only when
    // something changed.
    connect(saveExit, &QAction::triggered, this, &TVexilConfigForm::Exit1Click);
    QAction* undoExit = setting->addAction(tr("Undo and &Exit"));
    undoExit->setShortcut(QKeySequence("Alt+E"));
    connect(undoExit, &QAction::triggered, this, &TVexilConfigForm::scButton12Click);
}

void TVexilConfigForm::createKindMenu(QMenu* setting) {
    QMenu* kinds = setting->addMenu(tr("Select Screensaver Builder"));
    kinds->setObjectName("Screensavers1");
    // Menu items are stored by kind index; a separator follows the first kind, setting it apart
    // from the others.
    for (size_t k = 0; k < kSaverKindCount; ++k) {
        const KindRow& row = kKindRows[k];
        kindMenuItems_[k] = kinds->addAction(themedIcon(this, row.icon), tr(row.menuCaption));
        connect(kindMenuItems_[k], &QAction::triggered, this,
                [this, k] { SelectKind(SaverKind(k)); });
        if (k == 0) kinds->addSeparator();
    }
}

void TVexilConfigForm::createWallpaperMenu(QMenu* setting) {
    QMenu* wallpaper = setting->addMenu(tr("Set Desktop Wallpaper"));
    wallpaper->setObjectName("Setaswallpaper1");
    const std::pair<const char*, const char*> wallpaperItems[] = {
        {QT_TR_NOOP("Centered"), "Ctrl+W"},
        {QT_TR_NOOP("Tiled"), "Shift+Ctrl+T"},
        {QT_TR_NOOP("Stretch"), "Shift+Ctrl+S"},
        {QT_TR_NOOP("Clear"), "Shift+Ctrl+C"}};
    // mode runs 1 to 4 and is cast straight to WallpaperMode while the table is read at mode - 1;
    // the last entry, Clear, gets a separator before it.
    for (int mode = 1; mode <= 4; ++mode) {
        if (mode == 4) wallpaper->addSeparator();
        QAction* item = wallpaper->addAction(tr(wallpaperItems[mode - 1].first));
        item->setShortcut(QKeySequence(wallpaperItems[mode - 1].second));
        addAction(item);  // the shortcuts work with the menu closed
        connect(item, &QAction::triggered, this,
                [this, mode] { Centered1Click(desktop::WallpaperMode(mode)); });
    }
}

void TVexilConfigForm::createProjectMenu() {
    QMenu* project = menuBar()->addMenu(tr("&Project"));
    project->setObjectName("Project1");
    QAction* load = project->addAction(tr("&Load Project"));
    load->setShortcut(QKeySequence(Qt::Key_F3));
    connect(load, &QAction::triggered, this, &TVexilConfigForm::LoadProject1Click);
    QAction* save = project->addAction(tr("&Save Project"));
    save->setShortcut(QKeySequence(Qt::Key_F4));
    connect(save, &QAction::triggered, this, [this] { Save1Click(); });
    QAction* saveAs = project->addAction(tr("Save Project &As..."));
    saveAs->setShortcut(QKeySequence(Qt::Key_F5));
    connect(saveAs, &QAction::triggered, this, &TVexilConfigForm::SaveProject1Click);
    QAction* build = project->addAction(tr("&Build Project"));
    build->setShortcut(QKeySequence(Qt::Key_F9));
    // Build Project only moves to the Build item; the installer itself is made from that page.
    connect(build, &QAction::triggered, this, [this] { OutlookBar->setCurrentRow(kBuildItem); });
}

void TVexilConfigForm::createHelpMenu() {
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName("Help1");
    QAction* helpItem = help->addAction(tr("&Help"));
    helpItem->setShortcut(QKeySequence(Qt::Key_F1));
    connect(helpItem, &QAction::triggered, this, [this] {
        OpenHelp(this, desktop::HelpTarget(globals_.programFolder, settings_.homepage));
    });
    help->addSeparator();
    connect(help->addAction(tr("&Home Page")), &QAction::triggered, this,
            [this] { ShellOpen(settings_.homepage); });
    connect(help->addAction(tr("Email...")), &QAction::triggered, this,
            [this] { ShellOpen("mailto:" + settings_.email); });
    help->addSeparator();
    connect(help->addAction(tr("About")), &QAction::triggered, this, [this] {
        // The about dialog is created once, on first use, and reused afterwards with the title and
        // home page it got then.
        if (!about_)
            about_ = new TAboutForm(QString::fromStdString(settings_.title),
                                    QString::fromStdString(settings_.homepage), this);
        about_->exec();
    });
}

QWidget* TVexilConfigForm::createKindBar() {
    auto* bar = new QToolBar(this);
    bar->setObjectName("ToolBar1");
    bar->setToolTip(tr("Select Screensaver Builder"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->setIconSize(QSize(16, 16));
    auto* label = new QLabel(" >> ", bar);
    label->setEnabled(false);
    bar->addWidget(label);
    // The group is exclusive, so checking one kind's action unchecks the rest; each action carries
    // its kind index as data.
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    for (size_t k = 0; k < kSaverKindCount; ++k) {
        const KindRow& row = kKindRows[k];
        QAction* action = bar->addAction(themedIcon(this, row.icon), tr(row.barCaption));
        action->setObjectName(row.barName);
        action->setToolTip(tr(row.barHint));
        action->setCheckable(true);
        action->setData(int(k));
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, k] { SelectKind(SaverKind(k)); });
        kindActions_[k] = action;
    }
    // The first kind starts checked until FormShow selects the stored kind.
    kindActions_[0]->setChecked(true);
    return bar;
}

void TVexilConfigForm::createOutlookBar() {
    OutlookBar = new QListWidget(this);
    OutlookBar->setObjectName("OutlookBar");
    OutlookBar->setViewMode(QListView::IconMode);
    OutlookBar->setFlow(QListView::TopToBottom);
    OutlookBar->setMovement(QListView::Static);
    OutlookBar->setWrapping(false);
    OutlookBar->setIconSize(QSize(kOutlookIconSize, kOutlookIconSize));
    // Every item in a cell of the same size, icon centred over its caption.
    int widest = 0;
    // Cell width comes from the widest caption of any kind plus 24, so switching kinds never
    // changes the bar's width: a widest caption of 60 pixels gives 84-pixel cells. Height is the
    // icon, one text line and 14 pixels.
    for (const KindRow& row : kKindRows)
        for (const char* caption : row.items)
            widest = std::max(widest, fontMetrics().horizontalAdvance(tr(caption)));
    const int cellWidth = widest + 24;
    OutlookBar->setGridSize(QSize(cellWidth, kOutlookIconSize + fontMetrics().height() + 14));
    // Fixed to one cell plus both frames and 4 pixels, which with horizontal scrolling off keeps a
    // single column.
    OutlookBar->setFixedWidth(cellWidth + 2 * OutlookBar->frameWidth() + 4);
    OutlookBar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    OutlookBar->setFrameShape(QFrame::StyledPanel);
    // The five items start empty; SelectKind gives them text, icons and visibility.
    for (int i = 0; i < kOutlookItems; ++i) {
        auto* item = new QListWidgetItem(OutlookBar);
        item->setTextAlignment(Qt::AlignHCenter);
        item->setSizeHint(OutlookBar->gridSize());
    }
    connect(OutlookBar, &QListWidget::currentRowChanged, this,
            [this](int row) { OutlookBarChange(row); });
}

void TVexilConfigForm::createPages() {
    Pages1 = new QStackedWidget(this);
    Pages1->setObjectName("Pages1");
    picturesPage_ = new PicturesPage(globals_, this);
    // The picture page's preview button runs the small show through PreviewB2Click, which collects
    // the settings first.
    connect(picturesPage_, &PicturesPage::showRequested, this, &TVexilConfigForm::PreviewB2Click);
    musicPage_ = new MusicPage(globals_, this);
    effectPage_ = new TEffectPage(globals_, this);
    effectPage_->setObjectName("EffectTab");
    // These controls sit on the effect and preview pages but are bound in the window's bindings_,
    // so bindings_.collect, show and changed cover them.
    bindings_.spin(effectPage_->speedEdit(), &TSaverSetting::EffectSpeed2);
    bindings_.spin(effectPage_->intervalEdit(), &TSaverSetting::ImageInterval);
    // A new effect choice sets both flags: effectsChanged_ counts as an unsaved change, and
    // effectsUnwritten_ keeps the choice owed to the file even after a preview has collected it.
    connect(effectPage_, &TEffectPage::selectionChanged, this, [this] {
        effectsChanged_ = true;
        effectsUnwritten_ = true;
    });
    connect(effectPage_, &TEffectPage::customizeRequested, this,
            &TVexilConfigForm::FlatButton30Click);
    // The options page reaches FlatButton30Click through the window's customizeRequested signal,
    // the effect page directly.
    connect(this, &TVexilConfigForm::customizeRequested, this,
            &TVexilConfigForm::FlatButton30Click);
    connect(this, &TVexilConfigForm::distributionRequested, this,
            &TVexilConfigForm::FlatButton33Click);
    options_ = new OptionsPage(globals_, this);
    options_->showBackdropOn(picturesPage_->thumbnail());
    connect(options_, &OptionsPage::customizeRequested, this,
            &TVexilConfigForm::customizeRequested);
    buildPage_ = new BuildPage(globals_, this);
    // The build page's own build request clicks BuildB, so both paths run BuildBClick.
    connect(buildPage_, &BuildPage::buildRequested, this, [this] { BuildB->click(); });
    connect(buildPage_, &BuildPage::distributionRequested, this,
            &TVexilConfigForm::distributionRequested);
    connect(buildPage_, &BuildPage::tabChanged, this, &TVexilConfigForm::UpdateBackNext);
    // BuildB stays disabled while the build page reports a running compile.
    connect(buildPage_, &BuildPage::runningChanged, this,
            [this](bool running) { BuildB->setEnabled(!running); });
    flashPage_ = new FlashPage(globals_, this);
    bindings_.check(flashPage_->preview().check(), &TSaverSetting::FlashPreview);
    videoPage_ = new VideoPage(globals_, this);
    bindings_.check(videoPage_->preview().check(), &TSaverSetting::VideoPreview);
    auto* webPage = new WebPage(globals_, this);
    // lists_ is indexed by each page's kind, so listPage(kind) finds it.
    for (ListPage* page : std::initializer_list<ListPage*>{picturesPage_, musicPage_, flashPage_,
                                                           videoPage_, webPage})
        lists_[size_t(page->kind())] = page;
    // In the order of Page.
    const std::array<QWidget*, kPageCount> pages = {lists_[size_t(ListKind::Pictures)],
                                                    lists_[size_t(ListKind::Music)],
                                                    effectPage_,
                                                    options_,
                                                    buildPage_,
                                                    lists_[size_t(ListKind::Flash)],
                                                    lists_[size_t(ListKind::Video)],
                                                    lists_[size_t(ListKind::Web)]};
    // Adding in this order makes each widget's stack index equal its Page value, which SelectKind,
    // OutlookBarChange and kItemPages rely on.
    for (QWidget* page : pages) Pages1->addWidget(page);
}

QWidget* TVexilConfigForm::createBottomPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName("bottomPanel");
    const auto make = [panel](const char* name, const QString& text, const QString& hint) {
        auto* button = new QPushButton(text, panel);
        button->setObjectName(name);
        button->setToolTip(hint);
        return button;
    };
    nextB = make("nextB", tr("&Next"), tr("Next Step"));
    nextB->setIcon(QIcon::fromTheme("go-next", style()->standardIcon(QStyle::SP_ArrowForward)));
    // Back and Build start hidden; OutlookBarChange and UpdateBackNext decide their visibility
    // from the current page.
    backB = make("backB", tr("Bac&k"), tr("Back"));
    backB->setIcon(QIcon::fromTheme("go-previous", style()->standardIcon(QStyle::SP_ArrowBack)));
    backB->hide();
    BuildB = make("BuildB", tr("&Build"), tr("Create screensaver installation"));
    QFont bold = BuildB->font();
    bold.setBold(true);
    BuildB->setFont(bold);
    BuildB->hide();
    previewB = make("previewB", tr("&Preview"), tr("Preview in full screen"));
    scButton11 = make("scButton11", tr("&OK"), tr("Save and Exit"));
    scButton12 = make("scButton12", tr("&Cancel"), tr("Undo and Exit"));
    connect(nextB, &QPushButton::clicked, this, &TVexilConfigForm::nextBClick);
    connect(BuildB, &QPushButton::clicked, this, &TVexilConfigForm::BuildBClick);
    connect(previewB, &QPushButton::clicked, this, &TVexilConfigForm::Preview1Click);
    connect(backB, &QPushButton::clicked, this, &TVexilConfigForm::backBClick);
    connect(scButton11, &QPushButton::clicked, this, &TVexilConfigForm::Exit1Click);
    connect(scButton12, &QPushButton::clicked, this, &TVexilConfigForm::scButton12Click);

    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 4, 0, 0);
    row->addWidget(previewB);
    row->addWidget(BuildB);
    row->addStretch(1);
    row->addWidget(backB);
    row->addWidget(nextB);
    row->addSpacing(12);
    row->addWidget(scButton11);
    row->addWidget(scButton12);
    return panel;
}

// The window keeps the proportions it was drawn with, grown with the user's font, and
// never smaller than its contents need.
void TVexilConfigForm::fitToFont() {
    // Scale never falls below 1, so a small font keeps the drawn size: an average width of 7
    // pixels gives a scale of about 1.27 and a size of 677 by 442, while 5 pixels keeps 532 by
    // 348.
    const double scale = std::max(1.0, fontMetrics().averageCharWidth() / kDesignCharWidth);
    QSize size(int(kClientWidth * scale), int(kClientHeight * scale));
    // The scaled size is then grown to the layout's minimum, clipped to the screen's available
    // area, and centred on it.
    size = size.expandedTo(minimumSizeHint());
    if (QScreen* screen = this->screen()) size = size.boundedTo(screen->availableGeometry().size());
    resize(size);
    if (QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

// --- First show, kinds, navigation -------------------------------------------------------

void TVexilConfigForm::showEvent(QShowEvent* event) {
    // FormShow runs on the first show only; later shows, such as after the image form closes, keep
    // the window as it is.
    if (!shownOnce_) {
        shownOnce_ = true;
        FormShow();
    }
    QMainWindow::showEvent(event);
}

void TVexilConfigForm::FormShow() {
    const QString title = QString::fromStdString(settings_.title);
    setWindowTitle(title + " Pro");
    QApplication::setApplicationDisplayName(title);
    // Resets the option and build pages to their first tab, fills every control from the settings,
    // then selects the saved kind; the size is fitted last, after the kind's captions are in
    // place.
    options_->tabs()->setCurrentIndex(0);
    buildPage_->showFirst();
    ShowSettings();
    SelectKind(globals_.saverKind);
    fitToFont();
}

void TVexilConfigForm::SelectKind(SaverKind kind) {
    // The kind is stored in the globals at once, so later collecting, previews and builds use it.
    globals_.saverKind = kind;
    const KindRow& look = rowOf(kind);
    Pages1->setCurrentIndex(look.contentPage);
    kindActions_[int(kind)]->setChecked(true);
    // Choosing the Flash or video kind starts that page's small preview.
    if (kind == SaverKind::Flash) flashPage_->preview().run();
    if (kind == SaverKind::Video) videoPage_->preview().run();
    for (int i = 0; i < kOutlookItems; ++i) {
        QListWidgetItem* item = OutlookBar->item(i);
        item->setText(tr(look.items[i]));
        item->setIcon(outlookIcon(this, kOutlookIcons[look.icons[i]], kOutlookIconSize));
        // An empty caption in the kind row hides the item.
        item->setHidden(look.items[i][0] == '\0');
    }
    options_->showKind(kind);
    previewB->setText(tr(look.preview));

    // Clearing the row first makes currentRowChanged fire even when row 0 was already current, so
    // OutlookBarChange reruns for the new kind; the -1 call itself is ignored there.
    OutlookBar->setCurrentRow(-1);
    OutlookBar->setCurrentRow(0);
}

void TVexilConfigForm::OutlookBarChange(int item) {
    if (item < 0) return;
    // Item 0 shows the kind's own list page, items 1 to 4 their fixed pages: for the video kind,
    // item 0 gives VideoTab and item 3 gives OptionTab.
    Pages1->setCurrentIndex(item == kContentItem ? rowOf(globals_.saverKind).contentPage
                                                 : kItemPages[item]);
    // The effect page is prepared each time it becomes current.
    if (Pages1->currentIndex() == EffectTab) effectPage_->Prepare();
    const bool build = Pages1->currentIndex() == BuildTab;
    // Build takes Preview's place in the bottom row only on the Build page.
    BuildB->setVisible(build);
    previewB->setVisible(!build);
    UpdateBackNext();
}

void TVexilConfigForm::UpdateBackNext() {
    // Back shows only on the Build page and only when that page asks for it, and Next shows
    // whenever Back does not, so exactly one of them is visible.
    backB->setVisible(Pages1->currentIndex() == BuildTab && buildPage_->backShown());
    nextB->setVisible(!backB->isVisible());
}

// The page goes on within itself first (its next tab); then the next item the kind shows.
void TVexilConfigForm::nextBClick() {
    // Pages that are not BuilderPages, and those whose next returns false, hand over to the next
    // outlook item.
    auto* page = dynamic_cast<BuilderPage*>(Pages1->currentWidget());
    if (page && page->next()) return;
    nextVisibleItem();
}

void TVexilConfigForm::nextVisibleItem() {
    // Hidden items are skipped and nothing happens past the last one: for the Flash kind, Next
    // from item 0 lands on Options at item 3, and from Build it stays put.
    for (int item = OutlookBar->currentRow() + 1; item < kOutlookItems; ++item)
        if (!OutlookBar->item(item)->isHidden()) {
            OutlookBar->setCurrentRow(item);
            return;
        }
}

void TVexilConfigForm::backBClick() {
    // Back always returns to the kind's content item.
    OutlookBar->setCurrentRow(0);
}

int TVexilConfigForm::currentPage() const {
    return Pages1->currentIndex();
}
int TVexilConfigForm::outlookItem() const {
    return OutlookBar->currentRow();
}
bool TVexilConfigForm::outlookItemVisible(int item) const {
    return !OutlookBar->item(item)->isHidden();
}
QString TVexilConfigForm::outlookCaption(int item) const {
    return OutlookBar->item(item)->text();
}
QTabWidget* TVexilConfigForm::optionPages() const {
    return options_->tabs();
}
QTabWidget* TVexilConfigForm::buildPages() const {
    return buildPage_->tabs();
}
// Finds a button by the object name given when it was made; an unknown name gives null.
QPushButton* TVexilConfigForm::button(const char* objectName) const {
    return findChild<QPushButton*>(objectName);
}

// --- Settings both ways ------------------------------------------------------------------

void TVexilConfigForm::ShowSettings() {
    // Bound controls first, then the option and build pages, then each list page.
    bindings_.show();
    for (BuilderPage* page : settingPages()) page->showSettings();
    for (ListKind kind : kListKinds) listPage(kind)->showSettings();
}

bool TVexilConfigForm::CollectState(bool write) {
    IniFile* ini = globals_.settingsFile.get();
    // Without a settings file nothing is written and written stays true, so the call still reports
    // success.
    bool written = true;
    int writeError = 0;
    try {
        if (write && ini)
            for (ListKind kind : kListKinds) listPage(kind)->writeList(*ini);
        for (ListKind kind : kListKinds) listPage(kind)->collectSettings();
        // A collection without writing (a preview) takes the effect choice into the show
        // but leaves it to be written by the next save.
        if (effectsChanged_ || (write && effectsUnwritten_))
            effectPage_->Collect(write ? ini : nullptr);
        // Only a real write clears effectsUnwritten_; a preview leaves it set.
        if (write && ini) effectsUnwritten_ = false;
        bindings_.collect();
        for (BuilderPage* page : settingPages()) page->collectSettings();
        if (write && ini) written = SaveSettings(settings_, *ini);
        // errno is taken right after the save, before forgetChanges runs, and put back after the
        // try so the caller's message shows the save's own error.
        writeError = errno;
        // Collecting counts as saved for change tracking, so a preview also clears the change
        // marks.
        forgetChanges();
    } catch (const std::exception&) {
        // Collecting never reports errors; what was not collected stays as it was.
    }
    if (!written) errno = writeError;  // for the caller's message
    return written;
}

uint8_t TVexilConfigForm::changeMarks() const {
    // One bit per changed list plus one for effects: a changed picture list and effect choice give
    // kPicturesMark | kEffectsMark, and 0 means nothing to save.
    uint8_t marks = effectsChanged_ ? kEffectsMark : 0;
    for (ListKind kind : kListKinds)
        if (listPage(kind)->changed()) marks |= markOf(kind);
    return marks;
}

void TVexilConfigForm::forgetChanges() {
    effectsChanged_ = false;
    for (ListKind kind : kListKinds) listPage(kind)->forgetChanges();
}

bool TVexilConfigForm::OptionsChanged() const {
    // Option changes are the bindings and the option and build pages, tracked apart from the list
    // and effect marks.
    if (bindings_.changed()) return true;
    for (const BuilderPage* page : settingPages())
        if (page->changed()) return true;
    return false;
}

std::vector<BuilderPage*> TVexilConfigForm::settingPages() const {
    // Only the options and build pages take part in the setting-page loops.
    return {options_, buildPage_};
}

ItemFolders TVexilConfigForm::itemFolders() const {
    // The install and program folders, in that order, used to resolve list items.
    return {globals_.installFolder, globals_.programFolder};
}

// --- List edits --------------------------------------------------------------------------

void TVexilConfigForm::addFiles(ListKind kind, const QStringList& files, const char* prefix) {
    listPage(kind)->addFiles(files, prefix);
}

void TVexilConfigForm::addMusicFiles(const QStringList& files) {
    musicPage_->addMusicFiles(files);
}

void TVexilConfigForm::addFolder(ListKind kind, const QString& folder, const char* prefix) {
    listPage(kind)->addFolder(folder, prefix);
}

void TVexilConfigForm::addUrl(ListKind kind, const QString& entry, int channelKind) {
    listPage(kind)->addUrl(entry, channelKind);
}

// Drops are handed to the picture and music pages' own handlers.
void TVexilConfigForm::QRNOLEDrop1DropFiles(const QStringList& files) {
    picturesPage_->dropFiles(files);
}

void TVexilConfigForm::QRNOLEDrop2DropFiles(const QStringList& files) {
    musicPage_->dropFiles(files);
}

QString TVexilConfigForm::countText() const {
    return picturesPage_->countText();
}

// --- Full-screen preview -----------------------------------------------------------------

// The saver as it will run, in the runtime's own window for the current kind. The Flash
// and video previews keep the builder waiting until they close; the others do not.
void TVexilConfigForm::Preview1Click() {
    // Collected without writing, so the preview runs on the controls as they stand while the file
    // keeps its last saved state.
    CollectState(false);
    constexpr uint8_t kIntelligentRandom = 2;
    // Lists set to the intelligent-random sequence are shuffled in the record before the window is
    // made.
    if (settings_.ImageSequence == kIntelligentRandom) ShuffleList(settings_.Pictures);
    if (settings_.FlashSequence == kIntelligentRandom) ShuffleList(settings_.Flash);
    if (settings_.VideoSequence == kIntelligentRandom) ShuffleList(settings_.Video);
    if (settings_.WebSequence == kIntelligentRandom) ShuffleList(settings_.Web);

    const SaverKind kind = globals_.saverKind;
    const SaverWindowMaker& maker = BuilderKind(kind).window;
    // An empty maker ends the preview quietly, after the settings were already collected and
    // shuffled.
    if (!maker) return;  // this program carries no window of the kind
    std::unique_ptr<SaverForm>& window = saverWindows_[int(kind)];
    // An image window is rebuilt every time; the other kinds keep the window made the first time
    // and reuse it.
    if (kind == SaverKind::Image) window.reset();  // a new one for every preview
    // The page's small Flash or video preview is stopped before the full-screen one opens.
    if (kind == SaverKind::Flash) flashPage_->preview().stop();
    if (kind == SaverKind::Video) videoPage_->preview().stop();
    if (!window) window = maker(globals_);
    // For the web kind the settings are also written to the file.
    if (kind == SaverKind::Web) CollectState(true);  // the web window reads the file
    const bool modal = kind == SaverKind::Flash || kind == SaverKind::Video;
    window->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    window->showSaver();
    // Modal like a dialog's exec(): the builder waits in the click until the preview has
    // closed. The loop sleeps until events arrive; it does not spin.
    while (modal && window->isVisible()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The picture list as a small show in the thumbnail's place.
void TVexilConfigForm::PreviewB2Click() {
    // Collected without writing, like the full-screen preview.
    CollectState(false);
    picturesPage_->runShow();
}

void TVexilConfigForm::FlatButton30Click() {
    // The image form is made once and given the effect page and a callback that reads the picture
    // list's items each time it asks.
    if (!imageForm_) {
        imageForm_ = new TImageForm(globals_, this);
        imageForm_->SetEffectPage(effectPage_);
        imageForm_->SetPictureSource([this] { return listPage(ListKind::Pictures)->list().items; });
    }
    effectPage_->Prepare();
    // The builder hides while the form runs modally and reappears after; that second show does not
    // rerun FormShow.
    hide();
    imageForm_->exec();
    show();
}

void TVexilConfigForm::FlatButton33Click() {
    if (!commerceForm_) commerceForm_ = new TCommerceForm(globals_, this);
    commerceForm_->exec();
}

// --- Project files -----------------------------------------------------------------------

namespace {
constexpr const char* kProjectFilter =
    QT_TRANSLATE_NOOP("vexil::TVexilConfigForm", "Screensaver projects (*.fly)");
}  // namespace

void TVexilConfigForm::SaveProject1Click() {
    const QString chosen =
        QFileDialog::getSaveFileName(this, tr("Save Project as..."), QString(), tr(kProjectFilter));
    if (!chosen.isEmpty()) saveProjectAs(chosen);
}

bool TVexilConfigForm::saveProjectAs(const QString& chosen) {
    // The chosen name goes through ProjectFileName first, and the failure message names that
    // result rather than the dialog's text.
    const std::filesystem::path project = ProjectFileName(chosen.toStdString());
    FileFailure failure;
    // SaveProject gets CollectState(true) as a callback, so collecting and writing the settings
    // happen as part of the save; no settings file counts as failure.
    if (globals_.settingsFile && SaveProject(
                                     globals_.settingsFile->path(), project,
                                     [this] { return CollectState(true); }, &failure))
        return true;
    QMessageBox::warning(
        this, windowTitle(),
        tr("The project could not be saved to \"%1\".\n\n%2")
            .arg(QString::fromStdString(project.string()), Translated(failure.text())));
    return false;
}

// Loading replaces the builder's settings for good, so changes not saved yet are only
// dropped when the user agrees.
void TVexilConfigForm::LoadProject1Click() {
    // The user is asked only when there are unsaved list, effect or option changes; answering No
    // or closing the question leaves before the file dialog opens.
    if ((changeMarks() != 0 || OptionsChanged()) &&
        QMessageBox::question(this, windowTitle(),
                              tr("Loading a project replaces the builder's settings.\nDiscard the "
                                 "changes made since they were last saved?"),
                              QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes)
        return;
    const QString chosen =
        QFileDialog::getOpenFileName(this, QString(), QString(), tr(kProjectFilter));
    if (!chosen.isEmpty()) loadProject(chosen);
}

bool TVexilConfigForm::loadProject(const QString& project) {
    FileFailure failure;
    if (!globals_.settingsFile ||
        !LoadProject(project.toStdString(), globals_.settingsFile->path(), &failure)) {
        QMessageBox::warning(this, windowTitle(),
                             tr("The project \"%1\" could not be loaded.\n\n%2")
                                 .arg(project, Translated(failure.text())));
        return false;
    }
    // After a load the change marks and the owed effect choice are dropped, StartUp runs again on
    // the globals, and ShowSettings refills every control from them.
    forgetChanges();
    effectsUnwritten_ = false;
    effectPage_->Forget();
    StartUp(globals_, globals_.executablePath);
    ShowSettings();
    return true;
}

// --- The installer build -----------------------------------------------------------------

void TVexilConfigForm::BuildBClick() {
    const QString chosen = QFileDialog::getSaveFileName(
        this, tr("Save screensaver installation as..."), QString(), tr("Setup programs (*.run)"));
    if (!chosen.isEmpty()) buildInstaller(chosen);
}

// Writes the script for the chosen installer; the build page runs the compiler on it.
bool TVexilConfigForm::buildInstaller(const QString& chosen) {
    // Without a settings file it returns false and shows nothing.
    if (!globals_.settingsFile) return false;
    // Settings are written first, since the inputs read both the record and the file.
    CollectState(true);
    BuildInputs in(settings_, *globals_.settingsFile);
    in.kind = globals_.saverKind;
    // Folders come from the install and program folders, plus the running Qt's plugin and
    // translation folders.
    in.folders = BuildFolders::ForBuilder(globals_.installFolder, globals_.programFolder);
    AddQtFolders(in.folders);
    in.outputFile = chosen.toStdString();
    BuildResult build;
    try {
        PrepareWorkFolder(in.folders);
        build = BuildInstallerScript(in);
    } catch (const BuildError& error) {
        QMessageBox::warning(this, windowTitle(), Translated(error.lines(), "\n"));
        return false;
    } catch (const std::exception& error) {
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(error.what()));
        return false;
    }
    buildPage_->runCompiler(std::move(build));
    // The build page may now offer Back, so the bottom buttons are rechecked.
    UpdateBackNext();
    return true;
}

// --- Leaving -----------------------------------------------------------------------------

bool TVexilConfigForm::saveAndReport() {
    if (CollectState(true)) return true;
    // Uses the errno that CollectState put back after a failed write.
    const QString reason = QString::fromStdString(std::generic_category().message(errno));
    const QString file = globals_.settingsFile
                             ? QString::fromStdString(globals_.settingsFile->path().string())
                             : QString();
    QMessageBox::warning(this, windowTitle(),
                         tr("The settings could not be written to \"%1\": %2.\n\nYour "
                            "changes are still here: make the folder writable and save again.")
                             .arg(file, reason));
    return false;
}

bool TVexilConfigForm::Save1Click() {
    return saveAndReport();
}

void TVexilConfigForm::Exit1Click() {
    if (!saveAndReport()) return;
    // Only after a successful save is the current kind's saver file registered as the default
    // saver.
    desktop::RegisterDefaultSaver(settings_.saverFileNames[int(globals_.saverKind)]);
    endApplication();
}

void TVexilConfigForm::Centered1Click(desktop::WallpaperMode mode) {
    const CheckList& pictures = listPage(ListKind::Pictures)->list();
    // Clear, or a list with no current item, passes an empty path.
    const std::string picture = mode == desktop::WallpaperMode::Clear || !pictures.hasCurrent()
                                    ? std::string()
                                    : pictures.items[size_t(pictures.current)].text;
    const auto result = desktop::SetWallpaper(desktop::Runner(), mode, picture,
                                              desktop::SaveAsBitmap, desktop::CurrentDesktops());
    using Status = desktop::WallpaperResult::Status;
    // Only these three statuses bring a message; any other ends silently.
    if (result.status == Status::NoPicture)
        QMessageBox::information(this, windowTitle(),
                                 QCoreApplication::translate("vexil", desktop::kNoPictureMessage));
    else if (result.status == Status::Unreadable)
        QMessageBox::warning(
            this, windowTitle(),
            tr("The picture \"%1\" could not be read.").arg(QString::fromStdString(picture)));
    else if (result.status == Status::NoDesktop)
        QMessageBox::information(
            this, windowTitle(),
            mode == desktop::WallpaperMode::Clear
                ? "No supported desktop was found to clear the wallpaper on."
                : QCoreApplication::translate("vexil", desktop::kNoDesktopMessage));
}

void TVexilConfigForm::scButton12Click() {
    // With no changes it leaves at once. Yes saves and exits through Exit1Click, which stays open
    // if the save fails; Cancel or closing the question keeps the window; No leaves without
    // saving.
    if (changeMarks() != 0 || OptionsChanged()) {
        const auto answer = QMessageBox::question(
            this, windowTitle(), tr("Would you like to save any modifies made before exit?"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
        if (answer == QMessageBox::Yes) {
            Exit1Click();
            return;
        }
        if (answer != QMessageBox::No) return;
    }
    endApplication();
}

void TVexilConfigForm::endApplication() {
    // finished_ tells closeEvent the exit was already handled, so it does not save again.
    finished_ = true;
    close();
}

// Closing the window any other way saves first; a save that fails keeps it open.
void TVexilConfigForm::closeEvent(QCloseEvent* event) {
    // A window never shown has nothing to save; otherwise closing from the title bar saves and
    // registers the saver just like Save and Exit.
    if (!finished_ && shownOnce_) {
        if (!saveAndReport()) {
            event->ignore();
            return;
        }
        desktop::RegisterDefaultSaver(settings_.saverFileNames[int(globals_.saverKind)]);
    }
    finished_ = true;
    // Music stops whichever way the window closes, exit command or title bar.
    musicPage_->StopMusicBClick();
    // The preview players end while the window and their panels still exist.
    flashPage_->preview().end();
    videoPage_->preview().end();
    QMainWindow::closeEvent(event);
}

}  // namespace vexil
