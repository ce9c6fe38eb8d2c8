/*
 * Fills the video row of the window table with its full-screen window, the shared preview window,
 * and the builder's full-screen preview and list player.
 */
#include "main/WindowMakers.h"
#include "media/video/qt/VideoFullscreenForm.h"
#include "saver/preview/PreviewForms.h"

namespace vexil {

void AddVideoSaverWindows(WindowMakers& makers) {
    makers[SaverKind::Video] = {
        MakeSaverWindow<TVideoFullscreenForm>,
        MakePreviewWindow<TOtherPreviewForm>,
        {MakeBuilderPreviewWindow<TVideoFullscreenForm>, MakeVideoListPreview}};
}

}  // namespace vexil
