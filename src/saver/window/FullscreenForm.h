#pragma once
// TFullscreenForm: the image saver's window.

#include "saver/window/SaverForm.h"

namespace vexil {

class TFullscreenForm : public SaverForm {
    Q_OBJECT
public:
    explicit TFullscreenForm(StartupGlobals& globals);
};

}  // namespace vexil
