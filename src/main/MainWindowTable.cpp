#include "main/MainWindowTable.h"

#include <QWidget>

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

std::unique_ptr<QWidget> CreateMainWindow(StartupGlobals& globals, const WindowMakers& makers) {
    WindowMaker maker = nullptr;
    switch (MainWindowFor(globals.runMode, globals.saverKind)) {
        case MainWindowClass::None:
            break;
        case MainWindowClass::VexilConfigForm:
            maker = makers.configForm;
            break;
        case MainWindowClass::FullscreenForm:
            maker = makers.fullscreenForm;
            break;
        case MainWindowClass::FlashFullscreenForm:
            maker = makers.flashFullscreenForm;
            break;
        case MainWindowClass::VideoFullscreenForm:
            maker = makers.videoFullscreenForm;
            break;
        case MainWindowClass::WebFullscreenForm:
            maker = makers.webFullscreenForm;
            break;
        case MainWindowClass::PreviewForm:
            maker = makers.previewForm;
            break;
        case MainWindowClass::OtherPreviewForm:
            maker = makers.otherPreviewForm;
            break;
    }
    return maker ? maker(globals) : nullptr;
}

}  // namespace vexil
