#include "builder/ListPreview.h"
#include "main/WindowMakers.h"
#include "media/flash/qt/FlashFullscreenForm.h"
#include "saver/preview/PreviewForms.h"

namespace vexil {

void AddFlashSaverWindows(WindowMakers& makers) {
    makers.flashFullscreenForm = MakeSaverWindow<TFlashFullscreenForm>;
    makers.otherPreviewForm = MakePreviewWindow<TOtherPreviewForm>;
    BuilderListPreviews().flash = MakeFlashListPreview;
    BuilderSaverWindows().kinds[1] = MakeBuilderPreviewWindow<TFlashFullscreenForm>;
}

}  // namespace vexil
