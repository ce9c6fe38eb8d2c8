#include "builder/VexilConfigForm.h"
#include "main/WindowMakers.h"

namespace vexil {

namespace {

// The builder shows every kind the program carries: it takes their rows first.
std::unique_ptr<QWidget> makeConfigForm(StartupGlobals& globals, const WindowMakers& makers) {
    for (size_t kind = 0; kind < kSaverKindCount; ++kind)
        BuilderKinds()[kind] = makers.kinds[kind].builder;
    auto form = std::make_unique<TVexilConfigForm>(globals);
    form->show();
    return form;
}

}  // namespace

void AddBuilderWindows(WindowMakers& makers) {
    makers.configForm = makeConfigForm;
}

}  // namespace vexil
