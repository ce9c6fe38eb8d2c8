#include "media/web/qt/WebFullscreenForm.h"

namespace vexil {

TWebFullscreenForm::TWebFullscreenForm(StartupGlobals& globals) : SaverForm(globals) {
    setObjectName("WebFullscreenForm");
}

}  // namespace vexil
