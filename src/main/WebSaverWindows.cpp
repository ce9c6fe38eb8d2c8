/*
 * Fills the web row of the window table; the builder gets a full-screen preview for it but no list
 * player, which is null.
 */
#include "main/WindowMakers.h"
#include "media/web/qt/WebFullscreenForm.h"
#include "saver/preview/PreviewForms.h"

namespace vexil {

void AddWebSaverWindows(WindowMakers& makers) {
    makers[SaverKind::Web] = {MakeSaverWindow<TWebFullscreenForm>,
                              MakePreviewWindow<TOtherPreviewForm>,
                              {MakeBuilderPreviewWindow<TWebFullscreenForm>, nullptr}};
}

}  // namespace vexil
