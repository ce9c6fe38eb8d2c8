/*
 * Builds the web saver's list page. It has buttons that add page files, typed addresses, a
 * favourites folder and resource files, and each kind of entry is tagged with its own prefix
 * constant. A Preview button and a double click on the list both open the current entry in the
 * desktop's browser.
 */
#include "builder/WebPage.h"

#include <QFileDialog>

#include "builder/Controls.h"
#include "platform/Folders.h"
#include "platform/Shell.h"

namespace vexil {

namespace {
constexpr const char* kWebFilter =
    "Web Pages (*.html;*.htm;*.mht;*.asp)|*.html;*.htm;*.mht;*.asp|All Files (*.*)|*.*";
constexpr const char* kResourceFilter = "Resource files for web pages(*.*)|*.*";
// Marked for the "vexil::ListPage" context and translated below through ListPage::tr, so the
// lookup uses the same context.
constexpr const char* kFolderTitle =
    QT_TRANSLATE_NOOP("vexil::ListPage", "Select a folder that includes image files:");
}  // namespace

WebPage::WebPage(StartupGlobals& globals, QWidget* parent)
    : ListPage(ListKind::Web, globals, "WebTab",
               tr("Add web pages here (*.html, *.htm; *.mht; *.txt; http://*; or other documents "
                  "that the built-in web browser shows)"),
               parent) {
    QPushButton* files = addButton("FlatButton21", tr("Add Files"));
    QPushButton* url = addButton("FlatButton23", tr("Add URL"));
    QPushButton* favorites = addButton("FlatButton28", tr("Add Favorites Folder"));
    addRemoveAndClear();
    QPushButton* preview = addButton("FlatButton25", tr("Preview"));
    addMoveButtons();
    onClick(files, this, [this] {
        addFiles(chooseFiles(kWebFilter, settings_.PicturePath), kFilePrefix.data());
    });
    onClick(url, this,
            [this] { addUrl(askUrl(tr("Input Web Page URL, or Local File as URL: "), 4)); });
    onClick(favorites, this, [this] {
        // Returns an empty string when the dialog is cancelled.
        const QString folder = QFileDialog::getExistingDirectory(
            window(), ListPage::tr(kFolderTitle),
            QString::fromStdString(Folders::favorites().string()));
        addFolder(folder, kFavoritesPrefix.data());
    });
    onClick(preview, this, [this] { WebListDblClick(); });
    // Shares one handler with the Preview button.
    connect(listBox(), &QListWidget::itemDoubleClicked, this, [this] { WebListDblClick(); });
    addResourceNote();
}

// Pages that use more files than they carry: the note and the link that adds them.
void WebPage::addResourceNote() {
    auto* resources = noteLink(tr("Click to add resources for web pages"), this);
    resources->setObjectName("Panel14");
    connect(resources, &QLabel::linkActivated, this, [this] {
        addFiles(chooseFiles(kResourceFilter, settings_.PicturePath), kResourcePrefix.data());
    });
    auto* memo = new QLabel(
        tr("Pages saved as web archives (.mht) carry their pictures into the saver. Applets, "
           "music and other files a page uses must be in the page's own folder; add them with "
           "the link below."),
        this);
    memo->setObjectName("Memo1");
    memo->setWordWrap(true);
    // Disabled so the note shows greyed out and takes no input.
    memo->setEnabled(false);
    // The memo is added before the link, so the link sits below the text that points to it.
    mainColumn()->addWidget(memo);
    mainColumn()->addWidget(resources);
}

void WebPage::WebListDblClick() {
    // Does nothing when no item is current. WebPreviewAddress turns the stored entry text into the
    // address handed to the shell.
    if (list().hasCurrent()) ShellOpen(WebPreviewAddress(list().items[list().current].text));
}

}  // namespace vexil
