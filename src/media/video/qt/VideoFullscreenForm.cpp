#include "media/video/qt/VideoFullscreenForm.h"

namespace vexil {

TVideoFullscreenForm::TVideoFullscreenForm(StartupGlobals& globals) : SaverForm(globals) {
    setObjectName("VideoFullscreenForm");
}

}  // namespace vexil
