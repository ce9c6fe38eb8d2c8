/*
 * Holds the builder's build page: four tabs for saver information, the readme text, installation
 * options and build progress, tied to the shared settings record through bindings. The window
 * drives it through showFirst, next, showSettings, collectSettings and changed; next steps through
 * the tabs and, from the installation tab on, emits buildRequested. Once the window has prepared a
 * BuildResult, runCompiler keeps it and starts a CompilerRun whose queued messages fill the
 * progress tab. On the final message the page offers a test of the setup program or a retry, and
 * it removes the work files only when no retry follows.
 */
#include "builder/BuildPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "builder/BuildProgressText.h"
#include "builder/BuildWorkFiles.h"
#include "builder/CompilerRun.h"
#include "builder/Controls.h"
#include "platform/AtomicFile.h"

namespace vexil {

namespace {

constexpr size_t kReadmeLimit = 1999;

// An icon scaled into `size`, or nothing when it cannot be read.
QPixmap pictureOf(const QString& file, QSize size) {
    // An unreadable or unsupported file yields a null image, and the caller then receives a null
    // pixmap.
    QImageReader reader(file);
    const QImage image = reader.read();
    if (image.isNull()) return {};
    return QPixmap::fromImage(image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

BuildPage::BuildPage(StartupGlobals& globals, QWidget* parent)
    : QWidget(parent), globals_(globals), settings_(globals.settings), bindings_(globals.settings) {
    setObjectName("BuildTab");
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("BuildPages");
    tabs_->setUsesScrollButtons(false);  // every tab shown whole: the window widens
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(tabs_);
    tabs_->addTab(createInformationTab(), tr("Saver Information"));
    tabs_->addTab(createReadmeTab(), tr("Readme Text"));
    tabs_->addTab(createInstallationTab(), tr("Installation Options"));
    tabs_->addTab(createProgressTab(), tr("Building Progress"));
    // Relays every tab switch, so the window can update its buttons, which depend on the current
    // tab through next() and backShown().
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { emit tabChanged(); });
}

BuildPage::~BuildPage() {
    // Qt override cursors stack, so the one set for a running build is undone here if no compiler
    // message has arrived yet.
    if (buildCursorShown_) QApplication::restoreOverrideCursor();  // a build still running
}

void BuildPage::showSettings() {
    bindings_.show();
}

void BuildPage::collectSettings() {
    // Collects the bound controls before the readme, so the readme's own record field is set last,
    // straight from the text box.
    bindings_.collect();
    saveReadme();
}

bool BuildPage::changed() const {
    return bindings_.changed();
}

bool BuildPage::next() {
    // On the installation tab or any later tab, Next requests the build; on earlier tabs it moves
    // one tab forward. It always reports success.
    if (tabs_->currentIndex() >= InstallationTab)
        emit buildRequested();
    else
        tabs_->setCurrentIndex(tabs_->currentIndex() + 1);
    return true;
}

bool BuildPage::backShown() const {
    // Back is shown only past the installation tab, that is, on the progress tab.
    return tabs_->currentIndex() > InstallationTab;
}

void BuildPage::showFirst() {
    tabs_->setCurrentIndex(InformationTab);
    // The check is shown only when the record's resell value is 0; it stays in the group otherwise
    // but is hidden.
    HideTextCheck->setVisible(settings_.resell == 0);
    loadReadme();
}

void BuildPage::loadReadme() {
    // Text saved in the record wins. The file in the install folder is read only when the record
    // holds no readme, and a file that cannot be opened leaves the text box as it was.
    if (!settings_.Build_ReadmeText.empty()) {
        ReadmeMemo->setPlainText(
            QString::fromStdString(DecodeLineBreaks(settings_.Build_ReadmeText)));
    } else {
        QFile file(QString::fromStdString((globals_.installFolder / "readmetext.txt").string()));
        if (file.open(QIODevice::ReadOnly))
            ReadmeMemo->setPlainText(QString::fromUtf8(file.readAll()));
    }
}

// The readme goes into the record before it is saved, so the file holds what the user
// typed.
void BuildPage::saveReadme() {
    const QString readme = ReadmeMemo->toPlainText();
    WriteFileAtomically(globals_.installFolder / "readmetext.txt", readme.toStdString());
    // A readme longer than kReadmeLimit UTF-16 units is stored as empty, so a later load falls
    // back to the file written just above. For example, 2000 units give an empty field, while 1999
    // units are stored with their line breaks encoded.
    settings_.Build_ReadmeText = size_t(readme.size()) > kReadmeLimit
                                     ? std::string()
                                     : EncodeLineBreaks(readme.toStdString());
}

// --- Tabs --------------------------------------------------------------------------------

QWidget* BuildPage::createInformationTab() {
    auto* info = new QWidget(tabs_);
    info->setObjectName("TabSheet5");
    auto* nameGroup = new QGroupBox(tr("Screensaver Name (Optional)"), info);
    auto* nameEdit = new QLineEdit(nameGroup);
    nameEdit->setObjectName("NameEdit");
    auto* authorGroup = new QGroupBox(tr("Author Information (Optional)"), info);
    auto* authorEdit = new QLineEdit(authorGroup);
    authorEdit->setObjectName("AuthorEdit");
    auto* emailEdit = new QLineEdit(authorGroup);
    emailEdit->setObjectName("EmailEdit");
    auto* websiteEdit = new QLineEdit("http://", authorGroup);
    websiteEdit->setObjectName("WebsiteEdit");
    // One label column for both groups, so the edits line up.
    auto* nameForm = new QGridLayout(nameGroup);
    auto* authorForm = new QGridLayout(authorGroup);
    // The width is measured from the untranslated "Website:" plus 8 pixels, and both grids use it
    // for their caption column.
    const int labelWidth = fontMetrics().horizontalAdvance("Website:") + 8;
    const auto row = [labelWidth](QGridLayout* grid, int r, const QString& label, QWidget* edit) {
        auto* caption = new QLabel(label);
        caption->setMinimumWidth(labelWidth);
        grid->addWidget(caption, r, 0);
        grid->addWidget(edit, r, 1);
    };
    row(nameForm, 0, tr("Name:"), nameEdit);
    row(authorForm, 0, tr("Author:"), authorEdit);
    row(authorForm, 1, tr("Email:"), emailEdit);
    row(authorForm, 2, tr("Website:"), websiteEdit);
    // Each binding links an edit to one record field, so show() fills it, collect() stores it and
    // changed() compares it.
    bindings_.text(nameEdit, &TSaverSetting::BuildName);
    bindings_.text(authorEdit, &TSaverSetting::BuildAuthor);
    bindings_.text(websiteEdit, &TSaverSetting::BuildWebsite);
    bindings_.text(emailEdit, &TSaverSetting::BuildEmail);
    // Enter in any of them starts the build.
    for (QLineEdit* edit : {nameEdit, authorEdit, websiteEdit, emailEdit})
        connect(edit, &QLineEdit::returnPressed, this, [this] { emit buildRequested(); });
    auto* hint = new QLabel(
        tr("(Hint: click \"Build\" button to create and save your screensaver installation, or "
           "click \"Readme Text\" to add a description about your screensaver.)"),
        info);
    hint->setWordWrap(true);
    hint->setEnabled(false);
    auto* infoColumn = new QVBoxLayout(info);
    infoColumn->addWidget(nameGroup);
    infoColumn->addWidget(authorGroup);
    infoColumn->addWidget(hint);
    infoColumn->addStretch(1);
    return info;
}

QWidget* BuildPage::createReadmeTab() {
    auto* readme = new QWidget(tabs_);
    readme->setObjectName("TabSheet7");
    auto* readmeGroup = new QGroupBox(tr("Readme Text (Optional)"), readme);
    ReadmeMemo = new QPlainTextEdit(readmeGroup);
    ReadmeMemo->setObjectName("ReadmeMemo");
    ReadmeMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* loadReadme = new QPushButton(tr("Load From File"), readmeGroup);
    loadReadme->setObjectName("Button6");
    auto* saveReadme = new QPushButton(tr("Save To File"), readmeGroup);
    saveReadme->setObjectName("Button1");
    connect(loadReadme, &QPushButton::clicked, this, [this] {
        const QString file =
            QFileDialog::getOpenFileName(window(), QString(), QString(), tr("Text (*.txt)"));
        if (file.isEmpty()) return;
        // A file that cannot be read leaves the text box unchanged, and no message is shown.
        if (const auto text = ReadWholeFile(file.toStdString()))
            ReadmeMemo->setPlainText(QString::fromStdString(*text));
    });
    connect(saveReadme, &QPushButton::clicked, this, [this] {
        QString file = QFileDialog::getSaveFileName(window(), tr("Save Readme Text"), QString(),
                                                    tr("Text (*.txt)"));
        if (file.isEmpty()) return;
        // The test looks for ".txt" anywhere in the name, ignoring case: "notes" becomes
        // "notes.txt", while "Notes.TXT" stays as it is.
        if (!file.contains(".txt", Qt::CaseInsensitive)) file += ".txt";
        if (!WriteFileAtomically(file.toStdString(), ReadmeMemo->toPlainText().toStdString()))
            QMessageBox::warning(window(), window()->windowTitle(),
                                 tr("The readme could not be saved to \"%1\".").arg(file));
    });
    auto* readmeColumn = new QVBoxLayout(readmeGroup);
    readmeColumn->addWidget(ReadmeMemo, 1);
    auto* readmeButtons = new QHBoxLayout;
    readmeButtons->addStretch(1);
    readmeButtons->addWidget(loadReadme);
    readmeButtons->addWidget(saveReadme);
    readmeColumn->addLayout(readmeButtons);
    (new QVBoxLayout(readme))->addWidget(readmeGroup);
    return readme;
}

QWidget* BuildPage::createInstallationTab() {
    auto* install = new QWidget(tabs_);
    install->setObjectName("ProTab");
    IconImage = new QLabel(install);
    IconImage->setObjectName("IconImage");
    IconImage->setFixedSize(36, 36);
    IconImage->setAlignment(Qt::AlignCenter);
    IconImage->setFrameShape(QFrame::StyledPanel);
    auto* chooseIcon = new QPushButton(tr("Select Screensaver Icon..."), install);
    chooseIcon->setObjectName("FlatButton27");
    ResetIconButton = new QPushButton(tr("Reset"), install);
    ResetIconButton->setObjectName("ResetIconButton");
    connect(chooseIcon, &QPushButton::clicked, this, [this] {
        const QString file =
            QFileDialog::getOpenFileName(window(), QString(), QString(), tr("Icons (*.ico)"));
        if (!file.isEmpty()) setIcon(file);
    });
    connect(ResetIconButton, &QPushButton::clicked, this, [this] { setIcon(QString()); });
    // The three lambdas show the record's icon, store the chosen path back into the record and
    // report a difference between them. This makes the icon take part in show, collect and changed
    // like the bound controls.
    bindings_.custom([this] { setIcon(QString::fromStdString(settings_.IconFile)); },
                     [this] { settings_.IconFile = iconPath_.toStdString(); },
                     [this] { return iconPath_.toStdString() != settings_.IconFile; });
    QGroupBox* options = createInstallationGroup(install);
    auto* distribution = new QPushButton(tr("Distribution Options..."), install);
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
    return install;
}

QGroupBox* BuildPage::createInstallationGroup(QWidget* tab) {
    using S = TSaverSetting;
    QGroupBox* options = CheckGroup(
        bindings_, tr("Installation"),
        {{"NoPromptCheck", tr("Disable all setup prompts"), &S::Build_DisableSetupPrompt},
         {"NoIconCheck", tr("Do not create desktop shortcut  icons"), &S::Build_NotCreateIcons},
         {"NoSettingCheck", tr("Disable all user settings"), &S::NoUserSetting},
         {"HideTextCheck", tr("Hide \"Orvane\" text in the about window"), &S::HideOrvaneText},
         {"EncryptCheck", tr("Encrypt Image Files"), &S::ImageEncrypt}},
        tab);
    // Found again by the object name given above, because showFirst needs the check box to show or
    // hide it.
    HideTextCheck = options->findChild<QCheckBox*>("HideTextCheck");
    return options;
}

QWidget* BuildPage::createProgressTab() {
    auto* progress = new QWidget(tabs_);
    progress->setObjectName("TabSheet8");
    auto* building = new QGroupBox(tr("Building..."), progress);
    StatusMemo = new QPlainTextEdit(building);
    StatusMemo->setObjectName("StatusMemo");
    StatusMemo->setReadOnly(true);
    StatusMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    (new QVBoxLayout(building))->addWidget(StatusMemo);
    (new QVBoxLayout(progress))->addWidget(building);
    return progress;
}

void BuildPage::setIcon(const QString& file) {
    // An empty name or an unreadable file gives a null pixmap, which clears the path, draws the
    // built-in icon and hides Reset. A readable file is kept and shown at 32 by 32 within the 36
    // by 36 frame.
    const QPixmap icon = file.isEmpty() ? QPixmap() : pictureOf(file, QSize(32, 32));
    // A file that is not there is forgotten; the default icon shows instead.
    iconPath_ = icon.isNull() ? QString() : file;
    const QIcon builtIn = QIcon::fromTheme("preferences-desktop-screensaver",
                                           style()->standardIcon(QStyle::SP_DesktopIcon));
    IconImage->setPixmap(icon.isNull() ? IconPixmap(builtIn, 32) : icon);
    ResetIconButton->setVisible(!iconPath_.isEmpty());
}

// --- The compiler run --------------------------------------------------------------------

void BuildPage::runCompiler(BuildResult build) {
    // The result is kept in the page, because a retry after a failure starts the compiler again
    // from the same script and files.
    build_ = std::move(build);
    RunCompiler();
}

void BuildPage::RunCompiler() {
    emit runningChanged(true);
    // The flag ensures at most one override cursor is pushed, even when a retry starts a new run
    // before the cursor was restored.
    if (!buildCursorShown_) QApplication::setOverrideCursor(Qt::WaitCursor);
    buildCursorShown_ = true;
    StatusMemo->clear();
    // Items the build left out are listed first, above the compiler's progress lines.
    for (const std::string& item : build_.leftOut)
        StatusMemo->appendPlainText(TranslatedLeftOutLine(item));
    tabs_->setCurrentIndex(ProgressTab);
    // Paints the progress tab at once, before the compiler is started below.
    window()->repaint();

    std::error_code ec;
    // Removes any earlier setup file, so the test offered after success starts the file this run
    // wrote.
    std::filesystem::remove(build_.names.outputFile, ec);
    // Retires any earlier run before the new one is created, so only the current run's pointer is
    // held.
    endCompilerRun();
    compilerRun_ = new CompilerRun(this);
    // Queued: each message is handled from the event loop, never inside the run's reading.
    connect(compilerRun_, &CompilerRun::message, this, &BuildPage::compilerMessage,
            Qt::QueuedConnection);
    // The compiler program is expected in the same work folder as the script.
    const std::filesystem::path workFolder = build_.scriptFile.parent_path();
    compilerRun_->start(workFolder / "vexilbuild", build_.scriptFile, build_.bundleFolder);
}

void BuildPage::endCompilerRun() {
    if (compilerRun_) compilerRun_->retire();
    compilerRun_ = nullptr;
}

void BuildPage::compilerMessage(quint32 kind, const QString& text) {
    // The first message of any kind ends the wait cursor, which then signals that the compiler has
    // started talking rather than that it has finished.
    if (buildCursorShown_) QApplication::restoreOverrideCursor();
    buildCursorShown_ = false;
    // Progress lines that ShownProgressLine rejects are dropped; the others are translated and
    // appended, and the run continues.
    if (kind == kCompilerProgress) {
        if (const auto line = ShownProgressLine(text.toStdString()))
            StatusMemo->appendPlainText(TranslatedProgressLine(*line));
        return;
    }
    // Every kind other than progress is final: the run is retired before any dialog opens.
    endCompilerRun();
    // The compiler's reason, under the progress lines it belongs to.
    if (kind != kCompilerSucceeded && !text.isEmpty()) StatusMemo->appendPlainText(text);
    QWidget* shown = window();
    if (kind == kCompilerSucceeded) {
        if (QMessageBox::question(
                shown, shown->windowTitle(),
                tr("Build Successful, Would you like to test the installation now?"),
                QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
            QProcess::startDetached(QString::fromStdString(build_.names.outputFile.string()), {});
    } else if (QMessageBox::question(shown, shown->windowTitle(),
                                     tr("Build Failed, Please try it again."),
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
        // Retry restarts with the same build result and returns early, so the work files are kept
        // and runningChanged(false) is not emitted yet.
        RunCompiler();
        return;
    }
    // Reached after a success or a declined retry; the work files go, and the window learns that
    // the build has ended.
    RemoveBuildWorkFiles(build_);
    emit runningChanged(false);
}

}  // namespace vexil
