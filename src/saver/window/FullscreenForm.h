#pragma once
// TFullscreenForm: the image saver's window. Its content is the image show (created at
// the first show, run again on a later one) and the background music, which plays while
// the window shows (also when XScreenSaver hosts it) and stops when it closes.

#include <memory>

#include "saverwindow/qt/SaverForm.h"

namespace vexil {

class SaverMusic;
class VexilscreenShow;

class TFullscreenForm : public SaverForm {
    Q_OBJECT
  public:
    explicit TFullscreenForm(StartupGlobals& globals);
    ~TFullscreenForm() override;

    VexilscreenShow* imageShow() { return show_.get(); }

  protected:
    void startContent() override;
    void stopContent() override;

  private:
    std::unique_ptr<SaverMusic> music_;
    std::unique_ptr<VexilscreenShow> show_;
};

}  // namespace vexil
