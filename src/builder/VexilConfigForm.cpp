#include "builder/VexilConfigForm.h"

namespace vexil {

TVexilConfigForm::TVexilConfigForm(StartupGlobals& globals) : globals_(globals) {
    setObjectName("VexilConfigForm");
    setWindowTitle(QString::fromStdString(globals_.settings.title));
    resize(800, 600);
}

}  // namespace vexil
