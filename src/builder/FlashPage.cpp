/*
 * Builds the Flash list page. Its two add buttons sit above Remove and Clear, with the move arrows
 * under them, and a link and a note go under the list. Added files or an added web address rerun
 * the inline preview. The link adds external files with their prefix, and that keeps the current
 * item.
 */
#include "builder/FlashPage.h"

#include "builder/Controls.h"

namespace vexil {

namespace {
constexpr const char* kFlashFilter = "Flash files (*.swf)|*.swf";
constexpr const char* kExternalFilter = "*.*|*.*";
}  // namespace

FlashPage::FlashPage(StartupGlobals& globals, QWidget* parent)
    : ListPage(ListKind::Flash, globals, "FlashTab", tr("Add Flash files here (*.swf):"), parent) {
    QPushButton* fromFiles = addButton("FlatButton12", tr("Add from Files"));
    QPushButton* fromUrl = addButton("FlatButton15", tr("Add from Web URL"));
    addRemoveAndClear();
    addMoveButtons();
    onClick(fromFiles, this, [this] {
        // The last picture folder is where the dialog starts, and addFiles updates it after each
        // pick.
        addFiles(chooseFiles(kFlashFilter, settings_.PicturePath));
        preview_->run();
    });
    onClick(fromUrl, this, [this] {
        // 15 is the shortest address askUrl accepts.
        addUrl(askUrl(tr("Input Web URL of Flash: "), 15));
        preview_->run();
    });

    auto* external = noteLink(tr("Add external text, script or resource files for flash"), this);
    connect(external, &QLabel::linkActivated, this, [this] {
        addFiles(chooseFiles(kExternalFilter, settings_.PicturePath), kExternalPrefix.data());
    });
    auto* note = new QLabel(
        tr("(Note: the external files must be in the same path as the  flash clips)"), this);
    note->setWordWrap(true);
    mainColumn()->addWidget(external);
    mainColumn()->addWidget(note);
    // Made last, so its Play/Stop button follows the move arrows in the icon row. The lambdas
    // above only read preview_ on a click, after construction.
    preview_ = new InlinePreview(this, "Flash", "FlatSpeedButton81", SaverKind::Flash);
}

}  // namespace vexil
