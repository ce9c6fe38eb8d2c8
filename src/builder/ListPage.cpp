/*
 * Keeps a CheckList and its list widget in step. showList rebuilds the widget under showing_, so
 * the widget's own signals do not write back, while the user's ticks and row changes update the
 * model and emit signals. Edits go through editList or addFiles: change the model, redraw, mark
 * the page changed, then call the listEdited hook. The list is loaded from the settings file and
 * collected into the settings record only when changed. The constructor and the add helpers build
 * the button column and the icon row.
 */
#include "builder/ListPage.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QInputDialog>
#include <QMessageBox>
#include <QStyle>

#include <filesystem>

#include "builder/Controls.h"
#include "builder/lists/MediaFormats.h"
#include "platform/Folders.h"
#include "platform/IniFile.h"

namespace vexil {

namespace {

namespace fs = std::filesystem;

// The names of the pages' file filters, translated when a dialog shows them.
[[maybe_unused]] constexpr const char* kFilterNames[] = {
    QT_TRANSLATE_NOOP("vexil::ListPage", "All Support Types"),
    QT_TRANSLATE_NOOP("vexil::ListPage", "Mp3 Files"),
    QT_TRANSLATE_NOOP("vexil::ListPage", "Wave Files"),
    QT_TRANSLATE_NOOP("vexil::ListPage", "MIDI Files"),
    QT_TRANSLATE_NOOP("vexil::ListPage", "WMA Files"),
    QT_TRANSLATE_NOOP("vexil::ListPage", "All Files"),
    QT_TRANSLATE_NOOP("vexil::ListPage", "Media Files (All Types)"),
    QT_TRANSLATE_NOOP("vexil::ListPage", "RealMedia Files"),
    QT_TRANSLATE_NOOP("vexil::ListPage", "MediaPlayer Files"),
    QT_TRANSLATE_NOOP("vexil::ListPage", "AVI Files"),
    QT_TRANSLATE_NOOP("vexil::ListPage", "GIF Files"),
    QT_TRANSLATE_NOOP("vexil::ListPage", "Flash files"),
    QT_TRANSLATE_NOOP("vexil::ListPage", "Web Pages"),
    QT_TRANSLATE_NOOP("vexil::ListPage", "Resource files for web pages"),
    QT_TRANSLATE_NOOP("vexil::ListPage", "Files"),
};

// "Name|*.a;*.b|..." as Qt writes it: "Name (*.a *.b);;...". "*.*" means every file. Names
// are shown translated, the patterns as they are.
QString qtFileFilter(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList out;
    // Takes the parts in pairs (name, patterns), and an unpaired last part is dropped. "Flash
    // files (*.swf)|*.swf" gives the name "Flash files" and yields "Flash files (*.swf)", while
    // "*.*|*.*" yields "Files (*)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts))
            patterns << (p.trimmed() == "*.*" ? "*" : p.trimmed());
        QString name = parts[i];
        const int open = name.indexOf("(*");
        if (open >= 0) name = name.left(open).trimmed();
        if (name.isEmpty() || name == "*.*") name = "Files";
        // The name goes through ListPage's translation context, where kFilterNames registers these
        // names. A name without a translation is shown as written.
        out << QString("%1 (%2)").arg(ListPage::tr(name.toUtf8().constData()), patterns.join(' '));
    }
    return out.join(";;");
}

// The settings record's items of each list.
std::vector<std::string> TSaverSetting::*itemsOf(ListKind kind) {
    switch (kind) {
        case ListKind::Pictures:
            return &TSaverSetting::Pictures;
        case ListKind::Music:
            return &TSaverSetting::Music;
        case ListKind::Flash:
            return &TSaverSetting::Flash;
        case ListKind::Video:
            return &TSaverSetting::Video;
        case ListKind::Web:
            return &TSaverSetting::Web;
    }
    // Reached only for a value outside the enum's cases.
    return &TSaverSetting::Pictures;
}

}  // namespace

ListPage::ListPage(ListKind kind, StartupGlobals& globals, const QString& objectName,
                   const QString& caption, QWidget* parent)
    : QWidget(parent), globals_(globals), settings_(globals.settings), kind_(kind) {
    setObjectName(objectName);
    caption_ = new QLabel(caption, this);
    caption_->setWordWrap(true);
    listBox_ = new QListWidget(this);
    // chopped(3) drops the last three characters of the name.
    listBox_->setObjectName(objectName.chopped(3) + "List");  // ImageTab: ImageList
    listBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    listBox_->setTextElideMode(Qt::ElideNone);

    buttons_ = new QVBoxLayout;
    buttons_->setSpacing(4);
    iconRow_ = new QHBoxLayout;
    iconRow_->setSpacing(2);
    iconRow_->addStretch(1);
    side_ = new QVBoxLayout;
    side_->addLayout(buttons_);
    side_->addLayout(iconRow_);
    side_->addStretch(1);

    main_ = new QVBoxLayout;
    main_->addWidget(listBox_, 1);
    auto* row = new QHBoxLayout;
    row->addLayout(main_, 1);
    row->addLayout(side_);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->addWidget(caption_);
    column->addLayout(row, 1);

    connect(listBox_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const int row = listBox_->row(item);
        // Skips changes made by showList itself, and rows the model does not hold.
        if (showing_ || row < 0 || row >= int(list_.items.size())) return;
        list_.items[row].checked = item->checkState() == Qt::Checked;
        emit itemsChanged();
    });
    connect(listBox_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (showing_) return;
        // The row is -1 when the widget is cleared or has no current row.
        list_.current = row;
        emit currentChanged();
    });
}

void ListPage::showList() {
    showing_ = true;
    // clear and setCurrentRow both fire currentRowChanged; showing_ keeps those from overwriting
    // list_.current.
    listBox_->clear();
    for (const ListItem& entry : list_.items) {
        auto* item = new QListWidgetItem(QString::fromStdString(entry.text), listBox_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(entry.checked ? Qt::Checked : Qt::Unchecked);
    }
    // -1 leaves no row selected.
    listBox_->setCurrentRow(list_.hasCurrent() ? list_.current : -1);
    if (list_.hasCurrent()) listBox_->scrollToItem(listBox_->item(list_.current));
    showing_ = false;
}

void ListPage::showSettings() {
    const IniFile* ini = globals_.settingsFile.get();
    // Without a settings file the page shows an empty list.
    list_ = ini ? ReadCheckList(*ini, kind_) : CheckList{};
    showList();
}

void ListPage::collectSettings() {
    // An unchanged list leaves the record's items as they are. Folder items are expanded against
    // the install and program folders.
    if (changed_) ExpandItems(kind_, list_.items, settings_.*itemsOf(kind_), itemFolders());
}

void ListPage::writeList(IniFile& ini) const {
    WriteList(ini, kind_, list_.items);
}

ItemFolders ListPage::itemFolders() const {
    return {globals_.installFolder, globals_.programFolder};
}

// --- Edits -------------------------------------------------------------------------------

void ListPage::editList(const std::function<bool(CheckList&)>& edit) {
    // An edit that returns false leaves the widget and the changed flag alone.
    if (!edit(list_)) return;
    showList();
    markChanged();
    listEdited();
}

void ListPage::addFiles(const QStringList& files, const char* prefix) {
    if (files.isEmpty()) return;
    const bool external = std::string_view(prefix) == kExternalPrefix;
    const int current = list_.current;
    for (const QString& file : files) AddUnlessPresent(list_, prefix + file.toStdString());
    // External files leave the current item where it was. Otherwise the last item becomes current:
    // with 3 items and 2 new files, current is 4. A skipped duplicate still leaves the last item
    // current.
    list_.current = external ? current : int(list_.items.size()) - 1;
    // The first file's folder becomes the start of the next file dialog.
    settings_.PicturePath = FolderOfFile(files.front().toStdString());
    showList();
    markChanged();
    listEdited();
}

void ListPage::addFolder(const QString& folder, const char* prefix) {
    if (folder.isEmpty()) return;
    editList([&](CheckList& list) {
        AddUnlessPresent(list, prefix + FolderItem(folder.toStdString()));
        return true;
    });
}

void ListPage::addUrl(const QString& entry, int channelKind) {
    if (entry.isEmpty()) return;
    std::string item = entry.toStdString();
    // Web entries are stored with the URL prefix, and the stored form is what gets marked as a
    // channel.
    if (kind_ == ListKind::Web) item = std::string(kUrlPrefix) + item;
    editList([&](CheckList& list) {
        AddUnlessPresent(list, item);
        return true;
    });
    // Channels are marked only for video lists, and only when a settings file is loaded.
    if (kind_ == ListKind::Video && globals_.settingsFile)
        MarkChannel(*globals_.settingsFile, channelKind, item);
}

// After each dropped name, taken or not, the last item is current.
void ListPage::dropFiles(const QStringList& files) {
    if (files.isEmpty()) return;
    editList([&](CheckList& list) {
        for (const QString& file : files)
            if (DroppedFileAccepted(kind_, file.toStdString()))
                AddUnlessPresent(list, file.toStdString());
        // Set even when every file was refused; on an empty list this gives -1.
        list.current = int(list.items.size()) - 1;
        return true;
    });
}

void ListPage::addMoveButtons() {
    QToolButton* up = addIconButton("", "go-up", QStyle::SP_ArrowUp, tr("Move Up"));
    QToolButton* down = addIconButton("", "go-down", QStyle::SP_ArrowDown, tr("Move Down"));
    onClick(up, this, [this] { editList(MoveCurrentUp); });
    onClick(down, this, [this] { editList(MoveCurrentDown); });
}

void ListPage::addRemoveAndClear() {
    // "ImageTab" gives "ImageRemoveB" and "ImageClearB".
    const QString prefix = objectName().chopped(3);
    QPushButton* remove = addButton(prefix + "RemoveB", tr("Remove"));
    QPushButton* clear = addButton(prefix + "ClearB", tr("Clear"));
    onClick(remove, this, [this] {
        beforeRemoval();
        editList(RemoveCurrent);
    });
    onClick(clear, this, [this] {
        beforeRemoval();
        editList([](CheckList& list) {
            list = CheckList{};
            return true;
        });
    });
    // A tick marks the page changed only on pages that have Remove and Clear.
    connect(this, &ListPage::itemsChanged, this, [this] { markChanged(); });
}

QStringList ListPage::chooseFiles(const char* filter, const std::string& startFolder) {
    std::error_code ec;
    // A start folder that does not exist, or cannot be checked, leaves the dialog to pick its own.
    const QString start =
        fs::is_directory(startFolder, ec) ? QString::fromStdString(startFolder) : QString();
    // A filter without '|' is already in Qt's form (as PictureFileFilter makes it) and is passed
    // on unchanged.
    const QString qtFilter = QString(filter).contains('|') ? qtFileFilter(filter) : QString(filter);

    return QFileDialog::getOpenFileNames(window(), QString(), start, qtFilter);
}

QString ListPage::askUrl(const QString& caption, size_t minimumLength) {
    // Asks again after each rejected entry, with a warning in between, until an entry passes or
    // the user cancels.
    for (;;) {
        bool ok = false;
        const QString entry =
            QInputDialog::getText(window(), caption, QString(), QLineEdit::Normal, "http://", &ok);
        if (!ok) return QString();
        if (UrlEntryAccepted(entry.toStdString(), minimumLength)) return entry;
        QMessageBox::warning(window(), window()->windowTitle(),
                             QCoreApplication::translate("vexil", kInvalidUrlMessage));
    }
}

// --- Layout ------------------------------------------------------------------------------

QPushButton* ListPage::addButton(const QString& objectName, const QString& text,
                                 QWidget* trailing) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(objectName);
    if (!trailing) {
        buttons_->addWidget(button);
        return button;
    }
    // A button with a trailing widget shares a row with it, and the button takes the spare width.
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    row->addWidget(button, 1);
    row->addWidget(trailing);
    buttons_->addLayout(row);
    return button;
}

QToolButton* ListPage::addIconButton(const QString& objectName, const QString& themeIcon,
                                     QStyle::StandardPixmap fallback, const QString& hint) {
    auto* button = new QToolButton(this);
    button->setObjectName(objectName);
    // The theme's icon when the desktop theme has one, else the style's standard pixmap.
    button->setIcon(QIcon::fromTheme(themeIcon, style()->standardIcon(fallback)));
    button->setToolTip(hint);
    button->setAutoRaise(true);
    iconRow_->addWidget(button);
    return button;
}

}  // namespace vexil
