/*
 * Constructors of the three placeholder saver windows; each only gives its window an object name
 * and leaves placement and exit handling to SaverForm.
 */
#include "media/MediaFullscreenForms.h"

namespace vexil {

TFlashFullscreenForm::TFlashFullscreenForm(StartupGlobals& globals) : SaverForm(globals) {
    setObjectName("FlashFullscreenForm");
}

TVideoFullscreenForm::TVideoFullscreenForm(StartupGlobals& globals) : SaverForm(globals) {
    setObjectName("VideoFullscreenForm");
}

TWebFullscreenForm::TWebFullscreenForm(StartupGlobals& globals) : SaverForm(globals) {
    setObjectName("WebFullscreenForm");
}

}  // namespace vexil
