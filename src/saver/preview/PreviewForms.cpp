/*
 * Builds the two preview windows. showPreview shows the form as a plain window, or embeds it in
 * the parent window from the command line and quits when that window cannot be found. It then
 * calls the virtual FormShow. TPreviewForm creates its image show there once, in preview mode.
 * TOtherPreviewForm overrides FormShow to do nothing and instead shows a label with the saver's
 * name and a clickable attribution line.
 */
#include "saver/preview/PreviewForms.h"

#include <QLabel>
#include <QMouseEvent>

#include "platform/Shell.h"
#include "saver/driver/qt/VexilscreenShow.h"
#include "saverwindow/qt/ForeignWindow.h"
#include "saverwindow/qt/WindowLook.h"

namespace vexil {

TPreviewForm::TPreviewForm(StartupGlobals& globals) : globals_(globals) {
    setObjectName("PreviewForm");
    resize(kDesignWidth, kDesignHeight);
    PaintSolid(this, 0);
}

TPreviewForm::~TPreviewForm() {
    // The show is stopped here, before the unique_ptr member destroys it.
    if (show_) show_->Stop();
}

void TPreviewForm::showPreview() {
    if (globals_.parentWindow == 0) {
        show();
    } else if (!EmbedInForeignWindow(this, globals_.parentWindow)) {
        // The parent window is gone: EndForGoneHost posts a quit and FormShow is skipped, so no
        // content is created.
        EndForGoneHost();
        return;
    }
    FormShow();
}

void TPreviewForm::FormShow() {
    // Only the first call creates the show; later calls keep the existing one.
    if (!show_)
        show_ = std::make_unique<VexilscreenShow>(this, ShowEnvironmentFrom(globals_),
                                                  ShowFlags{.PreviewMode = true});
}

namespace {

// A label that reports clicks.
class ClickableLabel : public QLabel {
  public:
    using QLabel::QLabel;
    std::function<void()> onClick;

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Only a left-button release with a callback set counts as a click.
        if (event->button() == Qt::LeftButton && onClick) onClick();
    }
};

}  // namespace

TOtherPreviewForm::TOtherPreviewForm(StartupGlobals& globals) : TPreviewForm(globals) {
    setObjectName("OtherPreviewForm");
    Label1 = new QLabel(SaverName(globals), this);
    Label1->setGeometry(8, 12, 143, 79);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    font.setBold(true);
    Label1->setFont(font);
    Label1->setStyleSheet("color: white;");

    auto* link = new ClickableLabel(QString::fromStdString(globals.settings.title), this);
    link->move(36, 95);
    link->setCursor(Qt::PointingHandCursor);
    link->setStyleSheet("color: #D8D8D8;");  // 14211288 in the settings' colour form
    link->setToolTip(QString::fromStdString(globals.settings.homepage));
    link->onClick = [this] { Label2Click(); };
    link->adjustSize();
    // The attribution label is hidden rather than left uncreated, so Label2 always points at a
    // label.
    link->setVisible(ShowsAttribution(globals.settings));
    Label2 = link;
}

QString TOtherPreviewForm::SaverName(const StartupGlobals& globals) {
    return QString::fromStdString(SaverNameOf(globals.executablePath));
}

bool TOtherPreviewForm::ShowsAttribution(const TSaverSetting& settings) {
    return !settings.resell && !settings.HideOrvaneText;
}

// Opens the homepage named in the settings, the same address the link's tooltip shows.
void TOtherPreviewForm::Label2Click() {
    ShellOpen(globals_.settings.homepage);
}

}  // namespace vexil
