#include "saver/window/FullscreenForm.h"

#include "saver/window/SaverWindowHelpers.h"

namespace vexil {

TFullscreenForm::TFullscreenForm(StartupGlobals& globals) : SaverForm(globals) {
    setObjectName("FullscreenForm");
    PaintSolid(this, globals.settings.BackgroundColor);
}

}  // namespace vexil
