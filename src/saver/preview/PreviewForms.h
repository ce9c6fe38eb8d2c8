#pragma once
// The display-settings preview: a window living inside the window whose id came on the
// command line (or an ordinary window of its design size when there is none).
// TPreviewForm shows the image show; TOtherPreviewForm names a Flash, video or web saver.

#include <QWidget>

#include <memory>

#include "app/Startup.h"

class QLabel;

namespace vexil {

class VexilscreenShow;

class TPreviewForm : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kDesignWidth = 517;
    static constexpr int kDesignHeight = 392;
    explicit TPreviewForm(StartupGlobals& globals);
    ~TPreviewForm() override;
    // Shows the window inside the parent window (or on its own), then its content.
    void showPreview();
    VexilscreenShow* imageShow() { return show_.get(); }

  protected:
    // The live image show, without captions, background picture or music.
    virtual void FormShow();

    StartupGlobals& globals_;

  private:
    std::unique_ptr<VexilscreenShow> show_;
};

class TOtherPreviewForm : public TPreviewForm {
    Q_OBJECT
  public:
    explicit TOtherPreviewForm(StartupGlobals& globals);
    // The saver's name as the preview shows it: the executable's name without extension.
    static QString SaverName(const StartupGlobals& globals);
    // The attribution line is hidden for resellers and when "HideOrvaneText" is set.
    static bool ShowsAttribution(const TSaverSetting& settings);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;

  protected:
    void FormShow() override {}

  private:
    void Label2Click();
};

}  // namespace vexil
