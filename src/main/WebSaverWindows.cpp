#include "builder/ListPreview.h"
#include "main/WindowMakers.h"
#include "media/web/qt/WebFullscreenForm.h"
#include "saver/preview/PreviewForms.h"

namespace vexil {

void AddWebSaverWindows(WindowMakers& makers) {
    makers.webFullscreenForm = MakeSaverWindow<TWebFullscreenForm>;
    makers.otherPreviewForm = MakePreviewWindow<TOtherPreviewForm>;
    BuilderKind(SaverKind::Web) = {MakeBuilderPreviewWindow<TWebFullscreenForm>, nullptr};
}

}  // namespace vexil
