// The video list's preview in the builder: the player of the clip's kind in the page's
// black panel, each created on first use and shown once it plays.
#include "builder/ListPreview.h"
#include "main/WindowMakers.h"
#include "media/video/qt/VideoFullscreenForm.h"

namespace vexil {

namespace {

// Keeps at most one player per clip kind, each a child of the panel, and reuses it on later
// previews.
class VideoListPreview : public ListPreview {
  public:
    VideoListPreview(QWidget* panel, StartupGlobals& globals) : panel_(panel), globals_(globals) {}
    // libmpv ends while the players' windows still exist; the widgets go with the panel.
    ~VideoListPreview() override {
        // The casts let the three player types share one loop over their MpvVideoControl base;
        // players never created are skipped.
        for (MpvVideoControl* control :
             {static_cast<MpvVideoControl*>(media_), static_cast<MpvVideoControl*>(real_),
              static_cast<MpvVideoControl*>(quickTime_)})
            if (control) control->shutdown();
    }

    void Show(const std::string& item) override {
        // Set before any player is created or configured.
        BuilderWindow = panel_->window()->winId();
        try {
            // The previous clip stops and its player hides first, so only the player of the new
            // kind shows.
            stopAll();
            std::string clip = item;
            // An item that cannot be resolved leaves every player stopped and hidden.
            if (!ResolveItem(clip, {globals_.installFolder, globals_.programFolder})) return;
            switch (PlayerKindOf(clip, globals_)) {
                case PlayerKind::MediaPlayer:
                    media_ = CreateMediaPlayer(media_, panel_);
                    if (!media_) return;
                    // Sized to the panel on each show, since the panel may have changed size since
                    // the player was created.
                    media_->setGeometry(panel_->rect());
                    media_->raise();
                    // Shown only when the state callback reports 2; until then the panel stays
                    // black.
                    media_->OnPlayStateChange = [player = media_](int, int state) {
                        if (state == 2) player->show();
                    };
                    ConfigureVideoPlayer(globals_, real_, media_, quickTime_, true);
                    media_->Open(clip);
                    break;
                case PlayerKind::RealPlayer:
                    real_ = CreateRealPlayer(real_, panel_);
                    if (!real_) return;
                    real_->setGeometry(panel_->rect());
                    real_->raise();
                    // The RealPlayer shows once its clip has opened.
                    real_->OnClipOpened = [player = real_] { player->show(); };
                    ConfigureVideoPlayer(globals_, real_, media_, quickTime_, true);
                    real_->Source = clip;
                    real_->DoPlay();
                    break;
                case PlayerKind::QuickTime:
                    quickTime_ = CreateQuickTimePlayer(quickTime_, panel_);
                    if (!quickTime_) return;
                    quickTime_->setGeometry(panel_->rect());
                    quickTime_->raise();
                    // QuickTime is shown at once, and its configure call passes false where the
                    // other kinds pass true.
                    quickTime_->show();
                    ConfigureVideoPlayer(globals_, real_, media_, quickTime_, false);
                    quickTime_->SetSrc(clip);
                    break;
            }
        } catch (const VideoPlayerError&) {
            // The preview stays black.
        }
    }

    // Only stops the media player, checked first, or the RealPlayer; the item is ignored and
    // QuickTime is never stopped here.
    bool PlayStop(const std::string&) override {
        try {
            if (media_ && media_->playing()) {
                media_->Stop();
                return true;
            }
            if (real_ && real_->playing()) {
                real_->DoStop();
                return true;
            }
        } catch (const VideoPlayerError&) {
        }
        // Also false when a player threw, so the caller sees no stop.
        return false;
    }

    void Stop() override {
        try {
            stopAll();
        } catch (const VideoPlayerError&) {
        }
    }

  private:
    // The other previews make way: stopped and hidden.
    void stopAll() {
        if (media_) {
            media_->Stop();
            media_->hide();
        }
        if (real_) {
            // The RealPlayer is told to stop only when CanStop reports that it can.
            if (real_->CanStop()) real_->DoStop();
            real_->hide();
        }
        if (quickTime_) {
            quickTime_->Stop();
            quickTime_->hide();
        }
    }

    QWidget* panel_;
    StartupGlobals& globals_;
    // Children of the panel.
    TMediaPlayer2* media_ = nullptr;
    TRealAudio* real_ = nullptr;
    TQTActiveXPlugin* quickTime_ = nullptr;
};

}  // namespace

std::unique_ptr<ListPreview> MakeVideoListPreview(QWidget* panel, StartupGlobals& globals) {
    return std::make_unique<VideoListPreview>(panel, globals);
}

}  // namespace vexil
