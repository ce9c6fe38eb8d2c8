#pragma once
// Which main window a start creates, by run mode and saver kind.

#include <memory>

#include "app/Startup.h"

class QWidget;

namespace vexil {

enum class MainWindowClass {
    None,
    VexilConfigForm,
    FullscreenForm,
    FlashFullscreenForm,
    VideoFullscreenForm,
    WebFullscreenForm,
    PreviewForm,
    OtherPreviewForm,
};

MainWindowClass MainWindowFor(RunMode mode, SaverKind kind);
// Creates and shows the window; null for MainWindowClass::None.
std::unique_ptr<QWidget> CreateMainWindow(StartupGlobals& globals);

}  // namespace vexil
