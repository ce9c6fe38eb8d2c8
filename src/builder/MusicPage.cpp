/*
 * Builds the background music list page: buttons to add, remove, clear, play, stop and reorder
 * songs, a radio pair that picks the MP3 player, and a drop target on the list. The player choice
 * is written to the settings on every radio click and read back in showSettings. Play creates the
 * SaverMusic object on first use, then starts it with a copy of the settings narrowed to the
 * current song alone, with looping and shuffle off. Stop does nothing until Play has created a
 * player.
 */
#include "builder/MusicPage.h"

#include <QGroupBox>
#include <QRadioButton>

#include <filesystem>

#include "builder/Controls.h"
#include "builder/drop/QRNOLEDrop.h"
#include "builder/lists/MediaFormats.h"
#include "saver/music/qt/SaverMusic.h"

namespace vexil {

namespace {

// Built once, on the first call, as pipe-separated description and pattern pairs; the first pair
// lists every known music extension. Returning c_str() is valid for the rest of the program
// because the string is a function-local static.
const char* musicFilter() {
    static const std::string filter =
        "All Support Types|" + ExtensionPatterns(MusicExtensions()) +
        "|Mp3 Files (*.mp3)|*.mp3|Wave Files (*.wav)|*.wav|MIDI Files (*.mid)|*.mid|WMA Files "
        "(*.wma)|*.wma|All Files (*.*)|*.*";
    return filter.c_str();
}

}  // namespace

MusicPage::MusicPage(StartupGlobals& globals, QWidget* parent)
    : ListPage(ListKind::Music, globals, "MusicTab",
               tr("Add background music here (MP3, WMA, WAV, MIDI, OGG, FLAC, M4A, OPUS):"),
               parent) {
    QPushButton* add = addButton("FlatButton4", tr("Add"));
    addRemoveAndClear();
    QPushButton* play = addButton("FlatButton8", tr("Play"));
    QPushButton* stop = addButton("FlatButton7", tr("Stop"));
    addMoveButtons();
    // The chooser opens in the folder remembered from the last add; cancelling gives an empty
    // list, which addMusicFiles ignores.
    onClick(add, this, [this] { addMusicFiles(chooseFiles(musicFilter(), settings_.MusicPath)); });
    onClick(play, this, [this] { PlayMusicBClick(); });
    onClick(stop, this, [this] { StopMusicBClick(); });
    connect(listBox(), &QListWidget::itemDoubleClicked, this, [this] { PlayMusicBClick(); });
    createPlayerChoice();

    QRNOLEDrop2 = new TQRNOLEDrop(this);
    QRNOLEDrop2->setTargetControl(listBox());
    connect(QRNOLEDrop2, &TQRNOLEDrop::OnDropFiles, this,
            [this](const QStringList& files) { dropFiles(files); });
}

MusicPage::~MusicPage() = default;

void MusicPage::createPlayerChoice() {
    auto* players = new QGroupBox(tr("Select Mp3 Player:"), this);
    MediaPlayerCheck = new QRadioButton(tr("Media Player (mpv)"), players);
    MediaPlayerCheck->setObjectName("MediaPlayerCheck");
    Mp3PlayerCheck = new QRadioButton(tr("Orvane Mp3 Player"), players);
    Mp3PlayerCheck->setObjectName("Mp3PlayerCheck");
    auto* row = new QHBoxLayout(players);
    row->addWidget(MediaPlayerCheck);
    row->addWidget(Mp3PlayerCheck);
    row->addStretch(1);
    mainColumn()->addWidget(players);
    // Both radios share one handler that reads only MediaPlayerCheck, so a click on either stores
    // 1 when the media player is chosen and 0 when the other one is.
    for (QRadioButton* radio : {MediaPlayerCheck, Mp3PlayerCheck})
        onClick(radio, this,
                [this] { settings_.MediaPlayerMp3 = MediaPlayerCheck->isChecked() ? 1 : 0; });
}

void MusicPage::showSettings() {
    ListPage::showSettings();
    // Any nonzero stored value means the media player; the two boxes are set opposite, so exactly
    // one shows as checked.
    MediaPlayerCheck->setChecked(settings_.MediaPlayerMp3 != 0);
    Mp3PlayerCheck->setChecked(settings_.MediaPlayerMp3 == 0);
}

void MusicPage::addMusicFiles(const QStringList& files) {
    if (files.isEmpty()) return;
    // Each file is appended with the flag true; a file already in the list is added again.
    for (const QString& file : files) list().items.push_back({file.toStdString(), true});
    // The last added file becomes current: with 3 songs, adding 2 more makes item 4 current.
    list().current = int(list().items.size()) - 1;
    // The folder of the first chosen file becomes the start folder of the next chooser.
    settings_.MusicPath = FolderOfFile(files.front().toStdString());
    showList();
    markChanged();
}

void MusicPage::PlayMusicBClick() {
    if (!list().hasCurrent()) return;
    if (!music_) music_ = std::make_unique<SaverMusic>();
    // Stops any song still playing before starting the next, and sets the MP3 player choice before
    // StartMusic reads it.
    music_->StopMusic();
    music_->SetUseMediaPlayerForMp3(settings_.MediaPlayerMp3 != 0);
    // A copy, so whatever ResolveItem does with it leaves the list item as it is.
    std::string file = list().items[list().current].text;
    std::error_code ec;
    // When the item cannot be resolved, or does not name a regular file, nothing plays, and the
    // song stopped above stays stopped; the error_code form turns filesystem errors into 'not a
    // file' instead of an exception.
    if (!ResolveItem(file, itemFolders()) || !std::filesystem::is_regular_file(file, ec)) return;
    // A copy, so the page's own settings keep their music list and play, loop and shuffle flags.
    TSaverSetting one = settings_;
    one.Music = {file};
    one.PlayMusic = 1;
    one.LoopMusic = 0;
    one.RandomMusic = 0;
    music_->StartMusic(one);
}

void MusicPage::StopMusicBClick() {
    if (music_) music_->StopMusic();
}

}  // namespace vexil
