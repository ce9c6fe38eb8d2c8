#pragma once
// The Flash, video and web saver windows. They share the saver window's placement and exit
// rules. They have no players yet: each shows a black screen and ends on the exit input.

#include "saverwindow/qt/SaverForm.h"

namespace vexil {

class TFlashFullscreenForm : public SaverForm {
    Q_OBJECT
  public:
    explicit TFlashFullscreenForm(StartupGlobals& globals);
};

class TVideoFullscreenForm : public SaverForm {
    Q_OBJECT
  public:
    explicit TVideoFullscreenForm(StartupGlobals& globals);
};

class TWebFullscreenForm : public SaverForm {
    Q_OBJECT
  public:
    explicit TWebFullscreenForm(StartupGlobals& globals);
};

}  // namespace vexil
