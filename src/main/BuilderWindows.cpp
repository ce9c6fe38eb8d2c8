#include "builder/VexilConfigForm.h"
#include "main/WindowMakers.h"

namespace vexil {

namespace {

std::unique_ptr<QWidget> makeConfigForm(StartupGlobals& globals) {
    auto form = std::make_unique<TVexilConfigForm>(globals);
    form->show();
    return form;
}

}  // namespace

void AddBuilderWindows(WindowMakers& makers) {
    makers.configForm = makeConfigForm;
}

}  // namespace vexil
