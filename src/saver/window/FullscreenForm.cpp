/*
 * Drives the full-screen window's content. startContent creates the music and the show on first
 * use and reuses them afterwards, restarting the music each time. stopContent stops both without
 * destroying them.
 */
#include "saver/window/FullscreenForm.h"

#include "saver/driver/qt/VexilscreenShow.h"
#include "saver/music/qt/SaverMusic.h"
#include "saverwindow/qt/WindowLook.h"

namespace vexil {

TFullscreenForm::TFullscreenForm(StartupGlobals& globals) : SaverForm(globals) {
    setObjectName("FullscreenForm");
    PaintSolid(this, globals.settings.BackgroundColor);
}

TFullscreenForm::~TFullscreenForm() {
    if (show_) show_->Stop();
}

void TFullscreenForm::startContent() {
    if (!music_) music_ = std::make_unique<SaverMusic>();
    music_->StartMusic(globals_.settings);
    if (!show_) {
        ShowEnvironment environment = ShowEnvironmentFrom(globals_);
        // The show reaches the music only through this callback. The raw pointer stays valid
        // because music_ is declared before show_ and so outlives it.
        environment.useMediaPlayerForMp3 = [music = music_.get()](bool use) {
            music->SetUseMediaPlayerForMp3(use);
        };
        show_ = std::make_unique<VexilscreenShow>(this, std::move(environment), ShowFlags{});
    } else
        show_->Execute();
    show_->Repaint();
}

void TFullscreenForm::stopContent() {
    if (music_) music_->StopMusic();
    if (show_) show_->Stop();
}

}  // namespace vexil
