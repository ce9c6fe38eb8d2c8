#include "main/MainWindowTable.h"

#include "builder/VexilConfigForm.h"
#include "media/flash/qt/FlashFullscreenForm.h"
#include "media/video/qt/VideoFullscreenForm.h"
#include "media/web/qt/WebFullscreenForm.h"
#include "saver/preview/PreviewForms.h"
#include "saver/window/FullscreenForm.h"

namespace vexil {

MainWindowClass MainWindowFor(RunMode mode, SaverKind kind) {
    switch (mode) {
        case RunMode::Configure:
        case RunMode::ConfigureRequest:
            return MainWindowClass::VexilConfigForm;
        case RunMode::Run:
            switch (kind) {
                case SaverKind::Image:
                    return MainWindowClass::FullscreenForm;
                case SaverKind::Flash:
                    return MainWindowClass::FlashFullscreenForm;
                case SaverKind::Video:
                    return MainWindowClass::VideoFullscreenForm;
                case SaverKind::Web:
                    return MainWindowClass::WebFullscreenForm;
            }
            break;
        case RunMode::Preview:
            return kind == SaverKind::Image ? MainWindowClass::PreviewForm
                                            : MainWindowClass::OtherPreviewForm;
        case RunMode::ChangePassword:
            return MainWindowClass::None;
    }
    return MainWindowClass::None;
}

namespace {

template <typename Form>
std::unique_ptr<QWidget> showSaver(StartupGlobals& globals) {
    auto form = std::make_unique<Form>(globals);
    form->showSaver();
    return form;
}

template <typename Form>
std::unique_ptr<QWidget> showPreview(StartupGlobals& globals) {
    auto form = std::make_unique<Form>(globals);
    form->showPreview();
    return form;
}

}  // namespace

std::unique_ptr<QWidget> CreateMainWindow(StartupGlobals& globals) {
    switch (MainWindowFor(globals.runMode, globals.saverKind)) {
        case MainWindowClass::None:
            return nullptr;
        case MainWindowClass::VexilConfigForm: {
            auto form = std::make_unique<TVexilConfigForm>(globals);
            form->show();
            return form;
        }
        case MainWindowClass::FullscreenForm:
            return showSaver<TFullscreenForm>(globals);
        case MainWindowClass::FlashFullscreenForm:
            return showSaver<TFlashFullscreenForm>(globals);
        case MainWindowClass::VideoFullscreenForm:
            return showSaver<TVideoFullscreenForm>(globals);
        case MainWindowClass::WebFullscreenForm:
            return showSaver<TWebFullscreenForm>(globals);
        case MainWindowClass::PreviewForm:
            return showPreview<TPreviewForm>(globals);
        case MainWindowClass::OtherPreviewForm:
            return showPreview<TOtherPreviewForm>(globals);
    }
    return nullptr;
}

}  // namespace vexil
