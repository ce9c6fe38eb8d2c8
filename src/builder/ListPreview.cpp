#include "builder/ListPreview.h"

namespace vexil {

ListPreviewMakers& BuilderListPreviews() {
    static ListPreviewMakers makers;
    return makers;
}

SaverWindowMakers& BuilderSaverWindows() {
    static SaverWindowMakers makers;
    return makers;
}

}  // namespace vexil
