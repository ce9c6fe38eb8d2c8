#pragma once
// PicturesPage: the image saver's list of pictures and folders, with a thumbnail of the
// current picture (a click opens it), the count, and a small show of the list in the
// thumbnail's place. Files dropped from a file manager land in the list.
//
// Threading: main thread. Ownership: the window owns the page; the page owns its show.

#include <QString>

#include <memory>

#include "builder/ListPage.h"

class QStackedWidget;

namespace vexil {

class TQRNOLEDrop;
class VexilscreenShow;

class PicturesPage : public ListPage {
    Q_OBJECT
  public:
    PicturesPage(StartupGlobals& globals, QWidget* parent);
    ~PicturesPage() override;

    void showSettings() override;
    // The list as a small show in the thumbnail's place, on the collected settings.
    void runShow();
    QString countText() const;
    // The thumbnail, painted in the show's backdrop colour.
    QWidget* thumbnail() const;

  signals:
    void showRequested();  // the page's preview button

  protected:
    void listEdited() override;

  private:
    void createThumbnail();
    void ImageListClick();
    void refreshPictureCount();

    QLabel* CountLabel = nullptr;
    QLabel* Image1 = nullptr;
    QStackedWidget* fsPanel = nullptr;
    QWidget* pictureShowHost_ = nullptr;
    std::unique_ptr<VexilscreenShow> PicturePreview;
    TQRNOLEDrop* QRNOLEDrop1 = nullptr;
};

}  // namespace vexil
