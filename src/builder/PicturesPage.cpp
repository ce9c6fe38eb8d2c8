/*
 * Builds the image list page: buttons to add files and folders and to reorder, a thumbnail stacked
 * over a host for a small running show, and a count label. Choosing an item or editing the list
 * refreshes the count and redraws the thumbnail, stopping any running show first. The preview
 * button only emits showRequested; the window answers by collecting the settings and calling
 * runShow, which switches the stack to the show's host. Dropped files and clicks on the thumbnail
 * go through helper objects set up in the constructor.
 */
#include "builder/PicturesPage.h"

#include <QFileDialog>
#include <QMouseEvent>
#include <QStackedWidget>

#include "builder/Controls.h"
#include "builder/drop/QRNOLEDrop.h"
#include "builder/lists/MediaFormats.h"
#include "platform/Shell.h"
#include "saver/driver/qt/VexilscreenShow.h"
#include "transition/qt/QtPictureSupport.h"

namespace vexil {

namespace {

constexpr const char* kFolderTitle =
    QT_TRANSLATE_NOOP("vexil::ListPage", "Select a folder that includes image files:");

// Opens the thumbnail's picture on a click.
class ClickFilter : public QObject {
  public:
    ClickFilter(QObject* parent, std::function<void()> onClick)
        : QObject(parent), onClick_(std::move(onClick)) {}
    // Reacts only to a left-button release, and returns false so the label still gets the event as
    // usual.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            onClick_();
        return false;
    }

  private:
    std::function<void()> onClick_;
};

}  // namespace

PicturesPage::PicturesPage(StartupGlobals& globals, QWidget* parent)
    : ListPage(ListKind::Pictures, globals, "ImageTab",
               tr("Add images here (%1), Up to 1000:").arg(kPictureFormatNames), parent) {
    QPushButton* addFilesB = addButton("FlatButton1", tr("Add Files"));
    QPushButton* addFolderB = addButton("FlatButton26", tr("Add Folder"));
    addRemoveAndClear();
    addMoveButtons();
    QToolButton* preview = addIconButton("FlatSpeedButton4", "media-playback-start",
                                         QStyle::SP_MediaPlay, tr("Preview"));
    // The page does not start the show itself: whoever listens to showRequested collects the
    // settings first and then calls runShow.
    onClick(preview, this, [this] { emit showRequested(); });
    onClick(addFilesB, this, [this] {
        addFiles(chooseFiles(PictureFileFilter().toUtf8().constData(), settings_.PicturePath));
    });
    onClick(addFolderB, this, [this] {
        addFolder(QFileDialog::getExistingDirectory(window(), ListPage::tr(kFolderTitle)));
    });
    createThumbnail();
    // Every change of the current item redraws the thumbnail.
    connect(this, &ListPage::currentChanged, this, [this] { ImageListClick(); });

    InstallQtPictureLoader();
    // Files dropped onto the list box go through dropFiles like any other addition.
    QRNOLEDrop1 = new TQRNOLEDrop(this);
    QRNOLEDrop1->setTargetControl(listBox());
    connect(QRNOLEDrop1, &TQRNOLEDrop::OnDropFiles, this,
            [this](const QStringList& files) { dropFiles(files); });
}

PicturesPage::~PicturesPage() = default;

// The thumbnail and, in its place, the small show of the page's preview.
void PicturesPage::createThumbnail() {
    // The stack holds the thumbnail label first and the show's host second; only one is visible at
    // a time, both at the fixed 120 by 90 size.
    fsPanel = new QStackedWidget(this);
    fsPanel->setObjectName("fsPanel");
    fsPanel->setFixedSize(120, 90);
    Image1 = new QLabel(fsPanel);
    Image1->setObjectName("Image1");
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setFrameShape(QFrame::StyledPanel);
    Image1->setCursor(Qt::PointingHandCursor);
    // The filter is parented to the label, so it lives exactly as long as the label; a click with
    // no current item does nothing.
    Image1->installEventFilter(new ClickFilter(Image1, [this] {
        if (list().hasCurrent()) ShellOpen(list().items[list().current].text);
    }));
    pictureShowHost_ = new QWidget(fsPanel);
    fsPanel->addWidget(Image1);
    fsPanel->addWidget(pictureShowHost_);
    sideColumn()->addWidget(fsPanel, 0, Qt::AlignHCenter);
    CountLabel = new QLabel(this);
    CountLabel->setObjectName("CountLabel");
    sideColumn()->addWidget(CountLabel);
}

void PicturesPage::showSettings() {
    ListPage::showSettings();
    listEdited();
}

void PicturesPage::listEdited() {
    refreshPictureCount();
    ImageListClick();
}

QWidget* PicturesPage::thumbnail() const {
    return Image1;
}

// The current picture, fitted into the thumbnail on the saver's background colour.
void PicturesPage::ImageListClick() {
    // A running show is stopped and the stack flipped back, so choosing an item always returns to
    // the still thumbnail.
    if (PicturePreview) PicturePreview->Stop();
    fsPanel->setCurrentWidget(Image1);
    Image1->clear();
    if (!list().hasCurrent()) return;
    std::string item = list().items[list().current].text;
    // Items that cannot be resolved against the install and program folders leave the thumbnail
    // empty.
    if (!ResolveItem(item, itemFolders())) return;
    const QImage image =
        LoadFittedImage(item, Image1->contentsRect().size(), settings_.BackgroundColor);
    if (!image.isNull()) Image1->setPixmap(QPixmap::fromImage(image));
}

void PicturesPage::runShow() {
    // A show made earlier is reused: it applies the settings just collected and runs again. Only
    // the first call creates it, in the host widget, in preview mode with effect 1 fixed.
    if (PicturePreview) {
        PicturePreview->driver().ApplySettings();
        PicturePreview->Execute();
    } else {
        PicturePreview = std::make_unique<VexilscreenShow>(
            pictureShowHost_, ShowEnvironmentFrom(globals_),
            ShowFlags{.PreviewMode = true, .DemoMode = false, .FixedEffect = 1});
    }
    fsPanel->setCurrentWidget(pictureShowHost_);
}

void PicturesPage::refreshPictureCount() {
    CountLabel->setText(tr("Images Count: %1").arg(list().items.size()));
}

QString PicturesPage::countText() const {
    return CountLabel->text();
}

}  // namespace vexil
