#include "builder/ListPreview.h"
#include "main/WindowMakers.h"
#include "saver/preview/PreviewForms.h"
#include "saver/window/FullscreenForm.h"

namespace vexil {

void AddImageSaverWindows(WindowMakers& makers) {
    makers.fullscreenForm = MakeSaverWindow<TFullscreenForm>;
    makers.previewForm = MakePreviewWindow<TPreviewForm>;
    BuilderKind(SaverKind::Image) = {MakeBuilderPreviewWindow<TFullscreenForm>, nullptr};
}

}  // namespace vexil
