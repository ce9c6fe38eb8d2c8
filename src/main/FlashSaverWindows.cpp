/*
 * Registers the Flash saver's windows: its fullscreen and preview forms, plus the builder's
 * preview window and its list preview.
 */
#include "main/WindowMakers.h"
#include "media/flash/qt/FlashFullscreenForm.h"
#include "saver/preview/PreviewForms.h"

namespace vexil {

void AddFlashSaverWindows(WindowMakers& makers) {
    makers[SaverKind::Flash] = {
        MakeSaverWindow<TFlashFullscreenForm>,
        MakePreviewWindow<TOtherPreviewForm>,
        {MakeBuilderPreviewWindow<TFlashFullscreenForm>, MakeFlashListPreview}};
}

}  // namespace vexil
