#include "builder/ListPreview.h"
#include "main/WindowMakers.h"
#include "media/video/qt/VideoFullscreenForm.h"
#include "saver/preview/PreviewForms.h"

namespace vexil {

void AddVideoSaverWindows(WindowMakers& makers) {
    makers.videoFullscreenForm = MakeSaverWindow<TVideoFullscreenForm>;
    makers.otherPreviewForm = MakePreviewWindow<TOtherPreviewForm>;
    BuilderKind(SaverKind::Video) = {MakeBuilderPreviewWindow<TVideoFullscreenForm>,
                                     MakeVideoListPreview};
}

}  // namespace vexil
