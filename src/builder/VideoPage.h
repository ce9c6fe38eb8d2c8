#pragma once
// VideoPage: the video saver's list of clips and online channels, the preset channels of
// the channels file for each player family, and the inline preview of the current clip.
//
// Threading: main thread. Ownership: the window owns the page.

#include "builder/InlinePreview.h"
#include "builder/ListPage.h"

class QMenu;

namespace vexil {

class VideoPage : public ListPage {
    Q_OBJECT
  public:
    VideoPage(StartupGlobals& globals, QWidget* parent);
    InlinePreview& preview() { return *preview_; }

  private:
    void addChannelButtons();
    void openChannelsMenu(int channelKind, QWidget* under);
    void PresetList1Click();

    InlinePreview* preview_ = nullptr;
    QMenu* ChannelsMenu = nullptr;
    int channelMenuKind_ = 0;
};

}  // namespace vexil
