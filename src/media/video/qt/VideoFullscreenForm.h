#pragma once
// The video saver window. It shares the saver window's placement and exit rules; it has
// no player yet: it shows a black screen and ends on the exit input.

#include "saverwindow/qt/SaverForm.h"

namespace vexil {

class TVideoFullscreenForm : public SaverForm {
    Q_OBJECT
  public:
    explicit TVideoFullscreenForm(StartupGlobals& globals);
};

}  // namespace vexil
