/*
 * Builds the options tabs of the builder, one page per group of saver settings, and binds each
 * control to a TSaverSetting field through bindings_. showSettings has bindings_ push the settings
 * into the controls and then refreshes the controls that depend on others; collectSettings writes
 * the controls back, and changed asks bindings_ whether they differ. showKind shows only the tabs
 * marked for the chosen saver kind, and next walks forward through the visible ones. A few values
 * bypass plain bindings: the caption font and colour, the backdrop picture and the splash image
 * are held or written by the page's own pickers.
 */
#include "builder/OptionsPage.h"

#include <QApplication>
#include <QButtonGroup>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <filesystem>

#include "builder/ColorBox.h"
#include "builder/Controls.h"
#include "transition/qt/QtPictureSupport.h"

namespace vexil {

namespace {

// Marked with QT_TRANSLATE_NOOP so the text is extracted under this context and translated later
// by tr(); the context string must match the class's tr context, or the lookup finds nothing.
constexpr const char* kSameScreen = QT_TRANSLATE_NOOP(
    "vexil::OptionsPage", "Show the same screen on all monitors (For multiple monitors computer)");
constexpr const char* kSameScreenShort =
    QT_TRANSLATE_NOOP("vexil::OptionsPage", "Show the same screen on all monitors");
// Index of the "Fixed Position:" item in PositionCb, the only item that enables the X/Y panel.
constexpr int kFixedPositionItem = 5;
// The exit conditions in their group's order: the three events, then the two options that
// turn them off.
enum ExitCheck {
    // These values index exitChecks_, which CheckGroup fills in the order of the list in
    // createExitOptions, so the two orders must match.
    kMouseMoveCheck,
    kMousePressCheck,
    kKeyboardCheck,
    kShowCursorCheck,
    kEscKeyCheck
};

// Creates a radio button with an object name, so style sheets and lookups by name can find it.
QRadioButton* radio(const char* name, const QString& text, QWidget* parent) {
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(name);
    return button;
}

QComboBox* comboBox(const char* name, const QStringList& items, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(items);
    return box;
}

// The text is HTML-escaped and wrapped in a link to "#", so the label shows as a link and emits
// linkActivated when clicked.
QLabel* linkLabel(const char* name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setText(QString("<a href=\"#\">%1</a>").arg(text.toHtmlEscaped()));
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

// A group of radio buttons, one under the other, exclusive within the group.
QGroupBox* radioGroup(const QString& title, const std::vector<QRadioButton*>& radios,
                      QWidget* parent) {
    // The QButtonGroup is parented to the group box, so it lives as long as the box; each radio is
    // reparented into the box before being added to the column.
    auto* group = new QGroupBox(title, parent);
    auto* column = new QVBoxLayout(group);
    auto* exclusive = new QButtonGroup(group);
    for (QRadioButton* r : radios) {
        r->setParent(group);
        exclusive->addButton(r);
        column->addWidget(r);
    }
    return group;
}

// Converts the radio list to the base-class pointer list that bindings_.radios takes.
std::vector<QAbstractButton*> buttons(const std::vector<QRadioButton*>& radios) {
    return {radios.begin(), radios.end()};
}

}  // namespace
// bindings_ is built over the same settings object as settings_, and createTabs runs last so every
// binding and member pointer it registers refers to initialised members.
OptionsPage::OptionsPage(StartupGlobals& globals, QWidget* parent)
    : QWidget(parent), globals_(globals), settings_(globals.settings), bindings_(globals.settings) {
    setObjectName("OptionTab");
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("OptionPages");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(tabs_);
    createTabs();
}

// The tabs in order, each with the kinds that show it. A kind's own tab has the kind's
// number, so that it comes first when the kind is chosen.
void OptionsPage::createTabs() {
    // One bit per saver kind, so a uint8_t mask holds up to eight kinds.
    constexpr auto bit = [](SaverKind kind) { return uint8_t(1u << int(kind)); };
    constexpr uint8_t kImage = bit(SaverKind::Image), kFlash = bit(SaverKind::Flash),
                      kVideo = bit(SaverKind::Video), kWeb = bit(SaverKind::Web);
    struct Tab {
        const char* name;
        QString title;
        QWidget* (OptionsPage::*make)();
        uint8_t kinds;
    };
    // The order here is the tab index order; showKind selects the tab whose index equals the
    // kind's number, so reordering these rows changes which tab each kind opens on.
    const Tab tabs[] = {
        {"ImageOptionTab", tr("Image Options"), &OptionsPage::createImageOptions, kImage},
        {"FlashOptionTab", tr("Flash Options"), &OptionsPage::createFlashOptions, kFlash},
        {"VideoOptionTab", tr("Video Options"), &OptionsPage::createVideoOptions, kVideo},
        {"WebOptionTab", tr("Web Options"), &OptionsPage::createWebOptions, kWeb},
        {"MusicOptionTab", tr("Music Options"), &OptionsPage::createMusicOptions, kImage | kWeb},
        {"EffectOptionTab", tr("Effect Options"), &OptionsPage::createEffectOptions, kImage},
        {"ExitOptionTab", tr("Saver Exit Options"), &OptionsPage::createExitOptions,
         kImage | kFlash | kVideo | kWeb},
    };
    for (const Tab& tab : tabs) {
        // Calls the page factory through the member pointer; each factory also registers its
        // controls' bindings as it builds them.
        QWidget* page = (this->*tab.make)();
        page->setObjectName(tab.name);
        page->setToolTip(tab.title);
        tabs_->addTab(page, tab.title);
        // tabKinds_ stays parallel to the tab indices, one mask per added tab.
        tabKinds_.push_back(tab.kinds);
    }
}

void OptionsPage::showKind(SaverKind kind) {
    // A tab is shown when its mask has the kind's bit; for Web, Music's mask kImage | kWeb keeps
    // it visible while Effect's mask kImage hides it.
    for (int tab = 0; tab < tabs_->count(); ++tab)
        tabs_->setTabVisible(tab, (tabKinds_[size_t(tab)] >> int(kind)) & 1);
    // Relies on the kind's own tab sitting at the index equal to the kind's number.
    tabs_->setCurrentIndex(int(kind));
}

// Moves to the first visible tab after the current one and returns true; returns false, leaving
// the selection alone, when the current tab is the last visible one.
bool OptionsPage::next() {
    for (int tab = tabs_->currentIndex() + 1; tab < tabs_->count(); ++tab)
        if (tabs_->isTabVisible(tab)) {
            tabs_->setCurrentIndex(tab);
            return true;
        }
    return false;
}

// The dependency refresh must follow show(), because it reads both the settings and the controls'
// new states.
void OptionsPage::showSettings() {
    bindings_.show();
    showDependencies();
}

void OptionsPage::collectSettings() {
    bindings_.collect();
}

bool OptionsPage::changed() const {
    return bindings_.changed();
}

// The caption font panel opens the font dialog when clicked.
bool OptionsPage::eventFilter(QObject* watched, QEvent* event) {
    // QLabel has no clicked signal, so the release is caught here; the event still goes on to the
    // base filter and is not consumed.
    if (watched == FontLabel && event->type() == QEvent::MouseButtonRelease) FontLabelClick();
    return QWidget::eventFilter(watched, event);
}

QWidget* OptionsPage::createImageOptions() {
    auto* page = new QWidget(tabs_);
    // Radio order is the order bindings_.radios maps to stored values, so it must stay in step
    // with the setting's values.
    const std::vector<QRadioButton*> size = {
        radio("OptimizationRadio", tr("Optimization (Fit to screen)"), page),
        radio("OriginalRadio", tr("Original Size"), page),
        radio("StretchRadio", tr("Stretch to Screen"), page)};
    const std::vector<QRadioButton*> sequence = {
        radio("NormalizeRadio", tr("In Order"), page), radio("RandomizeRadio", tr("Shuffle"), page),
        radio("ImageIntelliRadio", tr("Intelligent Random"), page)};
    sequence[2]->setToolTip(tr("Show all images in random order"));
    bindings_.radios(buttons(size), &TSaverSetting::ImageSize);
    bindings_.radios(buttons(sequence), &TSaverSetting::ImageSequence);

    QGroupBox* caption = createCaptionGroup(page);

    QCheckBox* randomPosition =
        checkBox("RandomPositionCheck", tr("Display images at random position"), page);
    bindings_.check(randomPosition, &TSaverSetting::RandomPosition);
    QCheckBox* splashcheck = checkBox("splashcheck", tr("Display a splash screen once "), page);
    splashcheck->setToolTip(
        tr("At the beginning of screensaver, display a splash screen/image once "));
    bindings_.check(splashcheck, &TSaverSetting::ShowSplash);
    splashLabel = linkLabel("splashLabel", tr("[Select splash image...]"), page);
    splashLabel->setToolTip(tr("Click to select a splash image"));
    // linkActivated fires because linkLabel wraps the text in a link.
    connect(splashLabel, &QLabel::linkActivated, this, [this] { splashLabelClick(); });
    QCheckBox* monitor = checkBox("ImageMonitorCheck", tr(kSameScreen), page);
    bindings_.check(monitor, &TSaverSetting::ImageSameMonitor);
    // Collected so showDependencies can disable every "same screen" box when only one monitor is
    // present.
    monitorChecks_.push_back(monitor);
    auto* captions = new QPushButton(tr("Change Image Captions..."), page);
    captions->setObjectName("FlatButton30");
    QFont bold = captions->font();
    bold.setBold(true);
    captions->setFont(bold);
    // The page only emits the request; editing the captions is left to whatever connects to
    // customizeRequested.
    connect(captions, &QPushButton::clicked, this, [this] { emit customizeRequested(); });

    auto* grid = new QGridLayout(page);
    grid->addWidget(radioGroup(tr("Image Size"), size, page), 0, 0);
    grid->addWidget(radioGroup(tr("Image Sequence"), sequence, page), 1, 0);
    // The caption group spans rows 0 and 1 in column 1, beside the two radio groups.
    grid->addWidget(caption, 0, 1, 2, 1);
    auto* splash = new QHBoxLayout;
    splash->addWidget(splashcheck);
    splash->addWidget(splashLabel, 1);
    grid->addWidget(randomPosition, 2, 0, 1, 2);
    grid->addLayout(splash, 3, 0, 1, 2);
    grid->addWidget(monitor, 4, 0, 1, 2);
    grid->addWidget(captions, 5, 0, 1, 2, Qt::AlignLeft);
    // An empty stretching row below the controls keeps them packed at the top.
    grid->setRowStretch(6, 1);
    return page;
}

// The caption's position (a fixed one with its place) and its font.
QGroupBox* OptionsPage::createCaptionGroup(QWidget* page) {
    auto* caption = new QGroupBox(tr("Image Caption"), page);
    PositionCb = comboBox("PositionCb",
                          {tr("Off"), tr("Top of Screen"), tr("Bottom of Screen"),
                           tr("Above Image"), tr("Below Image"), tr("Fixed Position:")},
                          caption);
    // The six numbers pair with the six items in order, so the stored Position differs from the
    // item index for the four middle items; only "Off" (0) and "Fixed Position:" (5) keep their
    // index.
    bindings_.mapped(PositionCb, &TSaverSetting::Position, {0, 4, 3, 2, 1, 5});
    PositionPanel = new QWidget(caption);
    PositionPanel->setObjectName("PositionPanel");
    QSpinBox* x = spinBox("XSpin", 0, 5000, PositionPanel);
    QSpinBox* y = spinBox("YSpin", 0, 5000, PositionPanel);
    bindings_.spin(x, &TSaverSetting::X);
    bindings_.spin(y, &TSaverSetting::Y);
    auto* xy = new QHBoxLayout(PositionPanel);
    xy->setContentsMargins(0, 0, 0, 0);
    xy->addWidget(new QLabel(tr("X"), PositionPanel));
    xy->addWidget(x);
    xy->addWidget(new QLabel(tr("Y"), PositionPanel));
    xy->addWidget(y);
    // Connected after the binding; showDependencies also calls PositionCbChange directly after the
    // settings are shown.
    connect(PositionCb, &QComboBox::currentIndexChanged, this, [this] { PositionCbChange(); });
    FontLabel = new QLabel(tr("Change Caption Font..."), caption);
    FontLabel->setObjectName("FontLabel");
    FontLabel->setToolTip(tr("Change Caption Font..."));
    FontLabel->setAlignment(Qt::AlignCenter);
    FontLabel->setFrameShape(QFrame::StyledPanel);
    FontLabel->setAutoFillBackground(true);
    // Two text lines tall, so the panel stays a clickable area whatever text it holds.
    FontLabel->setMinimumHeight(fontMetrics().height() * 2);
    FontLabel->setCursor(Qt::PointingHandCursor);
    // Routes the label's mouse events to eventFilter, which opens the font picker.
    FontLabel->installEventFilter(this);
    // The caption font is not a single field, so it is bound with show and collect callbacks that
    // move it between the settings and captionFont_ and captionColour_.
    bindings_.custom([this] { showCaptionFont(); }, [this] { collectCaptionFont(); });
    auto* captionGrid = new QGridLayout(caption);
    captionGrid->addWidget(new QLabel(tr("Position:"), caption), 0, 0);
    captionGrid->addWidget(PositionCb, 0, 1);
    captionGrid->addWidget(PositionPanel, 1, 1);
    captionGrid->addWidget(FontLabel, 2, 0, 1, 2);
    return caption;
}

QWidget* OptionsPage::createFlashOptions() {
    auto* page = new QWidget(tabs_);
    auto* general = new QGroupBox(tr("General Options"), page);
    QComboBox* size =
        comboBox("FlashSizeCb", {tr("Fullscreen"), tr("Extact Fit"), tr("Original")}, general);
    QComboBox* quality = comboBox(
        "FlashQualityCb", {tr("Low"), tr("High"), tr("Auto Low"), tr("Auto High")}, general);
    auto* color = new ColorBox("FlashColorCb", general);
    bindings_.choice(size, &TSaverSetting::FlashSize);
    bindings_.choice(quality, &TSaverSetting::FlashQuality);
    // FlashColorArmed is set by the userChanged connection below and cleared by showDependencies,
    // so the binding can tell a colour the user picked from one merely shown.
    bindings_.color(color, &TSaverSetting::FlashColor, &FlashColorArmed,
                    OptionBindings::Compare::No);
    connect(color, &ColorBox::userChanged, this, [this] { FlashColorArmed = true; });
    auto* form = new QFormLayout(general);
    form->addRow(tr("Flash Size:"), size);
    form->addRow(tr("Flash Quality:"), quality);
    form->addRow(tr("Background Color:"), color);

    const std::vector<QRadioButton*> sequence = {
        radio("FlashNormalizeRadio", tr("In Order"), page),
        radio("FlashShuffleRadio", tr("Shuffle"), page),
        radio("FlashIntelliRadio", tr("Intelligent Random"), page)};
    bindings_.radios(buttons(sequence), &TSaverSetting::FlashSequence);
    QCheckBox* mute = checkBox("FlashMuteCheck", tr("Mute Flash Sound"), page);
    bindings_.check(mute, &TSaverSetting::FlashMute);

    auto* block = new QGroupBox(tr("Playing Block Options"), page);
    // Range 1 to 10000 seconds; zero cannot be entered.
    QSpinBox* stop = spinBox("FlashStopTimeSpin", 1, 10000, block);
    QSpinBox* download = spinBox("FlashDownloadTimeSpin", 1, 10000, block);
    bindings_.spin(stop, &TSaverSetting::FlashStopTime);
    bindings_.spin(download, &TSaverSetting::FlashDownloadTime);
    auto* times = new QFormLayout(block);
    times->addRow(tr("Max loop waiting time (secs):"), stop);
    times->addRow(tr("Max download waiting time (secs):"), download);
    QCheckBox* monitor = checkBox("FlashMonitorCheck", tr(kSameScreen), page);
    bindings_.check(monitor, &TSaverSetting::FlashSameMonitor);
    monitorChecks_.push_back(monitor);

    auto* grid = new QGridLayout(page);
    grid->addWidget(general, 0, 0);
    grid->addWidget(radioGroup(tr("Play Sequence"), sequence, page), 0, 1);
    grid->addWidget(block, 1, 0);
    // Aligned to the top so the checkbox does not centre itself beside the taller block group.
    grid->addWidget(mute, 1, 1, Qt::AlignTop);
    grid->addWidget(monitor, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
    return page;
}

QWidget* OptionsPage::createVideoOptions() {
    auto* page = new QWidget(tabs_);
    auto* sizeGroup = new QGroupBox(tr("Video Size"), page);
    QComboBox* size =
        comboBox("VideoSizeCb", {tr("Fullscreen"), tr("Original"), tr("Double Size")}, sizeGroup);
    bindings_.choice(size, &TSaverSetting::VideoSize);
    (new QVBoxLayout(sizeGroup))->addWidget(size);
    auto* waitGroup = new QGroupBox(tr("Max download waiting time "), page);
    QSpinBox* download = spinBox("VideoDownloadTimeSpin", 1, 10000, waitGroup);
    bindings_.spin(download, &TSaverSetting::VideoDownloadTime);
    auto* wait = new QHBoxLayout(waitGroup);
    wait->addWidget(download);
    wait->addWidget(new QLabel(tr("(secs)"), waitGroup));
    wait->addStretch(1);
    const std::vector<QRadioButton*> sequence = {
        radio("VideoNormalizeRadio", tr("In Order"), page),
        radio("VideoShuffleRadio", tr("Shuffle"), page),
        radio("VideoIntelliRadio", tr("Intelligent Random"), page)};
    bindings_.radios(buttons(sequence), &TSaverSetting::VideoSequence);
    QCheckBox* mute = checkBox("VideoMuteCheck", tr("Mute video sounds"), page);
    QCheckBox* status = checkBox("VideoStatusCheck", tr("Show player status bar"), page);
    QCheckBox* monitor = checkBox("VideoMonitorCheck", tr(kSameScreenShort), page);
    bindings_.check(mute, &TSaverSetting::VideoMute);
    bindings_.check(status, &TSaverSetting::VideoShowStatus);
    bindings_.check(monitor, &TSaverSetting::VideoSameMonitor);
    monitorChecks_.push_back(monitor);

    auto* grid = new QGridLayout(page);
    grid->addWidget(sizeGroup, 0, 0);
    grid->addWidget(radioGroup(tr("Play Sequence"), sequence, page), 0, 1, 2, 1);
    grid->addWidget(waitGroup, 1, 0);
    grid->addWidget(mute, 2, 0, 1, 2);
    grid->addWidget(status, 3, 0, 1, 2);
    grid->addWidget(monitor, 4, 0, 1, 2);
    grid->setRowStretch(5, 1);
    return page;
}

QWidget* OptionsPage::createWebOptions() {
    auto* page = new QWidget(tabs_);
    using S = TSaverSetting;
    // CheckGroup builds a titled group of checkboxes and binds each one to the listed setting
    // field.
    QGroupBox* loading = CheckGroup(bindings_, tr("Page Loading"),
                                    {{"WebImageCheck", tr("Load Images"), &S::WebImage},
                                     {"WebSoundCheck", tr("Load Sounds"), &S::WebSound},
                                     {"WebVideoCheck", tr("Load Videos"), &S::WebVideo},
                                     {"WebScriptCheck", tr("Load Scripts"), &S::WebScript},
                                     {"WebActivexCheck", tr("Load Plug-ins"), &S::WebActiveX}},
                                    page);
    QGroupBox* actions =
        CheckGroup(bindings_, tr("Page Actions"),
                   {{"WebOfflineCheck", tr("Force Offline"), &S::WebOffline},
                    {"WebHideScrollBarCheck", tr("Hide Scrollbar"), &S::WebHideScrollBar},
                    {"WebFlatBorderCheck", tr("Flat Border"), &S::WebFlatBorder},
                    {"WebStopPopupCheck", tr("Stop Popup Window"), &S::WebStopPopup}},
                   page);
    const std::vector<QRadioButton*> sequence = {
        radio("WebNormalizeRadio", tr("In Order"), page),
        radio("WebShuffleRadio", tr("Shuffle"), page),
        radio("WebIntelliRadio", tr("Intelligent Random"), page)};
    bindings_.radios(buttons(sequence), &S::WebSequence);
    QSpinBox* interval = spinBox("WebIntervalSpin", 1, 10000, page);
    QSpinBox* maxInterval = spinBox("WebMaxIntervalSpin", 1, 10000, page);
    bindings_.spin(interval, &S::WebInterval);
    bindings_.spin(maxInterval, &S::WebMaxInterval);
    // Created without a parent and owned by the grid once added with addLayout.
    auto* times = new QFormLayout;
    times->addRow(tr("Page Display Interval (secs):"), interval);
    times->addRow(tr("Max download waiting time (secs):"), maxInterval);
    QCheckBox* status = checkBox("WebStatusCheck", tr("Show Browser Status Bar"), page);
    QCheckBox* monitor = checkBox("WebMonitorCheck", tr(kSameScreenShort), page);
    bindings_.check(status, &S::WebShowStatus);
    bindings_.check(monitor, &S::WebSameMonitor);
    monitorChecks_.push_back(monitor);

    auto* grid = new QGridLayout(page);
    grid->addWidget(loading, 0, 0);
    grid->addWidget(actions, 0, 1);
    grid->addWidget(radioGroup(tr("Display Sequence"), sequence, page), 0, 2);
    grid->addLayout(times, 1, 0, 1, 3);
    grid->addWidget(status, 2, 0, 1, 3);
    grid->addWidget(monitor, 3, 0, 1, 3);
    grid->setRowStretch(4, 1);
    return page;
}

QWidget* OptionsPage::createMusicOptions() {
    auto* page = new QWidget(tabs_);
    auto* column = new QVBoxLayout(page);
    column->addWidget(CheckGroup(
        bindings_, tr("Sounds and Music"),
        {{"PlayMusicCheck", tr("Play background music in Screensaver"), &TSaverSetting::PlayMusic},
         {"RandomMusicCheck", tr("Shuffle Play"), &TSaverSetting::RandomMusic},
         {"LoopMusicCheck", tr("Loop Play"), &TSaverSetting::LoopMusic}},
        page));
    column->addStretch(1);
    return page;
}

QWidget* OptionsPage::createEffectOptions() {
    auto* page = new QWidget(tabs_);
    auto* column = new QVBoxLayout(page);
    column->addWidget(createBackgroundGroup(page));
    column->addWidget(createTransitionGroup(page));
    column->addWidget(createTransparentGroup(page));
    column->addStretch(1);
    return page;
}

// The show's backdrop: a solid colour or a picture, tiled or stretched.
QGroupBox* OptionsPage::createBackgroundGroup(QWidget* page) {
    auto* background = new QGroupBox(tr("Background Setting"), page);
    // The two radios are grouped by hand rather than with radioGroup because they sit in a grid
    // beside their colour and picture controls.
    QRadioButton* backColor = radio("backColor", tr("Use solid color: "), background);
    QRadioButton* backImage = radio("BackImageRadio", tr("Use Image: "), background);
    auto* useColor = new QButtonGroup(background);
    useColor->addButton(backColor);
    useColor->addButton(backImage);
    // Listed image first, colour second, the reverse of their on-screen order, so their positions
    // in the list are what map to the stored values.
    bindings_.radios({backImage, backColor}, &TSaverSetting::Back_Mode_UseColor,
                     OptionBindings::Compare::Yes);
    BackcolorCb = new ColorBox("BackcolorCb", background);
    bindings_.color(BackcolorCb, &TSaverSetting::BackgroundColor, &BackColorArmed,
                    OptionBindings::Compare::No);
    // Besides arming the binding, repaints the backdrop previews at once with the new colour.
    connect(BackcolorCb, &ColorBox::userChanged, this, [this] {
        BackColorArmed = true;
        showBackgroundColour(BackcolorCb->color());
    });
    BackImage = new QLabel(background);
    BackImage->setObjectName("BackImage");
    BackImage->setFixedSize(64, 48);
    BackImage->setAlignment(Qt::AlignCenter);
    BackImage->setFrameShape(QFrame::StyledPanel);
    BackImage->setStyleSheet("QLabel { background: palette(base); }");
    auto* select = new QPushButton(tr("Select..."), background);
    select->setObjectName("FlatButton29");
    // Starts the dialog in the stored picture folder only when it exists as a directory; the
    // error_code overload keeps a bad path from throwing. A cancelled dialog returns an empty name
    // and changes nothing.
    connect(select, &QPushButton::clicked, this, [this] {
        const std::string start = settings_.Back_Image_Path;
        std::error_code ec;
        const QString file = QFileDialog::getOpenFileName(
            this, QString(),
            std::filesystem::is_directory(start, ec) ? QString::fromStdString(start) : QString(),
            PictureFileFilter());
        if (!file.isEmpty()) setBackgroundPicture(file);
    });
    // Show loads the stored filename into the preview, collect writes the path the page holds, and
    // the third callback reports a change when the two differ.
    bindings_.custom(
        [this] { setBackgroundPicture(QString::fromStdString(settings_.Back_Image_Filename)); },
        [this] { settings_.Back_Image_Filename = backImagePath_.toStdString(); },
        [this] { return backImagePath_.toStdString() != settings_.Back_Image_Filename; });
    QRadioButton* tiled = radio("BackTiledRadio", tr("Tiled"), background);
    QRadioButton* stretch = radio("BackStretrchRadio", tr("Stretch"), background);
    auto* drawMode = new QButtonGroup(background);
    drawMode->addButton(tiled);
    drawMode->addButton(stretch);
    // As with the background mode, the list order (stretch, then tiled) rather than the screen
    // order decides the stored values.
    bindings_.radios({stretch, tiled}, &TSaverSetting::Back_Image_UseTiled,
                     OptionBindings::Compare::Yes);
    auto* backGrid = new QGridLayout(background);
    backGrid->addWidget(backColor, 0, 0);
    backGrid->addWidget(BackcolorCb, 0, 1);
    backGrid->addWidget(backImage, 1, 0);
    auto* picture = new QHBoxLayout;
    picture->addWidget(BackImage);
    picture->addWidget(select);
    picture->addStretch(1);
    backGrid->addLayout(picture, 1, 1);
    auto* mode = new QHBoxLayout;
    mode->addWidget(new QLabel(tr("Draw mode:"), background));
    mode->addWidget(tiled);
    mode->addWidget(stretch);
    mode->addStretch(1);
    backGrid->addLayout(mode, 2, 1);
    return background;
}

QGroupBox* OptionsPage::createTransitionGroup(QWidget* page) {
    auto* transitions = new QGroupBox(tr("Transition Effects"), page);
    QCheckBox* reverse =
        checkBox("ReverseCheck", tr("Allow reverse drawing procedure"), transitions);
    QCheckBox* clearOld =
        checkBox("ClearOldCheck", tr("Clear old image before drawing"), transitions);
    bindings_.check(reverse, &TSaverSetting::AllowReverseTransition);
    bindings_.check(clearOld, &TSaverSetting::ClearOldImage);
    auto* transitionGrid = new QGridLayout(transitions);
    transitionGrid->addWidget(reverse, 0, 0);
    auto* doubled = new QLabel(tr(" -  Double the transition effects"), transitions);
    // Shown greyed as a note beside the reverse option; it is not bound to any setting.
    doubled->setEnabled(false);
    transitionGrid->addWidget(doubled, 0, 1);
    transitionGrid->addWidget(clearOld, 1, 0, 1, 2);
    return transitions;
}

QGroupBox* OptionsPage::createTransparentGroup(QWidget* page) {
    auto* transparent = new QGroupBox(tr("Image Transparent Color Setting"), page);
    QCheckBox* useTransparent = checkBox("TransparentCheck", tr("Transparent color:"), transparent);
    auto* transparentColor = new ColorBox("TransparentColorCb", transparent);
    bindings_.check(useTransparent, &TSaverSetting::TransparentMode);
    // Bound with the default comparison and no armed flag, unlike the other two colour boxes.
    bindings_.color(transparentColor, &TSaverSetting::TransparentModeColor);
    auto* transparentRow = new QHBoxLayout(transparent);
    transparentRow->addWidget(useTransparent);
    transparentRow->addWidget(transparentColor);
    transparentRow->addStretch(1);
    return transparent;
}

QWidget* OptionsPage::createExitOptions() {
    auto* page = new QWidget(tabs_);
    auto* column = new QVBoxLayout(page);
    column->addWidget(CheckGroup(
        bindings_, tr("Saver Exit Conditions"),
        {{"MouseMoveCheck", tr("Mouse Move Event"), &TSaverSetting::MouseMove},
         {"MousePressCheck", tr("Mouse Button Press"), &TSaverSetting::MousePress},
         {"KeyboardCheck", tr("Keyboard Button Press"), &TSaverSetting::KeyboardPress},
         {"ShowCursorCheck", tr("Show mouse cursor && Ignore mouse events"),
          &TSaverSetting::ShowCursor},
         {"EscKeyCheck", tr("Exit only when press ESC key "), &TSaverSetting::OnlyEscKeyExit}},
        page, &exitChecks_));
    column->addStretch(1);
    // Either option can disable the three event boxes, so toggling either recomputes their state.
    for (QCheckBox* box : {exitChecks_[kShowCursorCheck], exitChecks_[kEscKeyCheck]})
        connect(box, &QCheckBox::toggled, this, [this] { ShowCursorCheckClick(); });
    return page;
}

// --- Dependencies and pickers ------------------------------------------------------------

// After the controls took the settings: what depends on them.
void OptionsPage::showDependencies() {
    // Clears both armed flags, so colours just shown count as not picked by the user.
    BackColorArmed = FlashColorArmed = false;
    showBackgroundColour(settings_.BackgroundColor);
    PositionCbChange();
    ShowCursorCheckClick();
    std::string splash = settings_.SplashImage;
    // The label shows a file name only when the stored splash path is non-empty and ResolveItem
    // finds it among the install and program folders; otherwise the label keeps its current text.
    if (!splash.empty() &&
        ResolveItem(splash, ItemFolders{globals_.installFolder, globals_.programFolder}))
        splashLabel->setText(
            QString("<a href=\"#\">%1</a>")
                .arg(tr("(Image: %1)")
                         .arg(QString::fromStdString(ItemFileName(splash)).toHtmlEscaped())));
    // One monitor: the boxes keep and store their values but cannot be changed.
    const bool oneMonitor = QGuiApplication::screens().size() == 1;
    // Runs on each showSettings, so the enabled state follows the monitor count at that moment.
    for (QCheckBox* box : monitorChecks_) box->setEnabled(!oneMonitor);
}

void OptionsPage::PositionCbChange() {
    // Enables the X/Y panel only for the "Fixed Position:" item, index 5.
    PositionPanel->setEnabled(PositionCb->currentIndex() == kFixedPositionItem);
}

void OptionsPage::ShowCursorCheckClick() {
    const bool cursor = exitChecks_[kShowCursorCheck]->isChecked();
    const bool esc = exitChecks_[kEscKeyCheck]->isChecked();
    // Loops over the first three exit boxes, the event ones; with "show cursor" or "Esc only"
    // checked, all three are disabled but keep their checked state.
    for (int box = 0; box < kShowCursorCheck; ++box) exitChecks_[box]->setEnabled(!cursor && !esc);
}

void OptionsPage::showBackgroundColour(uint32_t colorRef) {
    // Copied, so adding FontLabel does not grow backdrops_ on each call.
    std::vector<QWidget*> widgets = backdrops_;
    widgets.push_back(FontLabel);
    for (QWidget* w : widgets) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, QColorOfRef(colorRef));
        // Text colour comes from the stored FontColor, not from the caption colour picked in the
        // dialog.
        palette.setColor(QPalette::WindowText, QColorOfRef(settings_.FontColor));
        w->setPalette(palette);
        // Needed for the Window colour to be painted; without it the widget is drawn over its
        // parent's background.
        w->setAutoFillBackground(true);
    }
}

void OptionsPage::showCaptionFont() {
    QFont font(QString::fromStdString(settings_.FontName));
    // A stored size of 0 or less becomes 1, since a point size below 1 is not valid for QFont; for
    // example 0 gives 1 pt.
    font.setPointSize(std::max(1, int(settings_.FontSize)));
    font.setBold(settings_.FontBold != 0);
    font.setItalic(settings_.FontItalic != 0);
    font.setUnderline(settings_.FontUnderline != 0);
    font.setStrikeOut(settings_.FontStrikeout != 0);
    // Kept beside captionFont_ so collectCaptionFont can write the colour back with the font.
    captionColour_ = settings_.FontColor;
    setCaptionFont(font);
}

// The panel names the font rather than showing a sample of it: a caption font of 72 points
// would otherwise make the whole window grow past the screen.
void OptionsPage::setCaptionFont(const QFont& font) {
    captionFont_ = font;
    QString text =
        tr("%1, %2 pt", "font name, size in points").arg(font.family()).arg(font.pointSize());
    const std::pair<bool, QString> styles[] = {{font.bold(), tr("bold")},
                                               {font.italic(), tr("italic")},
                                               {font.underline(), tr("underline")},
                                               {font.strikeOut(), tr("strikeout")}};
    for (const auto& [on, name] : styles)
        if (on) text += QString(", ") + name;
    FontLabel->setText(text);
    QPalette palette = FontLabel->palette();
    // Sets only the text colour; the background set by showBackgroundColour is left in place.
    palette.setColor(QPalette::WindowText, QColorOfRef(captionColour_));
    FontLabel->setPalette(palette);
}

void OptionsPage::collectCaptionFont() {
    const QFont& font = captionFont_;
    settings_.FontName = font.family().toStdString();
    // QFont reports -1 when the font was sized in pixels, and that value is stored as it is.
    settings_.FontSize = font.pointSize();
    settings_.FontColor = captionColour_;
    settings_.FontBold = font.bold();
    settings_.FontItalic = font.italic();
    settings_.FontUnderline = font.underline();
    settings_.FontStrikeout = font.strikeOut();
}

// The font dialog, then the colour of the caption.
void OptionsPage::FontLabelClick() {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, captionFont_, this, tr("Caption Font"));
    // A cancelled font dialog leaves font and colour unchanged.
    if (!ok) return;
    const QColor colour =
        QColorDialog::getColor(QColorOfRef(captionColour_), this, tr("Caption Colour"));
    // Cancelling the colour dialog returns an invalid colour, which keeps the old caption colour;
    // the chosen font is applied either way.
    if (colour.isValid()) captionColour_ = ColorRefOf(colour);
    setCaptionFont(font);
}

void OptionsPage::splashLabelClick() {
    const QString file =
        QFileDialog::getOpenFileName(this, QString(), QString(), PictureFileFilter());
    if (file.isEmpty()) return;
    // Written straight into the settings rather than through a binding, and only when a file was
    // chosen.
    settings_.SplashImage = file.toStdString();
    // Shows the full chosen path, while showDependencies shows only the file name.
    splashLabel->setText(
        QString("<a href=\"#\">%1</a>").arg(tr("(Image: %1)").arg(file.toHtmlEscaped())));
}

// The backdrop picture as the saver's loaders read it (turned by its recorded
// orientation, transparency over the background colour), scaled into the preview.
QPixmap OptionsPage::shownPicture(const QString& file) const {
    // Uses the label's inner area so the frame is not drawn over.
    const QSize size = BackImage->contentsRect().size();
    const QImage image = LoadFittedImage(file.toStdString(), size, settings_.BackgroundColor);
    // A picture that cannot be loaded yields an empty pixmap, which clears the preview.
    if (image.isNull()) return {};
    // Scaled again with aspect kept, so the result fits the preview area.
    return QPixmap::fromImage(image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void OptionsPage::setBackgroundPicture(const QString& file) {
    backImagePath_ = file;
    // An empty path clears the preview without trying to load anything; backImagePath_ is stored
    // either way and is what collect writes back.
    BackImage->setPixmap(file.isEmpty() ? QPixmap() : shownPicture(file));
}

}  // namespace vexil
