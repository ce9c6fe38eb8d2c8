#pragma once
// The web saver window. It shares the saver window's placement and exit rules; it has
// no player yet: it shows a black screen and ends on the exit input.

#include "saverwindow/qt/SaverForm.h"

namespace vexil {

class TWebFullscreenForm : public SaverForm {
    Q_OBJECT
  public:
    explicit TWebFullscreenForm(StartupGlobals& globals);
};

}  // namespace vexil
