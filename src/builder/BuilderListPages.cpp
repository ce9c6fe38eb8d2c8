// The builder window's content pages: the five lists, their buttons and dialogs, drops,
// the picture thumbnail, music play and stop, the channel presets and the page preview.
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QImageReader>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>

#include <filesystem>
#include <fstream>

#include "builder/Controls.h"
#include "builder/VexilConfigForm.h"
#include "builder/drop/QRNOLEDrop.h"
#include "builder/lists/MediaFormats.h"
#include "platform/Folders.h"
#include "platform/IniFile.h"
#include "platform/Shell.h"
#include "saver/driver/qt/VexilscreenShow.h"
#include "saver/music/qt/SaverMusic.h"
#include "transition/loader/PictureLoader.h"
#include "transition/qt/QtPictureSupport.h"

namespace vexil {

namespace {

namespace fs = std::filesystem;

// Filters here are written as "Name|patterns" pairs joined by '|'; qtFileFilter turns them into
// Qt's form before a dialog shows them.
constexpr const char* kFlashFilter = "Flash files (*.swf)|*.swf";
constexpr const char* kExternalFilter = "*.*|*.*";
// The dialogs name the old player families, and their first choice holds every file type
// the saver plays, so that today's files (MP4, WebM, MKV, Ogg, FLAC, ...) show too.
const char* videoFilter() {
    // The string is built once, on the first call, and is static, so the pointer returned below
    // stays valid for the rest of the program.
    static const std::string filter =
        "Media Files (All Types)|" + ExtensionPatterns(VideoExtensions()) +
        "|RealMedia Files (*.rm;*.ra;*.rmj;*.ram;*.rmm)|*.rm;*.ra;*.rmj;*.ram;*.rmm|"
        "MediaPlayer Files (*.mpg;*.mpeg;*.mpe;*.mov;*.asx;*.asf;*.wmv)|*.mpg;*.mpeg;*.mpe;*.mov;"
        "*.asx;*.asf;*.wmv|AVI Files (*.avi)|*.avi|GIF Files (*.gif)|*.gif|All Files (*.*)|*.*";
    return filter.c_str();
}
constexpr const char* kWebFilter =
    "Web Pages (*.html;*.htm;*.mht;*.asp)|*.html;*.htm;*.mht;*.asp|All Files (*.*)|*.*";
constexpr const char* kResourceFilter = "Resource files for web pages(*.*)|*.*";
const char* musicFilter() {
    static const std::string filter =
        "All Support Types|" + ExtensionPatterns(MusicExtensions()) +
        "|Mp3 Files (*.mp3)|*.mp3|Wave Files (*.wav)|*.wav|MIDI Files (*.mid)|*.mid|WMA Files "
        "(*.wma)|*.wma|All Files (*.*)|*.*";
    return filter.c_str();
}
constexpr const char* kFolderTitle = "Select a folder that includes image files:";

// "Name|*.a;*.b|..." as Qt writes it: "Name (*.a *.b);;...". "*.*" means every file.
QString qtFileFilter(const QString& filter) {
    // Example: "AVI Files (*.avi)|*.avi|All Files (*.*)|*.*" gives the parts name, patterns, name,
    // patterns, and the result "AVI Files (*.avi);;All Files (*)".
    const QStringList parts = filter.split('|');
    QStringList out;
    // Parts are read in name/patterns pairs; a trailing name with no patterns after it is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts))
            patterns << (p.trimmed() == "*.*" ? "*" : p.trimmed());
        QString name = parts[i];
        const int open = name.indexOf("(*");
        // The name's own "(*...)" list is cut because Qt adds the pattern list itself. "Resource
        // files for web pages(*.*)" becomes "Resource files for web pages".
        if (open >= 0) name = name.left(open).trimmed();
        // A pair with an empty name is still listed, under "Files".
        out << QString("%1 (%2)").arg(name.isEmpty() ? "Files" : name, patterns.join(' '));
    }
    return out.join(";;");
}

// A button's slot that ignores the click's checked flag.
template <typename F>
void onClick(QAbstractButton* button, QObject* context, F f) {
    // The lambda drops clicked()'s checked flag and calls f with no arguments. Because the
    // connection has a context object, Qt ends it when that object is destroyed.
    QObject::connect(button, &QAbstractButton::clicked, context, [f] { f(); });
}

QLabel* linkLabel(const QString& text, QWidget* parent) {
    // The text is HTML-escaped so that characters like '<' or '&' show as typed. The link target
    // is never used: handlers only react to linkActivated.
    auto* label = new QLabel(QString("<a href=\"#\">%1</a>").arg(text.toHtmlEscaped()), parent);
    label->setCursor(Qt::PointingHandCursor);
    label->setWordWrap(true);
    return label;
}

QWidget* blackPanel(const char* name, QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    QPalette black = panel->palette();
    black.setColor(QPalette::Window, Qt::black);
    panel->setPalette(black);
    // Without auto-fill the Window colour set above would not be painted, and the panel would not
    // show black.
    panel->setAutoFillBackground(true);
    panel->setMinimumSize(160, 120);
    return panel;
}

// Maps each list to its bit in the form's change marks. The final 0 sets no bit.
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

// Opens the thumbnail's picture on a click.
class ClickFilter : public QObject {
  public:
    ClickFilter(QObject* parent, std::function<void()> onClick)
        : QObject(parent), onClick_(std::move(onClick)) {}
    bool eventFilter(QObject*, QEvent* event) override {
        // Only a release of the left button opens the picture.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            onClick_();
        // Returning false lets the label go on handling the event as usual.
        return false;
    }

  private:
    std::function<void()> onClick_;
};

}  // namespace

// --- Shared list operations --------------------------------------------------------------

void TVexilConfigForm::setMark(ListKind kind) {
    // Marks are OR-ed together, so marking one list never clears another list's mark.
    changeMarks_ |= markOf(kind);
}

// The edit reports whether it changed the list. On false, nothing is redrawn or marked. For the
// picture list, the count and thumbnail are also refreshed.
void TVexilConfigForm::editList(ListKind kind, const std::function<bool(CheckList&)>& edit) {
    ListPage* page = listPage(kind);
    if (!edit(page->list())) return;
    page->showList();
    setMark(kind);
    if (kind == ListKind::Pictures) {
        refreshPictureCount();
        ImageListClick();
    }
}

void TVexilConfigForm::addMoveButtons(ListPage* page, ListKind kind) {
    QToolButton* up = page->addIconButton("", "go-up", QStyle::SP_ArrowUp, "Move Up");
    QToolButton* down = page->addIconButton("", "go-down", QStyle::SP_ArrowDown, "Move Down");
    onClick(up, this, [this, kind] { editList(kind, MoveCurrentUp); });
    onClick(down, this, [this, kind] { editList(kind, MoveCurrentDown); });
}

void TVexilConfigForm::addRemoveAndClear(ListPage* page, ListKind kind) {
    // Button names come from the page name minus its last three characters. For example,
    // "ImageTab" gives "ImageRemoveB" and "ImageClearB".
    const QString prefix = page->objectName().chopped(3);
    QPushButton* remove = page->addButton(prefix + "RemoveB", "Remove");
    QPushButton* clear = page->addButton(prefix + "ClearB", "Clear");
    onClick(remove, this, [this, kind] {
        // On the music page, playback is stopped before Remove or Clear edits the list.
        if (kind == ListKind::Music) StopMusicBClick();
        editList(kind, RemoveCurrent);
    });
    onClick(clear, this, [this, kind] {
        if (kind == ListKind::Music) StopMusicBClick();
        editList(kind, [](CheckList& list) {
            // Clear replaces the whole list with a default CheckList, which also resets its
            // current index.
            list = CheckList{};
            return true;
        });
    });
    // Changes the page reports by itself, such as a checked item, mark the list too.
    connect(page, &ListPage::itemsChanged, this, [this, kind] { setMark(kind); });
}

QStringList TVexilConfigForm::chooseFiles(const char* filter, const std::string& startFolder) {
    std::error_code ec;
    // The dialog starts in the remembered folder only if that folder still exists; otherwise the
    // start is empty.
    const QString start =
        fs::is_directory(startFolder, ec) ? QString::fromStdString(startFolder) : QString();
    const QString qtFilter =
        QString(filter).startsWith("Pictures (") ? QString(filter) : qtFileFilter(filter);
    return QFileDialog::getOpenFileNames(this, QString(), start, qtFilter);
}

// Asks for an address until it is long enough; empty when the user cancels.
QString TVexilConfigForm::askUrl(const QString& caption, size_t minimumLength) {
    for (;;) {
        bool ok = false;
        const QString entry =
            QInputDialog::getText(this, caption, QString(), QLineEdit::Normal, "http://", &ok);
        if (!ok) return QString();
        if (UrlEntryAccepted(entry.toStdString(), minimumLength)) return entry;
        QMessageBox::warning(this, windowTitle(), kInvalidUrlMessage);
    }
}

void TVexilConfigForm::addFiles(ListKind kind, const QStringList& files, const char* prefix) {
    if (files.isEmpty()) return;
    // The prefix is compared by its text, not by pointer.
    const bool external = std::string_view(prefix) == kExternalPrefix;
    ListPage* page = listPage(kind);
    const int current = page->list().current;
    // Each file is stored with the prefix in front; a file already in the list is not added again.
    for (const QString& file : files) AddUnlessPresent(page->list(), prefix + file.toStdString());
    // Adding external files keeps the current selection. Other kinds select the last item, even if
    // every file was already present.
    page->list().current = external ? current : int(page->list().items.size()) - 1;
    // The folder is kept in PicturePath for every kind. The Flash, Video and Web dialogs also
    // start from PicturePath, so they share the last folder used.
    settings_.PicturePath = FolderOfFile(files.front().toStdString());
    page->showList();
    setMark(kind);
    if (kind == ListKind::Pictures) {
        refreshPictureCount();
        ImageListClick();
    }
}

// Unlike addFiles, music files are appended without a duplicate check. Each is added checked, and
// there is no prefix.
void TVexilConfigForm::addMusicFiles(const QStringList& files) {
    if (files.isEmpty()) return;
    CheckList& list = listPage(ListKind::Music)->list();
    for (const QString& file : files) list.items.push_back({file.toStdString(), true});
    list.current = int(list.items.size()) - 1;
    settings_.MusicPath = FolderOfFile(files.front().toStdString());
    listPage(ListKind::Music)->showList();
    setMark(ListKind::Music);
}

void TVexilConfigForm::addFolder(ListKind kind, const QString& folder, const char* prefix) {
    if (folder.isEmpty()) return;
    editList(kind, [&](CheckList& list) {
        // The folder is stored as a single item, with the prefix in front.
        AddUnlessPresent(list, prefix + FolderItem(folder.toStdString()));
        return true;
    });
}

void TVexilConfigForm::addUrl(ListKind kind, const QString& entry, int channelKind) {
    if (entry.isEmpty()) return;
    std::string item = entry.toStdString();
    // Only web addresses get kUrlPrefix; Flash and Video addresses are stored as typed.
    if (kind == ListKind::Web) item = std::string(kUrlPrefix) + item;
    editList(kind, [&](CheckList& list) {
        AddUnlessPresent(list, item);
        return true;
    });
    // Only video addresses are marked with their channel kind in the settings file, and only when
    // a settings file is loaded.
    if (kind == ListKind::Video && globals_.settingsFile)
        MarkChannel(*globals_.settingsFile, channelKind, item);
}

// Files of the list's kinds are added, others ignored; after each dropped name, taken or
// not, the last item is current.
void TVexilConfigForm::dropFiles(ListKind kind, const QStringList& files) {
    if (files.isEmpty()) return;
    editList(kind, [&](CheckList& list) {
        for (const QString& file : files)
            if (DroppedFileAccepted(kind, file.toStdString()))
                AddUnlessPresent(list, file.toStdString());
        // The last item becomes current even if nothing was accepted. On an empty list this gives
        // -1.
        list.current = int(list.items.size()) - 1;
        return true;
    });
}

// Drop target 1 feeds the picture list and drop target 2 the music list; each is wired to its
// page's list box in that page's create function.
void TVexilConfigForm::QRNOLEDrop1DropFiles(const QStringList& files) {
    dropFiles(ListKind::Pictures, files);
}

void TVexilConfigForm::QRNOLEDrop2DropFiles(const QStringList& files) {
    dropFiles(ListKind::Music, files);
}

// --- Pictures ----------------------------------------------------------------------------

void TVexilConfigForm::createPicturePage() {
    auto* page = new ListPage(
        "ImageTab", QString("Add images here (%1), Up to 1000:").arg(kPictureFormatNames), this);
    // lists_ is indexed by ListKind, and listPage looks pages up there.
    lists_[size_t(ListKind::Pictures)] = page;
    QPushButton* addFilesB = page->addButton("FlatButton1", "Add Files");
    QPushButton* addFolderB = page->addButton("FlatButton26", "Add Folder");
    addRemoveAndClear(page, ListKind::Pictures);
    addMoveButtons(page, ListKind::Pictures);
    QToolButton* preview = page->addIconButton("FlatSpeedButton4", "media-playback-start",
                                               QStyle::SP_MediaPlay, "Preview");
    onClick(preview, this, [this] { PreviewB2Click(); });
    onClick(addFilesB, this, [this] {
        addFiles(ListKind::Pictures,
                 chooseFiles(PictureFileFilter().toUtf8().constData(), settings_.PicturePath));
    });
    onClick(addFolderB, this, [this] {
        addFolder(ListKind::Pictures, QFileDialog::getExistingDirectory(this, kFolderTitle));
    });

    // The thumbnail and, in its place, the small show of the picture page's preview.
    fsPanel = new QStackedWidget(page);
    fsPanel->setObjectName("fsPanel");
    // The fixed size also fixes the area that pictures are fitted into in ImageListClick.
    fsPanel->setFixedSize(120, 90);
    Image1 = new QLabel(fsPanel);
    Image1->setObjectName("Image1");
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setFrameShape(QFrame::StyledPanel);
    Image1->setCursor(Qt::PointingHandCursor);
    // The filter is parented to the label, so it is deleted with it. A click opens the current
    // item's text in the shell, without resolving it first.
    Image1->installEventFilter(new ClickFilter(Image1, [this] {
        const CheckList& list = listPage(ListKind::Pictures)->list();
        if (list.hasCurrent()) ShellOpen(list.items[list.current].text);
    }));
    pictureShowHost_ = new QWidget(fsPanel);
    fsPanel->addWidget(Image1);
    fsPanel->addWidget(pictureShowHost_);
    page->sideColumn()->addWidget(fsPanel, 0, Qt::AlignHCenter);
    CountLabel = new QLabel(page);
    CountLabel->setObjectName("CountLabel");
    page->sideColumn()->addWidget(CountLabel);
    // Each change of the current picture redraws the thumbnail.
    connect(page, &ListPage::currentChanged, this, [this] { ImageListClick(); });

    InstallQtPictureLoader();
    QRNOLEDrop1 = new TQRNOLEDrop(this);
    QRNOLEDrop1->setTargetControl(page->listBox());
    connect(QRNOLEDrop1, &TQRNOLEDrop::OnDropFiles, this, &TVexilConfigForm::QRNOLEDrop1DropFiles);
}

// The current picture, fitted into the thumbnail on the saver's background colour.
void TVexilConfigForm::ImageListClick() {
    const CheckList& list = listPage(ListKind::Pictures)->list();
    // A running preview show is stopped before the thumbnail takes its place again.
    if (PicturePreview) PicturePreview->Stop();
    fsPanel->setCurrentWidget(Image1);
    Image1->clear();
    if (!list.hasCurrent()) return;
    std::string item = list.items[list.current].text;
    // ResolveItem rewrites the item in place into a file path using the item folders. An item it
    // cannot resolve leaves the thumbnail blank.
    if (!ResolveItem(item, itemFolders())) return;
    const QImage image =
        LoadFittedImage(item, Image1->contentsRect().size(), settings_.BackgroundColor);
    // A picture that fails to load leaves the thumbnail cleared.
    if (!image.isNull()) Image1->setPixmap(QPixmap::fromImage(image));
}

// The picture list as a small show in the thumbnail's place.
void TVexilConfigForm::PreviewB2Click() {
    // The form's state is collected before the show is created or reapplied. After the first
    // preview, the same show is reused: its driver applies the settings again and runs.
    CollectState(false);
    if (PicturePreview) {
        PicturePreview->driver().ApplySettings();
        PicturePreview->Execute();
    } else {
        // The show is created once, in preview mode with demo mode off and fixed effect 1, inside
        // the preview host.
        PicturePreview = std::make_unique<VexilscreenShow>(
            pictureShowHost_, ShowEnvironmentFrom(globals_),
            ShowFlags{.PreviewMode = true, .DemoMode = false, .FixedEffect = 1});
    }
    fsPanel->setCurrentWidget(pictureShowHost_);
}

void TVexilConfigForm::refreshPictureCount() {
    // The count includes unchecked items, since it is the list's full size.
    CountLabel->setText(
        QString("Images Count: %1").arg(listPage(ListKind::Pictures)->list().items.size()));
}

QString TVexilConfigForm::countText() const {
    return CountLabel->text();
}

// --- Music -------------------------------------------------------------------------------

void TVexilConfigForm::createMusicPage() {
    auto* page = new ListPage(
        "MusicTab", "Add background music here (MP3, WMA, WAV, MIDI, OGG, FLAC, M4A, OPUS):", this);
    lists_[size_t(ListKind::Music)] = page;
    QPushButton* add = page->addButton("FlatButton4", "Add");
    addRemoveAndClear(page, ListKind::Music);
    QPushButton* play = page->addButton("FlatButton8", "Play");
    QPushButton* stop = page->addButton("FlatButton7", "Stop");
    addMoveButtons(page, ListKind::Music);
    onClick(add, this, [this] { addMusicFiles(chooseFiles(musicFilter(), settings_.MusicPath)); });
    onClick(play, this, [this] { PlayMusicBClick(); });
    onClick(stop, this, [this] { StopMusicBClick(); });
    // Double-clicking an item plays it, the same as the Play button.
    connect(page->listBox(), &QListWidget::itemDoubleClicked, this, [this] { PlayMusicBClick(); });

    auto* players = new QGroupBox("Select Mp3 Player:", page);
    MediaPlayerCheck = new QRadioButton("Media Player (mpv)", players);
    MediaPlayerCheck->setObjectName("MediaPlayerCheck");
    Mp3PlayerCheck = new QRadioButton("Orvane Mp3 Player", players);
    Mp3PlayerCheck->setObjectName("Mp3PlayerCheck");
    auto* row = new QHBoxLayout(players);
    row->addWidget(MediaPlayerCheck);
    row->addWidget(Mp3PlayerCheck);
    row->addStretch(1);
    page->mainColumn()->addWidget(players);
    // Both radio buttons sit in one group box, so Qt makes them exclusive. Either click stores 1
    // when the media player is checked, and 0 otherwise.
    for (QRadioButton* radio : {MediaPlayerCheck, Mp3PlayerCheck})
        onClick(radio, this,
                [this] { settings_.MediaPlayerMp3 = MediaPlayerCheck->isChecked() ? 1 : 0; });

    QRNOLEDrop2 = new TQRNOLEDrop(this);
    QRNOLEDrop2->setTargetControl(page->listBox());
    connect(QRNOLEDrop2, &TQRNOLEDrop::OnDropFiles, this, &TVexilConfigForm::QRNOLEDrop2DropFiles);
}

void TVexilConfigForm::PlayMusicBClick() {
    const CheckList& list = listPage(ListKind::Music)->list();
    if (!list.hasCurrent()) return;
    // The player is created on the first Play only.
    if (!music_) music_ = std::make_unique<SaverMusic>();
    music_->StopMusic();
    // Any earlier song is stopped first. The player choice is applied on each Play, so a radio
    // change takes effect on the next one.
    music_->SetUseMediaPlayerForMp3(settings_.MediaPlayerMp3 != 0);
    std::string file = list.items[list.current].text;
    std::error_code ec;
    // If the item cannot be resolved or is not a regular file, nothing plays; the earlier song has
    // already stopped.
    if (!ResolveItem(file, itemFolders()) || !fs::is_regular_file(file, ec)) return;
    // A copy of the settings plays only this file once, with no loop or shuffle, so the form's own
    // music settings stay as they are.
    TSaverSetting one = settings_;
    one.Music = {file};
    one.PlayMusic = 1;
    one.LoopMusic = 0;
    one.RandomMusic = 0;
    music_->StartMusic(one);
}

void TVexilConfigForm::StopMusicBClick() {
    // Stop before any Play finds no player and does nothing.
    if (music_) music_->StopMusic();
}

// --- Flash -------------------------------------------------------------------------------

void TVexilConfigForm::createFlashPage() {
    auto* page = new ListPage("FlashTab", "Add Flash files here (*.swf):", this);
    lists_[size_t(ListKind::Flash)] = page;
    QPushButton* fromFiles = page->addButton("FlatButton12", "Add from Files");
    QPushButton* fromUrl = page->addButton("FlatButton15", "Add from Web URL");
    addRemoveAndClear(page, ListKind::Flash);
    addMoveButtons(page, ListKind::Flash);
    onClick(fromFiles, this, [this] {
        addFiles(ListKind::Flash, chooseFiles(kFlashFilter, settings_.PicturePath));
        FlashListClick();
    });
    onClick(fromUrl, this, [this] {
        // Flash and channel addresses must be at least 15 characters long to be accepted.
        addUrl(ListKind::Flash, askUrl("Input Web URL of Flash: ", 15));
        FlashListClick();
    });

    auto* external = linkLabel("Add external text, script or resource files for flash", page);
    connect(external, &QLabel::linkActivated, this, [this] {
        // With the external prefix, the current Flash item stays selected (see addFiles).
        addFiles(ListKind::Flash, chooseFiles(kExternalFilter, settings_.PicturePath),
                 kExternalPrefix.data());
    });
    auto* note =
        new QLabel("(Note: the external files must be in the same path as the  flash clips)", page);
    note->setWordWrap(true);
    page->mainColumn()->addWidget(external);
    page->mainColumn()->addWidget(note);
    addPreview(page, flashPreview_, "Flash", "FlatSpeedButton81", &TSaverSetting::FlashPreview);
}

// The check that turns the preview on, its black panel under it, and the Play/Stop button.
void TVexilConfigForm::addPreview(ListPage* page, PreviewSlot& slot, const char* prefix,
                                  const char* playStopName, uint8_t TSaverSetting::*field) {
    QToolButton* playStop = page->addIconButton(playStopName, "media-playback-start",
                                                QStyle::SP_MediaPlay, "Play/Stop");
    // The check starts checked and is bound to the given setting field, so it reads and writes
    // that field with the other bound options.
    slot.check =
        checkBox((QString(prefix) + "PreviewCheck").toLatin1().constData(), "Preview", page);
    slot.check->setChecked(true);
    bindings_.check(slot.check, field);
    slot.panel = blackPanel((QString(prefix) + "Panel").toLatin1().constData(), page);
    page->sideColumn()->addWidget(slot.check);
    page->sideColumn()->addWidget(slot.panel, 1);
    // slot refers to a member of the form (flashPreview_ or videoPreview_), which lives as long as
    // the form that owns these connections.
    connect(page, &ListPage::currentChanged, this, [this, &slot] { runPreview(slot); });
    onClick(playStop, this, [this, &slot] {
        const CheckList& list = listPage(slot.kind)->list();
        if (!list.hasCurrent()) return;
        // PlayStop returns true if the existing player handled the toggle. Otherwise a one-off
        // preview is forced, even with the check off.
        if (slot.player && slot.player->PlayStop(list.items[list.current].text)) return;
        slot.force = true;
        runPreview(slot);
    });
}

// The selected item in the page's panel, when previews are on or one is asked for.
void TVexilConfigForm::runPreview(PreviewSlot& slot) {
    // force is cleared on every call, so a forced preview applies to this call only.
    const bool wanted = slot.force || slot.check->isChecked();
    slot.force = false;
    const CheckList& list = listPage(slot.kind)->list();
    if (!wanted || !list.hasCurrent()) return;
    // slot.maker points to a member of the preview makers, so each slot picks its own kind of
    // preview.
    const ListPreviewMaker& maker = BuilderListPreviews().*slot.maker;
    // The player is created on the first preview that is wanted. If the maker is empty, no player
    // is made and nothing is shown.
    if (!slot.player && maker) slot.player = maker(slot.panel, globals_);
    if (slot.player) slot.player->Show(list.items[list.current].text);
}

// --- Video -------------------------------------------------------------------------------

void TVexilConfigForm::createVideoPage() {
    auto* page = new ListPage(
        "VideoTab",
        "Add Video files here (*.mp4, *.webm, *.mkv, *.ogv, *.flv; *.rm, *.ra, *.rmj, *.ram, "
        "*.rmm; *.mpg, *.mpeg, *.mpe, *.mov, *.asx, *.asf, *.wmv, *.avi, *.gif; or Internet "
        "online channels):",
        this);
    lists_[size_t(ListKind::Video)] = page;
    QPushButton* local = page->addButton("FlatButton19", "Add clips from local files");
    onClick(local, this, [this] {
        addFiles(ListKind::Video, chooseFiles(videoFilter(), settings_.PicturePath));
        VideoListClick();
    });
    struct Channel {
        const char* name;
        const char* text;
        const char* presetName;
    };
    // The channel kinds are 1, 2 and 3, in this order: RealPlayer, MediaPlayer, QuickTime. Kind n
    // uses entry n-1.
    const Channel channels[] = {{"FlatButton16", "Add RealPlayer Channel", "RealB"},
                                {"FlatButton20", "Add MediaPlayer Channel", "MediaB"},
                                {"FlatButton31", "Add QuickTime Channel", "FlatButton32"}};
    ChannelsMenu = new QMenu(this);
    ChannelsMenu->setObjectName("ChannelsMenu");
    ChannelsMenu->setToolTipsVisible(true);
    connect(ChannelsMenu->addAction("Preset Online Channels ..."), &QAction::triggered, this,
            &TVexilConfigForm::PresetList1Click);
    ChannelsMenu->addSeparator();
    for (int kind = 1; kind <= 3; ++kind) {
        const Channel& c = channels[kind - 1];
        auto* preset = new QPushButton("..", page);
        preset->setObjectName(c.presetName);
        preset->setToolTip("Preset Online Channels ...");
        // The preset button is as wide as "..." plus 16 pixels of padding.
        preset->setFixedWidth(preset->fontMetrics().horizontalAdvance("...") + 16);
        QPushButton* add = page->addButton(c.name, c.text, preset);
        onClick(add, this, [this, kind] {
            addUrl(ListKind::Video, askUrl("Input Chanel URL: ", 15), kind);
            VideoListClick();
        });
        // All three preset buttons share ChannelsMenu; each passes its own kind and itself as the
        // place to open the menu.
        onClick(preset, this, [this, kind, preset] { openChannelsMenu(kind, preset); });
    }
    addRemoveAndClear(page, ListKind::Video);
    addMoveButtons(page, ListKind::Video);
    addPreview(page, videoPreview_, "Video", "FlatSpeedButton9", &TSaverSetting::VideoPreview);
}

// The preset channels of the channels file for the button's kind, under the two fixed
// entries; a missing file leaves the menu as it is.
void TVexilConfigForm::openChannelsMenu(int channelKind, QWidget* under) {
    // The kind is stored because the menu is shared. A preset entry reads channelMenuKind_ when it
    // fires, so it takes the kind of the button that last opened the menu.
    channelMenuKind_ = channelKind;
    const fs::path file = ChannelListFile(itemFolders());
    std::error_code ec;
    if (fs::exists(file, ec)) {
        const QList<QAction*> actions = ChannelsMenu->actions();
        // The first two actions, the "Preset Online Channels ..." entry and the separator, are
        // kept. The older presets are removed, and deleteLater defers their deletion to the event
        // loop.
        for (int i = 2; i < actions.size(); ++i) {
            ChannelsMenu->removeAction(actions[i]);
            actions[i]->deleteLater();
        }
        // The channels file is read again on each opening, so edits made through PresetList1Click
        // show the next time.
        const IniFile channels(file);
        for (const auto& [caption, url] : PresetChannels(channels, channelKind)) {
            QAction* item = ChannelsMenu->addAction(QString::fromStdString(caption));
            item->setToolTip(QString::fromStdString(url));
            connect(item, &QAction::triggered, this, [this, url = url] {
                addUrl(ListKind::Video, QString::fromStdString(url), channelMenuKind_);
                VideoListClick();
            });
        }
    }
    // The menu opens just below the left edge of the button that asked for it.
    ChannelsMenu->popup(under->mapToGlobal(QPoint(0, under->height())));
}

void TVexilConfigForm::PresetList1Click() {
    const fs::path file = ChannelListFile(itemFolders());
    std::error_code ec;
    // If the channels file is missing, an empty one is created so that the shell has a file to
    // open for editing.
    if (!fs::exists(file, ec)) std::ofstream(file).flush();
    ShellOpen(file.string());
}

// --- Web ---------------------------------------------------------------------------------

void TVexilConfigForm::createWebPage() {
    auto* page = new ListPage("WebTab",
                              "Add web pages here (*.html, *.htm; *.mht; *.txt; http://*; or "
                              "other documents that the built-in web browser shows)",
                              this);
    lists_[size_t(ListKind::Web)] = page;
    QPushButton* files = page->addButton("FlatButton21", "Add Files");
    QPushButton* url = page->addButton("FlatButton23", "Add URL");
    QPushButton* favorites = page->addButton("FlatButton28", "Add Favorites Folder");
    addRemoveAndClear(page, ListKind::Web);
    QPushButton* preview = page->addButton("FlatButton25", "Preview");
    addMoveButtons(page, ListKind::Web);
    onClick(files, this, [this] {
        addFiles(ListKind::Web, chooseFiles(kWebFilter, settings_.PicturePath), kFilePrefix.data());
    });
    onClick(url, this, [this] {
        // Web page addresses need only 4 characters, since a local file can also be entered as an
        // address.
        addUrl(ListKind::Web, askUrl("Input Web Page URL, or Local File as URL: ", 4));
    });
    onClick(favorites, this, [this] {
        // The folder dialog starts in the user's favorites folder.
        const QString folder = QFileDialog::getExistingDirectory(
            this, kFolderTitle, QString::fromStdString(Folders::favorites().string()));
        addFolder(ListKind::Web, folder, kFavoritesPrefix.data());
    });
    onClick(preview, this, [this] { WebListDblClick(); });
    connect(page->listBox(), &QListWidget::itemDoubleClicked, this, [this] { WebListDblClick(); });

    // Resource files are added through addFiles with kResourcePrefix.
    auto* resources = linkLabel("Click to add resources for web pages", page);
    resources->setObjectName("Panel14");
    connect(resources, &QLabel::linkActivated, this, [this] {
        addFiles(ListKind::Web, chooseFiles(kResourceFilter, settings_.PicturePath),
                 kResourcePrefix.data());
    });
    auto* memo = new QLabel(
        "Pages saved as web archives (.mht) carry their pictures into the saver. Applets, "
        "music and other files a page uses must be in the page's own folder; add them with "
        "the link below.",
        page);
    memo->setObjectName("Memo1");
    memo->setWordWrap(true);
    memo->setEnabled(false);
    page->mainColumn()->addWidget(memo);
    page->mainColumn()->addWidget(resources);
}

void TVexilConfigForm::WebListDblClick() {
    const CheckList& list = listPage(ListKind::Web)->list();
    // The current item is turned into an address by WebPreviewAddress, and the shell opens that
    // address.
    if (list.hasCurrent()) ShellOpen(WebPreviewAddress(list.items[list.current].text));
}

}  // namespace vexil
