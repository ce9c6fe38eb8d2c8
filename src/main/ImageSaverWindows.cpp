/*
 * Registers the image saver's fullscreen, preview and builder preview windows; its list preview
 * slot is null, so no list preview is made.
 */
#include "main/WindowMakers.h"
#include "saver/preview/PreviewForms.h"
#include "saver/window/FullscreenForm.h"

namespace vexil {

void AddImageSaverWindows(WindowMakers& makers) {
    makers[SaverKind::Image] = {MakeSaverWindow<TFullscreenForm>,
                                MakePreviewWindow<TPreviewForm>,
                                {MakeBuilderPreviewWindow<TFullscreenForm>, nullptr}};
}

}  // namespace vexil
