// The builder: it carries every window, since a copy renamed after a saver kind runs that
// kind of saver.
#include "main/ProgramEntry.h"

int main(int argc, char** argv) {
    vexil::WindowMakers windows;
    vexil::AddBuilderWindows(windows);
    vexil::AddImageSaverWindows(windows);
    vexil::AddFlashSaverWindows(windows);
    vexil::AddVideoSaverWindows(windows);
    vexil::AddWebSaverWindows(windows);
    return vexil::ProgramEntry(argc, argv, vexil::ProgramRole{false, std::nullopt}, windows);
}
