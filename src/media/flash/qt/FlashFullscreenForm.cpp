#include "media/flash/qt/FlashFullscreenForm.h"

namespace vexil {

TFlashFullscreenForm::TFlashFullscreenForm(StartupGlobals& globals) : SaverForm(globals) {
    setObjectName("FlashFullscreenForm");
}

}  // namespace vexil
