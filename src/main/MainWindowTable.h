#pragma once
// Which main window a start creates, by run mode and saver kind.

#include <memory>

#include "app/Startup.h"
#include "main/WindowMakers.h"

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
// Creates and shows the window from the program's table; null for MainWindowClass::None
// and for a window the program does not carry.
std::unique_ptr<QWidget> CreateMainWindow(StartupGlobals& globals, const WindowMakers& makers);

}  // namespace vexil
