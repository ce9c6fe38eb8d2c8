// The Flash list's preview in the builder: one player in the page's black panel.
#include "builder/ListPreview.h"
#include "main/WindowMakers.h"
#include "media/flash/qt/FlashFullscreenForm.h"

namespace vexil {

namespace {

class FlashListPreview : public ListPreview {
  public:
    FlashListPreview(QWidget* panel, StartupGlobals& globals) : panel_(panel), globals_(globals) {}

    void Show(const std::string& item) override {
        player_ = CreateFlashPlayer(player_, panel_);
        if (!player_) return;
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
