#pragma once
// The Flash, video and web saver windows. They share the saver window's display and exit
// rules; their players come in their own files.

#include "saver/window/SaverForm.h"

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
