// A created saver: one saver kind, fixed at build time, with its own windows and the
// builder window that its configure command opens.
#include "main/ProgramEntry.h"

#define VEXIL_ADD_WINDOWS_OF(kind) Add##kind##SaverWindows
#define VEXIL_ADD_WINDOWS(kind) VEXIL_ADD_WINDOWS_OF(kind)

int main(int argc, char** argv) {
    vexil::WindowMakers windows;
    vexil::AddBuilderWindows(windows);
    vexil::VEXIL_ADD_WINDOWS(VEXIL_CREATED_SAVER_KIND)(windows);
    const vexil::ProgramRole role{true, vexil::SaverKind::VEXIL_CREATED_SAVER_KIND};
    return vexil::ProgramEntry(argc, argv, role, windows);
}
