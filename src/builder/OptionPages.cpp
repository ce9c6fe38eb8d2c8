// The builder window's option pages and build pages: every option control bound to its
// settings field through the window's binding table, the dependencies between controls,
// and the pickers for fonts, colours, pictures, the icon and the readme.
#include <QApplication>
#include <QButtonGroup>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>

#include "builder/ColorBox.h"
#include "builder/Controls.h"
#include "builder/VexilConfigForm.h"
#include "platform/AtomicFile.h"
#include "transition/qt/QtPictureSupport.h"

namespace vexil {

namespace {

// Long and short labels shared by every per-page same-monitor check box.
constexpr const char* kSameScreen =
    "Show the same screen on all monitors (For multiple monitors computer)";
constexpr const char* kSameScreenShort = "Show the same screen on all monitors";
// Index of the 'Fixed Position:' item in PositionCb, the only item that enables the X and Y spin
// boxes; it is an item index, not the stored value.
constexpr int kFixedPositionItem = 5;

// The object name lets a control be looked up later with findChild.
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

// The text sits in an anchor with href '#' so that a click emits linkActivated; it is HTML-escaped
// so characters such as '<' show as typed.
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
    // The buttons are reparented into the group, and the QButtonGroup makes exactly one of them
    // checked within this group.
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

// Converts to the base pointer type that OptionBindings::radios takes.
std::vector<QAbstractButton*> buttons(const std::vector<QRadioButton*>& radios) {
    return {radios.begin(), radios.end()};
}

// An icon scaled into `size`, or nothing when it cannot be read.
QPixmap pictureOf(const QString& file, QSize size) {
    // A null pixmap on an unreadable file; scaling keeps the aspect, so a 64x32 icon into 32x32
    // gives 32x16.
    QImageReader reader(file);
    const QImage image = reader.read();
    if (image.isNull()) return {};
    return QPixmap::fromImage(image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

// Each row gets a named check box bound to its field with the default comparison and added in the
// order given.
QGroupBox* TVexilConfigForm::checkGroup(const QString& title, std::initializer_list<CheckRow> rows,
                                        QWidget* parent) {
    auto* group = new QGroupBox(title, parent);
    auto* column = new QVBoxLayout(group);
    for (const CheckRow& row : rows) {
        QCheckBox* box = checkBox(row.name, row.text, group);
        bindings_.check(box, row.field);
        column->addWidget(box);
    }
    return group;
}

QWidget* TVexilConfigForm::createOptionTab() {
    auto* tab = new QWidget(this);
    tab->setObjectName("OptionTab");
    OptionPages = new QTabWidget(tab);
    OptionPages->setObjectName("OptionPages");
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(OptionPages);
    // Object name and tab title of each option page; the table order is the tab order.
    const std::pair<const char*, const char*> pages[] = {
        {"ImageOptionTab", "Image Options"},    {"FlashOptionTab", "Flash Options"},
        {"VideoOptionTab", "Video Options"},    {"WebOptionTab", "Web Options"},
        {"MusicOptionTab", "Music Options"},    {"EffectOptionTab", "Effect Options"},
        {"ExitOptionTab", "Saver Exit Options"}};
    // Each name in the table needs a matching branch below, because the page is used without a
    // null check.
    for (const auto& [name, title] : pages) {
        QWidget* page = nullptr;
        const std::string_view n = name;
        if (n == "ImageOptionTab") page = createImageOptions();
        if (n == "FlashOptionTab") page = createFlashOptions();
        if (n == "VideoOptionTab") page = createVideoOptions();
        if (n == "WebOptionTab") page = createWebOptions();
        if (n == "MusicOptionTab") page = createMusicOptions();
        if (n == "EffectOptionTab") page = createEffectOptions();
        if (n == "ExitOptionTab") page = createExitOptions();
        page->setObjectName(name);
        page->setToolTip(title);
        OptionPages->addTab(page, title);
    }
    return tab;
}

QWidget* TVexilConfigForm::createImageOptions() {
    auto* page = new QWidget(OptionPages);
    // A button's position in its list is the value stored: ImageSize 0 is fit to screen, 1
    // original size, 2 stretch.
    const std::vector<QRadioButton*> size = {
        radio("OptimizationRadio", "Optimization (Fit to screen)", page),
        radio("OriginalRadio", "Original Size", page),
        radio("StretchRadio", "Stretch to Screen", page)};
    const std::vector<QRadioButton*> sequence = {
        radio("NormalizeRadio", "In Order", page), radio("RandomizeRadio", "Shuffle", page),
        radio("ImageIntelliRadio", "Intelligent Random", page)};
    sequence[2]->setToolTip("Show all images in random order");
    bindings_.radios(buttons(size), &TSaverSetting::ImageSize);
    bindings_.radios(buttons(sequence), &TSaverSetting::ImageSequence);

    auto* caption = new QGroupBox("Image Caption", page);
    PositionCb = comboBox("PositionCb",
                          {"Off", "Top of Screen", "Bottom of Screen", "Above Image", "Below Image",
                           "Fixed Position:"},
                          caption);
    // Item n stores the n-th value: 'Top of Screen' (item 1) stores 4 and 'Above Image' (item 3)
    // stores 2. The default Compare::No keeps the position out of changed.
    bindings_.mapped(PositionCb, &TSaverSetting::Position, {0, 4, 3, 2, 1, 5});
    PositionPanel = new QWidget(caption);
    PositionPanel->setObjectName("PositionPanel");
    QSpinBox* x = spinBox("XSpin", 0, 5000, PositionPanel);
    QSpinBox* y = spinBox("YSpin", 0, 5000, PositionPanel);
    bindings_.spin(x, &TSaverSetting::X);
    bindings_.spin(y, &TSaverSetting::Y);
    auto* xy = new QHBoxLayout(PositionPanel);
    xy->setContentsMargins(0, 0, 0, 0);
    xy->addWidget(new QLabel("X", PositionPanel));
    xy->addWidget(x);
    xy->addWidget(new QLabel("Y", PositionPanel));
    xy->addWidget(y);
    // The signal only fires when the index changes, so showOptionDependencies also calls
    // PositionCbChange after the controls are shown.
    connect(PositionCb, &QComboBox::currentIndexChanged, this, [this] { PositionCbChange(); });
    FontLabel = new QLabel("Change Caption Font...", caption);
    FontLabel->setObjectName("FontLabel");
    FontLabel->setToolTip("Change Caption Font...");
    FontLabel->setAlignment(Qt::AlignCenter);
    FontLabel->setFrameShape(QFrame::StyledPanel);
    FontLabel->setAutoFillBackground(true);
    FontLabel->setMinimumHeight(fontMetrics().height() * 2);
    FontLabel->setCursor(Qt::PointingHandCursor);
    FontLabel->installEventFilter(this);
    // No differs closure, so a caption font change never makes changed report true.
    bindings_.custom([this] { showCaptionFont(); }, [this] { collectCaptionFont(); });
    auto* captionGrid = new QGridLayout(caption);
    captionGrid->addWidget(new QLabel("Position:", caption), 0, 0);
    captionGrid->addWidget(PositionCb, 0, 1);
    captionGrid->addWidget(PositionPanel, 1, 1);
    captionGrid->addWidget(FontLabel, 2, 0, 1, 2);

    QCheckBox* randomPosition =
        checkBox("RandomPositionCheck", "Display images at random position", page);
    bindings_.check(randomPosition, &TSaverSetting::RandomPosition);
    // Only the on/off flag goes through the table; splashLabelClick writes the splash file
    // straight into the settings.
    splashcheck = checkBox("splashcheck", "Display a splash screen once ", page);
    splashcheck->setToolTip("At the beginning of screensaver, display a splash screen/image once ");
    bindings_.check(splashcheck, &TSaverSetting::ShowSplash);
    splashLabel = linkLabel("splashLabel", "[Select splash image...]", page);
    splashLabel->setToolTip("Click to select a splash image");
    connect(splashLabel, &QLabel::linkActivated, this, [this] { splashLabelClick(); });
    QCheckBox* monitor = checkBox("ImageMonitorCheck", kSameScreen, page);
    bindings_.check(monitor, &TSaverSetting::ImageSameMonitor);
    // Collected so showOptionDependencies can disable every same-monitor box when only one screen
    // is present.
    monitorChecks_.push_back(monitor);
    auto* captions = new QPushButton("Change Image Captions...", page);
    captions->setObjectName("FlatButton30");
    QFont bold = captions->font();
    bold.setBold(true);
    captions->setFont(bold);
    connect(captions, &QPushButton::clicked, this, [this] { emit customizeRequested(); });

    auto* grid = new QGridLayout(page);
    grid->addWidget(radioGroup("Image Size", size, page), 0, 0);
    grid->addWidget(radioGroup("Image Sequence", sequence, page), 1, 0);
    grid->addWidget(caption, 0, 1, 2, 1);
    auto* splash = new QHBoxLayout;
    splash->addWidget(splashcheck);
    splash->addWidget(splashLabel, 1);
    grid->addWidget(randomPosition, 2, 0, 1, 2);
    grid->addLayout(splash, 3, 0, 1, 2);
    grid->addWidget(monitor, 4, 0, 1, 2);
    grid->addWidget(captions, 5, 0, 1, 2, Qt::AlignLeft);
    grid->setRowStretch(6, 1);
    return page;
}

QWidget* TVexilConfigForm::createFlashOptions() {
    auto* page = new QWidget(OptionPages);
    auto* general = new QGroupBox("General Options", page);
    QComboBox* size = comboBox("FlashSizeCb", {"Fullscreen", "Extact Fit", "Original"}, general);
    QComboBox* quality =
        comboBox("FlashQualityCb", {"Low", "High", "Auto Low", "Auto High"}, general);
    auto* color = new ColorBox("FlashColorCb", general);
    bindings_.choice(size, &TSaverSetting::FlashSize);
    bindings_.choice(quality, &TSaverSetting::FlashQuality);
    // Not compared, and written back only after the user changed the colour since the last show,
    // which sets FlashColorArmed.
    bindings_.color(color, &TSaverSetting::FlashColor, &FlashColorArmed,
                    OptionBindings::Compare::No);
    connect(color, &ColorBox::userChanged, this, [this] { FlashColorArmed = true; });
    auto* form = new QFormLayout(general);
    form->addRow("Flash Size:", size);
    form->addRow("Flash Quality:", quality);
    form->addRow("Background Color:", color);

    const std::vector<QRadioButton*> sequence = {
        radio("FlashNormalizeRadio", "In Order", page), radio("FlashShuffleRadio", "Shuffle", page),
        radio("FlashIntelliRadio", "Intelligent Random", page)};
    bindings_.radios(buttons(sequence), &TSaverSetting::FlashSequence);
    QCheckBox* mute = checkBox("FlashMuteCheck", "Mute Flash Sound", page);
    bindings_.check(mute, &TSaverSetting::FlashMute);

    auto* block = new QGroupBox("Playing Block Options", page);
    QSpinBox* stop = spinBox("FlashStopTimeSpin", 1, 10000, block);
    QSpinBox* download = spinBox("FlashDownloadTimeSpin", 1, 10000, block);
    bindings_.spin(stop, &TSaverSetting::FlashStopTime);
    bindings_.spin(download, &TSaverSetting::FlashDownloadTime);
    auto* times = new QFormLayout(block);
    times->addRow("Max loop waiting time (secs):", stop);
    times->addRow("Max download waiting time (secs):", download);
    QCheckBox* monitor = checkBox("FlashMonitorCheck", kSameScreen, page);
    bindings_.check(monitor, &TSaverSetting::FlashSameMonitor);
    monitorChecks_.push_back(monitor);

    auto* grid = new QGridLayout(page);
    grid->addWidget(general, 0, 0);
    grid->addWidget(radioGroup("Play Sequence", sequence, page), 0, 1);
    grid->addWidget(block, 1, 0);
    grid->addWidget(mute, 1, 1, Qt::AlignTop);
    grid->addWidget(monitor, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
    return page;
}

QWidget* TVexilConfigForm::createVideoOptions() {
    auto* page = new QWidget(OptionPages);
    auto* sizeGroup = new QGroupBox("Video Size", page);
    QComboBox* size = comboBox("VideoSizeCb", {"Fullscreen", "Original", "Double Size"}, sizeGroup);
    // The item index is the stored value: 0 full screen, 1 original, 2 double size.
    bindings_.choice(size, &TSaverSetting::VideoSize);
    (new QVBoxLayout(sizeGroup))->addWidget(size);
    auto* waitGroup = new QGroupBox("Max download waiting time ", page);
    QSpinBox* download = spinBox("VideoDownloadTimeSpin", 1, 10000, waitGroup);
    bindings_.spin(download, &TSaverSetting::VideoDownloadTime);
    auto* wait = new QHBoxLayout(waitGroup);
    wait->addWidget(download);
    wait->addWidget(new QLabel("(secs)", waitGroup));
    wait->addStretch(1);
    const std::vector<QRadioButton*> sequence = {
        radio("VideoNormalizeRadio", "In Order", page), radio("VideoShuffleRadio", "Shuffle", page),
        radio("VideoIntelliRadio", "Intelligent Random", page)};
    bindings_.radios(buttons(sequence), &TSaverSetting::VideoSequence);
    QCheckBox* mute = checkBox("VideoMuteCheck", "Mute video sounds", page);
    QCheckBox* status = checkBox("VideoStatusCheck", "Show player status bar", page);
    QCheckBox* monitor = checkBox("VideoMonitorCheck", kSameScreenShort, page);
    bindings_.check(mute, &TSaverSetting::VideoMute);
    bindings_.check(status, &TSaverSetting::VideoShowStatus);
    bindings_.check(monitor, &TSaverSetting::VideoSameMonitor);
    monitorChecks_.push_back(monitor);

    auto* grid = new QGridLayout(page);
    grid->addWidget(sizeGroup, 0, 0);
    grid->addWidget(radioGroup("Play Sequence", sequence, page), 0, 1, 2, 1);
    grid->addWidget(waitGroup, 1, 0);
    grid->addWidget(mute, 2, 0, 1, 2);
    grid->addWidget(status, 3, 0, 1, 2);
    grid->addWidget(monitor, 4, 0, 1, 2);
    grid->setRowStretch(5, 1);
    return page;
}

QWidget* TVexilConfigForm::createWebOptions() {
    auto* page = new QWidget(OptionPages);
    using S = TSaverSetting;
    // Five loading switches, each bound to its own field through checkGroup.
    QGroupBox* loading = checkGroup("Page Loading",
                                    {{"WebImageCheck", "Load Images", &S::WebImage},
                                     {"WebSoundCheck", "Load Sounds", &S::WebSound},
                                     {"WebVideoCheck", "Load Videos", &S::WebVideo},
                                     {"WebScriptCheck", "Load Scripts", &S::WebScript},
                                     {"WebActivexCheck", "Load Plug-ins", &S::WebActiveX}},
                                    page);
    QGroupBox* actions =
        checkGroup("Page Actions",
                   {{"WebOfflineCheck", "Force Offline", &S::WebOffline},
                    {"WebHideScrollBarCheck", "Hide Scrollbar", &S::WebHideScrollBar},
                    {"WebFlatBorderCheck", "Flat Border", &S::WebFlatBorder},
                    {"WebStopPopupCheck", "Stop Popup Window", &S::WebStopPopup}},
                   page);
    const std::vector<QRadioButton*> sequence = {
        radio("WebNormalizeRadio", "In Order", page), radio("WebShuffleRadio", "Shuffle", page),
        radio("WebIntelliRadio", "Intelligent Random", page)};
    bindings_.radios(buttons(sequence), &S::WebSequence);
    QSpinBox* interval = spinBox("WebIntervalSpin", 1, 10000, page);
    QSpinBox* maxInterval = spinBox("WebMaxIntervalSpin", 1, 10000, page);
    bindings_.spin(interval, &S::WebInterval);
    bindings_.spin(maxInterval, &S::WebMaxInterval);
    auto* times = new QFormLayout;
    times->addRow("Page Display Interval (secs):", interval);
    times->addRow("Max download waiting time (secs):", maxInterval);
    QCheckBox* status = checkBox("WebStatusCheck", "Show Browser Status Bar", page);
    QCheckBox* monitor = checkBox("WebMonitorCheck", kSameScreenShort, page);
    bindings_.check(status, &S::WebShowStatus);
    bindings_.check(monitor, &S::WebSameMonitor);
    monitorChecks_.push_back(monitor);

    auto* grid = new QGridLayout(page);
    grid->addWidget(loading, 0, 0);
    grid->addWidget(actions, 0, 1);
    grid->addWidget(radioGroup("Display Sequence", sequence, page), 0, 2);
    grid->addLayout(times, 1, 0, 1, 3);
    grid->addWidget(status, 2, 0, 1, 3);
    grid->addWidget(monitor, 3, 0, 1, 3);
    grid->setRowStretch(4, 1);
    return page;
}

QWidget* TVexilConfigForm::createMusicOptions() {
    auto* page = new QWidget(OptionPages);
    auto* column = new QVBoxLayout(page);
    column->addWidget(checkGroup(
        "Sounds and Music",
        {{"PlayMusicCheck", "Play background music in Screensaver", &TSaverSetting::PlayMusic},
         {"RandomMusicCheck", "Shuffle Play", &TSaverSetting::RandomMusic},
         {"LoopMusicCheck", "Loop Play", &TSaverSetting::LoopMusic}},
        page));
    column->addStretch(1);
    return page;
}

QWidget* TVexilConfigForm::createEffectOptions() {
    auto* page = new QWidget(OptionPages);
    auto* background = new QGroupBox("Background Setting", page);
    BackColorRadio = radio("BackColorRadio", "Use solid color: ", background);
    QRadioButton* backImage = radio("BackImageRadio", "Use Image: ", background);
    auto* useColor = new QButtonGroup(background);
    useColor->addButton(BackColorRadio);
    useColor->addButton(backImage);
    // The list order fixes the stored value: 0 uses the image, 1 the solid colour. Compare::Yes
    // overrides the default No, so this choice counts in changed.
    bindings_.radios({backImage, BackColorRadio}, &TSaverSetting::Back_Mode_UseColor,
                     OptionBindings::Compare::Yes);
    BackcolorCb = new ColorBox("BackcolorCb", background);
    bindings_.color(BackcolorCb, &TSaverSetting::BackgroundColor, &BackColorArmed,
                    OptionBindings::Compare::No);
    // A user change arms the colour for collect and repaints the caption and image previews at
    // once.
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
    auto* select = new QPushButton("Select...", background);
    select->setObjectName("FlatButton29");
    // The dialog starts in Back_Image_Path only when that is an existing folder; the error_code
    // form treats a filesystem error as 'not a folder'.
    connect(select, &QPushButton::clicked, this, [this] {
        const std::string start = settings_.Back_Image_Path;
        std::error_code ec;
        const QString file = QFileDialog::getOpenFileName(
            this, QString(),
            std::filesystem::is_directory(start, ec) ? QString::fromStdString(start) : QString(),
            PictureFileFilter());
        if (!file.isEmpty()) setBackgroundPicture(file);
    });
    // Compared, unlike the caption font. The stored file is shown through setBackgroundPicture,
    // which keeps the path even when the picture cannot be read, so collect writes it back
    // unchanged.
    bindings_.custom(
        [this] { setBackgroundPicture(QString::fromStdString(settings_.Back_Image_Filename)); },
        [this] { settings_.Back_Image_Filename = backImagePath_.toStdString(); },
        [this] { return backImagePath_.toStdString() != settings_.Back_Image_Filename; });
    QRadioButton* tiled = radio("BackTiledRadio", "Tiled", background);
    QRadioButton* stretch = radio("BackStretrchRadio", "Stretch", background);
    auto* drawMode = new QButtonGroup(background);
    drawMode->addButton(tiled);
    drawMode->addButton(stretch);
    // Stored 0 means stretch and 1 means tiled.
    bindings_.radios({stretch, tiled}, &TSaverSetting::Back_Image_UseTiled,
                     OptionBindings::Compare::Yes);
    auto* backGrid = new QGridLayout(background);
    backGrid->addWidget(BackColorRadio, 0, 0);
    backGrid->addWidget(BackcolorCb, 0, 1);
    backGrid->addWidget(backImage, 1, 0);
    auto* picture = new QHBoxLayout;
    picture->addWidget(BackImage);
    picture->addWidget(select);
    picture->addStretch(1);
    backGrid->addLayout(picture, 1, 1);
    auto* mode = new QHBoxLayout;
    mode->addWidget(new QLabel("Draw mode:", background));
    mode->addWidget(tiled);
    mode->addWidget(stretch);
    mode->addStretch(1);
    backGrid->addLayout(mode, 2, 1);

    auto* transitions = new QGroupBox("Transition Effects", page);
    QCheckBox* reverse = checkBox("ReverseCheck", "Allow reverse drawing procedure", transitions);
    QCheckBox* clearOld = checkBox("ClearOldCheck", "Clear old image before drawing", transitions);
    bindings_.check(reverse, &TSaverSetting::AllowReverseTransition);
    bindings_.check(clearOld, &TSaverSetting::ClearOldImage);
    auto* transitionGrid = new QGridLayout(transitions);
    transitionGrid->addWidget(reverse, 0, 0);
    auto* doubled = new QLabel(" -  Double the transition effects", transitions);
    // Disabled so it reads as greyed explanatory text beside the check box.
    doubled->setEnabled(false);
    transitionGrid->addWidget(doubled, 0, 1);
    transitionGrid->addWidget(clearOld, 1, 0, 1, 2);

    auto* transparent = new QGroupBox("Image Transparent Color Setting", page);
    QCheckBox* useTransparent = checkBox("TransparentCheck", "Transparent color:", transparent);
    auto* transparentColor = new ColorBox("TransparentColorCb", transparent);
    bindings_.check(useTransparent, &TSaverSetting::TransparentMode);
    // No flag pointer, so this colour is collected and compared on every pass.
    bindings_.color(transparentColor, &TSaverSetting::TransparentModeColor);
    auto* transparentRow = new QHBoxLayout(transparent);
    transparentRow->addWidget(useTransparent);
    transparentRow->addWidget(transparentColor);
    transparentRow->addStretch(1);

    auto* column = new QVBoxLayout(page);
    column->addWidget(background);
    column->addWidget(transitions);
    column->addWidget(transparent);
    column->addStretch(1);
    return page;
}

QWidget* TVexilConfigForm::createExitOptions() {
    auto* page = new QWidget(OptionPages);
    auto* column = new QVBoxLayout(page);
    column->addWidget(checkGroup(
        "Saver Exit Conditions",
        {{"MouseMoveCheck", "Mouse Move Event", &TSaverSetting::MouseMove},
         {"MousePressCheck", "Mouse Button Press", &TSaverSetting::MousePress},
         {"KeyboardCheck", "Keyboard Button Press", &TSaverSetting::KeyboardPress},
         {"ShowCursorCheck", "Show mouse cursor && Ignore mouse events",
          &TSaverSetting::ShowCursor},
         {"EscKeyCheck", "Exit only when press ESC key ", &TSaverSetting::OnlyEscKeyExit}},
        page));
    column->addStretch(1);
    // Both boxes recompute the exit triggers; toggled also fires when show sets them from the
    // settings.
    for (const char* name : {"ShowCursorCheck", "EscKeyCheck"})
        connect(page->findChild<QCheckBox*>(name), &QCheckBox::toggled, this,
                [this] { ShowCursorCheckClick(); });
    return page;
}

// --- Build pages -------------------------------------------------------------------------

QWidget* TVexilConfigForm::createBuildTab() {
    auto* tab = new QWidget(this);
    tab->setObjectName("BuildTab");
    BuildPages = new QTabWidget(tab);
    BuildPages->setObjectName("BuildPages");
    BuildPages->setUsesScrollButtons(false);  // every tab shown whole: the window widens
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(BuildPages);

    // Saver Information.
    auto* info = new QWidget(BuildPages);
    info->setObjectName("TabSheet5");
    auto* nameGroup = new QGroupBox("Screensaver Name (Optional)", info);
    auto* nameEdit = new QLineEdit(nameGroup);
    nameEdit->setObjectName("NameEdit");
    auto* authorGroup = new QGroupBox("Author Information (Optional)", info);
    auto* authorEdit = new QLineEdit(authorGroup);
    authorEdit->setObjectName("AuthorEdit");
    auto* emailEdit = new QLineEdit(authorGroup);
    emailEdit->setObjectName("EmailEdit");
    auto* websiteEdit = new QLineEdit("http://", authorGroup);
    websiteEdit->setObjectName("WebsiteEdit");
    // One label column for both groups, so the edits line up.
    auto* nameForm = new QGridLayout(nameGroup);
    auto* authorForm = new QGridLayout(authorGroup);
    // The widest label plus 8 pixels becomes the minimum label width of both grids, so the edits
    // of the two groups line up.
    const int labelWidth = fontMetrics().horizontalAdvance("Website:") + 8;
    const auto row = [labelWidth](QGridLayout* grid, int r, const QString& label, QWidget* edit) {
        auto* caption = new QLabel(label);
        caption->setMinimumWidth(labelWidth);
        grid->addWidget(caption, r, 0);
        grid->addWidget(edit, r, 1);
    };
    row(nameForm, 0, "Name:", nameEdit);
    row(authorForm, 0, "Author:", authorEdit);
    row(authorForm, 1, "Email:", emailEdit);
    row(authorForm, 2, "Website:", websiteEdit);
    bindings_.text(nameEdit, &TSaverSetting::BuildName);
    bindings_.text(authorEdit, &TSaverSetting::BuildAuthor);
    bindings_.text(websiteEdit, &TSaverSetting::BuildWebsite);
    bindings_.text(emailEdit, &TSaverSetting::BuildEmail);
    // Enter in any of them starts the build.
    for (QLineEdit* edit : {nameEdit, authorEdit, websiteEdit, emailEdit})
        connect(edit, &QLineEdit::returnPressed, this, [this] { BuildB->click(); });
    auto* hint = new QLabel(
        "(Hint: click \"Build\" button to create and save your screensaver installation, or "
        "click \"Readme Text\" to add a description about your screensaver.)",
        info);
    hint->setWordWrap(true);
    hint->setEnabled(false);
    auto* infoColumn = new QVBoxLayout(info);
    infoColumn->addWidget(nameGroup);
    infoColumn->addWidget(authorGroup);
    infoColumn->addWidget(hint);
    infoColumn->addStretch(1);
    BuildPages->addTab(info, "Saver Information");

    // Readme Text.
    auto* readme = new QWidget(BuildPages);
    readme->setObjectName("TabSheet7");
    auto* readmeGroup = new QGroupBox("Readme Text (Optional)", readme);
    ReadmeMemo = new QPlainTextEdit(readmeGroup);
    ReadmeMemo->setObjectName("ReadmeMemo");
    ReadmeMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* loadReadme = new QPushButton("Load From File", readmeGroup);
    loadReadme->setObjectName("Button6");
    auto* saveReadme = new QPushButton("Save To File", readmeGroup);
    saveReadme->setObjectName("Button1");
    connect(loadReadme, &QPushButton::clicked, this, [this] {
        const QString file =
            QFileDialog::getOpenFileName(this, QString(), QString(), "Text (*.txt)");
        if (file.isEmpty()) return;
        // A file that cannot be read leaves the memo as it was, without a message.
        if (const auto text = ReadWholeFile(file.toStdString()))
            ReadmeMemo->setPlainText(QString::fromStdString(*text));
    });
    connect(saveReadme, &QPushButton::clicked, this, [this] {
        QString file =
            QFileDialog::getSaveFileName(this, "Save Readme Text", QString(), "Text (*.txt)");
        if (file.isEmpty()) return;
        // '.txt' is added only when the name holds no '.txt' anywhere, in any case: 'readme'
        // becomes 'readme.txt', 'notes.TXT.bak' stays as it is.
        if (!file.contains(".txt", Qt::CaseInsensitive)) file += ".txt";
        // WriteFileAtomically reports failure through its result, and that is the only case that
        // shows a warning.
        if (!WriteFileAtomically(file.toStdString(), ReadmeMemo->toPlainText().toStdString()))
            QMessageBox::warning(this, windowTitle(),
                                 QString("The readme could not be saved to \"%1\".").arg(file));
    });
    auto* readmeColumn = new QVBoxLayout(readmeGroup);
    readmeColumn->addWidget(ReadmeMemo, 1);
    auto* readmeButtons = new QHBoxLayout;
    readmeButtons->addStretch(1);
    readmeButtons->addWidget(loadReadme);
    readmeButtons->addWidget(saveReadme);
    readmeColumn->addLayout(readmeButtons);
    (new QVBoxLayout(readme))->addWidget(readmeGroup);
    BuildPages->addTab(readme, "Readme Text");

    // Installation Options.
    auto* install = new QWidget(BuildPages);
    install->setObjectName("ProTab");
    IconImage = new QLabel(install);
    IconImage->setObjectName("IconImage");
    IconImage->setFixedSize(36, 36);
    IconImage->setAlignment(Qt::AlignCenter);
    IconImage->setFrameShape(QFrame::StyledPanel);
    auto* chooseIcon = new QPushButton("Select Screensaver Icon...", install);
    chooseIcon->setObjectName("FlatButton27");
    ResetIconButton = new QPushButton("Reset", install);
    ResetIconButton->setObjectName("ResetIconButton");
    connect(chooseIcon, &QPushButton::clicked, this, [this] {
        const QString file =
            QFileDialog::getOpenFileName(this, QString(), QString(), "Icons (*.ico)");
        if (!file.isEmpty()) setIcon(file);
    });
    connect(ResetIconButton, &QPushButton::clicked, this, [this] { setIcon(QString()); });
    // Compared, so choosing or resetting the icon counts in changed.
    bindings_.custom([this] { setIcon(QString::fromStdString(settings_.IconFile)); },
                     [this] { settings_.IconFile = iconPath_.toStdString(); },
                     [this] { return iconPath_.toStdString() != settings_.IconFile; });
    using S = TSaverSetting;
    QGroupBox* options = checkGroup(
        "Installation",
        {{"NoPromptCheck", "Disable all setup prompts", &S::Build_DisableSetupPrompt},
         {"NoIconCheck", "Do not create desktop shortcut  icons", &S::Build_NotCreateIcons},
         {"NoSettingCheck", "Disable all user settings", &S::NoUserSetting},
         {"HideTextCheck", "Hide \"Orvane\" text in the about window", &S::HideOrvaneText},
         {"EncryptCheck", "Encrypt Image Files", &S::ImageEncrypt}},
        install);
    // The check box is created inside checkGroup and found again by its object name.
    HideTextCheck = options->findChild<QCheckBox*>("HideTextCheck");
    auto* distribution = new QPushButton("Distribution Options...", install);
    distribution->setObjectName("FlatButton33");
    QFont bold = distribution->font();
    bold.setBold(true);
    distribution->setFont(bold);
    connect(distribution, &QPushButton::clicked, this, [this] { emit distributionRequested(); });
    auto* iconRow = new QHBoxLayout;
    iconRow->addWidget(IconImage);
    iconRow->addWidget(chooseIcon);
    iconRow->addWidget(ResetIconButton);
    iconRow->addStretch(1);
    auto* installColumn = new QVBoxLayout(install);
    installColumn->addLayout(iconRow);
    installColumn->addWidget(options);
    installColumn->addWidget(distribution, 0, Qt::AlignLeft);
    installColumn->addStretch(1);
    BuildPages->addTab(install, "Installation Options");

    // Building Progress.
    auto* progress = new QWidget(BuildPages);
    progress->setObjectName("TabSheet8");
    auto* building = new QGroupBox("Building...", progress);
    StatusMemo = new QPlainTextEdit(building);
    StatusMemo->setObjectName("StatusMemo");
    StatusMemo->setReadOnly(true);
    StatusMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    (new QVBoxLayout(building))->addWidget(StatusMemo);
    (new QVBoxLayout(progress))->addWidget(building);
    BuildPages->addTab(progress, "Building Progress");

    // Every switch of build tab refreshes the back and next buttons.
    connect(BuildPages, &QTabWidget::currentChanged, this, [this] { UpdateBackNext(); });
    return tab;
}

// --- Dependencies and pickers ------------------------------------------------------------

// After the controls took the settings: what depends on them.
void TVexilConfigForm::showOptionDependencies() {
    // All three armed flags drop on each show, so a colour the user has not touched since then is
    // not collected.
    BackColorArmed = FlashColorArmed = TransparentColorArmed = false;
    showBackgroundColour(settings_.BackgroundColor);
    PositionCbChange();
    ShowCursorCheckClick();
    // A copy for ResolveItem; the label shows the file name only when the stored splash image
    // resolves, and otherwise keeps its current text.
    std::string splash = settings_.SplashImage;
    if (!splash.empty() && ResolveItem(splash, itemFolders()))
        splashLabel->setText(
            QString("<a href=\"#\">(Image: %1)</a>")
                .arg(QString::fromStdString(ItemFileName(splash)).toHtmlEscaped()));
    // One monitor: the boxes keep and store their values but cannot be changed.
    const bool oneMonitor = QGuiApplication::screens().size() == 1;
    for (QCheckBox* box : monitorChecks_) box->setEnabled(!oneMonitor);
}

void TVexilConfigForm::PositionCbChange() {
    PositionPanel->setEnabled(PositionCb->currentIndex() == kFixedPositionItem);
}

void TVexilConfigForm::ShowCursorCheckClick() {
    // Found by object name, so the exit page must already be built.
    const bool cursor = findChild<QCheckBox*>("ShowCursorCheck")->isChecked();
    const bool esc = findChild<QCheckBox*>("EscKeyCheck")->isChecked();
    // Mouse and keyboard exit triggers are disabled while the cursor is shown or only ESC exits;
    // their values are still stored.
    for (const char* name : {"MouseMoveCheck", "MousePressCheck", "KeyboardCheck"})
        findChild<QCheckBox*>(name)->setEnabled(!cursor && !esc);
}

void TVexilConfigForm::showBackgroundColour(uint32_t colorRef) {
    // A widget not yet created (null) is skipped; each one gets the given background with the
    // stored caption colour as text.
    for (QWidget* w : std::initializer_list<QWidget*>{FontLabel, Image1}) {
        if (!w) continue;
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, QColorOfRef(colorRef));
        palette.setColor(QPalette::WindowText, QColorOfRef(settings_.FontColor));
        w->setPalette(palette);
        w->setAutoFillBackground(true);
    }
}

void TVexilConfigForm::showCaptionFont() {
    QFont font(QString::fromStdString(settings_.FontName));
    // Stored sizes of 0 or below become 1 point.
    font.setPointSize(std::max(1, int(settings_.FontSize)));
    font.setBold(settings_.FontBold != 0);
    font.setItalic(settings_.FontItalic != 0);
    font.setUnderline(settings_.FontUnderline != 0);
    font.setStrikeOut(settings_.FontStrikeout != 0);
    // Kept beside the font because QFont carries no colour.
    captionColour_ = settings_.FontColor;
    setCaptionFont(font);
}

// The panel names the font rather than showing a sample of it: a caption font of 72 points
// would otherwise make the whole window grow past the screen.
void TVexilConfigForm::setCaptionFont(const QFont& font) {
    captionFont_ = font;
    // For example 'Sans, 12 pt, bold, italic'.
    QString text = QString("%1, %2 pt").arg(font.family()).arg(font.pointSize());
    const std::pair<bool, const char*> styles[] = {{font.bold(), "bold"},
                                                   {font.italic(), "italic"},
                                                   {font.underline(), "underline"},
                                                   {font.strikeOut(), "strikeout"}};
    for (const auto& [on, name] : styles)
        if (on) text += QString(", ") + name;
    FontLabel->setText(text);
    QPalette palette = FontLabel->palette();
    palette.setColor(QPalette::WindowText, QColorOfRef(captionColour_));
    FontLabel->setPalette(palette);
}

void TVexilConfigForm::collectCaptionFont() {
    const QFont& font = captionFont_;
    settings_.FontName = font.family().toStdString();
    settings_.FontSize = font.pointSize();
    settings_.FontColor = captionColour_;
    settings_.FontBold = font.bold();
    settings_.FontItalic = font.italic();
    settings_.FontUnderline = font.underline();
    settings_.FontStrikeout = font.strikeOut();
}

// The font dialog, then the colour of the caption.
void TVexilConfigForm::FontLabelClick() {
    bool ok = false;
    // Cancelling the font dialog drops both steps; cancelling only the colour dialog keeps the old
    // colour but takes the new font.
    const QFont font = QFontDialog::getFont(&ok, captionFont_, this, "Caption Font");
    if (!ok) return;
    const QColor colour =
        QColorDialog::getColor(QColorOfRef(captionColour_), this, "Caption Colour");
    if (colour.isValid()) captionColour_ = ColorRefOf(colour);
    setCaptionFont(font);
}

void TVexilConfigForm::splashLabelClick() {
    const QString file =
        QFileDialog::getOpenFileName(this, QString(), QString(), PictureFileFilter());
    if (file.isEmpty()) return;
    // Written straight to the settings, outside the binding table, so changed does not see it.
    settings_.SplashImage = file.toStdString();
    splashLabel->setText(QString("<a href=\"#\">(Image: %1)</a>").arg(file.toHtmlEscaped()));
}

// The backdrop picture as the saver's loaders read it (turned by its recorded
// orientation, transparency over the background colour), scaled into the preview.
QPixmap TVexilConfigForm::shownPicture(const QString& file) const {
    // The preview size is the label's contents, its 64 by 48 pixels less the frame.
    const QSize size = BackImage->contentsRect().size();
    // The transparency fill uses the stored background colour, not the colour box's current value.
    const QImage image = LoadFittedImage(file.toStdString(), size, settings_.BackgroundColor);
    if (image.isNull()) return {};
    return QPixmap::fromImage(image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TVexilConfigForm::setBackgroundPicture(const QString& file) {
    backImagePath_ = file;
    // An empty file clears the preview; any other path is kept even when the picture cannot be
    // read.
    BackImage->setPixmap(file.isEmpty() ? QPixmap() : shownPicture(file));
}

void TVexilConfigForm::setIcon(const QString& file) {
    // A missing or unreadable icon gives a null pixmap, which also clears the stored path, shows
    // the themed or standard fallback icon and hides Reset.
    const QPixmap icon = file.isEmpty() ? QPixmap() : pictureOf(file, QSize(32, 32));
    // A file that is not there is forgotten; the default icon shows instead.
    iconPath_ = icon.isNull() ? QString() : file;
    const QIcon builtIn = QIcon::fromTheme("preferences-desktop-screensaver",
                                           style()->standardIcon(QStyle::SP_DesktopIcon));
    IconImage->setPixmap(icon.isNull() ? IconPixmap(builtIn, 32) : icon);
    ResetIconButton->setVisible(!iconPath_.isEmpty());
}

}  // namespace vexil
