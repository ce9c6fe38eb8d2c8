#include "builder/ListPreview.h"

namespace vexil {

ListPreviewMakers& BuilderListPreviews() {
    static ListPreviewMakers makers;
    return makers;
}

}  // namespace vexil
