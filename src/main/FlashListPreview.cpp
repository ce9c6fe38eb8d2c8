// The Flash list's preview in the builder: one player in the page's black panel.
#include <QVBoxLayout>

#include "builder/ListPreview.h"
#include "main/WindowMakers.h"
#include "media/flash/qt/FlashFullscreenForm.h"

namespace vexil {

namespace {

class FlashListPreview : public ListPreview {
  public:
    FlashListPreview(QWidget* panel, StartupGlobals& globals) : panel_(panel), globals_(globals) {}

    void Show(const std::string& item) override {
        if (!player_) {
            player_ = CreateFlashPlayer(nullptr, panel_);
            if (!player_) return;
            // The panel may not have its size yet (the page is built before the window
            // shows): the player follows it, as the saver window's player follows that.
            auto* fill = new QVBoxLayout(panel_);
            fill->setContentsMargins(0, 0, 0, 0);
            fill->addWidget(player_);
        }
        ConfigureFlashPlayer(player_, globals_.settings, true);
        previewed_ = item;
        std::string movie = item;
        if (ResolveItem(movie, {globals_.installFolder, globals_.programFolder}))
            player_->SetMovie(movie);
    }

    bool PlayStop(const std::string& item) override {
        if (!player_) return false;
        if (player_->Playing()) {
            player_->Stop();
            return true;
        }
        if (previewed_ != item) return false;
        player_->Play();
        return true;
    }

    void Stop() override {
        if (player_ && player_->Playing()) player_->Stop();
    }

  private:
    QWidget* panel_;
    StartupGlobals& globals_;
    TShockwaveFlash* player_ = nullptr;  // a child of the panel
    std::string previewed_;
};

}  // namespace

std::unique_ptr<ListPreview> MakeFlashListPreview(QWidget* panel, StartupGlobals& globals) {
    return std::make_unique<FlashListPreview>(panel, globals);
}

}  // namespace vexil
