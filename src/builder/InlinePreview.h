#pragma once
// InlinePreview: the preview beside the Flash or the video list: a check that turns it on,
// a black panel under it, and a Play/Stop button. The player comes from the program's
// maker for the kind and is made on the first item shown; a program without one shows
// nothing.
//
// Threading: main thread. Ownership: the page owns the preview, the preview its player.

#include <QObject>

#include <memory>

#include "builder/ListPage.h"
#include "builder/ListPreview.h"

class QCheckBox;

namespace vexil {

class InlinePreview : public QObject {
  public:
    // `prefix` names the check and the panel ("Flash": FlashPreviewCheck, FlashPanel).
    InlinePreview(ListPage* page, const char* prefix, const char* playStopName, SaverKind kind);
    ~InlinePreview() override;

    QCheckBox* check() const { return check_; }
    // The current item in the panel, when previews are on or one was asked for.
    void run();
    // Stops what plays, before a full-screen preview takes the screen.
    void stop();
    // Ends the player while the panel still exists.
    void end();

  private:
    ListPage* page_;
    SaverKind kind_;
    QCheckBox* check_ = nullptr;  // FlashPreviewCheck, VideoPreviewCheck
    QWidget* panel_ = nullptr;    // FlashPanel, VideoPanel
    bool force_ = false;          // ForceFlashPreview, ForceVideoPreview
    std::unique_ptr<ListPreview> player_;
};

}  // namespace vexil
