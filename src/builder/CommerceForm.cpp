/*
 * Builds the distribution-options dialog with its three tabs, and moves the banner, static-preview
 * and licence settings between the settings record and the controls. Each non-spontaneous show
 * runs FormShow, which fills the controls from globals_.settings and redraws both previews. The
 * check boxes and "Open..." buttons then redraw the previews as the user works, and Button1Click
 * writes the controls back and accepts. Stored picture paths are looked up in the installation and
 * program folders by resolvedPicture and decoded by LoadStretched, which refuses pictures that are
 * too large before decoding them. Every file dialog goes through choose, so an injected chooser
 * can stand in for all of them.
 */
#include "builder/CommerceForm.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStringDecoder>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/SaverSetting.h"
#include "app/Startup.h"
#include "builder/Controls.h"
#include "platform/AtomicFile.h"

namespace vexil {

namespace {

// This is only marked for translation; choose translates it with tr() in the TCommerceForm
// context.
constexpr const char* kTextFilter = QT_TRANSLATE_NOOP("vexil::TCommerceForm", "*.txt (*.txt)");
// Larger pictures are not decoded for a preview: far beyond any banner and cheap to refuse.
constexpr int64_t kMaxPreviewPixels = 4096 * 4096;
// Where the static picture sits on the drawn monitor, and the monitor's size.
constexpr QPoint kScreenAt{16, 14};
// kScreenAt plus kStaticSize must fit inside the bezel that monitorPicture draws: 14 + 112 + 14 +
// 6 = 146 pixels high, within the 182-pixel picture.
constexpr QSize kMonitorSize{184, 182};

// The named font where it is installed, else the system's sans font: left to itself,
// fontconfig stands in whatever it maps the family's generic name to, which on some
// desktops is a symbol font that draws the text as pictures.
QFont InstalledFontOrSans(const QString& family) {
    const QFont font(family);
    // QFontInfo reports the family actually matched; a different family means the requested one is
    // not installed and a substitute was chosen.
    if (QFontInfo(font).family().compare(family, Qt::CaseInsensitive) == 0) return font;
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
}

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

QLineEdit* lineEdit(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

QPushButton* button(const char* name, const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // With autoDefault off, focusing a button does not make it the default, so Enter keeps
    // triggering OK, the only default button.
    b->setAutoDefault(false);
    return b;
}

QLabel* label(const char* name, const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// A path field the user fills through its "Open..." button only.
QLineEdit* pathEdit(const char* name, QWidget* parent) {
    QLineEdit* edit = lineEdit(name, parent);
    edit->setReadOnly(true);
    return edit;
}

// A monitor drawn around the static picture: bezel, screen, neck and foot.
QPixmap monitorPicture() {
    QPixmap picture(kMonitorSize);
    // The transparent fill lets the page background show around the rounded bezel, the neck and
    // the foot.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The 0.5 offsets put the 1-pixel outlines on pixel centres for antialiasing; the height of 14
    // * 2 + 112 + 6 gives a bottom edge at 146.5.
    const QRectF bezel(0.5, 0.5, kMonitorSize.width() - 1, kScreenAt.y() * 2 + 112 + 6);
    QLinearGradient shade(bezel.topLeft(), bezel.bottomLeft());
    shade.setColorAt(0, QColor(0xe4, 0xe2, 0xdc));
    shade.setColorAt(1, QColor(0xc4, 0xc1, 0xb8));
    p.setPen(QColor(0x70, 0x70, 0x70));
    p.setBrush(shade);
    p.drawRoundedRect(bezel, 6, 6);
    p.setPen(QColor(0x50, 0x50, 0x50));
    p.setBrush(QColor(0x00, 0x60, 0x80));  // the screen, seen where no picture is shown
    // The screen is drawn 1.5 pixels outside the picture area on each side, so its outline frames
    // the DesktopImage label placed at kScreenAt with kStaticSize.
    p.drawRect(QRectF(QPointF(kScreenAt) - QPointF(1.5, 1.5),
                      QSizeF(TCommerceForm::kStaticSize) + QSizeF(2, 2)));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x40, 0xa0, 0x40));  // power light
    p.drawEllipse(QPointF(bezel.right() - 12, bezel.bottom() - 8), 2, 2);
    // The neck spans y 146.5 to 160.5; the foot starts there and is 182 - 146.5 - 15 = 20.5 high,
    // so it ends at 181, inside the picture.
    const qreal neckTop = bezel.bottom();
    const qreal middle = kMonitorSize.width() / 2.0;
    p.setPen(QColor(0x70, 0x70, 0x70));
    p.setBrush(QColor(0xb8, 0xb5, 0xac));
    p.drawRect(QRectF(middle - 14, neckTop, 28, 14));
    QPainterPath foot;
    foot.addRoundedRect(QRectF(middle - 48, neckTop + 14, 96, kMonitorSize.height() - neckTop - 15),
                        4, 4);
    p.drawPath(foot);
    return picture;
}

}  // namespace

TCommerceForm::TCommerceForm(StartupGlobals& globals, QWidget* parent)
    : QDialog(parent), globals_(globals) {
    setObjectName("CommerceForm");
    setWindowTitle(tr("Distribution Options"));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    // FormShow selects tab index 0, so this banner tab comes up first on every showing.
    PageControl1->addTab(createBannerPage(), tr("Link Internet Banner"));
    PageControl1->addTab(createStaticPage(), tr("Static Desktop Preview"));
    PageControl1->addTab(createLicensePage(), tr("User license agreement "));

    Button1 = button("Button1", tr("&OK"), this);
    Button1->setToolTip(tr("Save & Exit"));
    Button1->setDefault(true);
    Button2 = button("Button2", tr("&Cancel"), this);
    // OK goes through Button1Click, which copies the controls into the record before accepting;
    // Cancel only rejects and leaves the record untouched.
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);

    auto* column = new QVBoxLayout(this);
    column->addWidget(PageControl1, 1);
    column->addLayout(buttons);
}

QWidget* TCommerceForm::createBannerPage() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet1");

    // The banner as the installer shows it: a frame, the saver's title with its author and
    // web site under it at the right, and the picture under or over the texts.
    BannerArea = new QWidget(page);
    // The banner widgets are children of BannerArea at fixed geometries, so what shows depends on
    // their stacking order, which placeBannerPicture changes.
    BannerArea->setObjectName("BannerArea");
    BannerArea->setFixedSize(kBannerSize);
    Shape1 = new QFrame(BannerArea);
    Shape1->setObjectName("Shape1");
    Shape1->setGeometry(QRect(QPoint(0, 0), kBannerSize));
    Shape1->setStyleSheet("#Shape1 { border: 1px solid #408080; background: transparent; }");
    BannerImage = label("BannerImage", QString(), BannerArea);
    BannerImage->setGeometry(QRect(QPoint(0, 0), kBannerSize));
    // The picture stays hidden until showBannerPicture or FlatButton3Click has one to show.
    BannerImage->hide();
    title_label = label("title_label", QString(), BannerArea);
    QFont titleFont = InstalledFontOrSans("Comic Sans MS");
    titleFont.setPixelSize(16);
    title_label->setFont(titleFont);
    // The title, author (y 25..41) and web-site (y 41..57) lines sit 8 pixels in from each side of
    // the 468-pixel-wide banner.
    title_label->setGeometry(8, 3, kBannerSize.width() - 16, 24);
    AuthorLabel = label("AuthorLabel", QString(), BannerArea);
    AuthorLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AuthorLabel->setGeometry(8, 25, kBannerSize.width() - 16, 16);
    WebsiteLabel = label("WebsiteLabel", QString(), BannerArea);
    WebsiteLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    WebsiteLabel->setGeometry(8, 41, kBannerSize.width() - 16, 16);
    QFont underlined = WebsiteLabel->font();
    underlined.setUnderline(true);
    WebsiteLabel->setFont(underlined);
    WebsiteLabel->setCursor(Qt::PointingHandCursor);

    BannerImageCheck =
        checkBox("BannerImageCheck", tr("Use Banner Image (the image size must be 468x60):"), page);
    BannerImageEdit = pathEdit("BannerImageEdit", page);
    FlatButton3 = button("FlatButton3", tr("Open..."), page);
    HideTitleCheck =
        checkBox("HideTitleCheck", tr("Hide Screensaver Title text in the banner area"), page);
    BannerTipsEdit = lineEdit("BannerTipsEdit", page);
    BannerURLEdit = lineEdit("BannerURLEdit", page);
    // This is only a starting value; FormShow replaces it with the record's URL.
    BannerURLEdit->setText("http://");
    BannerURLEdit->setPlaceholderText("http://");
    // clicked, not toggled: only the user's own changes redraw the preview.
    connect(BannerImageCheck, &QCheckBox::clicked, this, [this] { BannerImageCheckClick(); });
    // Both boxes share one handler, because showBannerPicture reads both of them.
    connect(HideTitleCheck, &QCheckBox::clicked, this, [this] { BannerImageCheckClick(); });
    connect(FlatButton3, &QPushButton::clicked, this, [this] { FlatButton3Click(); });

    auto* grid = new QGridLayout(page);
    grid->setColumnStretch(1, 1);
    grid->addWidget(BannerArea, 0, 0, 1, 3, Qt::AlignHCenter);
    grid->setRowMinimumHeight(1, 8);
    grid->addWidget(BannerImageCheck, 2, 0, 1, 3);
    grid->addWidget(BannerImageEdit, 3, 0, 1, 2);
    grid->addWidget(FlatButton3, 3, 2);
    grid->addWidget(HideTitleCheck, 4, 0, 1, 3);
    grid->addWidget(label("Label1", tr("Tips Text of Banner: "), page), 5, 0);
    grid->addWidget(BannerTipsEdit, 5, 1, 1, 2);
    grid->addWidget(label("Label2", tr("Web Site Address of Banner:"), page), 6, 0);
    grid->addWidget(BannerURLEdit, 6, 1, 1, 2);
    grid->setRowStretch(7, 1);
    return page;
}

QWidget* TCommerceForm::createStaticPage() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet2");
    // Image1 shows the drawn monitor and is DesktopImage's parent, so DesktopImage's geometry at
    // kScreenAt lands on the drawn screen.
    Image1 = label("Image1", QString(), page);
    Image1->setPixmap(monitorPicture());
    Image1->setFixedSize(kMonitorSize);
    DesktopImage = label("DesktopImage", QString(), Image1);
    DesktopImage->setGeometry(QRect(kScreenAt, kStaticSize));
    DesktopImageCheck =
        checkBox("DesktopImageCheck", tr("Use Image (the image size must be 152x112):"), page);
    DesktopImageEdit = pathEdit("DesktopImageEdit", page);
    FlatButton2 = button("FlatButton2", tr("Open..."), page);
    connect(FlatButton2, &QPushButton::clicked, this, [this] { FlatButton2Click(); });

    auto* grid = new QGridLayout(page);
    grid->setColumnStretch(0, 1);
    grid->addWidget(Image1, 0, 0, 1, 2, Qt::AlignHCenter);
    grid->setRowMinimumHeight(1, 8);
    grid->addWidget(DesktopImageCheck, 2, 0, 1, 2);
    grid->addWidget(DesktopImageEdit, 3, 0);
    grid->addWidget(FlatButton2, 3, 1);
    grid->setRowStretch(4, 1);
    return page;
}

QWidget* TCommerceForm::createLicensePage() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet3");
    LicenseMemo = new QPlainTextEdit(page);
    LicenseMemo->setObjectName("LicenseMemo");
    // With no wrapping and both scroll bars always on, the licence lines show as they are in the
    // text.
    LicenseMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    LicenseMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    LicenseMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FlatButton27 = button("FlatButton27", tr("Load From File"), page);
    FlatButton1 = button("FlatButton1", tr("Save To File"), page);
    LicenseCheck =
        checkBox("LicenseCheck", tr("Display user license agreement in the installation"), page);
    connect(FlatButton27, &QPushButton::clicked, this, [this] { FlatButton27Click(); });
    connect(FlatButton1, &QPushButton::clicked, this, [this] { FlatButton1Click(); });

    auto* row = new QHBoxLayout;
    row->addWidget(FlatButton27);
    row->addWidget(FlatButton1);
    row->addSpacing(12);
    row->addWidget(LicenseCheck, 1);
    auto* column = new QVBoxLayout(page);
    column->addWidget(LicenseMemo, 1);
    column->addLayout(row);
    return page;
}

void TCommerceForm::showEvent(QShowEvent* event) {
    // Shows that come from the window system, such as restoring from minimised, skip the reload,
    // so unsaved edits survive. Only shows started by the program refill the controls and centre
    // the dialog on its screen's available area.
    if (!event->spontaneous()) {
        FormShow();
        if (QScreen* screen = this->screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QDialog::showEvent(event);
}

void TCommerceForm::FormShow() {
    const TSaverSetting& s = globals_.settings;
    PageControl1->setCurrentIndex(0);
    // The record holds the licence in its encoded form, which Button1Click writes with
    // EncodeLineBreaks; the editor gets the decoded lines.
    LicenseMemo->setPlainText(fromStd(DecodeLineBreaks(s.Build_LicenseText)));

    // A picture found elsewhere (moved into the sample folder) is shown at its place now;
    // the record keeps what it holds until OK, so Cancel leaves it untouched.
    const QString banner = resolvedPicture(s.Build_BannerImage);
    const QString still = resolvedPicture(s.Build_StaticImage);
    BannerImageCheck->setChecked(s.Build_UseBanner != 0);
    HideTitleCheck->setChecked(s.Build_HideTitle != 0);
    // When the stored path no longer resolves, the field keeps the stored text, so OK writes it
    // back unchanged.
    BannerImageEdit->setText(banner.isEmpty() ? fromStd(s.Build_BannerImage) : banner);
    BannerTipsEdit->setText(fromStd(s.Build_BannerTips));
    BannerURLEdit->setText(fromStd(s.Build_BannerURL));
    DesktopImageCheck->setChecked(s.Build_UseStaticPreview != 0);
    DesktopImageEdit->setText(still.isEmpty() ? fromStd(s.Build_StaticImage) : still);
    LicenseCheck->setChecked(s.Build_ShowInstallLicense != 0);

    // This must run after the banner check boxes and path field are filled, because
    // showBannerPicture reads them.
    showBannerPicture();
    // The dialog is reused: a picture from an earlier showing must not stay.
    DesktopImage->setPixmap(LoadStretched(still, kStaticSize));
    DesktopImage->setToolTip(still);
    // The labels are read from the parent window's edits on every showing, so they follow renames
    // made since the last one.
    showBannerLabels();
}

void TCommerceForm::BannerImageCheckClick() {
    showBannerPicture();
}

// The picture when it is used and found, under the texts or (title hidden) over them.
void TCommerceForm::showBannerPicture() {
    // The path is empty when the box is unchecked or the field's path names no file.
    const QString path = BannerImageCheck->isChecked()
                             ? resolvedPicture(BannerImageEdit->text().toStdString())
                             : QString();
    if (path.isEmpty()) {
        BannerImage->hide();
        BannerImage->clear();
        return;
    }
    // An unreadable picture leaves the area empty: the texts stay visible.
    BannerImage->setPixmap(LoadStretched(path, kBannerSize));
    // LoadStretched returns a null pixmap for a picture that cannot be read, and the label then
    // shows nothing.
    placeBannerPicture();
}

void TCommerceForm::placeBannerPicture() {
    // With the title hidden, the picture is raised over the labels. Otherwise each lower() sends a
    // widget to the bottom, so Shape1, lowered last, ends up beneath the picture and the labels
    // stay on top.
    if (HideTitleCheck->isChecked()) {
        BannerImage->raise();
    } else {
        BannerImage->lower();
        Shape1->lower();
    }
    // The tip is the tips field's text at this moment; later edits show only after the next
    // redraw.
    BannerImage->setToolTip(BannerTipsEdit->text());
    BannerImage->show();
}

void TCommerceForm::showBannerLabels() {
    struct Source {
        const char* edit;
        QLabel* label;
        const char* untitled;
    };
    // The placeholders are only marked for translation; tr(source.untitled) below translates them
    // when they are used.
    const Source sources[] = {{"NameEdit", title_label, QT_TR_NOOP("Screensaver Name: Untitled")},
                              {"AuthorEdit", AuthorLabel, QT_TR_NOOP("Author: Untitled")},
                              {"WebsiteEdit", WebsiteLabel, QT_TR_NOOP("Web Site: Untitled")}};
    // The edits are looked up by object name in the parent's top-level window. With no parent, or
    // no such edit, or an empty edit, the placeholder shows, e.g. "Author: Untitled".
    QWidget* window = parentWidget() ? parentWidget()->window() : nullptr;
    for (const Source& source : sources) {
        auto* edit = window ? window->findChild<QLineEdit*>(source.edit) : nullptr;
        const QString text = edit ? edit->text() : QString();
        source.label->setText(text.isEmpty() ? tr(source.untitled) : text);
    }
}

void TCommerceForm::FlatButton3Click() {
    const QString path = choose(FileAsk::Picture);
    if (path.isEmpty()) return;
    // The picture is decoded before anything changes, so a file that is not a picture leaves the
    // check box, the path and the preview as they were.
    const QPixmap picture = LoadStretched(path, kBannerSize);
    if (picture.isNull()) {
        warn(tr("%1 is not a picture that can be shown.").arg(path));
        return;
    }
    // setChecked does not emit clicked, so the preview is placed directly below instead of through
    // BannerImageCheckClick.
    BannerImageCheck->setChecked(true);
    BannerImageEdit->setText(path);
    BannerImage->setPixmap(picture);
    placeBannerPicture();
}

void TCommerceForm::FlatButton2Click() {
    const QString path = choose(FileAsk::Picture);
    if (path.isEmpty()) return;
    const QPixmap picture = LoadStretched(path, kStaticSize);
    if (picture.isNull()) {
        warn(tr("%1 is not a picture that can be shown.").arg(path));
        return;
    }
    // As with the banner, a bad file was refused above, so these four controls change together or
    // not at all.
    DesktopImage->setPixmap(picture);
    DesktopImage->setToolTip(path);
    DesktopImageCheck->setChecked(true);
    DesktopImageEdit->setText(path);
}

void TCommerceForm::FlatButton27Click() {
    const QString path = choose(FileAsk::OpenText);
    if (path.isEmpty()) return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        warn(tr("Cannot open file %1.").arg(path));
        return;
    }
    // Licence texts written on Windows are often in its Latin code page, not UTF-8.
    const QByteArray bytes = file.readAll();
    // A stateless decoder converts the whole buffer in one call and sets hasError on any invalid
    // sequence. Latin-1 turns every byte into a character, so the fallback cannot fail.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    LicenseMemo->setPlainText(utf8.hasError() ? QString::fromLatin1(bytes) : text);
}

void TCommerceForm::FlatButton1Click() {
    const QString chosen = choose(FileAsk::SaveText);
    if (chosen.isEmpty()) return;
    // The name gets ".txt" added when it lacks it, even after the save dialog's default suffix.
    const QString path = LicenseFileName(chosen);
    // When the write fails, the user is warned and the memo keeps its text.
    if (!WriteFileAtomically(path.toStdString(), LicenseMemo->toPlainText().toStdString()))
        warn(tr("Cannot create file %1.").arg(path));
}

QString TCommerceForm::LicenseFileName(const QString& chosen) {
    // The test looks for ".txt" anywhere, ignoring case: "licence" becomes "licence.txt", while
    // "notes.TXT.bak" is kept as it is.
    return chosen.contains(".txt", Qt::CaseInsensitive) ? chosen : chosen + ".txt";
}

void TCommerceForm::Button1Click() {
    TSaverSetting& s = globals_.settings;
    const std::string licence = LicenseMemo->toPlainText().toStdString();
    // The record keeps the encoded form, which FormShow decodes again.
    s.Build_LicenseText = EncodeLineBreaks(licence);
    // The whole text also lives in its file: the settings file drops long texts. A folder
    // that cannot be written is no reason to keep the dialog open.
    WriteFileAtomically(globals_.installFolder / "licensetext.txt", licence);
    // FormShow reads these flags back by comparing them with 0.
    s.Build_UseBanner = BannerImageCheck->isChecked();
    s.Build_HideTitle = HideTitleCheck->isChecked();
    // The field may hold the resolved location that FormShow put there, so OK stores that location
    // instead of the old stored path.
    s.Build_BannerImage = BannerImageEdit->text().toStdString();
    s.Build_BannerTips = BannerTipsEdit->text().toStdString();
    s.Build_BannerURL = BannerURLEdit->text().toStdString();
    s.Build_UseStaticPreview = DesktopImageCheck->isChecked();
    s.Build_StaticImage = DesktopImageEdit->text().toStdString();
    s.Build_ShowInstallLicense = LicenseCheck->isChecked();
    accept();
}

ItemFolders TCommerceForm::itemFolders() const {
    return {globals_.installFolder, globals_.programFolder};
}

QString TCommerceForm::resolvedPicture(const std::string& stored) const {
    std::string item = stored;
    // ResolveItem works on a copy, so the stored value is never changed; when it fails, the result
    // is empty.
    if (!ResolveItem(item, itemFolders())) return QString();
    // "(Resource) " and "(External) " items resolve with their prefix kept.
    for (std::string_view prefix : {kResourcePrefix, kExternalPrefix})
        StripPrefix(item, prefix, true);
    const QFileInfo info(fromStd(item));
    // isFile rejects directories and missing paths, so a non-empty result names an existing file.
    return info.isFile() ? info.filePath() : QString();
}

QPixmap TCommerceForm::LoadStretched(const QString& path, QSize size) {
    if (path.isEmpty()) return QPixmap();
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // Only the header is read here. When a format gives no size, the count is taken as the limit
    // itself, which passes the check below and allows the largest allocation.
    const QSize announced = reader.size();
    const int64_t pixels =
        announced.isValid() ? int64_t(announced.width()) * announced.height() : kMaxPreviewPixels;
    if (pixels > kMaxPreviewPixels) return QPixmap();
    // Qt's decoding limit is process-wide and the picture engine sets it to what each of its
    // reads needs; this read sets it to what it needs itself (at most eight bytes a pixel).
    QImageReader::setAllocationLimit(int((pixels * 8 + (1 << 20) - 1) >> 20));
    QImage image;
    if (!reader.read(&image) || image.isNull()) return QPixmap();
    // IgnoreAspectRatio stretches to exactly `size`: a 936x120 picture halves cleanly, while a
    // 100x100 one is distorted to 468x60.
    return QPixmap::fromImage(image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QString TCommerceForm::choose(FileAsk ask) {
    // An injected chooser answers every kind of request, and no dialog opens.
    if (chooser_) return chooser_(ask);
    switch (ask) {
        case FileAsk::Picture:
            return QFileDialog::getOpenFileName(this, QString(), QString(), PictureFileFilter());
        case FileAsk::OpenText:
            return QFileDialog::getOpenFileName(this, QString(), QString(), tr(kTextFilter));
        case FileAsk::SaveText: {
            // No name proposed; the dialog asks before it replaces a file.
            QFileDialog dialog(this, QString(), QString(), tr(kTextFilter));
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            // The default suffix is added only when the typed name has no suffix of its own.
            dialog.setDefaultSuffix("txt");
            return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                       ? dialog.selectedFiles().first()
                       : QString();
        }
    }
    // This is reached only for a value outside the three enumerators.
    return QString();
}

void TCommerceForm::warn(const QString& text) {
    QMessageBox::warning(this, windowTitle(), text);
}

}  // namespace vexil
