/*
 * Builds the video saver's list page, with buttons for local clips, typed channel addresses and
 * preset channels, plus an inline preview that each addition reruns. The three player families
 * share one popup menu: channelMenuKind_ records which family's ".." button opened it, and the
 * menu keeps its first two actions while the rest are rebuilt from the channels file on every
 * opening. The constructor creates preview_ after the buttons, and the button handlers reach it
 * only when clicked.
 */
#include "builder/VideoPage.h"

#include <QMenu>

#include <filesystem>
#include <fstream>

#include "builder/Controls.h"
#include "builder/lists/MediaFormats.h"
#include "platform/IniFile.h"
#include "platform/Shell.h"

namespace vexil {

namespace {

namespace fs = std::filesystem;

// The dialogs name the old player families, and their first choice holds every file type
// the saver plays, so that today's files (MP4, WebM, MKV, Ogg, FLAC, ...) show too.
const char* videoFilter() {
    // Built once on first use and kept in a static, so the pointer returned below stays valid for
    // the rest of the program. The first entry joins every pattern from VideoExtensions.
    static const std::string filter =
        "Media Files (All Types)|" + ExtensionPatterns(VideoExtensions()) +
        "|RealMedia Files (*.rm;*.ra;*.rmj;*.ram;*.rmm)|*.rm;*.ra;*.rmj;*.ram;*.rmm|"
        "MediaPlayer Files (*.mpg;*.mpeg;*.mpe;*.mov;*.asx;*.asf;*.wmv)|*.mpg;*.mpeg;*.mpe;*.mov;"
        "*.asx;*.asf;*.wmv|AVI Files (*.avi)|*.avi|GIF Files (*.gif)|*.gif|All Files (*.*)|*.*";
    return filter.c_str();
}

}  // namespace

VideoPage::VideoPage(StartupGlobals& globals, QWidget* parent)
    : ListPage(ListKind::Video, globals, "VideoTab",
               tr("Add Video files here (*.mp4, *.webm, *.mkv, *.ogv, *.flv; *.rm, *.ra, *.rmj, "
                  "*.ram, *.rmm; *.mpg, *.mpeg, *.mpe, *.mov, *.asx, *.asf, *.wmv, *.avi, *.gif; "
                  "or Internet online channels):"),
               parent) {
    QPushButton* local = addButton("FlatButton19", tr("Add clips from local files"));
    onClick(local, this, [this] {
        addFiles(chooseFiles(videoFilter(), settings_.PicturePath));
        preview_->run();
    });
    addChannelButtons();
    addRemoveAndClear();
    addMoveButtons();
    // The handlers above read preview_ only when clicked, and by then this line has set it.
    preview_ = new InlinePreview(this, "Video", "FlatSpeedButton9", SaverKind::Video);
}

// A button per player family that asks for a channel's address, and beside it the menu of
// the family's preset channels.
void VideoPage::addChannelButtons() {
    struct Channel {
        const char* name;
        const char* text;
        const char* presetName;
    };
    const Channel channels[] = {
        {"FlatButton16", QT_TR_NOOP("Add RealPlayer Channel"), "RealB"},
        {"FlatButton20", QT_TR_NOOP("Add MediaPlayer Channel"), "MediaB"},
        {"FlatButton31", QT_TR_NOOP("Add QuickTime Channel"), "FlatButton32"}};

    // Created once and shared by all three preset buttons. Its parent is the window, so Qt deletes
    // it with the window.
    ChannelsMenu = new QMenu(window());
    ChannelsMenu->setObjectName("ChannelsMenu");
    ChannelsMenu->setToolTipsVisible(true);
    // This entry and the separator below are the two fixed actions that openChannelsMenu keeps by
    // starting its removal at index 2.
    connect(ChannelsMenu->addAction(tr("Preset Online Channels ...")), &QAction::triggered, this,
            &VideoPage::PresetList1Click);
    ChannelsMenu->addSeparator();
    // kind runs from 1 to 3 and indexes channels[kind - 1]. The same number is passed to addUrl
    // and PresetChannels, so the QuickTime row passes 3.
    for (int kind = 1; kind <= 3; ++kind) {
        const Channel& c = channels[kind - 1];
        auto* preset = new QPushButton("..", this);
        preset->setObjectName(c.presetName);
        preset->setToolTip(tr("Preset Online Channels ..."));
        // Wide enough for "..." plus 16 pixels of padding.
        preset->setFixedWidth(preset->fontMetrics().horizontalAdvance("...") + 16);
        QPushButton* add = addButton(c.name, tr(c.text), preset);
        onClick(add, this, [this, kind] {
            addUrl(askUrl(tr("Input Chanel URL: "), 15), kind);
            preview_->run();
        });
        onClick(preset, this, [this, kind, preset] { openChannelsMenu(kind, preset); });
    }
}

// The preset channels of the channels file for the button's kind, under the two fixed
// entries; a missing file leaves the menu as it is.
void VideoPage::openChannelsMenu(int channelKind, QWidget* under) {
    // Kept in a member rather than captured, because the rebuilt items read it only when they are
    // triggered.
    channelMenuKind_ = channelKind;
    const fs::path file = ChannelListFile(itemFolders());
    std::error_code ec;
    // The error_code form does not throw. An error counts as a missing file, and the menu's
    // previous items then stay.
    if (fs::exists(file, ec)) {
        const QList<QAction*> actions = ChannelsMenu->actions();
        // Iterates over a copy of the action list, so removals don't shift the indices.
        // deleteLater defers destroying each action to the event loop.
        for (int i = 2; i < actions.size(); ++i) {
            ChannelsMenu->removeAction(actions[i]);
            actions[i]->deleteLater();
        }
        const IniFile channels(file);
        for (const auto& [caption, url] : PresetChannels(channels, channelKind)) {
            QAction* item = ChannelsMenu->addAction(QString::fromStdString(caption));
            item->setToolTip(QString::fromStdString(url));
            // The init-capture copies the address string, so each item keeps its own copy after
            // the loop binding ends.
            connect(item, &QAction::triggered, this, [this, url = url] {
                addUrl(QString::fromStdString(url), channelMenuKind_);
                preview_->run();
            });
        }
    }
    // Opens the menu at the button's bottom-left corner. A button at global (100, 200) that is 24
    // pixels high puts the menu at (100, 224).
    ChannelsMenu->popup(under->mapToGlobal(QPoint(0, under->height())));
}

void VideoPage::PresetList1Click() {
    const fs::path file = ChannelListFile(itemFolders());
    std::error_code ec;
    // The temporary ofstream creates an empty file, so the shell always has a file to open for
    // editing.
    if (!fs::exists(file, ec)) std::ofstream(file).flush();
    ShellOpen(file.string());
}

}  // namespace vexil
