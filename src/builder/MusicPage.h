#pragma once
// MusicPage: the background music list, with play and stop of the current song and the
// choice of the player for MP3 files. Files dropped from a file manager land in the list.
//
// Threading: main thread. Ownership: the window owns the page; the page owns the music it
// plays.

#include <memory>

#include "builder/ListPage.h"

class QRadioButton;

namespace vexil {

class SaverMusic;
class TQRNOLEDrop;

class MusicPage : public ListPage {
    Q_OBJECT
  public:
    MusicPage(StartupGlobals& globals, QWidget* parent);
    ~MusicPage() override;

    void showSettings() override;
    // Songs may repeat in the list.
    void addMusicFiles(const QStringList& files);
    void StopMusicBClick();

  protected:
    void beforeRemoval() override { StopMusicBClick(); }

  private:
    void createPlayerChoice();
    void PlayMusicBClick();

    QRadioButton* MediaPlayerCheck = nullptr;
    QRadioButton* Mp3PlayerCheck = nullptr;
    TQRNOLEDrop* QRNOLEDrop2 = nullptr;
    std::unique_ptr<SaverMusic> music_;
};

}  // namespace vexil
