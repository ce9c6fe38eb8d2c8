#include "builder/ListPreview.h"
#include "main/WindowMakers.h"
#include "media/flash/qt/FlashFullscreenForm.h"
#include "saver/preview/PreviewForms.h"

namespace vexil {

void AddFlashSaverWindows(WindowMakers& makers) {
    makers.flashFullscreenForm = MakeSaverWindow<TFlashFullscreenForm>;
    makers.otherPreviewForm = MakePreviewWindow<TOtherPreviewForm>;
    BuilderKind(SaverKind::Flash) = {MakeBuilderPreviewWindow<TFlashFullscreenForm>,
                                     MakeFlashListPreview};
}

}  // namespace vexil
